#pragma once

#include "Graph.h"

#include "engine/core/Handle.h"
#include "game/localization/AbstractPlayerDataText.h"

#include <vector>

// The average accuracy of a task as a percentage with two decimals ("75.00%", a dash before the first
// result) over a graph of the latest accuracies, redrawn with every refresh; before the first result a hint
// may stand in the graph's place.
class AccuracyGraphDisplay : public AbstractPlayerDataText
{
public:
    std::string GetData() override;
    void UpdateDisplayedData() override;

    // Set up before the object is created (template code), as the editor would.
    void SetGraph(Handle<Graph> inGraph) { _graph = inGraph; }
    // Shown instead of the graph while there is no result yet; may be absent.
    void SetEmptyHint(Handle<GameObject> inHint) { _emptyHint = inHint; }

protected:
    void Awake() override;

    virtual float Average() const = 0;
    // The whole history, oldest first.
    virtual const std::vector<float>& History() const = 0;

private:
    Handle<Graph> _graph;
    Handle<GameObject> _emptyHint;
};
