#pragma once

#include <SDL.h>
#include <glm/vec2.hpp>

#include <vector>

// Triangles in output pixels, ready for SDL_RenderGeometry.
class Mesh
{
public:
    void Clear();

    // A triangle fan from inPoints[0]. With a feather width, a ring that fades to transparent is added
    // outside the outline, which anti-aliases the edges of rounded corners and sectors.
    void AddFan(const std::vector<glm::vec2>& inPoints, const std::vector<SDL_Color>& inColors,
                const std::vector<glm::vec2>& inUvs, float inFeather);

    const std::vector<SDL_Vertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    bool IsEmpty() const { return _indices.empty(); }

private:
    void AddFeather(int inFirst, int inCount, float inFeather);

    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};
