/*
 * Starts the database server from its command line and runs it until SIGTERM or SIGINT. The signal
 * handler writes a byte to a pipe whose read end Server::Run gets. The exit status is 2 for bad
 * options, 1 for a failed pipe or a caught exception and 0 after a normal stop.
 */
#include "Database.h"
#include "Log.h"
#include "ResearchSchema.h"
#include "Server.h"
#include "ServerOptions.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace
{
int stopPipe[2] = {-1, -1};

void OnStopSignal(int)
{
    // write() may be called in a signal handler; locks, logging and allocation may not.
    char byte = 1;
    [[maybe_unused]] ssize_t written = ::write(stopPipe[1], &byte, 1);
}

void InstallSignals()
{
    struct sigaction action
    {
    };
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // Writing to a connection the client has closed then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
}
} // namespace

int main(int inArgc, char** inArgv)
{
    ServerOptions options;
    if (auto problem = ServerOptions::Parse(std::vector<std::string>(inArgv + 1, inArgv + inArgc), options))
    {
        std::fprintf(stderr, "researchdb: %s\n", problem->c_str());
        return 2;
    }
    if (::pipe2(stopPipe, O_CLOEXEC) != 0)
    {
        std::perror("researchdb: pipe");
        return 1;
    }
    InstallSignals();
    for (SchemaTable& table : options.ExtraTables)
    {
        ResearchSchema::AddTable(std::move(table));
    }
    try
    {
        // Declared before the server, so it is destroyed after it.
        Database::KeptConnection database = Database::Prepare(options.DatabaseFile, options.FirstColumnsOnly);
        Server server(options);
        uint16_t port = server.Listen();
        Log::Info("serving database '" + options.DatabaseName + "' from " + options.DatabaseFile +
                  " for login '" + options.Login + "'");
        std::printf("listening on %s:%u\n", options.Host.c_str(), static_cast<unsigned>(port));
        std::fflush(stdout);
        server.Run(stopPipe[0]);
    }
    catch (const std::exception& error)
    {
        Log::Error(error.what());
        return 1;
    }
    Log::Info("stopped");
    return 0;
}
