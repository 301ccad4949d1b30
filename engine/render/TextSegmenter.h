#pragma once

#include <string_view>
#include <vector>

enum class eClusterKind
{
    Letter,
    Space,
    Newline,
    // Chinese characters and CJK punctuation: a line may break between any two of them.
    Ideograph,
    // Pictographs, drawn with the colour emoji font when it has them.
    Emoji
};

// One user-perceived character: a base code point and the marks, selectors and joined code points that
// belong to it. It is never split across lines or fonts.
struct TextCluster
{
    size_t Begin = 0;
    size_t End = 0;
    char32_t Base = 0;
    eClusterKind Kind = eClusterKind::Letter;
    // Digits, punctuation and symbols that any script uses; they stay in the font of the text around them.
    bool IsCommon = false;
};

// Splits text into clusters and tells where lines may break.
class TextSegmenter
{
public:
    static std::vector<TextCluster> Split(std::string_view inText);

    // Whether a line may break between two neighbouring clusters (before inNext).
    static bool CanBreakBetween(const TextCluster& inPrevious, const TextCluster& inNext);
};
