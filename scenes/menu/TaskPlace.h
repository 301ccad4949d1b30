#pragma once

class GameObject;
class UIPanel;

// A part of a task panel that fades in and out as a whole and takes taps only while shown.
class TaskStage
{
public:
    static UIPanel* Create(GameObject& ioParent, const char* inName, bool inShown);
    // Places inObject by its top-left corner, in reference units from the top-left of its parent.
    static void PlaceTop(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight);
};
