// Drawing a line of text: glyph coverage blended over the destination in the text colour.
#include "platform/text/text_run.h"

#include "platform/gdi/raster.h"

namespace platform::text {

// Decodes, measures and draws one line of text. DecodeUtf8 yields code points, RunWidth adds up
// their advances, and DrawRun paints background, glyphs and lines in that order, moving the pen by
// those same advances so the drawn width equals the measured one.
std::u32string DecodeUtf8(const char* text, int length) {
    std::u32string out;
    if (!text) return out;
    // A negative length means the text ends at its zero byte.
    const std::size_t size = length < 0 ? std::char_traits<char>::length(text)
                                        : static_cast<std::size_t>(length);
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t i = 0; i < size;) {
        const unsigned char lead = p[i];
        // The lead byte's high bits tell how many bytes follow, -1 marking a byte that cannot
        // start a sequence. For C3 A9, one byte follows and the code is (3 << 6) | 0x29 = 0xE9.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        char32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        // A sequence that runs past the end counts as broken, so no byte beyond the given size is
        // read.
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < size;
        for (int k = 1; valid && k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) valid = false;
            else code = (code << 6) | (p[i + k] & 0x3F);
        }
        if (!valid || code > 0x10FFFF) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so a good character after a broken lead survives: E2 41
            // gives U+FFFD and then A.
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

int RunWidth(SizedFace& face, const std::u32string& run) {
    int width = 0;
    // Measuring renders and keeps each glyph, so drawing the run afterwards finds them ready.
    for (char32_t c : run) width += face.Advance(c);
    return width;
}

void DrawRun(gdi::DeviceContext& dc, Font& font, int left, int top, const std::u32string& run,
             int mnemonic) {
    SizedFace& face = font.Sized();
    const FaceMetrics& m = face.Metrics();
    const int width = RunWidth(face, run);
    const int baseline = top + m.ascent;
    const std::uint32_t ink = gdi::PixelFromColour(dc.state.textColour);
    auto bar = [&](int x0, int x1, int y, int thickness) {
        gdi::Ink solid;
        solid.kind = gdi::Ink::Kind::Set;
        solid.pixel = ink;
        gdi::FillArea(dc, IntRect{x0, y, x1, y + thickness}, solid);
    };
    // Must come before the glyphs, which are blended with whatever is already on the surface.
    if (dc.state.bkMode == OPAQUE) {
        gdi::Ink background;
        background.kind = gdi::Ink::Kind::Set;
        background.pixel = gdi::PixelFromColour(dc.state.bkColour);
        gdi::FillArea(dc, IntRect{left, top, left + width, top + m.height}, background);
    }
    int pen = left;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const Glyph& g = face.GlyphFor(run[i]);
        const int gx = pen + g.left, gy = baseline - g.top;
        if (!g.coverage.empty()) {
            gdi::ForEachClipped(dc, IntRect{gx, gy, gx + g.width, gy + g.height},
                                [&](Surface& s, const IntRect& r) {
                for (int y = r.top; y < r.bottom; ++y) {
                    std::uint32_t* d = s.Row(y);
                    // Shifted back by gx so that c can be indexed by surface x. With gx = 50,
                    // width 8 and the third row, c[53] is coverage[16 + 3]. This holds only while
                    // r stays inside the glyph's rectangle.
                    const std::uint8_t* c = g.coverage.data() + static_cast<std::size_t>(y - gy) * g.width - gx;
                    for (int x = r.left; x < r.right; ++x) d[x] = gdi::Blend(d[x], ink, c[x]);
                }
            });
        }
        // The mnemonic index counts code points, not bytes of the original text.
        if (static_cast<int>(i) == mnemonic) bar(pen, pen + g.advance, baseline + m.underlineOffset, 1);
        pen += g.advance;
    }
    const LogicalFont& logical = font.Logical();
    if (logical.underline) bar(left, left + width, baseline + m.underlineOffset, m.underlineThickness);
    if (logical.strikeOut) bar(left, left + width, baseline - m.strikeOffset, m.strikeThickness);
}

} // namespace platform::text
