/*
 * Draws a page of controls at half the reference size and checks it by counting pixels in the
 * regions where the controls should be. SetUp builds the page and runs a frame, Capture() saves
 * the last drawn frame and wraps it in a probe, and Pixels() turns an element's canvas bounds into
 * the matching pixel region. A test that changes the page must therefore step a frame before it
 * captures.
 */
#include "UITestFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/render/FrameProbe.h"

// A small screen of every control, drawn headless; the checks count pixels per region rather than compare a
// picture, and the PNG is kept for a look.
class UIFrameTest : public UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        Image* header = UIBuilder::CreateImage(Canvas(), "Header", UIStyle::SURFACE);
        header->GetGameObject().GetComponent<RectTransform>()->StretchWidth(0.0f, 0.0f, 300.0f);
        auto* gradient = header->GetGameObject().AddComponent<UIGradient>();
        gradient->FirstColor = UIStyle::PRIMARY;
        gradient->SecondColor = UIStyle::ACCENT;
        TextLabel* title =
            UIBuilder::CreateLabel(header->GetGameObject(), "Title", "Solvenne ✨ 记忆", UIStyle::FONT_TITLE,
                                   eTextAlign::Center, UIStyle::TEXT_ON_PRIMARY);
        title->Style.Bold = true;
        title->GetGameObject().GetComponent<RectTransform>()->Stretch();

        GameObject* column = UIBuilder::CreateElement(Canvas(), "Column");
        column->GetComponent<RectTransform>()->StretchWidth(0.0f, 360.0f, 1000.0f, 90.0f, 90.0f);
        auto* layout = column->AddComponent<VerticalLayoutGroup>();
        layout->Spacing = 40.0f;
        // The bar below asks for a width of 0 and a height of 60, so it gets its real width from
        // the column.
        layout->ControlChildWidth = true;
        _button = UIBuilder::CreateButton(*column, "Play", "Play");
        UIBuilder::CreateInputField(*column, "Name", "Your name");
        _dropdown = UIBuilder::CreateDropdown(*column, "Language", {"English", "中文", "Melayu", "தமிழ்"});
        Image* bar = UIBuilder::CreateImage(*column, "Progress", UIStyle::ACCENT, 30.0f);
        bar->GetGameObject().GetComponent<RectTransform>()->SizeDelta = {0.0f, 60.0f};
        bar->Fill.Method = eFillMethod::Horizontal;
        // The tests lean on this number: one samples from 70 % of the width and expects nothing
        // there, another samples the left half and expects it full of colour.
        bar->SetFillAmount(0.6f);
        Image* ring = UIBuilder::CreateImage(Canvas(), "Ring", UIStyle::PRIMARY_LIGHT, 100.0f);
        ring->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -200.0f},
                                                                   {200.0f, 200.0f});
        ring->Fill.Method = eFillMethod::Radial;
        ring->Fill.Origin = eFillOrigin::Top;
        ring->SetFillAmount(0.75f);
        Frame();
    }

    // The object must exist and have a RectTransform, as neither is checked here. The factor 0.5
    // belongs to the 540 x 960 of OutputSize() and has to change with it.
    Rect Pixels(GameObject* inObject) const
    {
        const Rect bounds = inObject->GetComponent<RectTransform>()->CanvasBounds();
        const float scale = 0.5f;
        return {bounds.X * scale, bounds.Y * scale, bounds.W * scale, bounds.H * scale};
    }

    // Steps no frame itself: both the PNG and the probe show what was drawn last.
    FrameProbe Capture(const std::string& inName)
    {
        TheRenderer().SavePng(PictureFolder() + "/" + inName + ".png");
        return FrameProbe(TheRenderer().CaptureFrame());
    }

    // Read by UITest::SetUp() when it makes the renderer, before the page is built.
    glm::ivec2 OutputSize() const override { return {540, 960}; }

    Button* _button = nullptr;
    Dropdown* _dropdown = nullptr;
    const Rgba _background{244, 241, 250, 255};
};

TEST_F(UIFrameTest, EveryControlDrawsInItsPlace)
{
    const FrameProbe frame = Capture("ui_controls");
    for (const char* path :
         {"Canvas/Header", "Canvas/Header/Title", "Canvas/Column/Play", "Canvas/Column/Name",
          "Canvas/Column/Language", "Canvas/Column/Progress", "Canvas/Ring"})
    {
        SCOPED_TRACE(path);
        GameObject* object = TheScene().Find(path);
        ASSERT_NE(object, nullptr);
        const Rect region = Pixels(object);
        // A tenth of the area is a low bar on purpose of shape: text and a ring leave much of
        // their rectangle bare, while a control that was not drawn at all would count 0.
        EXPECT_GT(frame.CountDifferent(region, _background), static_cast<int>(region.W * region.H * 0.1f));
    }
    // Text shows on the button: its label differs from the plain button colour.
    const Rect label = Pixels(TheScene().Find("Canvas/Column/Play/Label"));
    const Rgba primary{94, 76, 222, 255};
    EXPECT_GT(frame.CountDifferent(label, primary), 20);
    // The horizontal fill stops at 60 %: the right end of the bar is bare.
    const Rect bar = Pixels(TheScene().Find("Canvas/Column/Progress"));
    // Samples from 70 % to 95 % of the width, clear of the fill's end at 60 %, and leaves out 2
    // pixels at the top and bottom.
    EXPECT_EQ(
        frame.CountDifferent({bar.X + bar.W * 0.7f, bar.Y + 2.0f, bar.W * 0.25f, bar.H - 4.0f}, _background),
        0);
    // The gradient runs from violet on the left to orange on the right.
    const Rgba left = frame.At(8, 60);
    const Rgba right = frame.At(530, 60);
    EXPECT_GT(left.B, right.B);
    EXPECT_GT(right.R, left.R);
}

TEST_F(UIFrameTest, CanvasGroupAlphaFadesTheWholeSubtree)
{
    auto* group = TheScene().Find("Canvas/Column")->AddComponent<CanvasGroup>();
    group->Alpha = 0.0f;
    // The frame from SetUp was drawn before the group existed, so a new one is needed to show the
    // alpha.
    Frame();
    const FrameProbe frame = Capture("ui_faded");
    EXPECT_EQ(frame.CountDifferent(Pixels(&_button->GetGameObject()), _background), 0);
    // The header is outside the column and must still show, which also proves that the frame is
    // not simply empty.
    EXPECT_GT(frame.CountDifferent(Pixels(TheScene().Find("Canvas/Header")), _background), 0);
}

TEST_F(UIFrameTest, OpenDropDownListIsDrawnOverThePage)
{
    const Rect bar = Pixels(TheScene().Find("Canvas/Column/Progress"));
    // Half of the bar's width lies wholly within the 60 % fill, and the inset of 4 pixels keeps
    // clear of the edges. At least nine tenths of it must be colourful while the list is closed,
    // or the count of 0 at the end would prove nothing.
    const Rect filled{bar.X + 4.0f, bar.Y + 4.0f, bar.W * 0.5f, bar.H - 8.0f};
    EXPECT_GT(Capture("ui_dropdown_closed").CountColorful(filled),
              static_cast<int>(filled.W * filled.H * 0.9f));
    Tap(CenterOf(&_dropdown->GetGameObject()));
    ASSERT_TRUE(_dropdown->IsExpanded());
    // The list lies over the orange bar below the control and hides it.
    const FrameProbe frame = Capture("ui_dropdown_open");
    const Rect list = Pixels(_dropdown->List());
    // The list has to reach from above the bar to below it, otherwise the bar could show without
    // any fault in the drawing order.
    ASSERT_LT(list.Y, bar.Y);
    ASSERT_GT(list.Bottom(), bar.Bottom());
    EXPECT_EQ(frame.CountColorful(filled), 0);
}

TEST_F(UIFrameTest, LongTextSlidesSoTheCaretStaysInTheField)
{
    GameObject* field = TheScene().Find("Canvas/Column/Name");
    Input::InjectTap(CenterOf(field));
    // One frame for the press and one for the release, so that the field has the focus before the
    // text arrives.
    Frame(2);
    Input::InjectText("Participant 0042 of the spring study, Kuala Lumpur");
    Frame();
    const FrameProbe frame = Capture("ui_field_long_text");
    const Rect box = Pixels(field);
    // The caret (violet) shows near the right end of the field, inside it.
    const Rect rightEnd{box.X + box.W * 0.85f, box.Y + 4.0f, box.W * 0.15f - 4.0f, box.H - 8.0f};
    EXPECT_GT(frame.CountColorful(rightEnd), 10);
    // Nothing of the text spills past the field's outline.
    const Rect pastRight{box.Right() + 4.0f, box.Y, 30.0f, box.H};
    EXPECT_EQ(frame.CountDifferent(pastRight, _background), 0);
}
