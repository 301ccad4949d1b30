#pragma once

#include "Selectable.h"
#include "UIDrawable.h"

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

class GameObject;
class TextLabel;

// A control that shows the chosen option and, when tapped, opens the list of options over the whole screen
// (in a canvas of its own, above every other). Choosing an option sets Value, raises OnValueChanged when it
// changed and closes the list; a tap outside the list, or the back key, closes it without a change.
class Dropdown : public Selectable, public UIDrawable
{
public:
    Handle<TextLabel> CaptionText;
    float ItemHeight = UIStyle::ITEM_HEIGHT;
    float ItemTextSize = UIStyle::FONT_BODY;
    float MaxListHeight = 760.0f;

    // The root object that holds the open list.
    static constexpr const char* OVERLAY_NAME = "Dropdown Overlay";

    SceneEvent<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void AddOptions(const std::vector<std::string>& inOptions);
    void AddOption(const std::string& inOption);
    // Removes the options but keeps the value, so that refilling the same list (in another language) keeps
    // showing the same choice.
    void ClearOptions();

    // Within the options (0 when there are none).
    int Value() const;
    void SetValue(int inValue);
    void SetValueWithoutNotify(int inValue);
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const;
    // The open list, for tests and scripts; nullptr when closed.
    GameObject* List() const { return _list.Get(); }

    void OnPointerClick(glm::vec2 inPosition) override;
    void DrawUI(Renderer& inRenderer, const Rect& inLocalRect, float inAlpha) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Choose(int inIndex);
    void BuildItem(GameObject& inContent, int inIndex);

    std::vector<std::string> _options;
    int _value = 0;
    Handle<GameObject> _overlay;
    Handle<GameObject> _list;
};
