#pragma once

#include "engine/core/Handle.h"

#include <vector>

class GameObject;
class MatchingLevelSelector;
class MenuNavigation;
class NotificationManager;
class PopupManager;
class Scene;
class TimeManager;
class UIPanel;

// What every panel builder of the menu scene receives: where to build and the scene's shared parts. The
// scene is built in this order: services, header, Home (with the level strip), Profile, Statistics, Settings,
// the memory list and matching panels, the score panel, the bottom bar, the paused panel, the loading canvas.
// A part built later is nullptr while earlier builders run; at run time reach everything through
// Navigation, which knows all panels once the scene is built.
struct MenuContext
{
    Scene& MenuScene;
    // The menu's canvas; the header, the panel container and the bottom bar are its children.
    GameObject& CanvasRoot;
    // Parent of every panel ("Menu/Panels"); later children draw above earlier ones.
    GameObject& PanelContainer;
    // The header's gradient bar ("Menu/Header"), filled by MenuHeader.
    GameObject& Header;
    // Home, Profile, Statistics, Settings and the task panels (TaskModules), in that order: the list that
    // UIPanelUtils::ShowThisAsOnlyPanel closes. Owned by Navigation, so it is complete at run time.
    std::vector<Handle<UIPanel>>& MainPanels;
    // Showing panels, going back Home, hiding the bottom bar while a task runs, starting the tasks.
    MenuNavigation& Navigation;
    // The scene's services, built before any panel.
    PopupManager* Popups = nullptr;
    NotificationManager* Notifications = nullptr;
    TimeManager* Time = nullptr;
    // Set once built.
    UIPanel* HomePanel = nullptr;
    GameObject* BottomBar = nullptr;
    // The level strip's selector, built with Home; the matching panel gives it the round.
    MatchingLevelSelector* LevelSelector = nullptr;
};
