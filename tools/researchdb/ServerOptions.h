#pragma once

#include "ResearchSchema.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ServerOptions
{
    std::string Host = "127.0.0.1";
    uint16_t Port = 1433;
    std::string DatabaseFile;
    std::string Login;
    std::string Password; // read from --password-file
    std::string DatabaseName = "DravikPsychGames";
    int DelayMs = 0;
    int LoginTimeoutMs = 60000; // a connection that has not logged in by then is closed
    std::optional<int64_t> DropAfter;
    bool RefuseLogins = false;
    // New tables get only the columns of the first research database, as an older server has them.
    bool FirstColumnsOnly = false;
    // Tables served beside the research tables (--table), for a task the stand-in does not know yet.
    std::vector<SchemaTable> ExtraTables;

    // Fills the options from the command line; on failure returns the message to print.
    static std::optional<std::string> Parse(const std::vector<std::string>& inArguments,
                                            ServerOptions& outOptions);
    static const char* Usage();
};
