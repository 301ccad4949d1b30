#pragma once

#include <string>

class GameObject;
class TextLabel;
class UIPanel;
struct MenuContext;

// The frame every panel of the menu is built in: a panel object under the context's panel container with its
// fade, its canvas group and its UIPanel, a pale ground, a localized title and an empty "Content" element to
// fill. A panel starts closed and invisible.
class MenuPanelFrame
{
public:
    enum class eArea
    {
        // Between the header and the bottom bar (Home, Profile, Statistics, Settings).
        Main,
        // From under the header to the bottom of the screen (the tasks and the score panel).
        Task
    };

    struct Parts
    {
        UIPanel* Panel = nullptr;
        GameObject* Root = nullptr;
        TextLabel* Title = nullptr;
        // Below the title; the builder's own elements go here.
        GameObject* Content = nullptr;
    };

    // inName names the panel object ("Menu/Panels/<inName>"); inTitleTextId is the id of its localized title.
    static Parts Create(MenuContext& ioContext, const std::string& inName, const char* inTitleTextId,
                        eArea inArea);
};
