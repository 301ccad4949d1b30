#include <cstdlib>
#include <gtest/gtest.h>

// Tests run without a display or a sound card unless the caller chose drivers.
int main(int inArgumentCount, char** inArguments)
{
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&inArgumentCount, inArguments);
    return RUN_ALL_TESTS();
}
