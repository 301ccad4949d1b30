// The program of the browser build: the game alone, in a canvas of the page's own size.
#include "App.h"
#include "AppOptions.h"

#include <emscripten.h>

#include <algorithm>
#include <iostream>

int main()
{
    AppOptions options;
    options.Width = std::clamp(EM_ASM_INT({ return window.innerWidth; }), 1, AppOptions::MAX_SIDE);
    options.Height = std::clamp(EM_ASM_INT({ return window.innerHeight; }), 1, AppOptions::MAX_SIDE);
    // The window loop keeps running after main returns; the exit code only tells of a start that failed.
    return App::Run(options, std::cerr);
}
