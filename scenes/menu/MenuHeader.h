#pragma once

struct MenuContext;

// The widgets of the menu's header, in the context's Header bar: name and age, level, the experience bar with
// the remaining experience, and the diamonds.
class MenuHeader
{
public:
    static void Build(MenuContext& ioContext);
};
