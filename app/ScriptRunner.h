#pragma once

#include "ScriptAction.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameObject;
class Renderer;
class Scene;

// Plays script actions on the active scene as a player would: taps and keys go in through input injection
// and frames are stepped so that they land; waits step frames of game time. The renderer is the one that
// draws every frame, so a screenshot is the frame last shown.
class ScriptRunner
{
public:
    // Runs one frame of inFrameSeconds (drawing included).
    using FrameStep = std::function<void()>;

    ScriptRunner(std::string inScriptName, Renderer& inRenderer, FrameStep inStep, float inFrameSeconds);

    // Runs the actions in order; throws ScriptError naming the line of the first that fails.
    void Run(const std::vector<ScriptAction>& inActions);
    void RunOne(const ScriptAction& inAction);

    // Where a tap on the object lands, in logical units: the centre of its rect, or of its collider as the
    // camera sees it. Empty, with the reason in outProblem, when it has no such point.
    static std::optional<glm::vec2> TapPoint(GameObject& inObject, std::string& outProblem);

private:
    [[noreturn]] void Fail(const ScriptAction& inAction, const std::string& inProblem) const;
    Scene& ActiveScene(const ScriptAction& inAction) const;
    GameObject& Resolve(const ScriptAction& inAction) const;
    glm::vec2 TapPoint(const ScriptAction& inAction, GameObject& inObject) const;
    void Tap(const ScriptAction& inAction, GameObject& inObject);
    void Type(const ScriptAction& inAction);
    void ExpectText(const ScriptAction& inAction) const;
    void TapText(const ScriptAction& inAction);
    void TapName(const ScriptAction& inAction);
    void TypeText(const ScriptAction& inAction);
    void ExpectVisible(const ScriptAction& inAction, bool inVisible) const;
    void Steps(int inFrames);

    std::string _scriptName;
    Renderer& _renderer;
    FrameStep _step;
    float _frameSeconds;
};
