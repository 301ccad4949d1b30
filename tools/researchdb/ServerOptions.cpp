/*
 * Turns the command line into a ServerOptions and loads the login password from its file. Parse
 * walks the arguments once, checks each value as it meets it, then checks what is required and
 * reads the password last. Throughout, an empty optional means success and a string is the text to
 * print, so the output may be partly filled when a message comes back.
 */
#include "ServerOptions.h"

#include <arpa/inet.h>
#include <charconv>
#include <fstream>
#include <sstream>

namespace
{
// Accepts the text only if all of it is a number that fits the type. For a uint16_t port, "1433"
// passes, while "70000" is out of range, "14x" leaves a character over, and "" or "-1" holds no
// unsigned number.
template <typename Number> bool ParseNumber(const std::string& inText, Number& outValue)
{
    auto [end, error] = std::from_chars(inText.data(), inText.data() + inText.size(), outValue);
    return error == std::errc() && end == inText.data() + inText.size();
}

std::optional<std::string> ReadPassword(const std::string& inPath, std::string& outPassword)
{
    std::ifstream file(inPath, std::ios::binary);
    if (!file)
    {
        return "cannot read the password file " + inPath;
    }
    std::stringstream content;
    content << file.rdbuf();
    outPassword = content.str();
    // Editors and echo end a file with a line break that is not part of the password: "abc\r\n"
    // becomes "abc". Spaces, and line breaks further in, are kept.
    while (!outPassword.empty() && (outPassword.back() == '\n' || outPassword.back() == '\r'))
    {
        outPassword.pop_back();
    }
    if (outPassword.empty())
    {
        return "the password file " + inPath + " is empty";
    }
    return std::nullopt;
}
} // namespace

const char* ServerOptions::Usage()
{
    return "usage: researchdb --listen HOST:PORT --db FILE --login NAME --password-file FILE\n"
           "                  [--database NAME] [--delay-ms N] [--drop-after N] [--refuse-logins]\n"
           "                  [--login-timeout-ms N] [--table NAME:COLUMN=TYPE,...] [--first-columns-only]\n"
           "  --listen         IPv4 address and port (default 127.0.0.1:1433; port 0 picks a free one)\n"
           "  --db             SQLite file that holds the tables (created when missing)\n"
           "  --login          the one SQL login that may connect\n"
           "  --password-file  file holding that login's password (one line)\n"
           "  --database       database name the clients use (default DravikPsychGames)\n"
           "  --delay-ms       answer every statement N ms late (SET and USE excepted)\n"
           "  --drop-after     close a connection when it sends its (N+1)th statement (SET options "
           "excepted)\n"
           "  --refuse-logins  reject every login with error 18456\n"
           "  --login-timeout-ms  close a connection that has not logged in after N ms (default 60000)\n"
           "  --table          serve a further table, TYPE one of INT, BIGINT, REAL, FLOAT, BIT, "
           "NVARCHAR(n),\n"
           "                   NVARCHAR(MAX); may be given more than once\n"
           "  --first-columns-only  make new tables without the columns added later, as an older database\n";
}

std::optional<std::string> ServerOptions::Parse(const std::vector<std::string>& inArguments,
                                                ServerOptions& outOptions)
{
    std::string passwordFile;
    for (size_t i = 0; i < inArguments.size(); ++i)
    {
        const std::string& name = inArguments[i];
        // Options without a value are handled before the check below, which would otherwise refuse
        // them as the last argument or swallow the one after them.
        if (name == "--refuse-logins")
        {
            outOptions.RefuseLogins = true;
            continue;
        }
        if (name == "--first-columns-only")
        {
            outOptions.FirstColumnsOnly = true;
            continue;
        }
        // Help travels the same way as an error message, so the caller prints it and does not go
        // on to start with these options.
        if (name == "--help")
        {
            return std::string(Usage());
        }
        if (i + 1 >= inArguments.size())
        {
            return name + " needs a value\n" + Usage();
        }
        // Advancing i here consumes the value, so the loop's own increment lands on the next
        // option name. The value is taken as it is, even if it starts with dashes.
        const std::string& value = inArguments[++i];
        if (name == "--listen")
        {
            size_t colon = value.rfind(':');
            in_addr address{};
            if (colon == std::string::npos || !ParseNumber(value.substr(colon + 1), outOptions.Port) ||
                inet_pton(AF_INET, value.substr(0, colon).c_str(), &address) != 1)
            {
                return "--listen wants an IPv4 address and a port, e.g. 127.0.0.1:1433";
            }
            outOptions.Host = value.substr(0, colon);
        }
        else if (name == "--db")
        {
            outOptions.DatabaseFile = value;
        }
        else if (name == "--login")
        {
            outOptions.Login = value;
        }
        else if (name == "--password-file")
        {
            passwordFile = value;
        }
        else if (name == "--database")
        {
            outOptions.DatabaseName = value;
        }
        else if (name == "--delay-ms")
        {
            if (!ParseNumber(value, outOptions.DelayMs) || outOptions.DelayMs < 0)
            {
                return "--delay-ms wants a number of milliseconds";
            }
        }
        else if (name == "--login-timeout-ms")
        {
            if (!ParseNumber(value, outOptions.LoginTimeoutMs) || outOptions.LoginTimeoutMs <= 0)
            {
                return "--login-timeout-ms wants a positive number of milliseconds";
            }
        }
        else if (name == "--drop-after")
        {
            // Parsed into a local because DropAfter is optional: unset means no limit, while 0 is
            // a real setting that drops the connection at its first counted statement.
            int64_t count = 0;
            if (!ParseNumber(value, count) || count < 0)
            {
                return "--drop-after wants a number of statements";
            }
            outOptions.DropAfter = count;
        }
        else if (name == "--table")
        {
            // Each --table adds to the list, whereas repeating another option that takes a value
            // replaces the earlier one.
            std::optional<SchemaTable> table = ResearchSchema::ParseTable(value);
            if (!table)
            {
                return "--table wants NAME:COLUMN=TYPE,..., e.g. Recall:GUID=NVARCHAR(64),Score=REAL";
            }
            outOptions.ExtraTables.push_back(std::move(*table));
        }
        else
        {
            return "unknown option " + name + "\n" + Usage();
        }
    }
    // These three have no usable default. The password file's path is needed only during parsing,
    // so it stays a local and only the password reaches the options.
    if (outOptions.DatabaseFile.empty() || outOptions.Login.empty() || passwordFile.empty())
    {
        return std::string("--db, --login and --password-file are required\n") + Usage();
    }
    // Checked after the loop so that the default name and a given one pass the same test; 128 is
    // also SQL Server's limit for an identifier.
    if (outOptions.DatabaseName.empty() || outOptions.DatabaseName.size() > 128)
    {
        return "--database wants a name of 1 to 128 characters";
    }
    // The file is opened only once everything else has passed, and its outcome becomes the outcome
    // of Parse.
    return ReadPassword(passwordFile, outOptions.Password);
}
