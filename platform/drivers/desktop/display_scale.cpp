/*
 * Picks one whole-number scale for the windows from the environment, the X resources and the
 * screen size, then converts between real pixels and the program's with it. The conversions hold
 * no state: the caller passes the same scale to each. Positions round down, frame widths round up,
 * and a scale of 1 or less leaves values as they are. Pixels go the other way, each source pixel
 * being repeated over a block of the target.
 */
#include "platform/drivers/desktop/display_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {

// A whole number of 1 to kMaxDisplayScale from text; 0 when the text is no such number.
int WholeScale(const char* text) {
    // Zero means "no answer" here, so the caller goes on to its next source. Text with anything
    // after the number, such as "2x", is refused, and a number too large for long is clamped by
    // strtol and then fails the range check.
    if (!text || !*text) return 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < 1 || value > kMaxDisplayScale) return 0;
    return static_cast<int>(value);
}

// A factor such as "2" or "1.5", rounded down to a whole scale; 0 when unusable.
int FactorScale(const char* text) {
    if (!text || !*text) return 0;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (*end != '\0' || !std::isfinite(value) || value < 1.0) return 0;
    // "1.5" gives 1 and "12" gives 8; the cap comes before the cast, so a huge factor cannot
    // overflow int.
    return static_cast<int>(std::min<double>(kMaxDisplayScale, std::floor(value)));
}

} // namespace

int ChooseDisplayScale(const ScaleSources& sources) {
    // Returned before the screen-size check below, so the player's choice is never lowered.
    if (const int chosen = WholeScale(sources.pellixScale)) return chosen;
    int scale = WholeScale(sources.gdkScale);
    if (!scale) scale = FactorScale(sources.qtScaleFactor);
    // 192 dpi gives 2 and 288 gives 3; anything below 192 stays at 1.
    if (!scale && sources.xftDpi >= 192) scale = std::min(kMaxDisplayScale, sources.xftDpi / 96);
    scale = std::max(scale, 1);
    if (sources.screenWidth > 0 && sources.screenHeight > 0) {
        // With scale 4 on 2560 x 1440, 4 leaves 640 columns and 3 leaves 480 rows, so 2 (1280 x
        // 720) is kept.
        while (scale > 1 && (sources.screenWidth / scale < 800 || sources.screenHeight / scale < 600)) {
            --scale;
        }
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
    return ChooseDisplayScale(sources);
}

int XftDpiFromResources(const char* resources) {
    if (!resources) return 0;
    const std::string text(resources);
    std::size_t line = 0;
    while (line < text.size()) {
        std::size_t end = text.find('\n', line);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(line, end - line);
        line = end + 1;
        constexpr const char* kName = "Xft.dpi:";
        // The name must start the line; the first line that matches decides, even if its value is
        // unusable.
        if (entry.compare(0, std::strlen(kName), kName) != 0) continue;
        const double dpi = std::strtod(entry.c_str() + std::strlen(kName), nullptr);
        if (std::isfinite(dpi) && dpi > 0 && dpi < 10000) return static_cast<int>(dpi);
        return 0;
    }
    return 0;
}

int ToProgram(int real, int scale) {
    if (scale <= 1) return real;
    // Plain division rounds toward zero, which would turn -1 at scale 2 into 0, inside the window;
    // this gives -1, and -3 gives -2.
    return real >= 0 ? real / scale : -((-real + scale - 1) / scale);
}

int ToReal(int program, int scale) { return scale <= 1 ? program : program * scale; }

FrameExtents FrameToProgram(const FrameExtents& real, int scale) {
    if (scale <= 1) return real;
    // A 5-pixel border at scale 2 counts as 3.
    auto up = [scale](int v) { return v > 0 ? (v + scale - 1) / scale : 0; };
    return FrameExtents{up(real.left), up(real.top), up(real.right), up(real.bottom)};
}

// Changes the event in place, so it must run once per event, after the grab redirection, which
// works in real pixels.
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
    // The target may cut through a block: source columns 1 to 3 at scale 2 cover 2 to 6, or 2 to 5
    // in a target 5 wide.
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
        // The row above was written by this same call, so it can be copied.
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
