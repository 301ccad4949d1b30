#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The upload service's settings, from its JSON configuration file. Paths in it are relative to the file's
// folder. Without "certificate" and "private_key" it speaks plain HTTP, for a TLS proxy in front of it on the
// same machine.
struct ServiceOptions
{
    std::string Address = "127.0.0.1";
    uint16_t Port = 8443; // 0 for any free port
    std::string CertificateFile;
    std::string PrivateKeyFile;
    // The SHA-256 hashes of the studies' upload tokens, one a line; never the tokens.
    std::string TokensFile;
    // The research database and its login, as `solvenne upload` reads them (SOLVENNE_DB_* win).
    std::string DatabaseSettingsFile;
    size_t MaxBodyBytes = 8 * 1024 * 1024;
    // 0 for no limit. Each allows a burst of that many requests, refilled evenly over the minute.
    double InstallationRequestsPerMinute = 6;
    double AddressRequestsPerMinute = 120;
    size_t Threads = 8;
    // Uploads that talk to the database at once; the others wait their turn rather than each other's locks.
    size_t DatabaseConnections = 4;
    // When requests come through a reverse proxy at this address, the client is the last address of its
    // X-Forwarded-For header. Empty: the peer is the client.
    std::string TrustedProxy;
    // The pages allowed to send from a browser (CORS); "*" for any, since the token, not a cookie,
    // authorizes.
    std::vector<std::string> AllowedOrigins = {"*"};

    // Throws std::invalid_argument naming what is missing or wrong.
    static ServiceOptions Load(const std::string& inFile);
};
