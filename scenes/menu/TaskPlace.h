#pragma once

class GameObject;

// Places the parts of a task panel by their top-left corner, in reference units from the top-left of the
// parent.
class TaskPlace
{
public:
    static void Top(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight);
};
