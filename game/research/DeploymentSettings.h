#pragma once

#include "engine/sql/SqlConnectionSettings.h"

#include <string>

// Where the research database is and how to log in to it: a JSON file {"server", "port", "database",
// "login", "password", "encryption"} and the SOLVENNE_DB_* environment variables, which win over the file.
// Only the port, the database name and the encryption have defaults; without a server, login or password the
// settings are unusable and Problem() says which one is missing.
class DeploymentSettings
{
public:
    static constexpr const char* FILE_NAME = "/DeploymentSettings.json";
    static constexpr const char* ENV_SERVER = "SOLVENNE_DB_SERVER";
    static constexpr const char* ENV_PORT = "SOLVENNE_DB_PORT";
    static constexpr const char* ENV_DATABASE = "SOLVENNE_DB_DATABASE";
    static constexpr const char* ENV_LOGIN = "SOLVENNE_DB_LOGIN";
    static constexpr const char* ENV_PASSWORD = "SOLVENNE_DB_PASSWORD";
    static constexpr const char* ENV_ENCRYPTION = "SOLVENNE_DB_ENCRYPTION";

    // A missing file gives no values, so the environment alone may supply them all. A file that holds the
    // password must be private to its owner, as for any stored secret.
    static DeploymentSettings Load(const std::string& inFile);

    bool IsUsable() const { return _problem.empty(); }
    // For the log: what is missing or wrong, never the password.
    const std::string& Problem() const { return _problem; }
    const SqlConnectionSettings& Connection() const { return _connection; }

private:
    std::string ReadFile(const std::string& inFile);
    std::string ReadEnvironment();
    std::string FindMissing(const std::string& inFile) const;

    SqlConnectionSettings _connection;
    std::string _problem;
};
