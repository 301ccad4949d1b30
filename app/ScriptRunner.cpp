#include "ScriptRunner.h"

#include "ScriptError.h"

#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include <cmath>
#include <glm/vec4.hpp>

namespace
{
// A tap is down in one frame and up in the next; one more frame lets what it started (a click's listeners,
// a focus change) run its first update.
constexpr int TAP_FRAMES = 3;
constexpr int KEY_FRAMES = 2;
constexpr std::size_t MAX_NAMES_LISTED = 12;

std::string NameList(const std::vector<GameObject*>& inObjects)
{
    std::string names;
    std::size_t listed = 0;
    for (const GameObject* object : inObjects)
    {
        if (listed++ == MAX_NAMES_LISTED)
        {
            return names + ", ...";
        }
        names += (names.empty() ? "'" : ", '") + object->Name() + "'";
    }
    return names.empty() ? "none" : names;
}

std::vector<std::string> SplitPath(const std::string& inPath)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t slash = inPath.find('/', start);
        names.push_back(inPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
        {
            return names;
        }
        start = slash + 1;
    }
}

// The text an expectation reads: the object's label, else its input field's text, else the first label
// below it (the caption of a button).
const std::string* TextOf(const GameObject& inObject)
{
    if (const auto* label = inObject.GetComponent<TextLabel>())
    {
        return &label->Text();
    }
    if (const auto* field = inObject.GetComponent<InputField>())
    {
        return &field->Text();
    }
    if (const auto* label = inObject.GetComponentInChildren<TextLabel>())
    {
        return &label->Text();
    }
    return nullptr;
}
} // namespace

ScriptRunner::ScriptRunner(std::string inScriptName, Renderer& inRenderer, FrameStep inStep,
                           float inFrameSeconds)
    : _scriptName(std::move(inScriptName)), _renderer(inRenderer), _step(std::move(inStep)),
      _frameSeconds(inFrameSeconds)
{
}

void ScriptRunner::Run(const std::vector<ScriptAction>& inActions)
{
    for (const ScriptAction& action : inActions)
    {
        RunOne(action);
    }
}

void ScriptRunner::RunOne(const ScriptAction& inAction)
{
    switch (inAction.Verb)
    {
    case eScriptVerb::Tap:
        Tap(inAction, Resolve(inAction));
        break;
    case eScriptVerb::Type:
        Type(inAction);
        break;
    case eScriptVerb::Key:
        Input::InjectKey(inAction.Key);
        Steps(KEY_FRAMES);
        break;
    case eScriptVerb::Tilt:
        Input::InjectTilt(inAction.Tilt.x, inAction.Tilt.y);
        Steps(1);
        break;
    case eScriptVerb::Wait:
        Steps(static_cast<int>(std::lround(inAction.Seconds / _frameSeconds)));
        break;
    case eScriptVerb::Screenshot:
        if (!_renderer.SavePng(inAction.Text))
        {
            Fail(inAction, "the frame could not be saved to " + inAction.Text);
        }
        break;
    case eScriptVerb::ExpectText:
        ExpectText(inAction);
        break;
    }
}

void ScriptRunner::Fail(const ScriptAction& inAction, const std::string& inProblem) const
{
    throw ScriptError(_scriptName, inAction.Line, inAction.Source, inProblem);
}

GameObject& ScriptRunner::Resolve(const ScriptAction& inAction) const
{
    Scene* scene = Engine::ActiveScene();
    if (scene == nullptr)
    {
        Fail(inAction, "no scene is open");
    }
    if (GameObject* found = scene->Find(inAction.Path))
    {
        return *found;
    }
    // Say where the path stops matching, and what is there instead.
    const std::vector<std::string> names = SplitPath(inAction.Path);
    GameObject* current = scene->Find(names[0]);
    if (current == nullptr)
    {
        Fail(inAction, "no object at this path: the scene has no root '" + names[0] +
                           "' (roots: " + NameList(scene->Roots()) + ")");
    }
    for (std::size_t i = 1; i < names.size(); ++i)
    {
        GameObject* child = current->FindChild(names[i]);
        if (child == nullptr)
        {
            Fail(inAction, "no object at this path: '" + current->Path() + "' has no child '" + names[i] +
                               "' (children: " + NameList(current->Children()) + ")");
        }
        current = child;
    }
    Fail(inAction, "no object at this path");
}

glm::vec2 ScriptRunner::TapPoint(const ScriptAction& inAction, GameObject& inObject) const
{
    if (const auto* rect = inObject.GetComponent<RectTransform>())
    {
        return rect->CanvasCenter();
    }
    if (const auto* collider = inObject.GetComponent<BoxCollider>())
    {
        const Camera* camera = Camera::Main(inObject.GetScene());
        if (camera == nullptr)
        {
            Fail(inAction, "the object has a collider but the scene has no camera to see it");
        }
        const glm::vec3 center = glm::vec3(inObject.LocalToWorld() * glm::vec4(collider->Center, 1.0f));
        const glm::vec3 screen = camera->WorldToScreenPoint(center);
        if (screen.z <= 0.0f)
        {
            Fail(inAction, "the object's collider is behind the camera");
        }
        return {screen.x, screen.y};
    }
    Fail(inAction, "the object has neither a rect transform (UI) nor a box collider (world) to tap");
}

void ScriptRunner::Tap(const ScriptAction& inAction, GameObject& inObject)
{
    if (!inObject.ActiveInHierarchy())
    {
        Fail(inAction, "the object is inactive, so a player could not tap it");
    }
    const glm::vec2 point = TapPoint(inAction, inObject);
    const glm::vec2 screen = _renderer.ReferenceSize();
    if (point.x < 0.0f || point.y < 0.0f || point.x >= screen.x || point.y >= screen.y)
    {
        Fail(inAction, "the object's centre (" + std::to_string(std::lround(point.x)) + ", " +
                           std::to_string(std::lround(point.y)) + ") is off the screen");
    }
    Input::InjectTap(point);
    Steps(TAP_FRAMES);
}

void ScriptRunner::Type(const ScriptAction& inAction)
{
    GameObject& object = Resolve(inAction);
    // The tap runs frames, in which the field might go away.
    const Handle<InputField> field(object.GetComponent<InputField>());
    if (!field)
    {
        Fail(inAction, "the object is not an input field");
    }
    Tap(inAction, object);
    if (!field || !field->IsFocused())
    {
        Fail(inAction, "the field did not take the focus when tapped (covered, or not interactable)");
    }
    Input::InjectText(inAction.Text);
    Steps(KEY_FRAMES);
}

void ScriptRunner::ExpectText(const ScriptAction& inAction) const
{
    const std::string* text = TextOf(Resolve(inAction));
    if (text == nullptr)
    {
        Fail(inAction, "the object shows no text (no label or input field on it or below it)");
    }
    if (*text != inAction.Text)
    {
        Fail(inAction, "expected \"" + inAction.Text + "\", the text is \"" + *text + "\"");
    }
}

void ScriptRunner::Steps(int inFrames)
{
    for (int i = 0; i < inFrames; ++i)
    {
        _step();
    }
}
