#pragma once

#include <cstdint>
#include <string>

enum class eSqlEncryption
{
    Off,
    Request, // encrypt when the server offers it
    Require,
};

// Where and how to log in. Comes from deployment settings; nothing here has a built-in server or secret.
struct SqlConnectionSettings
{
    std::string Server;
    uint16_t Port = 1433;
    std::string Database = "DravikPsychGames";
    std::string Login;
    std::string Password; // a secret: never logged, shown or stored in the clear
    eSqlEncryption Encryption = eSqlEncryption::Off;
    int LoginTimeoutSeconds = 15;
    int StatementTimeoutSeconds = 2;
};
