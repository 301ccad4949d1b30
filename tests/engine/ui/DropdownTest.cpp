/*
 * Opens a four-option drop-down by tapping it and checks where its list appears, what closes it
 * and when a value change is announced. The open list lives in an overlay canvas of its own at the
 * root of the scene, so the tests look for it by path from there and not under the control. Each
 * announced value is appended to a vector, which lets a test tell no event from one event with the
 * right index. A second button on the page shows whether a tap got past the open list.
 */
#include "UITestFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextLabel.h"

#include <vector>

class DropdownTest : public UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        _dropdown = UIBuilder::CreateDropdown(Canvas(), "Language", {"English", "中文", "Melayu", "தமிழ்"});
        // The control hangs from the top edge and covers y 400 to 520, which leaves room below it
        // for the list.
        _dropdown->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0.0f, 400.0f},
                                                                        {700.0f, 120.0f});
        _dropdown->OnValueChanged.AddListener([this](int inValue) { _values.push_back(inValue); });
        // A button beside the drop-down, to see that a tap outside the list reaches nothing.
        _other = UIBuilder::CreateButton(Canvas(), "Other", "Other");
        _other->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -100.0f},
                                                                     {600.0f, 140.0f});
        _other->OnClick.AddListener([this] { ++_otherClicks; });
        Frame();
    }

    void Open()
    {
        Tap(CenterOf(&_dropdown->GetGameObject()));
        // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on.
        ASSERT_TRUE(_dropdown->IsExpanded());
    }

    // Looks an option's row up by its zero-based index. The path starts at the overlay, so it
    // finds a row only while the list exists.
    GameObject* Item(int inIndex)
    {
        return TheScene().Find("Dropdown Overlay/Dropdown List/Viewport/Content/Item " +
                               std::to_string(inIndex));
    }

    std::string Caption() { return _dropdown->CaptionText->Text(); }

    Dropdown* _dropdown = nullptr;
    Button* _other = nullptr;
    std::vector<int> _values;
    int _otherClicks = 0;
};

TEST_F(DropdownTest, TapOpensTheListAboveEverythingElse)
{
    EXPECT_EQ(Caption(), "English");
    // A canvas made after this one would lie above the page, but not above the open list.
    UIBuilder::CreateCanvas(TheScene(), "Later");
    Open();
    // The last root canvas is the topmost one, so the overlay has to come after "Later", which was
    // made before the list opened.
    GameObject* overlay = TheScene().Roots().back();
    EXPECT_EQ(overlay->Name(), Dropdown::OVERLAY_NAME);
    // Order matters here: a later sibling lies on top, so the list has to follow the blocker to
    // receive its own taps.
    ASSERT_EQ(overlay->Children().size(), 2u);
    EXPECT_EQ(overlay->Children()[0]->Name(), "Blocker");
    EXPECT_EQ(overlay->Children()[1], _dropdown->List());
    ASSERT_NE(Item(3), nullptr);
    EXPECT_EQ(Item(3)->FindChild("Label")->GetComponent<TextLabel>()->Text(), "தமிழ்");
    // Placed just below the control.
    const Rect control = _dropdown->GetGameObject().GetComponent<RectTransform>()->CanvasBounds();
    const Rect list = _dropdown->List()->GetComponent<RectTransform>()->CanvasBounds();
    EXPECT_GT(list.Y, control.Bottom());
    EXPECT_LT(list.Y, control.Bottom() + 40.0f);
}

TEST_F(DropdownTest, ChoosingAnOptionSetsTheValueAndCloses)
{
    Open();
    Tap(CenterOf(Item(2)));
    EXPECT_FALSE(_dropdown->IsExpanded());
    EXPECT_EQ(_dropdown->Value(), 2);
    EXPECT_EQ(Caption(), "Melayu");
    EXPECT_EQ(_values, (std::vector<int>{2}));
    // IsExpanded turns false at once, but the overlay is looked for only after one more frame.
    Frame();
    EXPECT_EQ(TheScene().Find(Dropdown::OVERLAY_NAME), nullptr);
}

TEST_F(DropdownTest, ChoosingTheCurrentOptionRaisesNothing)
{
    // Selects option 1 without adding to _values, so an entry there could only come from the tap.
    _dropdown->SetValueWithoutNotify(1);
    Open();
    Tap(CenterOf(Item(1)));
    EXPECT_FALSE(_dropdown->IsExpanded());
    EXPECT_TRUE(_values.empty());
}

TEST_F(DropdownTest, TapOutsideClosesWithoutChangeAndReachesNothingBelow)
{
    Open();
    Tap(CenterOf(&_other->GetGameObject()));
    EXPECT_FALSE(_dropdown->IsExpanded());
    EXPECT_EQ(_otherClicks, 0);
    EXPECT_TRUE(_values.empty());
    // Closed, the page works again.
    Tap(CenterOf(&_other->GetGameObject()));
    EXPECT_EQ(_otherClicks, 1);
}

TEST_F(DropdownTest, BackKeyClosesTheListWithoutChange)
{
    Open();
    // The key has to end with the list: the page must stay usable, which the tap on the other
    // button shows.
    Input::InjectKey(SDLK_AC_BACK);
    Frame();
    EXPECT_FALSE(_dropdown->IsExpanded());
    EXPECT_TRUE(_values.empty());
    Tap(CenterOf(&_other->GetGameObject()));
    EXPECT_EQ(_otherClicks, 1);
}

TEST_F(DropdownTest, ListOpensAboveWhenThereIsNoRoomBelow)
{
    // The two would overlap: measured up from the canvas bottom, the button covers 100 to 240 and
    // the moved control 60 to 180. The control's centre, at 120, would lie under the later button,
    // which would take the tap in Open.
    _other->GetGameObject().SetActive(false);
    _dropdown->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -60.0f},
                                                                    {700.0f, 120.0f});
    Frame();
    Open();
    const Rect control = _dropdown->GetGameObject().GetComponent<RectTransform>()->CanvasBounds();
    const Rect list = _dropdown->List()->GetComponent<RectTransform>()->CanvasBounds();
    EXPECT_LT(list.Bottom(), control.Y);
}

TEST_F(DropdownTest, ValueStaysWithinTheOptionsAndSurvivesARefill)
{
    // Indices are clamped to the four options: 9 becomes 3 and -2 becomes 0.
    _dropdown->SetValue(9);
    EXPECT_EQ(_dropdown->Value(), 3);
    _dropdown->SetValue(-2);
    EXPECT_EQ(_dropdown->Value(), 0);
    _dropdown->SetValue(2);
    // Drops the entries of the SetValue calls above, so the last check sees the refill alone.
    _values.clear();
    // The index has to outlive the moment without options: after the refill it is still 2 and the
    // caption comes from the new list.
    _dropdown->ClearOptions();
    _dropdown->AddOptions({"Inggeris", "Cina", "Melayu", "Tamil"});
    EXPECT_EQ(_dropdown->Value(), 2);
    EXPECT_EQ(Caption(), "Melayu");
    EXPECT_TRUE(_values.empty());
}

TEST_F(DropdownTest, NonInteractableDropDownDoesNotOpen)
{
    _dropdown->SetInteractable(false);
    Tap(CenterOf(&_dropdown->GetGameObject()));
    EXPECT_FALSE(_dropdown->IsExpanded());
}

TEST_F(DropdownTest, HidingTheControlClosesItsList)
{
    Open();
    // Closing happens inside this call, before a frame runs; the overlay's removal is checked a
    // frame later.
    _dropdown->GetGameObject().SetActive(false);
    EXPECT_FALSE(_dropdown->IsExpanded());
    Frame();
    EXPECT_EQ(TheScene().Find(Dropdown::OVERLAY_NAME), nullptr);
}
