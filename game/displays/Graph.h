#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"

#include <vector>

// A bar chart of recent fractions: one bar per value under the container, in the container's layout order,
// each as high as its share of the container's height (never below _lowerPadding of it) and, with
// _useColors, coloured by its value. Only the newest _maxGraphBars values are shown.
class Graph : public Component
{
public:
    static constexpr float DEFAULT_BAR_SIZE = 1.0f;

    // Adds one bar per value, oldest on the left; earlier bars stay, so callers Clear first.
    void Show(const std::vector<float>& inValues);
    // Destroys every bar of the graph.
    void Clear();

    const std::vector<Handle<GameObject>>& GraphBars() const { return _graphBars; }

    // Set up before the object is created (template code), as the editor would.
    void SetGraphBarTemplate(Template inTemplate) { _graphBarTemplate = std::move(inTemplate); }
    void SetContainer(Handle<RectTransform> inContainer) { _container = inContainer; }
    void SetLowerPadding(float inLowerPadding) { _lowerPadding = inLowerPadding; }
    void SetMaxGraphBars(int inMaxGraphBars) { _maxGraphBars = inMaxGraphBars; }
    void SetUseColors(bool inUseColors) { _useColors = inUseColors; }

protected:
    void Awake() override;

private:
    // The container's laid-out height; a graph shown before its first frame is drawn lays its canvas out.
    float ContainerHeight() const;

    Template _graphBarTemplate;
    Handle<RectTransform> _container;
    float _lowerPadding = 0.05f;
    int _maxGraphBars = 0;
    bool _useColors = false;
    std::vector<Handle<GameObject>> _graphBars;
};
