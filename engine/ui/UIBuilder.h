#pragma once

#include "InputField.h"
#include "UIStyle.h"

#include "engine/render/Color.h"
#include "engine/render/TextStyle.h"

#include <string>
#include <vector>

class Button;
class Dropdown;
class GameObject;
class Image;
class Scene;
class ScrollView;
class TextLabel;

// Builds UI elements with the game's look, for templates and screens. Every element gets a rect transform
// (a 100 x 100 box at its parent's centre until placed); the controls get the child objects they need.
class UIBuilder
{
public:
    static GameObject* CreateCanvas(Scene& inScene, const std::string& inName);
    static GameObject* CreateElement(GameObject& inParent, const std::string& inName);
    static Image* CreateImage(GameObject& inParent, const std::string& inName, const Color& inColor,
                              float inCornerRadius = 0.0f);
    static TextLabel* CreateLabel(GameObject& inParent, const std::string& inName, const std::string& inText,
                                  float inSize = UIStyle::FONT_BODY, eTextAlign inAlign = eTextAlign::Center,
                                  const Color& inColor = UIStyle::TEXT);
    // A rounded button with a centred label named "Label".
    static Button* CreateButton(GameObject& inParent, const std::string& inName, const std::string& inText,
                                const Color& inBackground = UIStyle::PRIMARY,
                                const Color& inTextColor = UIStyle::TEXT_ON_PRIMARY);
    // A field with "Text Area" holding "Text" and "Placeholder".
    static InputField* CreateInputField(GameObject& inParent, const std::string& inName,
                                        const std::string& inPlaceholder,
                                        eContentType inContentType = eContentType::Standard);
    // A field with its chosen option in "Label" and an arrow.
    static Dropdown* CreateDropdown(GameObject& inParent, const std::string& inName,
                                    const std::vector<std::string>& inOptions);
    // "Viewport" (clipping) with "Content", a column that grows with its children; add the rows to Content.
    static ScrollView* CreateScrollView(GameObject& inParent, const std::string& inName,
                                        const Color& inBackground = UIStyle::SURFACE);
};
