/*
 * Checks how GridGenerator lays cells over the part of the camera's view that the padding leaves
 * free. A test sets padding, spacing and distance first and calls SetUpGrid last, since that call
 * works out the cells, their pitch and the card size and then raises OnGridSetupFinished. Expected
 * positions come from the same camera through ViewportPoint. Setups that cannot be done are
 * recognised by their logged error and by the grid they leave behind.
 */
#include "tests/engine/core/EngineTestFixture.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "game/matching/GridGenerator.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace
{
// A camera 10 units above the origin looking straight down on a square screen, so the board's depth and
// width are equal before padding.
class GridGeneratorTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        TheScene().BeginBuild();
        GameObject* cameraObject = TheScene().CreateObject("Board Camera");
        cameraObject->LocalPosition = {0.0f, 10.0f, 0.0f};
        // Looking down turns the view's vertical axis into world z, which is why the tests measure
        // rows and depth along z.
        cameraObject->LocalRotation = glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f)));
        _camera = cameraObject->AddComponent<Camera>();
        _camera->SetScreenSize({1000.0f, 1000.0f});
        _grid = TheScene().CreateObject("Board")->AddComponent<GridGenerator>();
        _grid->SetCamera(_camera);
        // Equal to the camera's height, so the board lies at y = 0.
        _grid->SetDistanceFromCamera(10.0f);
        TheScene().EndBuild();
    }

    // Uses the same distance of 10 as the board; the points match cell positions only while the
    // grid keeps that distance.
    glm::vec3 ViewportPoint(float inX, float inY) const
    {
        return _camera->ViewportToWorldPoint({inX, inY, 10.0f});
    }

    Camera* _camera = nullptr;
    GridGenerator* _grid = nullptr;
};

void ExpectNear(const glm::vec3& inActual, const glm::vec3& inExpected)
{
    EXPECT_NEAR(inActual.x, inExpected.x, 1e-4f);
    EXPECT_NEAR(inActual.y, inExpected.y, 1e-4f);
    EXPECT_NEAR(inActual.z, inExpected.z, 1e-4f);
}

TEST_F(GridGeneratorTest, AnOddGridHasItsMiddleCellOnTheCentreOfThePaddedAreaAndAnEvenOneHasNone)
{
    // Left, right, top, bottom. The free area is 0.6 wide from 0.1 and 0.7 high from 0.05, so its
    // centre is at (0.4, 0.4) of the view.
    _grid->SetPadding({0.1f, 0.3f, 0.25f, 0.05f});
    const glm::vec3 centre = ViewportPoint(0.1f + 0.6f * 0.5f, 0.05f + 0.7f * 0.5f);
    _grid->SetUpGrid({3, 3});
    ExpectNear(_grid->Grid()[1][1].Position, centre);

    _grid->SetUpGrid({4, 4});
    // Four columns and rows have no middle cell, so the centre is the midpoint between the two
    // inner cells on the diagonal.
    const glm::vec3 between = (_grid->Grid()[1][1].Position + _grid->Grid()[2][2].Position) * 0.5f;
    ExpectNear(between, centre);
    // Column 0 is leftmost and row 0 nearest the bottom; neighbours lie one pitch apart on both axes.
    const float pitch = _grid->CellPitch();
    EXPECT_NEAR(_grid->Grid()[1][0].Position.x - _grid->Grid()[0][0].Position.x, pitch, 1e-4f);
    EXPECT_NEAR(_grid->Grid()[0][1].Position.z - _grid->Grid()[0][0].Position.z, pitch, 1e-4f);
}

TEST_F(GridGeneratorTest, ATallGridOnAWideAreaTakesItsPitchAndCardScaleFromTheDepth)
{
    // The full width stays free but just 0.6 of the depth. Six rows then get 0.1 of the view each
    // against 0.5 for two columns, and the smaller share decides.
    _grid->SetPadding({0.0f, 0.0f, 0.2f, 0.2f});
    _grid->SetSpacingBetweenTiles(0.1f);
    _grid->SetUpGrid({2, 6});
    const float depth = ViewportPoint(0.0f, 0.8f).z - ViewportPoint(0.0f, 0.2f).z;
    EXPECT_NEAR(_grid->CellPitch(), depth / 6.0f, 1e-4f);
    // Six rows have five gaps between them. The spacing is taken off before dividing for the card
    // size, but the pitch above is the plain depth over 6.
    EXPECT_NEAR(_grid->MinimumCellSize(), ((depth - 0.1f * 5.0f) / 6.0f) / 2.5f, 1e-4f);
}

TEST_F(GridGeneratorTest, WithoutSpacingASquareAreaGivesCardsOfThePitchOver2Point5)
{
    _grid->SetUpGrid({4, 4});
    EXPECT_NEAR(_grid->MinimumCellSize(), _grid->CellPitch() / 2.5f, 1e-5f);
    EXPECT_EQ(_grid->GetGridSize(), 16);
}

TEST_F(GridGeneratorTest, TheBoardDepthMayEqualAClipDistanceButNotLieOutsideThem)
{
    LogCapture log;
    int finished = 0;
    // Raised for completed setups, so the count shows which calls got through.
    _grid->OnGridSetupFinished.AddListener([&finished] { ++finished; });
    for (float depth : {_camera->NearClipPlane, _camera->FarClipPlane})
    {
        _grid->SetDistanceFromCamera(depth);
        _grid->SetUpGrid({2, 2});
    }
    EXPECT_EQ(finished, 2);
    // A thousandth beyond the far plane is enough to be refused, while the plane itself was
    // accepted above.
    _grid->SetDistanceFromCamera(_camera->FarClipPlane * 1.001f);
    _grid->SetUpGrid({3, 3});
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(log.Contains(
        eLogLevel::Error,
        "Z Distance is not in range of near and far clipping planes of Camera named:Board Camera!"));
    // The request is kept; the grid of the last good setup stays.
    EXPECT_EQ(_grid->GridDimensions(), glm::ivec2(3, 3));
    // Two columns, from the earlier 2x2 setup, although the dimensions already say 3x3. Code
    // reading both after a refused setup must not assume that they agree.
    EXPECT_EQ(_grid->Grid().size(), 2u);
}

TEST_F(GridGeneratorTest, WithoutACameraNothingIsLaidOut)
{
    LogCapture log;
    _grid->SetCamera(nullptr);
    _grid->SetUpGrid({2, 2});
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "Camera not assigned!"));
    // No setup had succeeded before, so there is no older grid to keep.
    EXPECT_TRUE(_grid->Grid().empty());
}

TEST_F(GridGeneratorTest, APaddingOutsideZeroToOneIsReportedAndMovesTheBoardOffTheArea)
{
    LogCapture log;
    _grid->SetPadding({0.0f, 1.5f, 0.0f, -0.25f});
    _grid->SetUpGrid({1, 1});
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "Right Padding must be between 0 to 1, not 1.5!"));
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "Bottom Padding must be between 0 to 1, not -0.25!"));
    // Setup still goes on after the errors, but the cell lands at (-1, -1) of the view. Plain
    // arithmetic on these paddings would have put it at (-0.25, 0.375).
    ExpectNear(_grid->Grid()[0][0].Position, ViewportPoint(-1.0f, -1.0f));
}

TEST_F(GridGeneratorTest, TheNearestTileIsFoundInsideTheGridAndRefusedOutsideIt)
{
    LogCapture log;
    // Before the first setup the result is empty, so callers have to check it before use.
    EXPECT_FALSE(_grid->GetTileNearPosition({0.0f, 0.0f, 0.0f}).has_value());
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "Grid is not yet set up!"));

    _grid->SetUpGrid({3, 2});
    const glm::vec3 first = _grid->Grid()[0][0].Position;
    const glm::vec3 last = _grid->Grid()[2][1].Position;
    ExpectNear(_grid->GetTileNearPosition(first)->Position, first);
    ExpectNear(_grid->GetTileNearPosition(last)->Position, last);
    const float pitch = _grid->CellPitch();
    // Offsets go to the nearest cell: 0.9 of a pitch counts as one column and 0.4 as no row, which
    // gives column 1, row 0.
    ExpectNear(_grid->GetTileNearPosition(first + glm::vec3(pitch * 0.9f, 0.0f, pitch * 0.4f))->Position,
               _grid->Grid()[1][0].Position);
    // Half a pitch to the left of the first cell already counts as outside; the result is empty
    // and not clamped to column 0.
    EXPECT_FALSE(_grid->GetTileNearPosition(first - glm::vec3(pitch * 0.5f, 0.0f, 0.0f)).has_value());
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "The position parameter is out of range of the grid!"));
}
} // namespace
