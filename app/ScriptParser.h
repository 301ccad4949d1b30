#pragma once

#include "ScriptAction.h"

#include <string>
#include <vector>

// Reads an automation script: one action a line, blank lines and lines starting with '#' skipped.
//   tap PATH                 taps the object's centre
//   type PATH TEXT           taps an input field and types TEXT into it
//   key NAME                 back, enter, backspace, tab, delete, space, escape, left, right, up, down
//   tilt X Y                 holds the phone tilted by X and Y g (each -1 to 1)
//   wait SECONDS             lets SECONDS of game pass
//   screenshot FILE          saves the frame as PNG
//   expect-text PATH TEXT    stops the run unless the object's text is TEXT
//   tap-text TEXT            taps the one visible, interactable control showing TEXT
//   tap-name NAME            taps the one active control or collider object named NAME
//   type-text TEXT           types TEXT into the field being edited and ends the edit as Enter does
//   expect-visible PATH      stops the run unless the object shows on the screen
//   expect-hidden PATH       stops the run if the object shows on the screen
// An argument with spaces is written in double quotes; \" and \\ stand for a quote and a backslash in it.
// A UTF-8 byte-order mark at the start is skipped; any other control character than a tab is an error.
class ScriptParser
{
public:
    // The largest wait a line may ask for: a longer one is a typo rather than a test.
    static constexpr float MAX_WAIT_SECONDS = 600.0f;

    // inScriptName names the script in messages. Throws ScriptError for the first line that is not an action.
    static std::vector<ScriptAction> Parse(const std::string& inText, const std::string& inScriptName);
    // Reads the file and parses it; a file that cannot be read is a ScriptError on line 0.
    static std::vector<ScriptAction> ParseFile(const std::string& inPath);
};
