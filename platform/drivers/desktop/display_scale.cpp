/*
 * Picks one whole-number scale and converts between the screen's pixels and the program's. The
 * choice reads environment text and a dpi number, then lowers the result to suit the screen. The
 * conversions keep no state and take the scale as an argument, so a caller must pass the same one
 * throughout. Positions, sizes and frames are divided on the way in, while pixels are multiplied
 * on the way out. At scale 1 or less the number conversions change nothing.
 */
#include "platform/drivers/desktop/display_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {

// A scale such as "2" or "1.5", rounded down to a whole one; 0 when the text is no number
// from 1 to kMaxDisplayScale.
int ParseScale(const char* text) {
    if (!text || !*text) return 0;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // Text that does not convert leaves end at its first character, so it is refused here just
    // like "2x". NaN would slip through both comparisons, hence the finite test. 8.9 is below 9
    // and becomes 8, while 0.9 is refused rather than raised to 1.
    if (*end != '\0' || !std::isfinite(value) || value < 1.0 || value >= kMaxDisplayScale + 1.0)
        return 0;
    return static_cast<int>(std::floor(value));
}

void Note(std::string* notes, const std::string& line) {
    if (notes) *notes += "pellix: " + line + "\n";
}

} // namespace

int ChooseDisplayScale(const ScaleSources& sources, std::string* notes) {
    // Every source is read alike, the first usable one in this order wins, and the scale is
    // lowered until the screen holds 800 x 600 of the program's pixels.
    const struct {
        const char* name;
        const char* value;
    } named[] = {{"PELLIX_SCALE", sources.pellixScale},
                 {"GDK_SCALE", sources.gdkScale},
                 {"QT_SCALE_FACTOR", sources.qtScaleFactor}};
    int asked = 0;
    std::string askedBy;
    for (const auto& source : named) {
        // An empty variable counts as unset and is passed over without a note.
        if (!source.value || !*source.value) continue;
        asked = ParseScale(source.value);
        if (asked) {
            askedBy = std::string(source.name) + "=" + source.value;
            break;
        }
        Note(notes, std::string(source.name) + "=\"" + source.value + "\" is no scale (a number from 1 to " +
                        std::to_string(kMaxDisplayScale) + "): not used");
    }
    // The dpi counts only when no variable gave a scale. 288 gives 3; anything under 192 leaves
    // asked at 0, which becomes scale 1 below without a note.
    if (!asked && sources.xftDpi > 0) {
        if (sources.xftDpi / 96 > kMaxDisplayScale) {
            Note(notes, "Xft.dpi " + std::to_string(sources.xftDpi) + " is beyond any scale: not used");
        } else if (sources.xftDpi >= 192) {
            asked = sources.xftDpi / 96;
            askedBy = "Xft.dpi " + std::to_string(sources.xftDpi);
        }
    }
    int scale = std::max(asked, 1);
    if (sources.screenWidth > 0 && sources.screenHeight > 0) {
        // On a 3840 x 2160 screen a scale of 4 leaves 960 x 540, too low, so 3 is taken with 1280
        // x 720. Scale 1 is kept even on a screen smaller than 800 x 600.
        while (scale > 1 && (sources.screenWidth / scale < 800 || sources.screenHeight / scale < 600)) {
            --scale;
        }
    }
    if (asked > scale) {
        Note(notes, askedBy + " asks for scale " + std::to_string(asked) + "; scale " + std::to_string(scale) +
                        " is used, the largest at which 800 x 600 fits the " +
                        std::to_string(sources.screenWidth) + " x " + std::to_string(sources.screenHeight) +
                        " screen");
    }
    return scale;
}

int DisplayScaleFromEnvironment(int xftDpi, int screenWidth, int screenHeight) {
    ScaleSources sources;
    sources.pellixScale = std::getenv("PELLIX_SCALE");
    sources.gdkScale = std::getenv("GDK_SCALE");
    sources.qtScaleFactor = std::getenv("QT_SCALE_FACTOR");
    sources.xftDpi = xftDpi;
    sources.screenWidth = screenWidth;
    sources.screenHeight = screenHeight;
    std::string notes;
    const int scale = ChooseDisplayScale(sources, &notes);
    if (!notes.empty()) std::fputs(notes.c_str(), stderr);
    return scale;
}

int XftDpiFromResources(const char* resources) {
    if (!resources) return 0;
    const std::string text(resources);
    std::size_t line = 0;
    while (line < text.size()) {
        std::size_t end = text.find('\n', line);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(line, end - line);
        // For a last line without a newline this lands past the end of the text, which stops the
        // loop.
        line = end + 1;
        constexpr const char* kName = "Xft.dpi:";
        if (entry.compare(0, std::strlen(kName), kName) != 0) continue;
        const double dpi = std::strtod(entry.c_str() + std::strlen(kName), nullptr);
        // The first line with the name decides, even when its value is unusable. The upper bound
        // also keeps the cast to int in range.
        if (std::isfinite(dpi) && dpi > 0 && dpi < 10000) return static_cast<int>(dpi);
        return 0;
    }
    return 0;
}

int ToProgram(int real, int scale) {
    if (scale <= 1) return real;
    // Plain division rounds toward zero and would turn -1 at scale 2 into 0, a point inside the
    // window; this gives -1, and -3 gives -2.
    return real >= 0 ? real / scale : -((-real + scale - 1) / scale);
}

int ToReal(int program, int scale) { return scale <= 1 ? program : program * scale; }

FrameExtents FrameToProgram(const FrameExtents& real, int scale) {
    if (scale <= 1) return real;
    // A 5-pixel border at scale 2 counts as 3; zero and negative extents become 0.
    auto up = [scale](int v) { return v > 0 ? (v + scale - 1) / scale : 0; };
    return FrameExtents{up(real.left), up(real.top), up(real.right), up(real.bottom)};
}

// Changes the event in place, so it must run once per event, and after any step that still works
// in real pixels, as RedirectToGrab does.
void EventToProgram(DriverEvent& event, int scale) {
    if (scale <= 1) return;
    using Type = DriverEvent::Type;
    switch (event.type) {
    case Type::MouseMove:
    case Type::ButtonDown:
    case Type::ButtonUp:
    case Type::Moved:
        event.x = ToProgram(event.x, scale);
        event.y = ToProgram(event.y, scale);
        break;
    case Type::Resized:
        event.width = ToProgram(event.width, scale);
        event.height = ToProgram(event.height, scale);
        break;
    default: break;
    }
}

IntRect ScalePixels(const Surface& source, const IntRect& area, int scale, std::uint8_t* target,
                    int targetWidth, int targetHeight, int targetPitch) {
    scale = std::max(scale, 1);
    const IntRect from = Intersect(area, IntRect{0, 0, source.width, source.height});
    // The area is clipped to the source before scaling and to the target after it, so the loops
    // below need no bounds checks.
    const IntRect to = Intersect(IntRect{from.left * scale, from.top * scale, from.right * scale,
                                         from.bottom * scale},
                                 IntRect{0, 0, targetWidth, targetHeight});
    if (from.Empty() || to.Empty()) return IntRect{};
    for (int y = to.top; y < to.bottom; ++y) {
        const std::uint32_t* row = source.Row(y / scale);
        auto* out = reinterpret_cast<std::uint32_t*>(target + static_cast<std::size_t>(y) * targetPitch);
        if (scale == 1) {
            std::memcpy(out + to.left, row + to.left, sizeof(std::uint32_t) * to.Width());
            continue;
        }
        // A clipped area can begin inside a block, where no row above has been written yet. With
        // scale 3 and top 4, row 4 is expanded from source row 1, row 5 copies it, and row 6
        // starts afresh from source row 2.
        if (y % scale != 0 && y > to.top) {
            // Every row of a block is the same as the block's first one.
            const auto* above = target + static_cast<std::size_t>(y - 1) * targetPitch;
            std::memcpy(out + to.left, reinterpret_cast<const std::uint32_t*>(above) + to.left,
                        sizeof(std::uint32_t) * to.Width());
            continue;
        }
        for (int x = to.left; x < to.right; ++x) out[x] = row[x / scale];
    }
    return to;
}

} // namespace platform
