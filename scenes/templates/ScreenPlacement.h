#pragma once

class GameObject;

// Places an element by its top-left corner as drawn on the 9:16 reference screen, in a parent that is as tall
// as the screen lets it be: the reference gives every place, and a taller screen adds height that each
// element either leaves below it (Top), keeps below it (Bottom) or shares above and below it (Middle).
// inParentHeight is the parent's height on the reference screen.
class ScreenPlacement
{
public:
    static void Top(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight);
    static void Bottom(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight,
                       float inParentHeight);
    static void Middle(GameObject& ioObject, float inX, float inY, float inWidth, float inHeight,
                       float inParentHeight);
};
