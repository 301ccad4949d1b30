/*
 * Runs the upload service from the command line, or makes and hashes tokens without starting a
 * server. The mode is chosen by the exact number and text of the arguments, and only --config goes
 * on to load options, bind and block while serving. The exit status is 2 for a caught startup
 * error, an empty token or unknown arguments, and otherwise 0.
 */
#include "ServiceOptions.h"
#include "TokenHashes.h"
#include "UploadService.h"
#include "engine/core/Log.h"

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr const char* USAGE =
    "usage: solvenne-upload-service --config FILE\n"
    "       solvenne-upload-service new-token     prints a new upload token and the hash of it\n"
    "       solvenne-upload-service hash-token    reads a token on standard input, prints its hash\n"
    "\n"
    "Takes the installations' records over HTTPS (POST /v1/upload with \"Authorization: Bearer TOKEN\")\n"
    "and stores them in the research database that FILE's \"database\" settings name. "
    "docs/upload-service.md\n"
    "describes FILE, the token file and running it behind TLS.\n";

int Serve(const std::string& inConfig)
{
    // SIGINT and SIGTERM end the service through sigwait on a thread of its own, so every thread that the
    // server starts inherits the blocked mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Must come before the service is built: a thread copies its creator's mask, and a signal
    // reaching a thread that has it unblocked would kill the process instead of waking sigwait.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try
    {
        UploadService service(ServiceOptions::Load(inConfig));
        // Binding before the stopper exists lets a failure reach the catch below; unwinding past a
        // joinable std::thread would call std::terminate.
        service.Bind();
        std::thread stopper(
            [&]
            {
                int signal = 0;
                sigwait(&signals, &signal);
                Log::Info("stopping");
                service.Stop();
            });
        service.Serve();
        // Serve() also ends when the server fails; the waiting thread is then sent its signal.
        pthread_kill(stopper.native_handle(), SIGTERM);
        // The stopper uses service and signals by reference, so it has to finish before either
        // goes out of scope.
        stopper.join();
    }
    catch (const std::exception& error)
    {
        std::cerr << "solvenne-upload-service: " << error.what() << "\n";
        return 2;
    }
    return 0;
}
} // namespace

int main(int inArgumentCount, char** inArguments)
{
    const std::vector<std::string> arguments(inArguments + 1, inArguments + inArgumentCount);
    if (arguments.size() == 2 && arguments[0] == "--config")
    {
        return Serve(arguments[1]);
    }
    if (arguments.size() == 1 && arguments[0] == "new-token")
    {
        const std::string token = TokenHashes::NewToken();
        std::cout << "token: " << token << "\nhash:  " << TokenHashes::HashOf(token) << "\n";
        return 0;
    }
    if (arguments.size() == 1 && arguments[0] == "hash-token")
    {
        std::string token;
        std::getline(std::cin, token);
        // True for a blank first line as well as for input that ends at once; getline has already
        // dropped the newline, so it is not hashed.
        if (token.empty())
        {
            std::cerr << "solvenne-upload-service: no token on standard input\n";
            return 2;
        }
        std::cout << TokenHashes::HashOf(token) << "\n";
        return 0;
    }
    // Requested help goes to standard output with status 0; no arguments, or "--config" without a
    // file, print the same text to standard error with 2.
    const bool help = arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h");
    (help ? std::cout : std::cerr) << USAGE;
    return help ? 0 : 2;
}
