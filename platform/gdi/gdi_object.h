// The objects behind GDI handles (bitmaps, brushes, pens, fonts) and the one table they share.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <variant>

#include "platform/base/surface.h"
#include "platform/types.h"

namespace platform::text {
class Font;
}

namespace platform::gdi {

struct BitmapObject {
    Surface surface;
};

enum class BrushStyle { Solid, Pattern, Hollow };
struct BrushObject {
    BrushStyle style = BrushStyle::Solid;
    std::uint32_t pixel = 0;                 // solid colour
    std::array<std::uint32_t, 64> pattern{}; // 8x8, rows top first
};

struct PenObject {
    int style = 0; // PS_xxx
    int width = 1;
    std::uint32_t pixel = 0;
};

struct FontObject {
    std::shared_ptr<text::Font> font;
};

struct GdiObject {
    std::variant<BitmapObject, BrushObject, PenObject, FontObject> data;
    bool stock = false; // never deleted
};

// Adds an object to the table; answers its handle value (0 if the table is full).
HGDIOBJ AddObject(GdiObject object);
GdiObject* FindObject(HGDIOBJ handle);

template <class T> T* FindAs(HGDIOBJ handle) {
    GdiObject* object = FindObject(handle);
    return object ? std::get_if<T>(&object->data) : nullptr;
}
inline BitmapObject* FindBitmap(HBITMAP h) { return FindAs<BitmapObject>(h); }
inline BrushObject* FindBrush(HBRUSH h) { return FindAs<BrushObject>(h); }
inline PenObject* FindPen(HPEN h) { return FindAs<PenObject>(h); }
inline FontObject* FindFont(HFONT h) { return FindAs<FontObject>(h); }

// The 1x1 bitmap a fresh memory context holds, so it can be selected back.
HBITMAP DefaultBitmap();
// The font a fresh context holds.
HFONT DefaultFont();

// Colour values may carry the palette-relative flag; it draws the plain colour.
inline std::uint32_t PixelFromColour(COLORREF colour) {
    return PixelFromColorRef(colour & 0x00FFFFFFu);
}

} // namespace platform::gdi
