/*
 * Turns text into lines of font runs in three steps: the segmenter cuts it into clusters, the
 * chooser gives each cluster a face, and lines are filled greedily, one breakable unit at a time.
 * Pass carries the clusters, faces and finished lines through one call; Faces runs parallel to
 * Clusters, so faces must be chosen before anything is measured. Widths come from measuring whole
 * runs again as a line grows, not from adding up cluster widths.
 */
#include "TextLayout.h"

#include <utility>

// The state of laying out one text.
struct TextLayout::Pass
{
    const TextLayout& Layout;
    std::string_view Text;
    std::vector<TextCluster> Clusters;
    std::vector<int> Faces;
    std::vector<TextLine> Lines;

    template <typename RunVisitor> void ForEachRun(size_t inFirst, size_t inEnd, RunVisitor&& inVisit) const
    {
        size_t start = inFirst;
        // Goes one past the last index so that the final run is closed by the same branch as a
        // change of face; faces 0 0 1 give a run of two clusters and a run of one.
        for (size_t i = inFirst + 1; i <= inEnd; ++i)
        {
            if (i == inEnd || Faces[i] != Faces[start])
            {
                const size_t begin = Clusters[start].Begin;
                const size_t end = Clusters[i - 1].End;
                inVisit(Faces[start], begin, end,
                        Layout._measurer(Faces[start], Text.substr(begin, end - begin)));
                start = i;
            }
        }
    }

    float Measure(size_t inFirst, size_t inEnd) const
    {
        float width = 0.0f;
        if (inFirst < inEnd)
        {
            ForEachRun(inFirst, inEnd, [&](int, size_t, size_t, float inWidth) { width += inWidth; });
        }
        return width;
    }

    size_t TrimSpaces(size_t inFirst, size_t inEnd) const
    {
        while (inEnd > inFirst && Clusters[inEnd - 1].Kind == eClusterKind::Space)
        {
            --inEnd;
        }
        return inEnd;
    }

    void Emit(size_t inFirst, size_t inEnd)
    {
        TextLine line;
        const size_t end = TrimSpaces(inFirst, inEnd);
        if (inFirst < end)
        {
            ForEachRun(inFirst, end,
                       [&](int inFace, size_t inBegin, size_t inRunEnd, float inWidth)
                       {
                           // line.Width is still the sum of the runs before this one, which is
                           // this run's X; it grows only afterwards.
                           line.Runs.push_back({inFace, inBegin, inRunEnd, line.Width, inWidth});
                           line.Width += inWidth;
                       });
        }
        Lines.push_back(std::move(line));
    }

    // Places the clusters of one word that is wider than a line on as many lines as it needs; returns
    // where the last, unfinished line starts.
    size_t BreakWord(size_t inFirst, size_t inEnd, float inMaxWidth)
    {
        size_t start = inFirst;
        while (start < inEnd)
        {
            // One cluster is taken without measuring, so the loop advances even when a single
            // cluster is wider than the line. Five clusters of 10 in a width of 20 emit two lines
            // of two and return index 4.
            size_t end = start + 1;
            while (end < inEnd && Measure(start, end + 1) <= inMaxWidth)
            {
                ++end;
            }
            if (end == inEnd)
            {
                break;
            }
            Emit(start, end);
            start = end;
        }
        return start;
    }
};

TextLayout::TextLayout(FaceChooser inChooser, RunMeasurer inMeasurer)
    : _chooser(std::move(inChooser)), _measurer(std::move(inMeasurer))
{
}

void TextLayout::ChooseFaces(Pass& ioPass) const
{
    ioPass.Faces.reserve(ioPass.Clusters.size());
    for (size_t i = 0; i < ioPass.Clusters.size(); ++i)
    {
        ioPass.Faces.push_back(_chooser(ioPass.Clusters[i], i == 0 ? -1 : ioPass.Faces[i - 1]));
    }
}

float TextLayout::Advance(std::string_view inText) const
{
    Pass pass{*this, inText, TextSegmenter::Split(inText), {}, {}};
    ChooseFaces(pass);
    return pass.Measure(0, pass.Clusters.size());
}

std::vector<TextLine> TextLayout::Build(std::string_view inText, float inMaxWidth) const
{
    Pass pass{*this, inText, TextSegmenter::Split(inText), {}, {}};
    const std::vector<TextCluster>& clusters = pass.Clusters;
    const size_t count = clusters.size();
    ChooseFaces(pass);

    const bool wrap = inMaxWidth > 0.0f;
    size_t lineStart = 0;
    size_t position = 0;
    while (position < count)
    {
        if (clusters[position].Kind == eClusterKind::Newline)
        {
            pass.Emit(lineStart, position);
            // Skips the newline itself; text ending in one therefore still gets an empty last line
            // from the final Emit.
            lineStart = ++position;
            continue;
        }
        // The unit up to the next break opportunity: a word with its trailing spaces, or one character
        // of Chinese text.
        size_t unitEnd = position + 1;
        while (unitEnd < count && clusters[unitEnd].Kind != eClusterKind::Newline &&
               !TextSegmenter::CanBreakBetween(clusters[unitEnd - 1], clusters[unitEnd]))
        {
            ++unitEnd;
        }
        const size_t contentEnd = pass.TrimSpaces(position, unitEnd);
        // With clusters 10 wide and a limit of 30, "ab cd" measures 50 up to the end of its second
        // word, so "ab" is emitted and "cd" starts the next line.
        if (wrap && lineStart < position && pass.Measure(lineStart, contentEnd) > inMaxWidth)
        {
            pass.Emit(lineStart, position);
            lineStart = position;
        }
        // Tested after the wrap above, so an overlong word is broken only from a line start; its
        // last piece stays open for the units that follow.
        if (wrap && lineStart == position && pass.Measure(position, contentEnd) > inMaxWidth)
        {
            lineStart = pass.BreakWord(position, contentEnd, inMaxWidth);
        }
        position = unitEnd;
    }
    pass.Emit(lineStart, count);
    return std::move(pass.Lines);
}
