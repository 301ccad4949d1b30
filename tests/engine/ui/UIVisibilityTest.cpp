/*
 * Checks why an element is or is not visible, how a hidden row is scrolled into sight, and which
 * controls a search by label finds and whether a tap would reach them. SetUp lays out one element
 * for each way of being hidden, and the tests query them by path through Find(). The positions are
 * chosen so that a single cause applies to each element, so moving one can change the expected
 * state of it or its neighbours.
 */
#include "UITestFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ControlFinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollReveal.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIVisibility.h"

#include <string>

namespace
{
using eState = UIVisibility::eState;

// A list of ten rows of which about three show, a plain mask with a child inside it and one outside, an
// element off the screen and one in a see-through group.
class UIVisibilityTest : public UITest
{
protected:
    void SetUp() override
    {
        UITest::SetUp();
        _list = UIBuilder::CreateScrollView(Canvas(), "List");
        Place(_list->GetGameObject(), {100.0f, 100.0f}, {400.0f, 300.0f});
        for (int i = 1; i <= 10; ++i)
        {
            Button* row = UIBuilder::CreateButton(_list->Content->GetGameObject(), "Row " + std::to_string(i),
                                                  "Row " + std::to_string(i));
            row->GetGameObject().GetComponent<RectTransform>()->SizeDelta = {360.0f, 90.0f};
        }
        GameObject* masked = &UIBuilder::CreateImage(Canvas(), "Masked", UIStyle::SURFACE)->GetGameObject();
        masked->AddComponent<RectMask>();
        Place(*masked, {600.0f, 100.0f}, {300.0f, 300.0f});
        Place(*UIBuilder::CreateElement(*masked, "Inside"), {10.0f, 10.0f}, {100.0f, 100.0f});
        // 400 units down in a mask 300 high, yet at canvas y 500 and still on the screen, so the
        // mask alone hides it.
        Place(*UIBuilder::CreateElement(*masked, "Outside"), {10.0f, 400.0f}, {100.0f, 100.0f});
        // Starts at x 1200, beyond the 1080 units of the canvas width.
        Place(*UIBuilder::CreateElement(Canvas(), "Far"), {1200.0f, 100.0f}, {100.0f, 100.0f});
        GameObject* faded = UIBuilder::CreateElement(Canvas(), "Faded");
        Place(*faded, {100.0f, 1500.0f}, {100.0f, 100.0f});
        faded->AddComponent<CanvasGroup>()->Alpha = 0.0f;
        // Has no alpha of its own and lies on the screen, so it can be see-through only by way of
        // its parent's group.
        Place(*UIBuilder::CreateElement(*faded, "Child"), {0.0f, 0.0f}, {50.0f, 50.0f});
        Frame();
    }

    // The position counts from the parent's top left corner, so a child's numbers are relative to
    // its parent and not to the canvas.
    static void Place(GameObject& ioObject, glm::vec2 inTopLeft, glm::vec2 inSize)
    {
        ioObject.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, inTopLeft, inSize);
    }

    // Takes the path below the canvas. The object must exist, since the result is dereferenced
    // unchecked.
    GameObject& Find(const std::string& inPath) { return *TheScene().Find("Canvas/" + inPath); }

    ScrollView* _list = nullptr;
};

TEST_F(UIVisibilityTest, TellsWhyAnElementDoesNotShow)
{
    UIBuilder::CreateElement(Find("Masked/Inside"), "Off")->SetActive(false);
    struct Case
    {
        std::string Path;
        eState State;
    };
    const Case cases[] = {
        {"List/Viewport/Content/Row 1", eState::Shown},
        {"List/Viewport/Content/Row 9", eState::ScrolledAway},
        {"Masked/Inside", eState::Shown},
        {"Masked/Outside", eState::Clipped},
        {"Masked/Inside/Off", eState::Inactive},
        {"Far", eState::OffScreen},
        {"Faded/Child", eState::Transparent},
    };
    for (const Case& c : cases)
    {
        // The message names both the path and the state found, as a loop over cases would
        // otherwise not tell which one failed.
        EXPECT_EQ(UIVisibility::Of(Find(c.Path)).State, c.State)
            << c.Path << " is " << UIVisibility::Describe(UIVisibility::Of(Find(c.Path)).State);
    }
    // A list that is itself off the screen cannot be scrolled into sight.
    Place(_list->GetGameObject(), {100.0f, 2000.0f}, {400.0f, 300.0f});
    Frame();
    EXPECT_EQ(UIVisibility::Of(Find("List/Viewport/Content/Row 9")).State, eState::Clipped);
}

TEST_F(UIVisibilityTest, RevealScrollsTheLeastThatShowsTheWholeElement)
{
    GameObject& row = Find("List/Viewport/Content/Row 9");
    ASSERT_TRUE(ScrollReveal::Reveal(row));
    const Rect bounds = row.GetComponent<RectTransform>()->CanvasBounds();
    const Rect view = _list->Viewport->CanvasBounds();
    // Row 9 starts below the viewport, so the shortest way ends with the two bottom edges meeting.
    // Scrolling further would also show the row, but would fail here. The bounds are read without
    // a frame in between, so the reveal has to act at once.
    EXPECT_NEAR(bounds.Bottom(), view.Bottom(), 0.5f);
    EXPECT_EQ(UIVisibility::Of(row).State, eState::Shown);
    EXPECT_EQ(UIVisibility::Of(row).Scroller, nullptr);
    // Already whole in view: nothing moves.
    const float position = _list->VerticalNormalizedPosition();
    EXPECT_FALSE(ScrollReveal::Reveal(row));
    // This element is in no scroll view, so there is nothing to move and the answer is false as
    // well.
    EXPECT_FALSE(ScrollReveal::Reveal(Find("Masked/Inside")));
    EXPECT_FLOAT_EQ(_list->VerticalNormalizedPosition(), position);
}

TEST_F(UIVisibilityTest, ControlsAreFoundByTheirLabelAndJudgedByWhatATapWouldReach)
{
    Find("List/Viewport/Content/Row 2").GetComponent<Button>()->SetInteractable(false);
    // Carries the same label as the first row, so a search for "Row 1" has to return two controls
    // with different reach.
    Button* twin = UIBuilder::CreateButton(Canvas(), "Twin", "Row 1");
    Place(twin->GetGameObject(), {100.0f, 600.0f}, {300.0f, 90.0f});
    // A plain label with the text is no control.
    Place(UIBuilder::CreateLabel(Canvas(), "Caption", "Row 3")->GetGameObject(), {100.0f, 800.0f},
          {300.0f, 90.0f});
    // Made after the twin and put on the same rectangle, so that it takes the tap meant for the
    // twin.
    Image* cover = UIBuilder::CreateImage(Canvas(), "Cover", UIStyle::SURFACE);
    Place(cover->GetGameObject(), {100.0f, 600.0f}, {300.0f, 90.0f});
    Frame();
    struct Case
    {
        std::string Text;
        std::string Control;
        ControlFinder::eReach Reach;
    };
    const Case cases[] = {
        {"Row 1", "Canvas/List/Viewport/Content/Row 1", ControlFinder::eReach::Tappable},
        {"Row 1", "Canvas/Twin", ControlFinder::eReach::Covered},
        {"Row 2", "Canvas/List/Viewport/Content/Row 2", ControlFinder::eReach::NotInteractable},
        {"Row 3", "Canvas/List/Viewport/Content/Row 3", ControlFinder::eReach::ScrollsIntoView},
        {"Row 9", "Canvas/List/Viewport/Content/Row 9", ControlFinder::eReach::ScrollsIntoView},
    };
    for (const Case& c : cases)
    {
        // Without this flag a control missing from the matches would pass unnoticed, as the inner
        // check would never run.
        bool found = false;
        for (const ControlFinder::Match& match : ControlFinder::ShowingText(TheScene(), c.Text))
        {
            if (match.Control->GetGameObject().Path() == c.Control)
            {
                found = true;
                EXPECT_EQ(match.Reach, c.Reach) << c.Control;
            }
        }
        EXPECT_TRUE(found) << c.Text << " on " << c.Control;
    }
    EXPECT_EQ(ControlFinder::ShowingText(TheScene(), "Row 3").size(), 1u);
    // Index 1 relies on the order of the matches, with the row in the list before the twin.
    EXPECT_EQ(ControlFinder::ShowingText(TheScene(), "Row 1")[1].Cover, &cover->GetGameObject());
}
} // namespace
