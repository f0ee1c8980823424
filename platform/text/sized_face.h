// A face at one pixel size: its metrics in whole pixels, as the platform reports them, and its
// rendered glyphs, kept once made.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/font.h"

namespace platform::text {

struct Glyph {
    int left = 0;    // from the pen position to the bitmap's left column
    int top = 0;     // from the baseline up to the bitmap's top row
    int width = 0, height = 0;
    int advance = 0; // whole pixels
    std::vector<std::uint8_t> coverage; // width * height, rows top first
};

struct FaceMetrics {
    int height = 0, ascent = 0, descent = 0;
    int internalLeading = 0, externalLeading = 0;
    int averageWidth = 0, maximumWidth = 0;
    int underlineOffset = 1, underlineThickness = 1; // below the baseline
    int strikeOffset = 3, strikeThickness = 1;       // above the baseline
};

// Where a face was found and what has to be faked because the file lacks it.
struct FaceChoice {
    std::string path;
    int index = 0;
    bool emboldened = false;
    bool slanted = false;
};

class SizedFace {
public:
    // An empty path gives a face that draws boxes: text must always show something.
    SizedFace(const FaceChoice& choice, const LogicalFont& logical);
    ~SizedFace();
    SizedFace(const SizedFace&) = delete;
    SizedFace& operator=(const SizedFace&) = delete;

    const FaceMetrics& Metrics() const { return metrics_; }
    const Glyph& GlyphFor(char32_t codePoint);
    int Advance(char32_t codePoint) { return GlyphFor(codePoint).advance; }
    bool HasOutlines() const { return face_ != nullptr; }

private:
    Glyph Render(char32_t codePoint);
    Glyph Box() const;

    struct FaceHandle;
    std::unique_ptr<FaceHandle> face_;
    FaceChoice choice_;
    FaceMetrics metrics_;
    int pixelSize_ = 12;
    std::array<std::unique_ptr<Glyph>, 256> latin_;
    std::unordered_map<char32_t, Glyph> others_;
};

// The face chosen for a logical font; faces with the same file, size and style are shared.
std::shared_ptr<SizedFace> FindSizedFace(const LogicalFont& logical);
// Where fontconfig finds a face (initialised at the first call).
FaceChoice MatchFace(const LogicalFont& logical);

} // namespace platform::text
