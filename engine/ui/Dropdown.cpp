/*
 * Holds the options and the index of the chosen one, and builds the open list anew each time it is
 * shown. A click goes to Show, which makes the overlay canvas, its blocker and one row per option;
 * a row's click goes to Choose, which closes the overlay and then sets the value. The blocker, the
 * back key and disabling the control end in Hide as well. The _overlay handle alone decides
 * whether the list counts as open. Changes to the options or the value refresh the caption, which
 * reads the index through Value() and so stays within the options.
 */
#include "Dropdown.h"

#include "Button.h"
#include "Canvas.h"
#include "Image.h"
#include "RectTransform.h"
#include "ScrollView.h"
#include "TextLabel.h"
#include "UIBuilder.h"
#include "VerticalLayoutGroup.h"

#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace
{
// Space between the control and its list, and kept free at the screen's edges.
constexpr float LIST_GAP = 12.0f;
constexpr float SCREEN_MARGIN = 24.0f;
constexpr float LIST_PADDING = 12.0f;
constexpr float CHECK_SIZE = 26.0f;

// Climbs to the topmost ancestor, or returns the object itself when it has no parent. Show looks
// for the Canvas on that root only.
GameObject* RootOf(GameObject& inObject)
{
    GameObject* root = &inObject;
    while (root->Parent() != nullptr)
    {
        root = root->Parent();
    }
    return root;
}
} // namespace

void Dropdown::Start()
{
    RefreshShownValue();
}

void Dropdown::Update()
{
    Selectable::Update();
    // On a phone the back key closes an open list before it means anything else.
    if (IsExpanded() && Input::BackPressedThisFrame())
    {
        Hide();
    }
}

// The open list hangs under a root of its own, not under this control, so it has to be closed
// here.
void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    Hide();
}

void Dropdown::AddOptions(const std::vector<std::string>& inOptions)
{
    _options.insert(_options.end(), inOptions.begin(), inOptions.end());
    RefreshShownValue();
}

void Dropdown::AddOption(const std::string& inOption)
{
    _options.push_back(inOption);
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    _options.clear();
    RefreshShownValue();
}

int Dropdown::Value() const
{
    // Clamped on reading because _value may lie beyond the options after they were cleared and
    // refilled with fewer: a stored 4 reads as 2 with three options, and as 4 again once there are
    // five.
    return _options.empty() ? 0 : std::clamp(_value, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::SetValue(int inValue)
{
    // Compares the clamped values, so a request that ends on the same option raises nothing: with
    // three options and the last one chosen, SetValue(7) stays at 2.
    const int previous = Value();
    SetValueWithoutNotify(inValue);
    if (Value() != previous)
    {
        OnValueChanged.Invoke(Value());
    }
}

void Dropdown::SetValueWithoutNotify(int inValue)
{
    // Without options there is no upper bound yet, so the index is kept as given (negatives become
    // 0) and takes effect when options are added.
    _value = _options.empty() ? std::max(inValue, 0)
                              : std::clamp(inValue, 0, static_cast<int>(_options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    if (TextLabel* caption = CaptionText.Get())
    {
        caption->SetText(_options.empty() ? std::string() : _options[static_cast<size_t>(Value())]);
    }
}

bool Dropdown::IsExpanded() const
{
    return static_cast<bool>(_overlay);
}

void Dropdown::OnPointerClick(glm::vec2)
{
    Show();
}

void Dropdown::Show()
{
    const RectTransform* own = GetGameObject().GetComponent<RectTransform>();
    GameObject* root = RootOf(GetGameObject());
    const Canvas* canvas = root->GetComponent<Canvas>();
    // An open list is left as it is; without options, a rectangle or a root canvas there is
    // nothing to show or no place for it.
    if (IsExpanded() || !IsInteractable() || _options.empty() || own == nullptr || canvas == nullptr)
    {
        return;
    }
    // The listeners hold a handle instead of this, since the overlay is a separate object and the
    // dropdown may be gone when one of them runs.
    const Handle<Dropdown> self(this);

    // A canvas of its own, made last, lies above every other; its invisible blocker catches the tap outside
    // the list that closes it.
    GameObject* overlay = UIBuilder::CreateCanvas(GetScene(), OVERLAY_NAME);
    // The same size and insets as the control's canvas let the control's canvas bounds serve
    // directly as a position in the overlay.
    overlay->GetComponent<Canvas>()->Size = canvas->Size;
    overlay->GetComponent<Canvas>()->SafeInsets = canvas->SafeInsets;
    _overlay = overlay;
    Button* blocker = UIBuilder::CreateButton(*overlay, "Blocker", "", Color{0.0f, 0.0f, 0.0f, 0.0f});
    blocker->GetGameObject().GetComponent<RectTransform>()->Stretch();
    blocker->GetGameObject().GetComponent<Image>()->CornerRadius = 0.0f;
    blocker->GetGameObject().GetComponent<Image>()->ShadowOffset = 0.0f;
    blocker->PressedTint = UIStyle::NORMAL_TINT;
    blocker->OnClick.AddListener(
        [self]
        {
            if (Dropdown* dropdown = self.Get())
            {
                dropdown->Hide();
            }
        });

    // Below the control, or above it when the screen has no room below.
    const Rect bounds = own->CanvasBounds();
    // With rows 100 high, five options need 5 * 100 + 24 = 524; ten would need 1024 and are held
    // to MaxListHeight, the rest being reached by scrolling.
    const float height =
        std::min(static_cast<float>(_options.size()) * ItemHeight + 2.0f * LIST_PADDING, MaxListHeight);
    float top = bounds.Bottom() + LIST_GAP;
    if (top + height > canvas->Size.y - canvas->SafeInsets.y - SCREEN_MARGIN)
    {
        // SafeInsets.x is the inset at the top and SafeInsets.y the one at the bottom. When the
        // room above is too small as well, the list starts at the top margin and may lie over the
        // control.
        top = std::max(canvas->SafeInsets.x + SCREEN_MARGIN, bounds.Y - LIST_GAP - height);
    }
    ScrollView* list = UIBuilder::CreateScrollView(*overlay, "Dropdown List");
    GameObject& listObject = list->GetGameObject();
    listObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {bounds.X, top}, {bounds.W, height});
    listObject.GetComponent<Image>()->CornerRadius = UIStyle::FIELD_CORNER_RADIUS;
    listObject.GetComponent<Image>()->ShadowOffset = UIStyle::SHADOW_OFFSET * 1.5f;
    list->Viewport->Stretch(0.0f, LIST_PADDING, 0.0f, LIST_PADDING);
    auto* column = list->Content->GetGameObject().GetComponent<VerticalLayoutGroup>();
    column->Padding = {LIST_PADDING, LIST_PADDING, 0.0f, 0.0f};
    // Without gaps, row i starts at i * ItemHeight, which the starting scroll offset below counts
    // on.
    column->Spacing = 0.0f;
    _list = &listObject;
    for (int index = 0; index < static_cast<int>(_options.size()); ++index)
    {
        BuildItem(list->Content->GetGameObject(), index);
    }
    // The chosen option starts in view.
    const float viewHeight = height - 2.0f * LIST_PADDING;
    const float contentHeight = static_cast<float>(_options.size()) * ItemHeight;
    // Centres the chosen row, then clamps so that the list does not scroll past either end. Ten
    // rows of 100 in a view of 736: option 5 gives 500 - 318 = 182, option 0 gives 0, and option 9
    // is held to 1000 - 736 = 264.
    const float scrolled =
        std::clamp(static_cast<float>(Value()) * ItemHeight - (viewHeight - ItemHeight) * 0.5f, 0.0f,
                   std::max(0.0f, contentHeight - viewHeight));
    list->Content->AnchoredPosition.y = -scrolled;
}

void Dropdown::BuildItem(GameObject& inContent, int inIndex)
{
    const bool chosen = inIndex == Value();
    Button* item = UIBuilder::CreateButton(inContent, "Item " + std::to_string(inIndex), "",
                                           chosen ? UIStyle::SELECTED_ITEM : UIStyle::SURFACE);
    GameObject& object = item->GetGameObject();
    object.GetComponent<RectTransform>()->SizeDelta = {0.0f, ItemHeight};
    Image* background = object.GetComponent<Image>();
    background->ShadowOffset = 0.0f;
    background->CornerRadius = UIStyle::FIELD_CORNER_RADIUS * 0.6f;
    // Needs CreateButton to give the button a child named Label that has a TextLabel.
    TextLabel* label = object.FindChild("Label")->GetComponent<TextLabel>();
    label->SetText(_options[static_cast<size_t>(inIndex)]);
    label->SetColor(UIStyle::TEXT);
    label->Style.Size = ItemTextSize;
    label->Style.Bold = chosen;
    label->Style.Align = eTextAlign::Left;
    // The 90 units kept free on the right hold the check mark, which is centred 40 from the edge
    // and so covers 27 to 53.
    label->GetGameObject().GetComponent<RectTransform>()->Stretch(UIStyle::TEXT_PADDING, 0.0f, 90.0f, 0.0f);
    if (chosen)
    {
        Image* check = UIBuilder::CreateImage(object, "Check", UIStyle::PRIMARY, CHECK_SIZE * 0.5f);
        check->GetGameObject().GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {-40.0f, 0.0f},
                                                                    {CHECK_SIZE, CHECK_SIZE});
        check->GetGameObject().GetComponent<RectTransform>()->Pivot = {0.5f, 0.5f};
    }
    const Handle<Dropdown> self(this);
    item->OnClick.AddListener(
        [self, inIndex]
        {
            if (Dropdown* dropdown = self.Get())
            {
                dropdown->Choose(inIndex);
            }
        });
}

void Dropdown::Choose(int inIndex)
{
    // Closed first, so that listeners of OnValueChanged already find the dropdown collapsed.
    Hide();
    SetValue(inIndex);
}

void Dropdown::Hide()
{
    if (GameObject* overlay = _overlay.Get())
    {
        // Hidden at once, so that the rest of this frame's input does not reach it.
        overlay->SetActive(false);
        overlay->GetScene().Destroy(overlay);
    }
    // Cleared here so that IsExpanded is false from now on, whenever the destruction takes place.
    // Calling Hide on a closed dropdown changes nothing.
    _overlay = nullptr;
    _list = nullptr;
}

void Dropdown::DrawUI(Renderer& inRenderer, const Rect& inLocalRect, float inAlpha)
{
    // A chevron at the right end, pointing down when closed and up when open.
    const glm::vec2 center{inLocalRect.Right() - 58.0f, inLocalRect.Y + inLocalRect.H * 0.5f};
    const float half = 16.0f;
    // Y grows downwards: a positive rise puts the middle point below the two ends, so the chevron
    // points down.
    const float rise = IsExpanded() ? -8.0f : 8.0f;
    Color color = UIStyle::TEXT_MUTED;
    color.A *= inAlpha;
    inRenderer.DrawLine(center + glm::vec2(-half, -rise), center + glm::vec2(0.0f, rise), 6.0f, color);
    inRenderer.DrawLine(center + glm::vec2(0.0f, rise), center + glm::vec2(half, -rise), 6.0f, color);
}
