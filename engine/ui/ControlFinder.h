#pragma once

#include "UIVisibility.h"

#include <string>
#include <vector>

class GameObject;
class Scene;
class Selectable;

// Finds controls by what a player reads on them: a control (button, input field, drop-down...) shows a text
// when a label below it, nearer to it than to any other control, shows exactly that text now; an empty input
// field shows its placeholder. Each control found says whether a tap would reach it.
class ControlFinder
{
public:
    enum class eReach
    {
        // Shown, interactable, and a press at its centre goes to it.
        Tappable,
        // Tappable once its scroll view shows it (see ScrollReveal).
        ScrollsIntoView,
        NotInteractable,
        // A press at its centre goes elsewhere: Cover is what it hits (nullptr: nothing).
        Covered,
        // Its label does not show (Visibility says why).
        Hidden
    };

    struct Match
    {
        Selectable* Control = nullptr;
        GameObject* Label = nullptr;
        eReach Reach = eReach::Hidden;
        UIVisibility::eState Visibility = UIVisibility::eState::Inactive;
        GameObject* Cover = nullptr;
    };

    // Every control of the scene's canvases showing inText, once each, in drawing order.
    static std::vector<Match> ShowingText(Scene& inScene, const std::string& inText);
    // The texts that tappable controls show now, once each, in drawing order.
    static std::vector<std::string> TappableTexts(Scene& inScene);
    // The control a label belongs to: the nearest selectable from it up, nullptr when none.
    static Selectable* ControlOf(const GameObject& inLabel);
};
