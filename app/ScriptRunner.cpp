/*
 * Carries out parsed script actions against the active scene by injecting input and then stepping
 * frames, so that the game handles it before the next action starts. RunOne picks the method for a
 * verb: tap, type and expect-text find their object through Resolve, while tap-text and tap-name
 * search the scene for a single match, and the tapping verbs all end in Tap. A check that does not
 * hold goes to Fail, which throws, so the code after it can rely on what was tested. Stepping
 * frames may destroy objects, which is why some methods keep a Handle across the steps.
 */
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
#include "engine/ui/ControlFinder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollReveal.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UIVisibility.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/vec4.hpp>

namespace
{
// A tap is down in one frame and up in the next; one more frame lets what it started (a click's listeners,
// a focus change) run its first update.
constexpr int TAP_FRAMES = 3;
// Frames stepped after an injected key and after injected text alike.
constexpr int KEY_FRAMES = 2;
// Bounds the object lists and the list of tappable texts in messages, so that a crowded scene
// still gives a readable error.
constexpr std::size_t MAX_NAMES_LISTED = 12;

// "'a', 'b', ...": at most MAX_NAMES_LISTED objects by their names, or by their paths; "none" for none.
std::string ObjectList(const std::vector<GameObject*>& inObjects, bool inByPath = false)
{
    std::string list;
    for (std::size_t i = 0; i < inObjects.size(); ++i)
    {
        // Needs a thirteenth object to be reached, so exactly 12 names are printed in full without
        // an ellipsis.
        if (i == MAX_NAMES_LISTED)
        {
            return list + ", ...";
        }
        list += (i == 0 ? "'" : ", '") + (inByPath ? inObjects[i]->Path() : inObjects[i]->Name()) + "'";
    }
    return list.empty() ? "none" : list;
}

std::string Quoted(const std::string& inText)
{
    return "\"" + inText + "\"";
}

// A control that has to be scrolled first counts as reachable too; TapText accepts it as a
// candidate and does the scrolling afterwards.
bool CanReach(const ControlFinder::Match& inMatch)
{
    return inMatch.Reach == ControlFinder::eReach::Tappable ||
           inMatch.Reach == ControlFinder::eReach::ScrollsIntoView;
}

// Why a tap cannot reach the control, as in "'Popup/Confirm' is covered by 'Overlay'".
std::string WhyNotReached(const ControlFinder::Match& inMatch)
{
    const std::string control = "'" + inMatch.Control->GetGameObject().Path() + "'";
    switch (inMatch.Reach)
    {
    case ControlFinder::eReach::NotInteractable:
        return control + " is not interactable";
    case ControlFinder::eReach::Covered:
        // Covered with a null Cover means that nothing takes the tap at the centre, so there is no
        // path to name.
        return control + (inMatch.Cover != nullptr ? " is covered by '" + inMatch.Cover->Path() + "'"
                                                   : " lets a tap at its centre through to nothing");
    case ControlFinder::eReach::Hidden:
        return control + " is " + UIVisibility::Describe(inMatch.Visibility);
    case ControlFinder::eReach::Tappable:
    case ControlFinder::eReach::ScrollsIntoView:
        break;
    }
    return control + " can be tapped";
}

// Walks each root's tree depth first, a parent before its children, without asking whether an
// object is active; the visitor has to sort that out.
void ForEachObject(Scene& inScene, const std::function<void(GameObject&)>& inVisit)
{
    // Needs a named std::function type, because a lambda declared with auto cannot refer to
    // itself. It captures itself by reference, which holds since walk lives until the loop below
    // ends.
    const std::function<void(GameObject&)> walk = [&](GameObject& inObject)
    {
        inVisit(inObject);
        for (GameObject* child : inObject.Children())
        {
            walk(*child);
        }
    };
    for (GameObject* root : inScene.Roots())
    {
        walk(*root);
    }
}

// A control or a world object that a press reaches; inactive ones count, for messages.
bool IsTapTarget(const GameObject& inObject)
{
    // A disabled component counts as absent, so an object with its Selectable off and its collider
    // on still qualifies.
    const auto* control = inObject.GetComponent<Selectable>();
    const auto* collider = inObject.GetComponent<BoxCollider>();
    return (control != nullptr && control->Enabled()) || (collider != nullptr && collider->Enabled());
}

// Splits at each slash and keeps empty parts: "Popup/Confirm" gives "Popup" and "Confirm", "A//B"
// gives "A", "" and "B", and an empty path gives one empty name. The result has at least one
// element, which Resolve relies on when it reads names[0].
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
        // Points at the component's own string and not at a copy, so the caller has to use it
        // before any more frames are stepped.
        return &label->Text();
    }
    // Comes before the search below the object, so that a field answers with what it holds and not
    // with a label among its children.
    if (const auto* field = inObject.GetComponent<InputField>())
    {
        return &field->Text();
    }
    if (const auto* label = inObject.GetComponentInChildren<TextLabel>())
    {
        return &label->Text();
    }
    // Null means there is nothing to read a text from; a label that is merely empty gives a
    // pointer to an empty string instead.
    return nullptr;
}
} // namespace

// The renderer is kept by reference and must outlive the runner. inFrameSeconds has to be above
// zero and match the game time that one inStep call advances, because a wait is turned into frames
// by dividing by it.
ScriptRunner::ScriptRunner(std::string inScriptName, Renderer& inRenderer, FrameStep inStep,
                           float inFrameSeconds)
    : _scriptName(std::move(inScriptName)), _renderer(inRenderer), _step(std::move(inStep)),
      _frameSeconds(inFrameSeconds)
{
}

// A failing action throws out of the loop, so the actions after it do not run.
void ScriptRunner::Run(const std::vector<ScriptAction>& inActions)
{
    for (const ScriptAction& action : inActions)
    {
        RunOne(action);
    }
}

// The verbs that inject input step their frames before this returns, so the next action meets a
// game that has already run with that input.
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
        // Nothing here puts the tilt back, so a script that wants the phone level again has to say
        // "tilt 0 0".
        Input::InjectTilt(inAction.Tilt.x, inAction.Tilt.y);
        Steps(1);
        break;
    case eScriptVerb::Wait:
        // Rounds to the nearest whole frame: at 1/60 s a frame, 0.5 s steps 30 frames, while 0.005
        // s is 0.3 of a frame and steps none.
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
    case eScriptVerb::TapText:
        TapText(inAction);
        break;
    case eScriptVerb::TapName:
        TapName(inAction);
        break;
    case eScriptVerb::TypeText:
        TypeText(inAction);
        break;
    case eScriptVerb::ExpectVisible:
        ExpectVisible(inAction, true);
        break;
    case eScriptVerb::ExpectHidden:
        ExpectVisible(inAction, false);
        break;
    }
}

// Being noreturn, it lets callers dereference a pointer right after testing it and lets Resolve
// end without a return statement.
void ScriptRunner::Fail(const ScriptAction& inAction, const std::string& inProblem) const
{
    throw ScriptError(_scriptName, inAction.Line, inAction.Source, inProblem);
}

// Asked for anew by the methods that need it and not kept in a field, since stepped frames can
// change which scene is active.
Scene& ScriptRunner::ActiveScene(const ScriptAction& inAction) const
{
    Scene* scene = Engine::ActiveScene();
    if (scene == nullptr)
    {
        Fail(inAction, "no scene is open");
    }
    return *scene;
}

// Find does the real lookup; the walk after it serves the error message. For "Menu/Popup/OK"
// without a Popup, the walk reaches Menu, finds no such child and lists the children Menu does
// have.
GameObject& ScriptRunner::Resolve(const ScriptAction& inAction) const
{
    Scene* scene = &ActiveScene(inAction);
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
                           "' (roots: " + ObjectList(scene->Roots()) + ")");
    }
    for (std::size_t i = 1; i < names.size(); ++i)
    {
        GameObject* child = current->FindChild(names[i]);
        if (child == nullptr)
        {
            Fail(inAction, "no object at this path: '" + current->Path() + "' has no child '" + names[i] +
                               "' (children: " + ObjectList(current->Children()) + ")");
        }
        current = child;
    }
    // Reached if the walk finds each name although Find did not find the whole path. The method
    // has no object to return then, so it must still throw.
    Fail(inAction, "no object at this path");
}

std::optional<glm::vec2> ScriptRunner::TapPoint(GameObject& inObject, std::string& outProblem)
{
    // The rect is tried first, so an object with both a rect and a collider is tapped as UI, and
    // no camera is needed for it.
    if (const auto* rect = inObject.GetComponent<RectTransform>())
    {
        return rect->CanvasCenter();
    }
    if (const auto* collider = inObject.GetComponent<BoxCollider>())
    {
        const Camera* camera = Camera::Main(inObject.GetScene());
        if (camera == nullptr)
        {
            outProblem = "the object has a collider but the scene has no camera to see it";
            return std::nullopt;
        }
        // The collider's centre is in the object's own space. The 1 as fourth component makes the
        // matrix's translation count; with 0 the object's position would be left out.
        const glm::vec3 center = glm::vec3(inObject.LocalToWorld() * glm::vec4(collider->Center, 1.0f));
        const glm::vec3 screen = camera->WorldToScreenPoint(center);
        // A point at or behind the camera can still project to plausible x and y values, so the
        // depth has to be tested before they are used.
        if (screen.z <= 0.0f)
        {
            outProblem = "the object's collider is behind the camera";
            return std::nullopt;
        }
        return glm::vec2(screen.x, screen.y);
    }
    outProblem = "the object has neither a rect transform (UI) nor a box collider (world) to tap";
    return std::nullopt;
}

// Turns the empty result of the static overload into a failure of this action, so that Tap gets a
// plain point.
glm::vec2 ScriptRunner::TapPoint(const ScriptAction& inAction, GameObject& inObject) const
{
    std::string problem;
    const std::optional<glm::vec2> point = TapPoint(inObject, problem);
    if (!point)
    {
        Fail(inAction, problem);
    }
    return *point;
}

// The tap is injected at a point, not at the object, so whatever the game finds there receives it.
// This method checks that the object is active and its centre on the screen, but not what lies on
// top; TapText and, for UI objects, TapName look at that before they call it.
void ScriptRunner::Tap(const ScriptAction& inAction, GameObject& inObject)
{
    if (!inObject.ActiveInHierarchy())
    {
        Fail(inAction, "the object is inactive, so a player could not tap it");
    }
    const glm::vec2 point = TapPoint(inAction, inObject);
    const glm::vec2 screen = _renderer.LogicalSize();
    // The far edges are exclusive: on a screen 1280 wide, x may be 0 but not 1280.
    if (point.x < 0.0f || point.y < 0.0f || point.x >= screen.x || point.y >= screen.y)
    {
        Fail(inAction, "the object's centre (" + std::to_string(std::lround(point.x)) + ", " +
                           std::to_string(std::lround(point.y)) + ") is off the screen");
    }
    Input::InjectTap(point);
    Steps(TAP_FRAMES);
}

// Taps first so that the injected text has a focused field to go to. Unlike TypeText, it neither
// compares the field's text afterwards nor sends Enter.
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
    // The handle is tested before the focus, so IsFocused is not called on a field that went away
    // during the tap's frames.
    if (!field || !field->IsFocused())
    {
        Fail(inAction, "the field did not take the focus when tapped (covered, or not interactable)");
    }
    Input::InjectText(inAction.Text);
    Steps(KEY_FRAMES);
}

// The comparison is exact, case and spaces included. No frame is stepped here, so a text that
// changes with a delay needs a wait before this action.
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

// A count of zero steps nothing, as for a very short wait. An exception from _step passes through
// and ends the run.
void ScriptRunner::Steps(int inFrames)
{
    for (int i = 0; i < inFrames; ++i)
    {
        _step();
    }
}

// Sorts the controls showing the text into reachable, inactive and otherwise out of reach, and
// goes on with exactly one reachable control. The others do not make the text ambiguous: with one
// "OK" covered by a popup and another on the popup, the second is tapped. Several or no candidates
// end in a message built from what was sorted out.
void ScriptRunner::TapText(const ScriptAction& inAction)
{
    Scene& scene = ActiveScene(inAction);
    std::vector<ControlFinder::Match> matches = ControlFinder::ShowingText(scene, inAction.Text);
    std::vector<GameObject*> reached;
    Selectable* chosen = nullptr;
    bool mustScroll = false;
    std::string problems;
    int inactive = 0;
    for (const ControlFinder::Match& match : matches)
    {
        if (CanReach(match))
        {
            reached.push_back(&match.Control->GetGameObject());
            // A later reachable match overwrites this, but more than one fails below, so past that
            // check chosen and mustScroll belong to the single candidate.
            chosen = match.Control;
            mustScroll = match.Reach == ControlFinder::eReach::ScrollsIntoView;
        }
        else if (match.Visibility == UIVisibility::eState::Inactive)
        {
            // Counted and not described, which keeps closed screens with the same caption from
            // filling the message.
            ++inactive;
        }
        else
        {
            problems += (problems.empty() ? "" : "; ") + WhyNotReached(match);
        }
    }
    if (reached.size() > 1)
    {
        Fail(inAction, Quoted(inAction.Text) + " is shown by " + std::to_string(reached.size()) +
                           " controls: " + ObjectList(reached, true) +
                           "; tap-text needs exactly one (tap-name or tap PATH can pick one)");
    }
    if (reached.empty())
    {
        std::string message = "no visible, interactable control shows " + Quoted(inAction.Text);
        if (!problems.empty())
        {
            message += " (" + problems + ")";
        }
        if (inactive > 0)
        {
            // One gives "1 inactive one shows it", two give "2 inactive ones show it".
            message += "; " + std::to_string(inactive) + " inactive one" + (inactive > 1 ? "s" : "") +
                       " show" + (inactive > 1 ? "" : "s") + " it";
        }
        std::string shown;
        std::size_t listed = 0;
        for (const std::string& text : ControlFinder::TappableTexts(scene))
        {
            // Compares the count before this text is added, so 12 texts are listed and a
            // thirteenth becomes the ellipsis.
            if (listed++ == MAX_NAMES_LISTED)
            {
                shown += ", ...";
                break;
            }
            shown += (shown.empty() ? "" : ", ") + Quoted(text);
        }
        Fail(inAction,
             message + "; the controls that can be tapped show: " + (shown.empty() ? "none" : shown));
    }
    // The tap and the scrolling step frames, in which the control might go away.
    const Handle<Selectable> control(chosen);
    if (mustScroll)
    {
        // When Reveal returns true, one frame is stepped so that the new search below sees the
        // scene after the scrolling.
        if (ScrollReveal::Reveal(control->GetGameObject()))
        {
            Steps(1);
        }
        // The earlier matches describe the scene before the scrolling, so they are replaced. The
        // control is then found by identity, not by text, so another one with the same caption
        // cannot take its place.
        matches = ControlFinder::ShowingText(scene, inAction.Text);
        const auto match = std::find_if(matches.begin(), matches.end(),
                                        [&](const ControlFinder::Match& inMatch)
                                        { return inMatch.Control == control.Get(); });
        // Three things must hold: the control still exists, it still shows the text, and a tap now
        // reaches it. A control that would need yet more scrolling fails, so there is a single
        // attempt.
        if (!control || match == matches.end() || match->Reach != ControlFinder::eReach::Tappable)
        {
            Fail(inAction, Quoted(inAction.Text) +
                               " is in a scroll view that does not bring it where a tap reaches it" +
                               (control && match != matches.end() ? " (" + WhyNotReached(*match) + ")" : ""));
        }
    }
    Tap(inAction, control->GetGameObject());
}

// Compares whole names, case included, throughout the scene and needs exactly one active tap
// target. Objects of the same name that are inactive, or that have neither an enabled control nor
// an enabled collider, do not count as duplicates; they are collected to explain a failure.
void ScriptRunner::TapName(const ScriptAction& inAction)
{
    std::vector<GameObject*> active;
    std::vector<GameObject*> inactive;
    std::vector<GameObject*> untappable;
    ForEachObject(ActiveScene(inAction),
                  [&](GameObject& inObject)
                  {
                      if (inObject.Name() != inAction.Text)
                      {
                          return;
                      }
                      if (!IsTapTarget(inObject))
                      {
                          untappable.push_back(&inObject);
                      }
                      else
                      {
                          (inObject.ActiveInHierarchy() ? active : inactive).push_back(&inObject);
                      }
                  });
    if (active.size() > 1)
    {
        Fail(inAction, std::to_string(active.size()) + " active objects are named " + Quoted(inAction.Text) +
                           ": " + ObjectList(active, true) +
                           "; tap-name needs exactly one (tap PATH can pick one)");
    }
    if (active.empty())
    {
        std::string message = "no active control or object with a collider is named " + Quoted(inAction.Text);
        if (!inactive.empty())
        {
            message += "; inactive: " + ObjectList(inactive, true);
        }
        if (!untappable.empty())
        {
            message += "; neither a control nor a collider: " + ObjectList(untappable, true);
        }
        Fail(inAction, message);
    }
    GameObject& object = *active.front();
    // Scrolling and the test for cover apply to objects with a rect; a world object goes straight
    // to Tap.
    if (const auto* transform = object.GetComponent<RectTransform>())
    {
        if (ScrollReveal::Reveal(object))
        {
            Steps(1);
        }
        // A player cannot tap a control under a popup or a message; the tap would land on that instead.
        const glm::vec2 centre = transform->CanvasCenter();
        Component* handler = UIEventSystem::PressHandlerAt(centre);
        // The press has to reach this object's own Selectable, so even a child control lying over
        // the centre fails the test. For an object with a rect and a collider but no Selectable
        // the right side is null, and the tap goes on when no component handles a press there.
        if (handler != object.GetComponent<Selectable>())
        {
            const GameObject* cover = UIRaycast::Find(object.GetScene(), centre);
            Fail(inAction,
                 "'" + object.Path() + "' is covered" +
                     (cover != nullptr ? " by '" + cover->Path() + "'" : ", and a tap reaches nothing"));
        }
    }
    Tap(inAction, object);
}

// Works on the field that has the focus, so an earlier action must have put it there. Enter is
// sent after the content has been checked, because ending the edit may change or close the field.
void ScriptRunner::TypeText(const ScriptAction& inAction)
{
    // The cast gives null both for no focus and for a focused control of another kind, so the one
    // test below covers them together.
    const Handle<InputField> field(dynamic_cast<InputField*>(UIEventSystem::Focused()));
    if (!field || !field->IsFocused())
    {
        Fail(inAction, "no input field is being edited; tap one first (tap-text with its placeholder)");
    }
    // Built before the injection, while the old content can still be read. The text counts as
    // added at the end: "ab" in the field and "cd" typed must give "abcd".
    const std::string expected = field->Text() + inAction.Text;
    Input::InjectText(inAction.Text);
    Steps(KEY_FRAMES);
    if (!field)
    {
        Fail(inAction, "the field went away while the text was typed");
    }
    // With a limit of 4 characters, typing "abcde" into an empty field leaves "abcd", and the run
    // stops here before Enter is sent.
    if (field->Text() != expected)
    {
        Fail(inAction, "the field '" + field->GetGameObject().Path() + "' holds " + Quoted(field->Text()) +
                           " after the typing, not " + Quoted(expected) +
                           " (it takes only some characters, or only so many)");
    }
    Input::InjectKey(SDLK_RETURN);
    Steps(KEY_FRAMES);
}

// Serves expect-visible and expect-hidden; inVisible is the state the script asks for. It looks at
// the scene as it is now, without stepping a frame.
void ScriptRunner::ExpectVisible(const ScriptAction& inAction, bool inVisible) const
{
    Scene& scene = ActiveScene(inAction);
    GameObject* object = scene.Find(inAction.Path);
    if (object == nullptr && !inVisible)
    {
        // A closed popup is often destroyed: gone counts as hidden, as long as the path leads up to it.
        const std::size_t slash = inAction.Path.rfind('/');
        // For "Popup/Confirm", "Popup" must still exist; if that is gone too, the action fails
        // below, which also catches a misspelt parent. A path without a slash has no parent to
        // check, so a missing root passes as hidden.
        if (slash == std::string::npos || scene.Find(inAction.Path.substr(0, slash)) != nullptr)
        {
            return;
        }
    }
    if (object == nullptr)
    {
        // Throws, since the same path was just not found in the same scene, so object is not null
        // after this block.
        Resolve(inAction);
    }
    // For an object without a rect, being active is all that is asked: one outside the camera's
    // view still counts as visible.
    const bool isUI = object->GetComponent<RectTransform>() != nullptr;
    const UIVisibility::eState state =
        isUI ? UIVisibility::Of(*object).State
             : (object->ActiveInHierarchy() ? UIVisibility::eState::Shown : UIVisibility::eState::Inactive);
    const bool visible = state == UIVisibility::eState::Shown;
    if (visible && !inVisible)
    {
        Fail(inAction, "the object is visible");
    }
    if (!visible && inVisible)
    {
        Fail(inAction, std::string("the object is not visible: it is ") + UIVisibility::Describe(state));
    }
}
