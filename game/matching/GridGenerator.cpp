/*
 * Computes where the cells of a board lie and how large a card may be. SetUpGrid checks the camera
 * and the distance, measures the padded viewport area in world units, derives the cell pitch and
 * card scale from it, then places the cell centres around the middle of that area. World x runs
 * along the columns and world z along the rows. GetTileNearPosition reverses the layout, using the
 * same pitch to turn a point back into a cell.
 */
#include "GridGenerator.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace
{
// The platform's default text form of a float (0.25, 1.5, -0.1).
std::string FloatText(float inValue)
{
    std::ostringstream text;
    text << inValue;
    return text.str();
}

bool OutOfUnitRange(float inValue)
{
    return inValue < 0.0f || inValue > 1.0f;
}
} // namespace

void GridGenerator::SetUpGrid(glm::ivec2 inGridDimensions)
{
    _gridDimensions = inGridDimensions;
    if (!_camera)
    {
        Log::Error("Camera not assigned!");
        return;
    }
    if (_distanceFromCamera < _camera->NearClipPlane || _distanceFromCamera > _camera->FarClipPlane)
    {
        Log::Error("Z Distance is not in range of near and far clipping planes of Camera named:" +
                   _camera->GetGameObject().Name() + "!");
        return;
    }
    // Negative dimensions become 0, as they would otherwise turn into huge vector sizes.
    const int columns = std::max(inGridDimensions.x, 0);
    const int rows = std::max(inGridDimensions.y, 0);
    _grid.assign(static_cast<std::size_t>(columns), std::vector<Cell>(static_cast<std::size_t>(rows)));
    // Must run before CreateGrid, which spaces the cells by the pitch found here.
    DetermineCellSize(inGridDimensions);
    CreateGrid(inGridDimensions);
    // Raised last, so listeners can already read the finished cells and sizes.
    OnGridSetupFinished.Invoke();
}

// Uses the camera unchecked; SetUpGrid returns before any call to this when there is none.
glm::vec3 GridGenerator::ViewportToWorld(float inX, float inY) const
{
    return _camera->ViewportToWorldPoint({inX, inY, _distanceFromCamera});
}

void GridGenerator::DetermineCellSize(glm::ivec2 inGridDimensions)
{
    const glm::vec3 bottomLeft = ViewportToWorld(_padding.Left, _padding.Bottom);
    const glm::vec3 topRight = ViewportToWorld(1.0f - _padding.Right, 1.0f - _padding.Top);
    const float width = topRight.x - bottomLeft.x;
    const float depth = topRight.z - bottomLeft.z;
    const float columns = static_cast<float>(inGridDimensions.x);
    const float rows = static_cast<float>(inGridDimensions.y);
    _cellDistX = width / columns;
    _cellDistY = depth / rows;
    // One pitch serves both directions so that cells are square; the longer direction keeps free
    // space at its ends.
    _smallerCellDist = std::min(_cellDistX, _cellDistY);
    // A row of n cards has n - 1 gaps. A width of 12 with 4 columns and a spacing of 0.5 leaves
    // (12 - 1.5) / 4 = 2.625 units per card, which is a scale of 2.625 / 2.5 = 1.05.
    _cellSizeX = ((width - _spacingBetweenTiles * (columns - 1.0f)) / columns) / SCALE_CUBE;
    _cellSizeY = ((depth - _spacingBetweenTiles * (rows - 1.0f)) / rows) / SCALE_CUBE;
    _minimumCellSize = std::min(_cellSizeX, _cellSizeY);
}

float GridGenerator::ApplyHorizontalPadding(float inViewPortOffset) const
{
    if (OutOfUnitRange(_padding.Left))
    {
        Log::Error("Left Padding must be between 0 to 1, not " + FloatText(_padding.Left) + "!");
        return -1.0f;
    }
    if (OutOfUnitRange(_padding.Right))
    {
        Log::Error("Right Padding must be between 0 to 1, not " + FloatText(_padding.Right) + "!");
        return -1.0f;
    }
    return _padding.Left + (1.0f - _padding.Right - _padding.Left) * inViewPortOffset;
}

float GridGenerator::ApplyVerticalPadding(float inViewPortOffset) const
{
    if (OutOfUnitRange(_padding.Top))
    {
        Log::Error("Top Padding must be between 0 to 1, not " + FloatText(_padding.Top) + "!");
        return -1.0f;
    }
    if (OutOfUnitRange(_padding.Bottom))
    {
        Log::Error("Bottom Padding must be between 0 to 1, not " + FloatText(_padding.Bottom) + "!");
        return -1.0f;
    }
    return _padding.Bottom + (1.0f - _padding.Top - _padding.Bottom) * inViewPortOffset;
}

void GridGenerator::CreateGrid(glm::ivec2 inGridDimensions)
{
    const glm::vec3 origin = ViewportToWorld(ApplyHorizontalPadding(0.5f), ApplyVerticalPadding(0.5f));
    const float pitch = _smallerCellDist;
    // Half the distance, in cells, between the first and last centre, which centres the board on
    // the origin. Four columns give 1.5, so they sit at -1.5, -0.5, 0.5 and 1.5 pitches; with
    // three, the middle one is on the origin.
    const float halfColumns = (static_cast<float>(inGridDimensions.x) - 1.0f) * 0.5f;
    const float halfRows = (static_cast<float>(inGridDimensions.y) - 1.0f) * 0.5f;
    for (int column = 0; column < inGridDimensions.x; ++column)
    {
        for (int row = 0; row < inGridDimensions.y; ++row)
        {
            _grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] =
                Cell({origin.x + pitch * (static_cast<float>(column) - halfColumns), origin.y,
                      origin.z + pitch * (static_cast<float>(row) - halfRows)});
        }
    }
}

std::optional<Cell> GridGenerator::GetTileNearPosition(const glm::vec3& inPosition) const
{
    // Also covers a grid with columns but no rows, where front() and back() of a column would be
    // invalid.
    if (_grid.empty() || _grid.front().empty())
    {
        Log::Error("Grid is not yet set up!");
        return std::nullopt;
    }
    const glm::vec3 first = _grid.front().front().Position;
    const glm::vec3 last = _grid.back().back().Position;
    // The limits are the centres of the two opposite corner cells. Both have the same y, so the
    // point must be at exactly that height.
    for (int axis = 0; axis < 3; ++axis)
    {
        if (inPosition[axis] < first[axis] || inPosition[axis] > last[axis])
        {
            Log::Error("The position parameter is out of range of the grid!");
            return std::nullopt;
        }
    }
    const float pitch = _smallerCellDist;
    // Measures from the left edge of the first cell, half a pitch before its centre. With the
    // first centre at -3 and a pitch of 2, x = -1.8 gives (-1.8 + 4) / 2 = 1.1, so column 1,
    // centred at -1.
    const auto column = static_cast<std::size_t>((inPosition.x - (first.x - pitch * 0.5f)) / pitch);
    const auto row = static_cast<std::size_t>((inPosition.z - (first.z - pitch * 0.5f)) / pitch);
    return _grid[std::min(column, _grid.size() - 1)][std::min(row, _grid.front().size() - 1)];
}
