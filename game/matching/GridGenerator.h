#pragma once

#include "Cell.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/core/Camera.h"

// Lays out the board of the matching task in the world's horizontal plane under a camera that looks straight
// down: square cells that fill the padded part of the screen at a depth in front of the camera, and the scale
// a card needs to fit one cell.
class GridGenerator : public Component
{
public:
    // Divisor from a cell's extent to a card's scale (a card is 2.5 world units wide at scale 1).
    static constexpr float SCALE_CUBE = 2.5f;

    // Shares of the screen (viewport units, 0 to 1) kept free at each edge.
    struct GridGeneratorPadding
    {
        float Left = 0.0f;
        float Right = 0.0f;
        float Top = 0.0f;
        float Bottom = 0.0f;
    };

    Action OnGridSetupFinished;

    // Keeps the request in GridDimensions even when a check stops the setup (the previous grid stays).
    void SetUpGrid(glm::ivec2 inGridDimensions);
    int GetGridSize() const { return _gridDimensions.x * _gridDimensions.y; }
    // The cell nearest to a point at the board's height; none (logged) before a setup or outside the grid.
    std::optional<Cell> GetTileNearPosition(const glm::vec3& inPosition) const;

    // Indexed [column][row]; column 0 is leftmost, row 0 nearest the bottom of the screen.
    const std::vector<std::vector<Cell>>& Grid() const { return _grid; }
    glm::ivec2 GridDimensions() const { return _gridDimensions; }
    float MinimumCellSize() const { return _minimumCellSize; }
    float CellPitch() const { return _smallerCellDist; }

    // Set up before the object is created (template code), as the editor would.
    void SetCamera(Camera* inCamera) { _camera = inCamera; }
    void SetDistanceFromCamera(float inDistance) { _distanceFromCamera = inDistance; }
    void SetSpacingBetweenTiles(float inSpacing) { _spacingBetweenTiles = inSpacing; }
    void SetPadding(const GridGeneratorPadding& inPadding) { _padding = inPadding; }
    const GridGeneratorPadding& Padding() const { return _padding; }

private:
    void DetermineCellSize(glm::ivec2 inGridDimensions);
    void CreateGrid(glm::ivec2 inGridDimensions);
    float ApplyHorizontalPadding(float inViewPortOffset) const;
    float ApplyVerticalPadding(float inViewPortOffset) const;
    glm::vec3 ViewportToWorld(float inX, float inY) const;

    Handle<Camera> _camera;
    float _distanceFromCamera = 10.0f;
    float _spacingBetweenTiles = 0.0f;
    GridGeneratorPadding _padding;

    std::vector<std::vector<Cell>> _grid;
    glm::ivec2 _gridDimensions{0, 0};
    float _minimumCellSize = 0.0f;
    float _cellDistX = 0.0f;
    float _cellDistY = 0.0f;
    float _smallerCellDist = 0.0f;
    float _cellSizeX = 0.0f;
    float _cellSizeY = 0.0f;
};
