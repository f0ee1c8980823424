// DrawText: mnemonic prefixes, line breaks, word wrapping, alignment within a rectangle,
// measuring, and clipping to the rectangle.
#include <algorithm>

#include "platform/gdi/raster.h"
#include "platform/text/text_run.h"

using namespace platform;
using namespace platform::text;

namespace {

// A half-open range, so an empty line has begin equal to end. The width is the sum of the advances
// in pixels, and for wrapped lines it leaves out the spaces at the break.
struct Line {
    std::size_t begin = 0, end = 0; // into the stripped text
    int width = 0;
};

// Both members grow together, so marked[i] always speaks of text[i].
struct Prepared {
    std::u32string text;
    std::vector<bool> marked; // the character after a single ampersand
};

// With prefixes on, "&File && x" becomes "File & x" with only the F marked: the first of a doubled
// ampersand is dropped and the second kept unmarked.
Prepared StripPrefixes(const std::u32string& raw, bool prefixes) {
    Prepared out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        bool mark = false;
        if (prefixes && raw[i] == U'&') {
            if (i + 1 >= raw.size()) break; // a lone trailing ampersand draws nothing
            ++i;
            mark = raw[i] != U'&';
        }
        out.text.push_back(raw[i]);
        out.marked.push_back(mark);
    }
    return out;
}

int Width(SizedFace& face, const std::u32string& text, std::size_t begin, std::size_t end) {
    int width = 0;
    for (std::size_t i = begin; i < end; ++i) width += face.Advance(text[i]);
    return width;
}

// Greedy filling between spaces; a word wider than the line keeps a line of its own.
void WrapParagraph(SizedFace& face, const std::u32string& text, std::size_t begin,
                   std::size_t end, int maxWidth, std::vector<Line>& lines) {
    std::size_t start = begin;
    // Each round takes one line, and stop always ends up past start, so the loop moves on even
    // when nothing fits.
    do {
        std::size_t i = start, lastSpace = std::u32string::npos, stop = end;
        int width = 0;
        for (; i < end; ++i) {
            if (text[i] == U' ') lastSpace = i;
            const int advance = face.Advance(text[i]);
            // A space never causes a break; it may hang over the edge and is trimmed later. With
            // advances of 10 and maxWidth 50, "ab cd efg" breaks at the e: stop goes back to the
            // space at 5, the line is "ab cd", and the next starts at 6.
            if (width + advance > maxWidth && i > start && text[i] != U' ') {
                if (lastSpace != std::u32string::npos && lastSpace > start) {
                    stop = lastSpace;
                } else {
                    // No earlier space to go back to, so the line runs on to the end of this word
                    // and comes out wider than maxWidth.
                    stop = std::find(text.begin() + i, text.begin() + end, U' ') - text.begin();
                }
                break;
            }
            width += advance;
        }
        std::size_t trimmed = stop;
        while (trimmed > start && text[trimmed - 1] == U' ') --trimmed;
        // Measured anew, since the running width may include trimmed spaces and characters that go
        // to the next line.
        lines.push_back(Line{start, trimmed, Width(face, text, start, trimmed)});
        start = stop;
        while (start < end && text[start] == U' ') ++start;
    } while (start < end);
}

} // namespace

int DrawText(HDC dc, LPCSTR text, int length, RECT* rect, UINT format) {
    gdi::DeviceContext* context = gdi::FindDC(dc);
    if (!context || !text || !rect) return 0;
    Font& font = FontOf(dc);
    SizedFace& face = font.Sized();
    const int lineHeight = face.Metrics().height;

    std::u32string raw = DecodeUtf8(text, length);
    if (format & DT_EXPANDTABS) {
        std::u32string expanded;
        // A tab becomes eight spaces wherever it stands; it is not aligned to columns.
        for (char32_t c : raw) expanded.append(c == U'\t' ? 8 : 1, c == U'\t' ? U' ' : c);
        raw = std::move(expanded);
    }
    // Done before any measuring, so that dropped ampersands take no room.
    Prepared prepared = StripPrefixes(raw, !(format & DT_NOPREFIX));
    const std::u32string& chars = prepared.text;
    const bool single = (format & DT_SINGLELINE) != 0;
    const int rectWidth = rect->right - rect->left;

    std::vector<Line> lines;
    std::size_t begin = 0;
    // Runs at least once, so empty text still gives one empty line and its height. A final line
    // break adds no line: "a\n" is one line, "a\n\nb" three.
    while (true) {
        std::size_t end = begin;
        while (end < chars.size() && (single || (chars[end] != U'\n' && chars[end] != U'\r'))) ++end;
        if (single) {
            // Line-break characters take no room on a single line.
            lines.push_back(Line{begin, end, Width(face, chars, begin, end)});
        } else if ((format & DT_WORDBREAK) && end > begin) {
            WrapParagraph(face, chars, begin, end, rectWidth, lines);
        } else {
            lines.push_back(Line{begin, end, Width(face, chars, begin, end)});
        }
        if (end >= chars.size()) break;
        // A carriage return followed by a line feed is one break; either alone is one too.
        begin = end + (chars[end] == U'\r' && end + 1 < chars.size() && chars[end + 1] == U'\n' ? 2 : 1);
        if (begin >= chars.size()) break;
    }

    const int totalHeight = static_cast<int>(lines.size()) * lineHeight;
    int top = rect->top;
    // In a rectangle 40 high with a line height of 16, the line starts 12 down and the answer is
    // 12 + 16 = 28.
    if (single && (format & DT_VCENTER)) top = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    if (single && (format & DT_BOTTOM)) top = rect->bottom - lineHeight;
    const int answer = (single && (format & (DT_VCENTER | DT_BOTTOM))) ? top - rect->top + totalHeight
                                                                        : totalHeight;
    // Measuring returns before the clip is touched or anything drawn. Wrapped text keeps the
    // rectangle's right edge unless a single word is wider than it.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        if (!(format & DT_WORDBREAK) || single || widest > rectWidth) rect->right = rect->left + widest;
        rect->bottom = rect->top + totalHeight;
        return answer;
    }

    const std::optional<IntRect> keptClip = context->state.userClip;
    if (!(format & DT_NOCLIP)) {
        IntRect bounds = gdi::ToSurface(*context, rect->left, rect->top, rect->right, rect->bottom);
        if (bounds.Empty()) bounds = IntRect{};
        // Intersected with the clip already set, so drawing stays inside both; the kept copy goes
        // back after the last line.
        context->state.userClip = keptClip ? Intersect(*keptClip, bounds) : bounds;
        context->InvalidateClip();
    }
    const bool underlineMnemonics = !(format & DT_HIDEPREFIX);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        Line line = lines[n];
        std::u32string run = chars.substr(line.begin, line.end - line.begin);
        // With advances of 10 and a width of 50, "abcdefgh" is cut to "ab...". When not even the
        // dots fit, they alone remain. The new width counts for the alignment below.
        if ((format & DT_END_ELLIPSIS) && line.width > rectWidth) {
            const int dots = 3 * face.Advance(U'.');
            while (!run.empty() && RunWidth(face, run) + dots > rectWidth) run.pop_back();
            run += U"...";
            line.width = RunWidth(face, run);
        }
        int mnemonic = -1;
        // Only the first marked character of each line is passed on, counted from the line's start
        // as the run is.
        for (std::size_t i = line.begin; underlineMnemonics && i < line.end; ++i)
            if (prepared.marked[i]) {
                mnemonic = static_cast<int>(i - line.begin);
                break;
            }
        int left = rect->left;
        // A line wider than the rectangle gives a negative offset and hangs over on both sides.
        // Centring wins when both flags are set.
        if (format & DT_CENTER) left = rect->left + (rectWidth - line.width) / 2;
        else if (format & DT_RIGHT) left = rect->right - line.width;
        DrawRun(*context, font, left + context->originX,
                top + static_cast<int>(n) * lineHeight + context->originY, run, mnemonic);
    }
    if (!(format & DT_NOCLIP)) {
        context->state.userClip = keptClip;
        context->InvalidateClip();
    }
    return answer;
}
