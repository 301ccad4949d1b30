#pragma once

#include <string_view>

// Which links from outside the game (the deployment settings) the game hands to the system to open: an
// https link, or an http link to this device or a local network, for a study run on a lab's own server.
// Anything else (javascript:, file:, intent:, a link to a program) could run or reveal something on the
// participant's phone.
class SafeLink
{
public:
    static bool MayOpen(std::string_view inUrl);
};
