#pragma once

#include "ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/Color.h"

#include <string>

class Countdown;
class Graph;
class ProgressBarCircular;
class SimpleLocalizedText;
class SlidingNumber;
class Stopwatch;
class Timer;

// Builds the displays with the game's look, sized for the 1080 x 1920 portrait reference. Each widget's root
// is a child of inParent named inName with a rect transform of its natural size at the parent's centre, so a
// layout group places it as it is and anything else moves it with its anchors. Every reference of a widget's
// components is set before their creation steps run.
class DisplayBuilder
{
public:
    // The empty part of a bar or a ring: a shade darker than the white cards.
    static constexpr Color TRACK_COLOR = Color::FromBytes(233, 229, 246);
    static constexpr Color BAR_LEFT_COLOR = Color::FromBytes(255, 154, 72);
    static constexpr Color BAR_RIGHT_COLOR = Color::FromBytes(236, 96, 170);
    static constexpr Color RING_COLOR = Color::FromBytes(62, 190, 150);
    // A graph bar of a low and of a high value.
    static constexpr Color GRAPH_EMPTY_COLOR = Color::FromBytes(150, 120, 255);
    static constexpr Color GRAPH_FULL_COLOR = Color::FromBytes(40, 190, 160);
    // A graph bar that is not coloured by its value.
    static constexpr Color GRAPH_PLAIN_COLOR = Color::FromBytes(94, 76, 222);

    static constexpr float BAR_WIDTH = 840.0f;
    static constexpr float BAR_HEIGHT = 44.0f;
    static constexpr float RING_SIZE = 200.0f;
    static constexpr float RING_THICKNESS = 24.0f;
    static constexpr float GRAPH_WIDTH = 920.0f;
    static constexpr float GRAPH_HEIGHT = 440.0f;
    static constexpr float GRAPH_BAR_WIDTH = 72.0f;
    static constexpr float GRAPH_BAR_SPACING = 16.0f;
    // Room above the tallest bar for its value.
    static constexpr float GRAPH_LABEL_HEIGHT = 56.0f;

    // A rounded track ("inName") with a gradient fill ("Fill") that carries the bar component TBar: a
    // ProgressBar, a ProgressBarLevelUp, or any other kind of linear bar.
    template <class TBar = ProgressBar>
    static TBar* CreateProgressBar(GameObject& inParent, const std::string& inName)
    {
        Scene& scene = inParent.GetScene();
        scene.BeginBuild();
        TBar* bar = CreateBarFill(inParent, inName).AddComponent<TBar>();
        scene.EndBuild();
        return bar;
    }

    // A ring ("inName") with its radial fill ("Fill", carrying the bar), sweeping from the top, and a white
    // hole holding a label for a figure ("Hole/Figure").
    static ProgressBarCircular* CreateCircularProgressBar(GameObject& inParent, const std::string& inName,
                                                          float inSize = RING_SIZE);

    // A graph ("inName", carrying the Graph) of bars standing on a base line, each with its value above it;
    // at most inMaxGraphBars of them, coloured by their values with inUseColors.
    static Graph* CreateGraph(GameObject& inParent, const std::string& inName, int inMaxGraphBars,
                              bool inUseColors, float inWidth = GRAPH_WIDTH, float inHeight = GRAPH_HEIGHT);
    // The template of one graph bar: a rounded column carrying a GraphBar, with its value label ("Value")
    // above it.
    static Template GraphBarTemplate(float inBarWidth = GRAPH_BAR_WIDTH);

    // A bold, one-line label ("inName") carrying a SlidingNumber.
    static SlidingNumber* CreateSlidingNumber(GameObject& inParent, const std::string& inName,
                                              float inFontSize = 72.0f);

    // Puts a Timer on the root of a bar's widget (made by CreateProgressBar or CreateCircularProgressBar)
    // that drains that bar, which it sets to follow the time at once rather than eased.
    static Timer* AttachTimer(ProgressBar& inBar);

    // A pill ("inName", carrying the Stopwatch) with a stopwatch emoji and the time ("Time"); the unit behind
    // the seconds is inSecondText (the memory list's "MemoryList_Seconds").
    static Stopwatch* CreateStopwatch(GameObject& inParent, const std::string& inName,
                                      const SimpleLocalizedText* inSecondText, bool inPrettyDisplay);

    // The preparation countdown ("inName", carrying the Countdown): its label and seconds ("Label") over a
    // skip button ("Skip", its text inSkipText) that asks with the popup's title and description first. The
    // matching task's texts are "Matching_TimeRemaining", "Matching_Skip", "Popup_SkipCountdownTitle" and
    // "Popup_SkipCountdownDescription".
    static Countdown* CreateCountdown(GameObject& inParent, const std::string& inName,
                                      const SimpleLocalizedText* inTimeRemainingText,
                                      const SimpleLocalizedText* inSkipText,
                                      const SimpleLocalizedText* inPopupTitle,
                                      const SimpleLocalizedText* inPopupDescription);

private:
    static GameObject& CreateBarFill(GameObject& inParent, const std::string& inName);
};
