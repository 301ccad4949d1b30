/*
 * Finds controls by the text of their labels and judges whether a tap would reach them. Matches
 * brings the layout up to date, walks the labels under the canvas roots, pairs each with its
 * control and has Judge rate the pair. ShowingText and TappableTexts both build on it, and differ
 * in the labels they ask for and in what they return.
 */
#include "ControlFinder.h"

#include "Canvas.h"
#include "InputField.h"
#include "RectTransform.h"
#include "Selectable.h"
#include "TextLabel.h"
#include "UIEventSystem.h"
#include "UILayout.h"
#include "UIRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <functional>

namespace
{
// Visits depth first, an object before its children, which sets the order of the matches. A
// disabled label is skipped, but its children are still walked.
void ForEachLabel(Scene& inScene, const std::function<void(TextLabel&)>& inVisit)
{
    const std::function<void(GameObject&)> walk = [&](GameObject& inObject)
    {
        if (auto* label = inObject.GetComponent<TextLabel>(); label != nullptr && label->Enabled())
        {
            inVisit(*label);
        }
        for (GameObject* child : inObject.Children())
        {
            walk(*child);
        }
    };
    for (GameObject* root : inScene.Roots())
    {
        if (root->GetComponent<Canvas>() != nullptr)
        {
            walk(*root);
        }
    }
}

// Whether the label is what the control shows: any label of a control, but of an input field only its
// placeholder while the field is empty (the typed text is not a name for the field).
bool ShowsFor(const Selectable& inControl, const TextLabel& inLabel)
{
    const auto* field = dynamic_cast<const InputField*>(&inControl);
    return field == nullptr || (field->Placeholder.Get() == &inLabel && field->Text().empty());
}

// The first obstacle found decides, so a hidden label on a control that is not interactable is
// rated Hidden. Visibility comes from the label, the tap point from the control.
ControlFinder::Match Judge(Selectable& inControl, TextLabel& inLabel)
{
    ControlFinder::Match match;
    match.Control = &inControl;
    match.Label = &inLabel.GetGameObject();
    const UIVisibility::Result label = UIVisibility::Of(inLabel.GetGameObject());
    const UIVisibility::Result control = UIVisibility::Of(inControl.GetGameObject());
    match.Visibility = label.State;
    const bool shown = label.State == UIVisibility::eState::Shown;
    if (!shown && label.State != UIVisibility::eState::ScrolledAway)
    {
        match.Reach = ControlFinder::eReach::Hidden;
    }
    else if (!inControl.IsInteractable())
    {
        match.Reach = ControlFinder::eReach::NotInteractable;
    }
    else if (!shown || control.Scroller != nullptr)
    {
        // A control that has a scroller lands here even while its label is shown, so no press is
        // tried for it.
        match.Reach = ControlFinder::eReach::ScrollsIntoView;
    }
    else
    {
        // Only the centre of the control is tried, so one covered just at its edge still counts as
        // tappable. The control's object must have a RectTransform, as the pointer is used
        // unchecked.
        const Rect bounds = inControl.GetGameObject().GetComponent<RectTransform>()->CanvasBounds();
        Component* handler = UIEventSystem::PressHandlerAt(bounds.Center());
        if (handler == &inControl)
        {
            match.Reach = ControlFinder::eReach::Tappable;
        }
        else
        {
            match.Reach = ControlFinder::eReach::Covered;
            match.Cover = UIRaycast::Find(inControl.GetGameObject().GetScene(), bounds.Center());
        }
    }
    return match;
}

std::vector<ControlFinder::Match> Matches(Scene& inScene,
                                          const std::function<bool(const TextLabel&)>& inWanted)
{
    // Must come first: Judge reads canvas bounds and looks up what lies at their centre.
    UILayout::Apply(inScene);
    std::vector<ControlFinder::Match> matches;
    ForEachLabel(inScene,
                 [&](TextLabel& inLabel)
                 {
                     Selectable* control = ControlFinder::ControlOf(inLabel.GetGameObject());
                     // Unwanted labels are dropped before the duplicate check, so a control is
                     // kept under its wanted label even if another of its labels shows better.
                     if (control == nullptr || !ShowsFor(*control, inLabel) || !inWanted(inLabel))
                     {
                         return;
                     }
                     // A control with two such labels counts once, by the one that shows best.
                     ControlFinder::Match match = Judge(*control, inLabel);
                     const auto seen = std::find_if(matches.begin(), matches.end(),
                                                    [&](const ControlFinder::Match& inOther)
                                                    { return inOther.Control == control; });
                     // The comparison below takes a smaller eReach value as the better one, so the
                     // order of that enum matters. On a tie the label met first stays, and a
                     // better one takes over its place in the list.
                     if (seen == matches.end())
                     {
                         matches.push_back(match);
                     }
                     else if (match.Reach < seen->Reach)
                     {
                         *seen = match;
                     }
                 });
    return matches;
}
} // namespace

// The whole text must be equal, including case. Matches of every reach are returned, hidden and
// covered ones too, so callers have to check Reach.
std::vector<ControlFinder::Match> ControlFinder::ShowingText(Scene& inScene, const std::string& inText)
{
    return Matches(inScene, [&](const TextLabel& inLabel) { return inLabel.Text() == inText; });
}

// Lists each text once, so two buttons reading "OK" give one entry. A control with several labels
// contributes only the one Matches kept.
std::vector<std::string> ControlFinder::TappableTexts(Scene& inScene)
{
    std::vector<std::string> texts;
    for (const Match& match :
         Matches(inScene, [](const TextLabel& inLabel) { return !inLabel.Text().empty(); }))
    {
        const std::string& text = match.Label->GetComponent<TextLabel>()->Text();
        if ((match.Reach == eReach::Tappable || match.Reach == eReach::ScrollsIntoView) &&
            std::find(texts.begin(), texts.end(), text) == texts.end())
        {
            texts.push_back(text);
        }
    }
    return texts;
}

// The search starts at the label's own object. A disabled control is passed over, so the label
// then belongs to the next enabled one above it, or to none.
Selectable* ControlFinder::ControlOf(const GameObject& inLabel)
{
    for (const GameObject* object = &inLabel; object != nullptr; object = object->Parent())
    {
        if (auto* control = object->GetComponent<Selectable>(); control != nullptr && control->Enabled())
        {
            return control;
        }
    }
    return nullptr;
}
