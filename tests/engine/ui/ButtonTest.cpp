/*
 * Drives one button on a test canvas with injected pointer events and checks its click count,
 * pressed state and Image tint. The tests inject first, run a frame and then look at the result.
 * SetUp also runs a frame after placing the button, because the centre it stores for later taps
 * comes from the finished layout.
 */
#include "UITestFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class ButtonTest : public UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        _button = UIBuilder::CreateButton(Canvas(), "Play", "Play");
        _button->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                                                      {600.0f, 140.0f});
        _button->OnClick.AddListener([this] { ++_clicks; });
        Frame();
        _center = CenterOf(&_button->GetGameObject());
    }

    Color Tint() const { return _button->GetGameObject().GetComponent<Image>()->StateTint(); }

    Button* _button = nullptr;
    int _clicks = 0;
    // Kept as a point, so a test can still tap here once the button is gone.
    glm::vec2 _center{};
};

TEST_F(ButtonTest, ClicksOnReleaseOverItself)
{
    Input::InjectPointerDown(_center);
    Frame();
    EXPECT_TRUE(_button->IsPressed());
    EXPECT_EQ(Tint(), UIStyle::PRESSED_TINT);
    EXPECT_EQ(_clicks, 0);
    // Still inside: the button is 600 wide, so its right edge is 300 from the centre. The release
    // may differ from the pressed point.
    Input::InjectPointerUp(_center + glm::vec2(250.0f, 0.0f));
    Frame();
    EXPECT_EQ(_clicks, 1);
    EXPECT_FALSE(_button->IsPressed());
    EXPECT_EQ(Tint(), UIStyle::NORMAL_TINT);
}

TEST_F(ButtonTest, ReleaseOutsideDoesNotClick)
{
    Input::InjectPointerDown(_center);
    Frame();
    Input::InjectPointerMove({100.0f, 100.0f});
    Input::InjectPointerUp({100.0f, 100.0f});
    Frame();
    EXPECT_EQ(_clicks, 0);
    EXPECT_FALSE(_button->IsPressed());
}

TEST_F(ButtonTest, PressThatStartedElsewhereDoesNotClick)
{
    Input::InjectPointerDown({100.0f, 100.0f});
    Frame();
    Input::InjectPointerUp(_center);
    Frame();
    EXPECT_EQ(_clicks, 0);
}

TEST_F(ButtonTest, NonInteractableButtonShowsDisabledAndDoesNotClick)
{
    _button->SetInteractable(false);
    Tap(_center);
    EXPECT_EQ(_clicks, 0);
    EXPECT_EQ(Tint(), UIStyle::DISABLED_TINT);

    _button->SetInteractable(true);
    Tap(_center);
    EXPECT_EQ(_clicks, 1);
}

TEST_F(ButtonTest, GroupAboveSwitchesTheLookToo)
{
    // The group sits on an ancestor and the button's own flag stays untouched, so the tint has to
    // follow the group.
    auto* group = Canvas().AddComponent<CanvasGroup>();
    group->Interactable = false;
    Frame();
    EXPECT_EQ(Tint(), UIStyle::DISABLED_TINT);
    group->Interactable = true;
    Frame();
    EXPECT_EQ(Tint(), UIStyle::NORMAL_TINT);
}

TEST_F(ButtonTest, ButtonTurnedOffWhileHeldDoesNotClick)
{
    Input::InjectPointerDown(_center);
    Frame();
    // No frame runs between this call and the release, so both are handled by the same Frame
    // below.
    _button->SetInteractable(false);
    Input::InjectPointerUp(_center);
    Frame();
    EXPECT_EQ(_clicks, 0);
}

TEST_F(ButtonTest, ListenerThatDestroysTheButtonIsSafe)
{
    _button->OnClick.AddListener([this] { TheScene().Destroy(&_button->GetGameObject()); });
    Tap(_center);
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(TheScene().Find("Canvas/Play"), nullptr);
    // _button points to a destroyed object by now, so this tap relies on the stored centre.
    Tap(_center);
    EXPECT_EQ(_clicks, 1);
}
