#pragma once

#include <string>

class Button;
class GameObject;
class TextLabel;
class UIPanelSplash;

// The frame of a splash panel: the whole screen, a gradient header with a picture, the game's name, where
// the participant is ("2 of 4") and the panel's localized title, an empty "Content" area, and the panel's
// button at the bottom, with a "Back" button beside it on every panel but the first. A panel starts closed
// and invisible.
class SplashPanelFrame
{
public:
    struct Parts
    {
        UIPanelSplash* Panel = nullptr;
        GameObject* Content = nullptr;
        Button* MainButton = nullptr;
        // nullptr on the first panel.
        Button* BackButton = nullptr;
    };

    // inStep counts from 1 to inStepCount.
    static Parts Create(GameObject& ioContainer, const std::string& inName, const char* inEmoji,
                        const char* inTitleTextId, const char* inButtonTextId, int inStep, int inStepCount);

    // A wrapping label that shrinks to fit its box, at (inX, inY) of its parent.
    static TextLabel* Paragraph(GameObject& ioParent, const std::string& inName, const char* inTextId,
                                float inX, float inY, float inWidth, float inHeight, float inSize);
    // A white card with a soft shadow at (inX, inY) of its parent.
    static GameObject& Card(GameObject& ioParent, const std::string& inName, float inX, float inY,
                            float inWidth, float inHeight);
};
