/*
 * Checks the polygons ShapeBuilder makes, without drawing them. RoundedRect gives an outline and
 * ApplyFill cuts it down to the share to be shown. Area checks how much is covered and Covers
 * checks which part, since a correct area could still lie on the wrong side. The parameterized
 * fill cases all start from the same 100 by 100 square.
 */
#include "engine/render/ShapeBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The shoelace formula: the cross products of neighbouring points add up to twice the signed area.
// The sign depends on the winding, so it is dropped. An empty polygon gives 0, because the loop
// and its modulo are not reached.
float Area(const ShapeBuilder::Polygon& inPolygon)
{
    float twice = 0.0f;
    for (size_t i = 0; i < inPolygon.size(); ++i)
    {
        const glm::vec2 a = inPolygon[i];
        // The modulo joins the last point to the first and closes the outline.
        const glm::vec2 b = inPolygon[(i + 1) % inPolygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

const Rect SQUARE{0.0f, 0.0f, 100.0f, 100.0f};
// With a radius of 0 this is the plain square with an area of 10000. It is built from SQUARE
// during static initialization, so it has to stay below it.
const ShapeBuilder::Polygon SQUARE_OUTLINE = ShapeBuilder::RoundedRect(SQUARE, 0.0f, 4);
} // namespace

TEST(ShapeBuilderTest, RoundedRectStaysInsideItsBoundsAndCutsTheCorners)
{
    const ShapeBuilder::Polygon outline = ShapeBuilder::RoundedRect({10.0f, 20.0f, 200.0f, 100.0f}, 30.0f, 8);
    for (const glm::vec2& point : outline)
    {
        // The small margin allows for float rounding in the arc points.
        EXPECT_GE(point.x, 10.0f - 1e-3f);
        EXPECT_LE(point.x, 210.0f + 1e-3f);
        EXPECT_GE(point.y, 20.0f - 1e-3f);
        EXPECT_LE(point.y, 120.0f + 1e-3f);
    }
    const float pi = 3.14159265f;
    // Four rounded corners together remove a square of side 2r minus a circle: (4 - pi) * 900 is
    // about 773, which leaves 19227. The 1% tolerance leaves room for arcs made of straight
    // segments.
    const float expected = 200.0f * 100.0f - (4.0f - pi) * 30.0f * 30.0f;
    EXPECT_NEAR(Area(outline), expected, expected * 0.01f);
}

TEST(ShapeBuilderTest, CornerRadiusIsBoundedByHalfTheShorterSide)
{
    const ShapeBuilder::Polygon pill = ShapeBuilder::RoundedRect({0.0f, 0.0f, 200.0f, 40.0f}, 500.0f, 16);
    const float pi = 3.14159265f;
    // The radius of 500 is cut to 20, half of 40. What remains is a 160 by 40 middle and two half
    // circles, 6400 + 1257 = 7657.
    EXPECT_NEAR(Area(pill), 160.0f * 40.0f + pi * 20.0f * 20.0f, 20.0f);
}

// One fill of the square. ExpectedShare is the covered part of its area, which can differ from the
// amount in Fill when the method ignores or limits it.
struct FillCase
{
    const char* Name;
    ImageFill Fill;
    float ExpectedShare;
    // A point that must be covered and one that must not.
    glm::vec2 Inside;
    glm::vec2 Outside;
};

class ShapeFillTest : public testing::TestWithParam<FillCase>
{
};

// Shapes are read as a triangle fan, so point 0 must see the whole shape. A three-quarter radial
// fill is not convex and works only if its first point is the centre.
bool Covers(const ShapeBuilder::Polygon& inFan, glm::vec2 inPoint)
{
    // The fan from point 0 covers the point when one of its triangles does.
    auto side = [](glm::vec2 inA, glm::vec2 inB, glm::vec2 inP)
    { return (inB.x - inA.x) * (inP.y - inA.y) - (inB.y - inA.y) * (inP.x - inA.x); };
    // Written as i + 1 < size because size - 1 would wrap around for an empty fan. With fewer than
    // three points there is no triangle and the answer is false.
    for (size_t i = 1; i + 1 < inFan.size(); ++i)
    {
        const float d1 = side(inFan[0], inFan[i], inPoint);
        const float d2 = side(inFan[i], inFan[i + 1], inPoint);
        const float d3 = side(inFan[i + 1], inFan[0], inPoint);
        // The point is inside when it lies on the same side of all three edges. Both signs are
        // accepted, so the winding does not matter, and points on an edge count as covered.
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0))
        {
            return true;
        }
    }
    return false;
}

TEST_P(ShapeFillTest, CoversTheFilledShareFromTheOrigin)
{
    const FillCase& fillCase = GetParam();
    const ShapeBuilder::Polygon shape = ShapeBuilder::ApplyFill(SQUARE_OUTLINE, SQUARE, fillCase.Fill);
    // A share of 0.3 is an area of 3000 of the square's 10000.
    EXPECT_NEAR(Area(shape), fillCase.ExpectedShare * 10000.0f, 1.0f);
    EXPECT_TRUE(Covers(shape, fillCase.Inside));
    EXPECT_FALSE(Covers(shape, fillCase.Outside));
}

// The radial cases pin down both the start and the direction. Three quarters clockwise from the
// bottom pass the left, the top and the right, leaving the lower right quarter empty. An eighth
// from the right turns 45 degrees downward, so it covers (90, 60) but not (90, 40). The two full
// cases have no empty point inside the square, so their outside point lies beyond it. The case
// names become test names and must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Fills, ShapeFillTest,
    testing::Values(
        FillCase{"HorizontalFromLeft",
                 {eFillMethod::Horizontal, 0.3f, eFillOrigin::Left, true},
                 0.3f,
                 {10, 50},
                 {40, 50}},
        FillCase{"HorizontalFromRight",
                 {eFillMethod::Horizontal, 0.3f, eFillOrigin::Right, true},
                 0.3f,
                 {90, 50},
                 {60, 50}},
        FillCase{"VerticalFromBottom",
                 {eFillMethod::Vertical, 0.25f, eFillOrigin::Bottom, true},
                 0.25f,
                 {50, 90},
                 {50, 70}},
        FillCase{"VerticalFromTop",
                 {eFillMethod::Vertical, 0.25f, eFillOrigin::Top, true},
                 0.25f,
                 {50, 10},
                 {50, 30}},
        FillCase{"RadialQuarterClockwiseFromTop",
                 {eFillMethod::Radial, 0.25f, eFillOrigin::Top, true},
                 0.25f,
                 {75, 25},
                 {25, 25}},
        FillCase{"RadialQuarterCounterClockwiseFromTop",
                 {eFillMethod::Radial, 0.25f, eFillOrigin::Top, false},
                 0.25f,
                 {25, 25},
                 {75, 25}},
        FillCase{"RadialThreeQuartersFromBottom",
                 {eFillMethod::Radial, 0.75f, eFillOrigin::Bottom, true},
                 0.75f,
                 {25, 25},
                 {75, 75}},
        FillCase{"RadialEighthFromRight",
                 {eFillMethod::Radial, 0.125f, eFillOrigin::Right, true},
                 0.125f,
                 {90, 60},
                 {90, 40}},
        FillCase{"FullFill", {eFillMethod::Full, 0.1f, eFillOrigin::Left, true}, 1.0f, {95, 95}, {150, 50}},
        FillCase{"AmountAboveOneIsFull",
                 {eFillMethod::Radial, 1.5f, eFillOrigin::Top, true},
                 1.0f,
                 {25, 25},
                 {150, 50}}),
    [](const testing::TestParamInfo<FillCase>& inInfo) { return inInfo.param.Name; });

TEST(ShapeBuilderTest, NothingIsLeftOfAnEmptyFill)
{
    // Full is left out because it ignores the amount, as the FullFill case shows.
    for (eFillMethod method : {eFillMethod::Horizontal, eFillMethod::Vertical, eFillMethod::Radial})
    {
        EXPECT_TRUE(
            ShapeBuilder::ApplyFill(SQUARE_OUTLINE, SQUARE, {method, 0.0f, eFillOrigin::Left, true}).empty());
        // A negative amount is treated like 0: the result has no points at all, not a flat
        // polygon.
        EXPECT_TRUE(ShapeBuilder::ApplyFill(SQUARE_OUTLINE, SQUARE, {method, -1.0f, eFillOrigin::Left, true})
                        .empty());
    }
}

TEST(ShapeBuilderTest, RadialFillOfARoundedRectFollowsItsOutline)
{
    const Rect bounds{0.0f, 0.0f, 100.0f, 100.0f};
    // A radius of half the side turns the square into a circle, so a cut that used the square's
    // corners would give too large an area.
    const ShapeBuilder::Polygon circle = ShapeBuilder::RoundedRect(bounds, 50.0f, 24);
    const ShapeBuilder::Polygon half =
        ShapeBuilder::ApplyFill(circle, bounds, {eFillMethod::Radial, 0.5f, eFillOrigin::Top, true});
    EXPECT_NEAR(Area(half), Area(circle) * 0.5f, 5.0f);
    for (const glm::vec2& point : half)
    {
        EXPECT_GE(point.x, 50.0f - 1e-3f) << "a clockwise half from the top is the right half";
    }
}
