// The upload service's program with its answers lost: it stores each request's records as the service does,
// then holds the answer back until it is stopped, so that a client's retry meets rows it never heard were
// stored. Run as "stalling-upload-service --config FILE".
#include "engine/core/Log.h"
#include "tools/uploadservice/ServiceOptions.h"
#include "tools/uploadservice/UploadService.h"

#include <iostream>
#include <stdexcept>
#include <string>
#include <unistd.h>

int main(int inArgumentCount, char** inArguments)
{
    if (inArgumentCount != 3 || std::string(inArguments[1]) != "--config")
    {
        std::cerr << "usage: stalling-upload-service --config FILE\n";
        return 2;
    }
    try
    {
        UploadService service(ServiceOptions::Load(inArguments[2]));
        service.SetBeforeAnswer(
            []
            {
                Log::Info("stored; the answer is held back until the service is stopped");
                // SIGTERM's own action ends the process here, with the answer never sent.
                while (true)
                {
                    ::pause();
                }
            });
        service.Bind();
        service.Serve();
    }
    catch (const std::exception& error)
    {
        std::cerr << "stalling-upload-service: " << error.what() << "\n";
        return 2;
    }
    return 0;
}
