#pragma once

#include "TextSegmenter.h"

#include <functional>
#include <string_view>
#include <vector>

// A stretch of one line drawn with one font; Begin and End are byte offsets into the text.
struct TextRun
{
    int Face = 0;
    size_t Begin = 0;
    size_t End = 0;
    float X = 0.0f;
    float Width = 0.0f;
};

struct TextLine
{
    std::vector<TextRun> Runs;
    float Width = 0.0f;
};

// Breaks text into lines of font runs. It knows nothing of fonts itself: a chooser picks the font of
// each cluster and a measurer gives the shaped width of a run, so the rules can be tested alone.
class TextLayout
{
public:
    // Gets the cluster and the font of the cluster before it (-1 at the start).
    using FaceChooser = std::function<int(const TextCluster& inCluster, int inPreviousFace)>;
    using RunMeasurer = std::function<float(int inFace, std::string_view inRun)>;

    TextLayout(FaceChooser inChooser, RunMeasurer inMeasurer);

    // Lines at most inMaxWidth wide (inMaxWidth <= 0: no wrapping). Lines break at spaces, between
    // Chinese characters and at explicit line breaks; a word wider than a line breaks between clusters.
    // Spaces at the end of a line are not part of it. Empty text gives one empty line.
    std::vector<TextLine> Build(std::string_view inText, float inMaxWidth) const;

    // The width of a text on one line with its spaces, as far as an input field's caret after it.
    float Advance(std::string_view inText) const;

private:
    struct Pass;
    void ChooseFaces(Pass& ioPass) const;

    FaceChooser _chooser;
    RunMeasurer _measurer;
};
