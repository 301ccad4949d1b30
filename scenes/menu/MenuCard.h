#pragma once

class GameObject;

// The scrolling column of white cards the Profile and Statistics panels are made of.
class MenuCard
{
public:
    // A scroll view filling inContent; returns its content, a vertical column the cards go into.
    static GameObject& CreateColumn(GameObject& ioContent);

    // A white card of the column, as wide as the column and inHeight high.
    static GameObject& Create(GameObject& ioColumn, const char* inName, float inHeight);
};
