/*
 * Builds triangle lists for outlines and gives them a soft edge. AddFan appends an outline to
 * whatever the mesh already holds, and AddFeather then reads the kept vertices back to grow a
 * transparent ring around them. Clear starts a new batch.
 */
#include "Mesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

void Mesh::Clear()
{
    _vertices.clear();
    _indices.clear();
}

// The outline must be convex, or at least wholly visible from its first point. inColors needs an
// entry for each point; missing texture coordinates become zero.
void Mesh::AddFan(const std::vector<glm::vec2>& inPoints, const std::vector<SDL_Color>& inColors,
                  const std::vector<glm::vec2>& inUvs, float inFeather)
{
    const int first = static_cast<int>(_vertices.size());
    glm::vec2 previous{};
    for (size_t i = 0; i < inPoints.size(); ++i)
    {
        // Repeated points would give edges without a normal.
        if (i > 0 && glm::distance(inPoints[i], previous) < 1e-3f)
        {
            continue;
        }
        previous = inPoints[i];
        const glm::vec2 uv = i < inUvs.size() ? inUvs[i] : glm::vec2{};
        _vertices.push_back({{inPoints[i].x, inPoints[i].y}, inColors[i], {uv.x, uv.y}});
    }
    int count = static_cast<int>(_vertices.size()) - first;
    if (count > 1)
    {
        // An outline that ends where it began would give the closing edge no length, so the last
        // point goes.
        const SDL_FPoint a = _vertices[first].position;
        const SDL_FPoint b = _vertices.back().position;
        if (std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f)
        {
            _vertices.pop_back();
            --count;
        }
    }
    if (count < 3)
    {
        // Taking back the vertices leaves earlier fans untouched.
        _vertices.resize(first);
        return;
    }
    for (int i = 1; i + 1 < count; ++i)
    {
        // With first 10 and count 4 this gives 10, 11, 12 and 10, 12, 13.
        _indices.insert(_indices.end(), {first, first + i, first + i + 1});
    }
    if (inFeather > 0.0f)
    {
        AddFeather(first, count, inFeather);
    }
}

void Mesh::AddFeather(int inFirst, int inCount, float inFeather)
{
    auto point = [&](int inIndex)
    {
        const SDL_FPoint p = _vertices[inFirst + (inIndex + inCount) % inCount].position;
        return glm::vec2{p.x, p.y};
    };
    float twiceArea = 0.0f;
    for (int i = 0; i < inCount; ++i)
    {
        const glm::vec2 a = point(i);
        const glm::vec2 b = point(i + 1);
        twiceArea += a.x * b.y - b.x * a.y;
    }
    // The sign of the area tells the winding, so normals point outward for either order of points.
    const float outward = twiceArea >= 0.0f ? 1.0f : -1.0f;
    auto edgeNormal = [&](int inIndex)
    {
        const glm::vec2 edge = point(inIndex + 1) - point(inIndex);
        const float length = glm::length(edge);
        return length > 0.0f ? outward * glm::vec2{edge.y, -edge.x} / length : glm::vec2{};
    };

    const int ring = static_cast<int>(_vertices.size());
    for (int i = 0; i < inCount; ++i)
    {
        const glm::vec2 before = edgeNormal(i - 1);
        const glm::vec2 after = edgeNormal(i);
        glm::vec2 direction = before + after;
        const float length = glm::length(direction);
        direction = length > 1e-4f ? direction / length : after;
        // A miter keeps the ring's width along both edges; sharp corners are capped.
        const float miter = std::max(glm::dot(direction, after), 0.3f);
        SDL_Vertex outer = _vertices[inFirst + i];
        // At a right angle the miter is about 0.71, so a feather of 1 moves the corner by 1.41;
        // the cap limits the shift to 3.33 feathers.
        const glm::vec2 offset = direction * (inFeather / miter);
        outer.position.x += offset.x;
        outer.position.y += offset.y;
        outer.color.a = 0;
        _vertices.push_back(outer);
    }
    for (int i = 0; i < inCount; ++i)
    {
        const int next = (i + 1) % inCount;
        _indices.insert(_indices.end(),
                        {inFirst + i, inFirst + next, ring + next, inFirst + i, ring + next, ring + i});
    }
}
