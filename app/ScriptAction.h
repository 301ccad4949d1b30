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
    ExpectText,
    TapText,
    TapName,
    TypeText,
    ExpectVisible,
    ExpectHidden
};

// One line of an automation script, checked and converted by the parser. Only the fields of its verb are set.
struct ScriptAction
{
    eScriptVerb Verb = eScriptVerb::Wait;
    // Where it came from, for messages.
    int Line = 0;
    std::string Source;

    // tap, type, expect-text, expect-visible, expect-hidden: a scene object by its names from the root.
    std::string Path;
    // type, type-text: the text typed; expect-text: the text expected; tap-text: the label looked for;
    // tap-name: the object's name; screenshot: the file.
    std::string Text;
    SDL_Keycode Key = SDLK_UNKNOWN;
    glm::vec2 Tilt{0.0f, 0.0f};
    float Seconds = 0.0f;
};
