#pragma once

#include "engine/sql/SqlConnectionSettings.h"

#include <string>

// Where the records go: either the research database, with its login (a JSON file {"server", "port",
// "database", "login", "password", "encryption"} and the SOLVENNE_DB_* environment variables, which win over
// the file), or the upload service, with a study's upload token ({"service", "token"} and
// SOLVENNE_SERVICE_*), so that an installed copy holds no database login. Only the port, the database name
// and the encryption have defaults; settings that name neither, or both, or lack a value the one they name
// needs, are unusable and Problem() says why.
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
    static constexpr const char* ENV_SERVICE = "SOLVENNE_SERVICE_URL";
    static constexpr const char* ENV_TOKEN = "SOLVENNE_SERVICE_TOKEN";

    // A missing file gives no values, so the environment alone may supply them all. A file that holds the
    // password must be private to its owner, as for any stored secret.
    static DeploymentSettings Load(const std::string& inFile);

    bool IsUsable() const { return _problem.empty(); }
    // For the log: what is missing or wrong, never the password or the token.
    const std::string& Problem() const { return _problem; }
    // True when the records go through the upload service rather than to the database.
    bool UsesService() const { return !_serviceUrl.empty(); }
    const SqlConnectionSettings& Connection() const { return _connection; }
    // The service's base address, without a trailing "/", and the token it is sent with.
    const std::string& ServiceUrl() const { return _serviceUrl; }
    const std::string& ServiceToken() const { return _serviceToken; }

private:
    std::string ReadFile(const std::string& inFile);
    std::string ReadEnvironment();
    std::string FindMissing(const std::string& inFile) const;
    std::string CheckService(const std::string& inFile);

    SqlConnectionSettings _connection;
    std::string _serviceUrl;
    std::string _serviceToken;
    std::string _problem;
};
