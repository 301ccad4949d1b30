/*
 * Compares the rectangles that layout computes with values worked out by hand, for anchors, scale,
 * rotation, layout groups and screen insets. The tests build a small tree, run ApplyCanvas on it
 * and read CanvasBounds, where y grows downwards. Nothing is recomputed when a field changes, so
 * each change is followed by another layout call. The fixtures build on each other: the layout
 * group tests add a helper for children, and the inset tests add a taller screen with covered
 * edges.
 */
#include "UITestFixture.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <glm/gtc/quaternion.hpp>

namespace
{
// Allows 0.01 on each value, as shares and rotations do not come out exact in floating point.
void ExpectRect(const Rect& inActual, const Rect& inExpected)
{
    EXPECT_NEAR(inActual.X, inExpected.X, 0.01f);
    EXPECT_NEAR(inActual.Y, inExpected.Y, 0.01f);
    EXPECT_NEAR(inActual.W, inExpected.W, 0.01f);
    EXPECT_NEAR(inActual.H, inExpected.H, 0.01f);
}

// One element setting and its result in canvas units. The size is the anchor span times the
// parent's size, plus SizeDelta, and not below zero. The pivot point is the anchor point plus
// Position, and the corner lies Pivot times the size up and left of it. For the bottom-right case,
// x is 100 + 400 - 10 - 50 = 440 and y is 50 + 200 - 10 - 30 = 210.
struct AnchorCase
{
    const char* Name;
    glm::vec2 AnchorMin;
    glm::vec2 AnchorMax;
    glm::vec2 Pivot;
    glm::vec2 Position;
    glm::vec2 SizeDelta;
    Rect Expected;
};
} // namespace

class LayoutTest : public UITest
{
protected:
    // A 400 x 200 parent at (100, 50) of the canvas.
    GameObject* Parent()
    {
        GameObject* parent = UIBuilder::CreateElement(Canvas(), "Parent");
        parent->GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {100.0f, 50.0f}, {400.0f, 200.0f});
        return parent;
    }

    // Passes the size in directly and gives no insets, so the whole area is available.
    void Layout() { UILayout::ApplyCanvas(Canvas(), {1080.0f, 1920.0f}); }
};

TEST_F(LayoutTest, AnchorsPivotAndSizeGiveTheRectangleInTheParent)
{
    // The last case fixes the order of steps: a width of -10 becomes 0 before the pivot is
    // applied. The left edge is therefore 300, the middle of the parent, and not 305.
    const AnchorCase cases[] = {
        {"centre point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.0f, 0.0f},
         {100.0f, 40.0f},
         {250.0f, 130.0f, 100.0f, 40.0f}},
        {"top-left point, top-left pivot",
         {0.0f, 0.0f},
         {0.0f, 0.0f},
         {0.0f, 0.0f},
         {10.0f, 20.0f},
         {50.0f, 30.0f},
         {110.0f, 70.0f, 50.0f, 30.0f}},
        {"bottom-right point, bottom-right pivot",
         {1.0f, 1.0f},
         {1.0f, 1.0f},
         {1.0f, 1.0f},
         {-10.0f, -10.0f},
         {50.0f, 30.0f},
         {440.0f, 210.0f, 50.0f, 30.0f}},
        {"stretched with inset",
         {0.0f, 0.0f},
         {1.0f, 1.0f},
         {0.5f, 0.5f},
         {0.0f, 0.0f},
         {-40.0f, -20.0f},
         {120.0f, 60.0f, 360.0f, 180.0f}},
        {"stretched across, fixed height at the bottom",
         {0.0f, 1.0f},
         {1.0f, 1.0f},
         {0.5f, 1.0f},
         {0.0f, 0.0f},
         {0.0f, 60.0f},
         {100.0f, 190.0f, 400.0f, 60.0f}},
        {"negative size is empty",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.0f, 0.0f},
         {-10.0f, 20.0f},
         {300.0f, 140.0f, 0.0f, 20.0f}},
    };
    // The parent is shared by all cases. Without a layout group, earlier children do not affect
    // later ones.
    GameObject* parent = Parent();
    for (const AnchorCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.Name);
        RectTransform* child =
            UIBuilder::CreateElement(*parent, testCase.Name)->GetComponent<RectTransform>();
        child->AnchorMin = testCase.AnchorMin;
        child->AnchorMax = testCase.AnchorMax;
        child->Pivot = testCase.Pivot;
        child->AnchoredPosition = testCase.Position;
        child->SizeDelta = testCase.SizeDelta;
        Layout();
        ExpectRect(child->CanvasBounds(), testCase.Expected);
    }
}

TEST_F(LayoutTest, RootCanvasFillsTheReferenceAreaWhateverItsAnchors)
{
    RectTransform* root = Canvas().GetComponent<RectTransform>();
    // A size that would matter on an ordinary element; on the root canvas the given area replaces
    // it.
    root->SizeDelta = {10.0f, 10.0f};
    UILayout::ApplyCanvas(Canvas(), {1080.0f, 1920.0f});
    ExpectRect(root->CanvasBounds(), {0.0f, 0.0f, 1080.0f, 1920.0f});
}

TEST_F(LayoutTest, ScaleAndRotationApplyAroundThePivot)
{
    GameObject* parent = Parent();
    GameObject* child = UIBuilder::CreateElement(*parent, "Child");
    RectTransform* transform = child->GetComponent<RectTransform>();
    transform->Place({0.0f, 0.0f}, {100.0f, 100.0f}, {100.0f, 50.0f});
    // Has to follow Place, which sets the pivot to the anchor. The pivot is then at (200, 150) of
    // the canvas, and the child covers x 150 to 250 and y 125 to 175 before scaling.
    transform->Pivot = {0.5f, 0.5f};
    child->LocalScale = {2.0f, 2.0f, 1.0f};
    Layout();
    // The pivot stays at (100, 100) of the parent.
    ExpectRect(transform->CanvasBounds(), {100.0f, 100.0f, 200.0f, 100.0f});

    child->LocalScale = {1.0f, 1.0f, 1.0f};
    child->LocalRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    Layout();
    // A quarter turn swaps width and height around the same pivot: 200 - 25 = 175 and 150 - 50 =
    // 100.
    ExpectRect(transform->CanvasBounds(), {175.0f, 100.0f, 50.0f, 100.0f});
    // Only the turned shape holds this point; without rotation the child would begin at y 125.
    EXPECT_TRUE(transform->ContainsCanvasPoint({200.0f, 110.0f}));
    EXPECT_FALSE(transform->ContainsCanvasPoint({140.0f, 150.0f}));
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsDownTheTree)
{
    GameObject* parent = Parent();
    GameObject* middle = UIBuilder::CreateElement(*parent, "Middle");
    // Insets of 20 leave x 120 to 480 and y 70 to 230 of the canvas.
    middle->GetComponent<RectTransform>()->Stretch(20.0f, 20.0f, 20.0f, 20.0f);
    RectTransform* leaf = UIBuilder::CreateElement(*middle, "Leaf")->GetComponent<RectTransform>();
    // Anchor and pivot are both at the top right, so the leaf ends at x 480 and starts at 450.
    leaf->Place({1.0f, 0.0f}, {0.0f, 0.0f}, {30.0f, 30.0f});
    Layout();
    ExpectRect(leaf->CanvasBounds(), {450.0f, 70.0f, 30.0f, 30.0f});

    // Moves the parent by (-100, -50). The leaf, two levels down, has to move by the same amount.
    parent->GetComponent<RectTransform>()->AnchoredPosition = {0.0f, 0.0f};
    Layout();
    ExpectRect(leaf->CanvasBounds(), {350.0f, 20.0f, 30.0f, 30.0f});
}

class LayoutGroupTest : public LayoutTest
{
protected:
    // Sets sizes only, because the group decides the positions. The result keeps the order of
    // inSizes, which is also the sibling order.
    std::vector<RectTransform*> AddChildren(GameObject& inParent, std::vector<glm::vec2> inSizes)
    {
        std::vector<RectTransform*> children;
        for (size_t i = 0; i < inSizes.size(); ++i)
        {
            RectTransform* child = UIBuilder::CreateElement(inParent, "Child " + std::to_string(i))
                                       ->GetComponent<RectTransform>();
            child->SizeDelta = inSizes[i];
            children.push_back(child);
        }
        return children;
    }
};

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenWithPaddingAndSpacing)
{
    GameObject* parent = Parent();
    auto* group = parent->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. The first child starts at (100 + 10, 50 + 5), the
    // second at y 55 + 30 + 8 = 93.
    group->Padding = {10.0f, 20.0f, 5.0f, 0.0f};
    group->Spacing = 8.0f;
    const auto children = AddChildren(*parent, {{100.0f, 30.0f}, {50.0f, 40.0f}});
    Layout();
    ExpectRect(children[0]->CanvasBounds(), {110.0f, 55.0f, 100.0f, 30.0f});
    ExpectRect(children[1]->CanvasBounds(), {110.0f, 93.0f, 50.0f, 40.0f});

    // Centred across and down; the block of children keeps its spacing.
    group->ChildAlignment = eChildAlignment::MiddleCenter;
    Layout();
    // The padding of 10 and 20 comes off the width before centring.
    const float innerWidth = 400.0f - 30.0f;
    // The free height is 200 - 5 = 195 and the block takes 30 + 8 + 40 = 78. Half of the remaining
    // 117 goes above it, so the block starts at 113.5.
    const float blockTop = 50.0f + 5.0f + (195.0f - 78.0f) * 0.5f;
    ExpectRect(children[0]->CanvasBounds(), {110.0f + (innerWidth - 100.0f) * 0.5f, blockTop, 100.0f, 30.0f});
    ExpectRect(children[1]->CanvasBounds(),
               {110.0f + (innerWidth - 50.0f) * 0.5f, blockTop + 38.0f, 50.0f, 40.0f});
}

TEST_F(LayoutGroupTest, ControlledSizesFillAcrossAndShareAlong)
{
    GameObject* parent = Parent();
    auto* group = parent->AddComponent<HorizontalLayoutGroup>();
    group->Spacing = 10.0f;
    group->ControlChildWidth = true;
    group->ControlChildHeight = true;
    // The differing sizes are deliberate: a controlling group has to ignore 500 and 0 alike.
    const auto children = AddChildren(*parent, {{10.0f, 10.0f}, {500.0f, 10.0f}, {0.0f, 0.0f}});
    Layout();
    // Two gaps of 10 leave 380 for three children, about 126.67 each. Across the row, each child
    // gets the full height of 200.
    const float share = (400.0f - 20.0f) / 3.0f;
    for (size_t i = 0; i < children.size(); ++i)
    {
        ExpectRect(children[i]->CanvasBounds(), {100.0f + i * (share + 10.0f), 50.0f, share, 200.0f});
    }
}

TEST_F(LayoutGroupTest, InactiveChildrenTakeNoPlace)
{
    GameObject* parent = Parent();
    parent->AddComponent<VerticalLayoutGroup>();
    const auto children = AddChildren(*parent, {{100.0f, 30.0f}, {100.0f, 30.0f}, {100.0f, 30.0f}});
    children[1]->GetGameObject().SetActive(false);
    Layout();
    // Just one row of 30 lies above the third child: 50 + 30 = 80. Counting the hidden one would
    // give 110.
    EXPECT_NEAR(children[2]->CanvasBounds().Y, 80.0f, 0.01f);
}

TEST_F(LayoutGroupTest, FittingGroupGrowsWithItsContentAndNestedGroupsCount)
{
    GameObject* parent = Parent();
    auto* outer = parent->AddComponent<VerticalLayoutGroup>();
    outer->FitContent = true;
    outer->Padding = {0.0f, 0.0f, 10.0f, 10.0f};
    outer->Spacing = 5.0f;
    AddChildren(*parent, {{100.0f, 30.0f}});
    GameObject* inner = UIBuilder::CreateElement(*parent, "Inner");
    auto* innerGroup = inner->AddComponent<VerticalLayoutGroup>();
    // The inner height follows from its own children, 40 + 60 = 100, and has to be known before
    // the outer group adds it up.
    innerGroup->FitContent = true;
    AddChildren(*inner, {{100.0f, 40.0f}, {100.0f, 60.0f}});
    Layout();
    EXPECT_NEAR(inner->GetComponent<RectTransform>()->Size().y, 100.0f, 0.01f);
    // The sum is 155, less than the 200 the parent was given, so fitting also shrinks.
    EXPECT_NEAR(parent->GetComponent<RectTransform>()->Size().y, 10.0f + 30.0f + 5.0f + 100.0f + 10.0f,
                0.01f);
}

// A 20:9 screen with 100 units covered at the top and 60 at the bottom.
class SafeAreaTest : public LayoutGroupTest
{
protected:
    // The insets leave y 100 to 2340, a height of 2240.
    static constexpr glm::vec2 SCREEN{1080.0f, 2400.0f};
    // x is the covered height at the top, y the one at the bottom.
    static constexpr glm::vec2 INSETS{100.0f, 60.0f};

    // The flags choose the edges at which the element may extend under the inset. Callers place it
    // afterwards, since the flags take effect during layout.
    RectTransform* SafeElement(GameObject& inParent, bool inReachTop, bool inReachBottom)
    {
        GameObject* element = UIBuilder::CreateElement(inParent, "Safe");
        element->AddComponent<SafeArea>()->Reach(inReachTop, inReachBottom);
        return element->GetComponent<RectTransform>();
    }

    RectTransform* Child(GameObject& inParent)
    {
        RectTransform* child = UIBuilder::CreateElement(inParent, "Child")->GetComponent<RectTransform>();
        child->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {100.0f, 50.0f});
        return child;
    }

    void LayoutTall() { UILayout::ApplyCanvas(Canvas(), SCREEN, INSETS); }
};

TEST_F(SafeAreaTest, AnElementIsPlacedInThePartOfTheScreenTheInsetsLeave)
{
    RectTransform* content = SafeElement(Canvas(), false, false);
    content->Stretch();
    RectTransform* child = Child(content->GetGameObject());
    LayoutTall();
    ExpectRect(content->CanvasBounds(), {0.0f, 100.0f, 1080.0f, 2240.0f});
    // The child starts at y 100 and not at 200: the inset is applied once, by the parent that
    // carries SafeArea.
    ExpectRect(child->CanvasBounds(), {0.0f, 100.0f, 100.0f, 50.0f});

    // Without insets it is an ordinary element.
    Layout();
    ExpectRect(content->CanvasBounds(), {0.0f, 0.0f, 1080.0f, 1920.0f});
}

TEST_F(SafeAreaTest, ABarReachesUnderTheInsetAtItsEdgeWhileItsChildrenStayClear)
{
    RectTransform* header = SafeElement(Canvas(), true, false);
    // Placed at the top of the free part, y 100 to 400, then extended upwards by the inset of 100.
    // It ends at 400 as before, and its child still starts at 100.
    header->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {1080.0f, 300.0f});
    RectTransform* headerChild = Child(header->GetGameObject());
    RectTransform* bottomBar = SafeElement(Canvas(), false, true);
    // Its 180 units end at y 2340, so it starts at 2160. Reaching down adds the 60 below, which
    // gives a height of 240.
    bottomBar->Place({0.0f, 1.0f}, {0.0f, 0.0f}, {1080.0f, 180.0f});
    RectTransform* barFill =
        UIBuilder::CreateElement(bottomBar->GetGameObject(), "Fill")->GetComponent<RectTransform>();
    barFill->Stretch();
    LayoutTall();
    ExpectRect(header->CanvasBounds(), {0.0f, 0.0f, 1080.0f, 400.0f});
    ExpectRect(headerChild->CanvasBounds(), {0.0f, 100.0f, 100.0f, 50.0f});
    ExpectRect(bottomBar->CanvasBounds(), {0.0f, 2160.0f, 1080.0f, 240.0f});
    // Stretching fills the bar as it was before the extension, 180 high, and so stops above the
    // covered strip.
    ExpectRect(barFill->CanvasBounds(), {0.0f, 2160.0f, 1080.0f, 180.0f});
    EXPECT_TRUE(headerChild->ContainsCanvasPoint({50.0f, 125.0f}))
        << "taps find the children where they are drawn";
}

TEST_F(SafeAreaTest, AFullScreenPanelFillsTheScreenAndLaysItsChildrenOutInTheSafePart)
{
    RectTransform* panel = SafeElement(Canvas(), true, true);
    panel->Stretch();
    RectTransform* bottomChild = Child(panel->GetGameObject());
    // Anchored to the bottom centre of the free part: y is 2340 - 100 = 2240 and x is 540 - 100 =
    // 440.
    bottomChild->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {200.0f, 100.0f});
    auto* column = UIBuilder::CreateElement(panel->GetGameObject(), "Column");
    column->GetComponent<RectTransform>()->Stretch();
    column->AddComponent<VerticalLayoutGroup>();
    std::vector<RectTransform*> rows = AddChildren(*column, {{1080.0f, 40.0f}});
    LayoutTall();
    ExpectRect(panel->CanvasBounds(), {0.0f, 0.0f, 1080.0f, 2400.0f});
    ExpectRect(bottomChild->CanvasBounds(), {440.0f, 2240.0f, 200.0f, 100.0f});
    // The free part also holds for grandchildren: the stretched column starts at y 100, and its
    // first row with it.
    EXPECT_NEAR(rows[0]->CanvasBounds().Y, 100.0f, 0.01f);
}

TEST_F(SafeAreaTest, AnElementAwayFromTheEdgeDoesNotReach)
{
    RectTransform* card = SafeElement(Canvas(), true, true);
    // Starts 20 below the top of the free part, at y 120. As it touches neither edge, both flags
    // have no effect and it keeps its height of 500.
    card->Place({0.0f, 0.0f}, {40.0f, 20.0f}, {1000.0f, 500.0f});
    RectTransform* child = Child(card->GetGameObject());
    LayoutTall();
    ExpectRect(card->CanvasBounds(), {40.0f, 120.0f, 1000.0f, 500.0f});
    ExpectRect(child->CanvasBounds(), {40.0f, 120.0f, 100.0f, 50.0f});
}
