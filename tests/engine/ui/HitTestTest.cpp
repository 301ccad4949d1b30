/*
 * Asks which object lies under a point of the canvas, either directly through UIRaycast::Find or
 * by tapping and counting clicks. The scene is a full-screen panel with two overlapping buttons,
 * so a wrong order, a wrong mask or a wrong group flag changes the object that is found. The
 * search works on rectangles that layout has already computed. Tests that move or reorder elements
 * and then ask directly therefore call UILayout::Apply first, while the tapping tests leave this
 * to the frame.
 */
#include "UITestFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRaycast.h"

// Two overlapping buttons, the later one on top, over a full-screen panel.
class HitTestTest : public UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        _panel = UIBuilder::CreateImage(Canvas(), "Panel", UIStyle::SURFACE);
        _panel->GetGameObject().GetComponent<RectTransform>()->Stretch();
        _lower = UIBuilder::CreateButton(_panel->GetGameObject(), "Lower", "Lower");
        _upper = UIBuilder::CreateButton(_panel->GetGameObject(), "Upper", "Upper");
        // Lower covers x 100 to 500 and y 100 to 300, Upper x 300 to 700 and y 200 to 400. They
        // share x 300 to 500 and y 200 to 300.
        _lower->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {100.0f, 100.0f},
                                                                     {400.0f, 200.0f});
        _upper->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {300.0f, 200.0f},
                                                                     {400.0f, 200.0f});
        _lower->OnClick.AddListener([this] { ++_lowerClicks; });
        _upper->OnClick.AddListener([this] { ++_upperClicks; });
        UILayout::Apply(TheScene());
    }

    GameObject* HitAt(glm::vec2 inPoint) { return UIRaycast::Find(TheScene(), inPoint); }

    Image* _panel = nullptr;
    Button* _lower = nullptr;
    Button* _upper = nullptr;
    int _lowerClicks = 0;
    int _upperClicks = 0;
    // Inside both buttons.
    const glm::vec2 _overlap{400.0f, 250.0f};
    // Inside the lower button only.
    const glm::vec2 _lowerOnly{150.0f, 150.0f};
};

TEST_F(HitTestTest, TopmostElementUnderThePointerWins)
{
    EXPECT_EQ(HitAt(_overlap), &_upper->GetGameObject());
    EXPECT_EQ(HitAt(_lowerOnly), &_lower->GetGameObject());
    // Outside both buttons the panel takes the press.
    EXPECT_EQ(HitAt({900.0f, 1500.0f}), &_panel->GetGameObject());

    // Index 0 puts Upper before Lower among the panel's children, so Lower becomes the topmost one
    // in the overlap.
    _upper->GetGameObject().SetSiblingIndex(0);
    UILayout::Apply(TheScene());
    EXPECT_EQ(HitAt(_overlap), &_lower->GetGameObject());
}

TEST_F(HitTestTest, LabelsLetThePressThroughToTheirButton)
{
    GameObject* label = _upper->GetGameObject().FindChild("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->GetComponent<TextLabel>()->RaycastTarget);
    // The label belongs to the button and may cover its centre, yet the button itself has to be
    // found.
    EXPECT_EQ(HitAt(CenterOf(&_upper->GetGameObject())), &_upper->GetGameObject());
}

TEST_F(HitTestTest, InactiveObjectsAreNotHit)
{
    _upper->GetGameObject().SetActive(false);
    EXPECT_EQ(HitAt(_overlap), &_lower->GetGameObject());
    // Switching the canvas off hides the panel and both buttons with it, so nothing is left to
    // find.
    Canvas().SetActive(false);
    EXPECT_EQ(HitAt(_overlap), nullptr);
}

TEST_F(HitTestTest, GroupThatDoesNotBlockRaycastsLetsThePointerPassThrough)
{
    auto* group = _upper->GetGameObject().AddComponent<CanvasGroup>();
    // Upper stays visible and on top; only the search skips it, so the tap lands on Lower beneath.
    group->BlocksRaycasts = false;
    Tap(_overlap);
    EXPECT_EQ(_upperClicks, 0);
    EXPECT_EQ(_lowerClicks, 1);

    // Disabled, the group no longer lets the pointer through.
    group->SetEnabled(false);
    Tap(_overlap);
    EXPECT_EQ(_upperClicks, 1);
}

TEST_F(HitTestTest, NonInteractableGroupStillCatchesThePressButNothingClicks)
{
    auto* group = _panel->GetGameObject().AddComponent<CanvasGroup>();
    // Interactable and BlocksRaycasts are separate: the buttons below this group stop reacting but
    // still stop the pointer, so the press counts as used by the UI.
    group->Interactable = false;
    Input::InjectPointerDown(_overlap);
    Frame();
    EXPECT_TRUE(Input::PressConsumedByUI());
    EXPECT_FALSE(_upper->IsPressed());
    Input::InjectPointerUp(_overlap);
    Frame();
    EXPECT_EQ(_upperClicks + _lowerClicks, 0);
    // The button's own flag was not changed; the answer includes the group on its parent.
    EXPECT_FALSE(_upper->IsInteractable());
}

TEST_F(HitTestTest, PressOnEmptyCanvasIsNotConsumed)
{
    // With the panel out of the search, the point lies over the canvas but over no target.
    _panel->RaycastTarget = false;
    Input::InjectPointerDown({900.0f, 1500.0f});
    Frame();
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    EXPECT_FALSE(Input::PressConsumedByUI());
    Input::InjectPointerUp({900.0f, 1500.0f});
    // The release and this new press fall into one frame, and the consumed state has to reflect
    // the new press.
    Input::InjectPointerDown(_lowerOnly);
    Frame();
    EXPECT_TRUE(Input::PressConsumedByUI());
}

TEST_F(HitTestTest, MaskHidesWhatLiesOutsideIt)
{
    // A 200 x 200 window at (100, 100); the lower button reaches past its bottom.
    _panel->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {100.0f, 100.0f},
                                                                 {200.0f, 200.0f});
    _panel->GetGameObject().AddComponent<RectMask>();
    // The position is relative to the moved panel, so the button covers x 100 to 300 and y 100 to
    // 500, while the mask ends at y 300. The point at y 250 is inside both; the one at y 400 is on
    // the button but cut off.
    _lower->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {0.0f, 0.0f},
                                                                 {200.0f, 400.0f});
    _upper->GetGameObject().SetActive(false);
    UILayout::Apply(TheScene());
    EXPECT_EQ(HitAt({150.0f, 250.0f}), &_lower->GetGameObject());
    EXPECT_EQ(HitAt({150.0f, 400.0f}), nullptr);
}

TEST_F(HitTestTest, LaterCanvasIsAboveEarlierOnes)
{
    // Canvases stack in the order they were made, so the stretched cover hides even the topmost
    // button of the first canvas.
    GameObject* overlay = UIBuilder::CreateCanvas(TheScene(), "Overlay");
    Image* cover = UIBuilder::CreateImage(*overlay, "Cover", UIStyle::SCRIM);
    cover->GetGameObject().GetComponent<RectTransform>()->Stretch();
    UILayout::Apply(TheScene());
    EXPECT_EQ(HitAt(_overlap), &cover->GetGameObject());
}
