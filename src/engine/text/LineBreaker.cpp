#include "engine/text/LineBreaker.h"

#include <numeric>

namespace engine {
namespace {

/// The Chinese, Japanese and Korean scripts, which need no blanks between words, start here.
constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kNeverFirst = U",.!?:;)，。！？：；、）》」』】”";
constexpr std::u32string_view kNeverLast = U"(（《「『【“";

bool mayBreakBetween(char32_t before, char32_t after) {
    if (before == ' ') return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == '-' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// Where the line that starts at `begin` stops: at a line feed, at the end, or at the first letter of the next line.
size_t endOfLine(std::u32string_view text, const std::vector<float>& advances, size_t begin, float maxWidth) {
    size_t lastBreak = begin;
    float width = 0;
    size_t at = begin;
    for (; at < text.size() && text[at] != '\n'; ++at) {
        width += advances[at];
        if (at == begin || text[at] == ' ') continue;
        if (mayBreakBetween(text[at - 1], text[at])) lastBreak = at;
        if (maxWidth > 0 && width > maxWidth) return lastBreak > begin ? lastBreak : at;
    }
    return at;
}

}  // namespace

std::vector<TextLine> breakLines(std::u32string_view text, const std::vector<float>& advances, float maxWidth) {
    std::vector<TextLine> lines;
    for (size_t begin = 0; !text.empty() && begin <= text.size();) {
        const size_t stop = endOfLine(text, advances, begin, maxWidth);
        const bool wrapped = stop < text.size() && text[stop] != '\n';
        size_t end = stop;
        while (wrapped && end > begin && text[end - 1] == ' ') --end;

        lines.push_back({begin, end, std::accumulate(advances.data() + begin, advances.data() + end, 0.0f)});
        begin = wrapped ? stop : stop + 1;
    }
    return lines;
}

}  // namespace engine
