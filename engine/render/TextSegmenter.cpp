/*
 * Cuts UTF-8 text into clusters and judges where lines may break. Split reads a base code point,
 * classes it by range tests, then extends the cluster while the following code points attach to
 * it; selectors met on the way can change its kind. CanBreakBetween works only from the kinds and
 * base code points that Split stored, so it needs no text. The clusters cover the input without
 * gaps: each begins where the one before ended.
 */
#include "TextSegmenter.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr char32_t ZERO_WIDTH_JOINER = 0x200D;
constexpr char32_t TAMIL_VIRAMA = 0x0BCD;
constexpr char32_t TEXT_PRESENTATION = 0xFE0E;
constexpr char32_t EMOJI_PRESENTATION = 0xFE0F;

bool InRange(char32_t inCodePoint, char32_t inFirst, char32_t inLast)
{
    return inCodePoint >= inFirst && inCodePoint <= inLast;
}

// Code points that attach to the one before: combining marks, Tamil vowel signs, variation selectors,
// emoji modifiers, keycaps and tags.
bool Extends(char32_t inCodePoint)
{
    // The joiner itself is listed here, so it enters the cluster first and Split then sees it as
    // the last code point when deciding on the next.
    return InRange(inCodePoint, 0x0300, 0x036F) || InRange(inCodePoint, 0x0B82, 0x0B82) ||
           InRange(inCodePoint, 0x0BBE, 0x0BCD) || inCodePoint == 0x0BD7 ||
           InRange(inCodePoint, 0x1AB0, 0x1AFF) || InRange(inCodePoint, 0x1DC0, 0x1DFF) ||
           inCodePoint == 0x200C || inCodePoint == ZERO_WIDTH_JOINER ||
           InRange(inCodePoint, 0x20D0, 0x20FF) || InRange(inCodePoint, 0xFE00, 0xFE0F) ||
           InRange(inCodePoint, 0xFE20, 0xFE2F) || InRange(inCodePoint, 0x1F3FB, 0x1F3FF) ||
           InRange(inCodePoint, 0xE0020, 0xE007F) || InRange(inCodePoint, 0xE0100, 0xE01EF);
}

bool IsTamilConsonant(char32_t inCodePoint)
{
    return InRange(inCodePoint, 0x0B95, 0x0BB9);
}

bool IsRegionalIndicator(char32_t inCodePoint)
{
    return InRange(inCodePoint, 0x1F1E6, 0x1F1FF);
}

bool IsIdeograph(char32_t inCodePoint)
{
    return InRange(inCodePoint, 0x2E80, 0x2FFF) || InRange(inCodePoint, 0x3000, 0x30FF) ||
           InRange(inCodePoint, 0x3100, 0x31FF) || InRange(inCodePoint, 0x3400, 0x4DBF) ||
           InRange(inCodePoint, 0x4E00, 0x9FFF) || InRange(inCodePoint, 0xF900, 0xFAFF) ||
           InRange(inCodePoint, 0xFE30, 0xFE4F) || InRange(inCodePoint, 0xFF00, 0xFFEF) ||
           InRange(inCodePoint, 0x20000, 0x3FFFF);
}

bool IsPictograph(char32_t inCodePoint)
{
    return InRange(inCodePoint, 0x1F000, 0x1FAFF) || InRange(inCodePoint, 0x2600, 0x27BF) ||
           InRange(inCodePoint, 0x2300, 0x23FF) || InRange(inCodePoint, 0x2B00, 0x2BFF) ||
           IsRegionalIndicator(inCodePoint);
}

bool IsBreakingSpace(char32_t inCodePoint)
{
    // The no-break space 0x00A0 is not listed and so becomes a Letter, which gives no break
    // opportunity beside other letters.
    return inCodePoint == ' ' || inCodePoint == '\t' || inCodePoint == 0x3000 ||
           InRange(inCodePoint, 0x2000, 0x200A);
}

bool IsCommonCodePoint(char32_t inCodePoint)
{
    // OR-ing 0x20 folds ASCII capitals onto small letters, so 'A' (0x41) tests as 'a' (0x61) and
    // is excluded, while '7' and '@' stay common.
    return (inCodePoint < 0x80 && !((inCodePoint | 0x20) >= 'a' && (inCodePoint | 0x20) <= 'z')) ||
           InRange(inCodePoint, 0x00A0, 0x00BF) || InRange(inCodePoint, 0x2000, 0x206F);
}

// Line-start and line-end rules of Chinese typesetting: closing punctuation never starts a line,
// opening punctuation never ends one.
bool NeverStartsLine(char32_t inCodePoint)
{
    // ASCII marks are listed beside the full-width ones because they too can follow an ideograph
    // in mixed text.
    static constexpr char32_t CLOSING[] = {
        U',',   U'.',   U'!',   U'?',   U';',   U':',   U')',   U']',   U'}',   0x2026, 0x2019, 0x201D,
        0x3001, 0x3002, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301F, 0x3005,
        0x30FC, 0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D, 0xFF60};
    return std::find(std::begin(CLOSING), std::end(CLOSING), inCodePoint) != std::end(CLOSING);
}

bool NeverEndsLine(char32_t inCodePoint)
{
    static constexpr char32_t OPENING[] = {U'(',   U'[',   U'{',   0x2018, 0x201C, 0x3008,
                                           0x300A, 0x300C, 0x300E, 0x3010, 0x3014, 0x3016,
                                           0x3018, 0x301D, 0xFF08, 0xFF3B, 0xFF5B, 0xFF5F};
    return std::find(std::begin(OPENING), std::end(OPENING), inCodePoint) != std::end(OPENING);
}

// The order matters: the ideographic space 0x3000 also lies in an ideograph range, so spaces are
// tested first.
eClusterKind KindOf(char32_t inBase)
{
    if (inBase == '\n')
    {
        return eClusterKind::Newline;
    }
    if (IsBreakingSpace(inBase))
    {
        return eClusterKind::Space;
    }
    if (IsIdeograph(inBase))
    {
        return eClusterKind::Ideograph;
    }
    if (IsPictograph(inBase))
    {
        return eClusterKind::Emoji;
    }
    return eClusterKind::Letter;
}
} // namespace

std::vector<TextCluster> TextSegmenter::Split(std::string_view inText)
{
    std::vector<TextCluster> clusters;
    size_t offset = 0;
    while (offset < inText.size())
    {
        TextCluster cluster;
        cluster.Begin = offset;
        cluster.Base = Utf8::Next(inText, offset);
        // A CR LF pair becomes one Newline cluster of two bytes, so it ends one line, not two.
        if (cluster.Base == '\r' && offset < inText.size() && inText[offset] == '\n')
        {
            cluster.Base = Utf8::Next(inText, offset);
        }
        cluster.Kind = KindOf(cluster.Base);
        cluster.IsCommon = IsCommonCodePoint(cluster.Base);
        char32_t last = cluster.Base;
        int regionalIndicators = IsRegionalIndicator(cluster.Base) ? 1 : 0;
        while (offset < inText.size() && cluster.Kind != eClusterKind::Newline)
        {
            // Reads ahead on a copy; offset moves only once the code point is accepted, so a
            // refused one becomes the base of the next cluster.
            size_t next = offset;
            const char32_t codePoint = Utf8::Next(inText, next);
            // A joiner glues the next pictograph on; a Tamil virama holds a following consonant so that
            // conjuncts such as "க்ஷ" stay whole.
            const bool joined =
                last == ZERO_WIDTH_JOINER || (last == TAMIL_VIRAMA && IsTamilConsonant(codePoint));
            // A flag is two indicators: of four in a row, the first two pair up, the count reaches
            // 2 and the third starts a new cluster.
            const bool flagPair = regionalIndicators == 1 && IsRegionalIndicator(codePoint);
            if (!Extends(codePoint) && !joined && !flagPair)
            {
                break;
            }
            regionalIndicators += flagPair ? 1 : 0;
            // The digit '1' followed by 0xFE0F and 0x20E3 thus turns from a common Letter into an
            // Emoji that is no longer marked common.
            if (codePoint == EMOJI_PRESENTATION)
            {
                cluster.Kind = eClusterKind::Emoji;
                cluster.IsCommon = false;
            }
            else if (codePoint == TEXT_PRESENTATION && cluster.Kind == eClusterKind::Emoji)
            {
                cluster.Kind = eClusterKind::Letter;
            }
            last = codePoint;
            offset = next;
        }
        cluster.End = offset;
        clusters.push_back(cluster);
    }
    return clusters;
}

bool TextSegmenter::CanBreakBetween(const TextCluster& inPrevious, const TextCluster& inNext)
{
    // Spaces stay with the word before them, which lets the layout trim them at the end of a line.
    if (inNext.Kind == eClusterKind::Space || inNext.Kind == eClusterKind::Newline)
    {
        return false;
    }
    if (inPrevious.Kind == eClusterKind::Space)
    {
        return true;
    }
    const auto breaksAround = [](eClusterKind inKind)
    { return inKind == eClusterKind::Ideograph || inKind == eClusterKind::Emoji; };
    if (!breaksAround(inPrevious.Kind) && !breaksAround(inNext.Kind))
    {
        return false;
    }
    // Reached when at least one side is an ideograph or emoji. Between U+4E2D and the full stop
    // U+3002 the answer is no; between U+4E2D and a Latin letter it is yes.
    return !NeverStartsLine(inNext.Base) && !NeverEndsLine(inPrevious.Base);
}
