#pragma once

#include <SDL.h>
#include <glm/vec2.hpp>

#include <string>

enum class eScriptVerb
{
    Tap,
    Type,
    Key,
    Tilt,
    Wait,
    Screenshot,
    ExpectText
};

// One line of an automation script, checked and converted by the parser. Only the fields of its verb are set.
struct ScriptAction
{
    eScriptVerb Verb = eScriptVerb::Wait;
    // Where it came from, for messages.
    int Line = 0;
    std::string Source;

    // tap, type, expect-text: a scene object by its names from the root.
    std::string Path;
    // type: the text typed; expect-text: the text expected; screenshot: the file.
    std::string Text;
    SDL_Keycode Key = SDLK_UNKNOWN;
    glm::vec2 Tilt{0.0f, 0.0f};
    float Seconds = 0.0f;
};
