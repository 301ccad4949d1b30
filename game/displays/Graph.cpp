/*
 * Turns a list of fractions into bars made from a template and keeps handles to them so that Clear
 * can destroy them. Show measures the container once, before it adds bars, and scales each bar by
 * that height. The width, and without _useColors the colour, stay as the template made them.
 */
#include "Graph.h"

#include "GraphBar.h"

#include "game/common/ArrayUtils.h"
#include "game/common/DebugUtils.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILayout.h"

#include <algorithm>

void Graph::Awake()
{
    DebugUtils::CheckAssign(_graphBarTemplate, "_graphBarTemplate");
    DebugUtils::CheckAssign(_container, "_container");
}

void Graph::Show(const std::vector<float>& inValues)
{
    if (inValues.empty() || !_graphBarTemplate || !_container)
    {
        return;
    }
    const float fullHeight = ContainerHeight();
    for (const float value : ArrayUtils::LimitSizeFromBack(inValues, _maxGraphBars))
    {
        GameObject* bar = GetScene().Instantiate(_graphBarTemplate, &_container->GetGameObject());
        if (bar == nullptr)
        {
            continue;
        }
        if (RectTransform* transform = bar->GetComponent<RectTransform>())
        {
            // In a container 380 high, 0.5 gives 190, 0.02 is raised to 0.05 and gives 19, and 1.3
            // is held to 380. _lowerPadding must not exceed 1, as std::clamp needs its bounds in
            // order.
            transform->SizeDelta.y = fullHeight * std::clamp(value, _lowerPadding, DEFAULT_BAR_SIZE);
        }
        _graphBars.emplace_back(bar);
        if (GraphBar* graphBar = bar->GetComponent<GraphBar>())
        {
            if (_useColors)
            {
                graphBar->UpdateColors(value);
            }
            graphBar->UpdatePercentage(value);
        }
    }
}

void Graph::Clear()
{
    for (const Handle<GameObject>& bar : _graphBars)
    {
        if (bar)
        {
            GetScene().Destroy(bar.Get());
        }
    }
    _graphBars.clear();
}

float Graph::ContainerHeight() const
{
    // Needs an assigned _container, which Show checks before it calls this.
    GameObject* root = &_container->GetGameObject();
    while (root->Parent() != nullptr)
    {
        root = root->Parent();
    }
    if (const Canvas* canvas = root->GetComponent<Canvas>())
    {
        UILayout::ApplyCanvas(*root, canvas->Size, canvas->SafeInsets);
    }
    return _container->Size().y;
}
