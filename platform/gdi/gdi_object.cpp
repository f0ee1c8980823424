// The shared GDI object table, stock objects, and the calls that make and drop objects.
#include "platform/gdi/gdi_object.h"

#include <cstring>

#include "platform/base/handle_table.h"
#include "platform/gdi.h"

namespace platform::gdi {

namespace {

// Outlives every static object that may still release a handle at exit.
HandleTable<GdiObject>& Table() { return LastingHandleTable<GdiObject>(); }

HGDIOBJ AddStock(GdiObject object) {
    object.stock = true;
    return AddObject(std::move(object));
}

BrushObject SolidBrush(std::uint32_t pixel) {
    BrushObject brush;
    brush.pixel = pixel;
    return brush;
}

HGDIOBJ MakeStockObject(int which) {
    switch (which) {
    case WHITE_BRUSH: return AddStock({SolidBrush(0xFFFFFF)});
    case LTGRAY_BRUSH: return AddStock({SolidBrush(0xC0C0C0)});
    case GRAY_BRUSH: return AddStock({SolidBrush(0x808080)});
    case DKGRAY_BRUSH: return AddStock({SolidBrush(0x404040)});
    case BLACK_BRUSH: return AddStock({SolidBrush(0x000000)});
    case NULL_BRUSH: {
        BrushObject hollow;
        hollow.style = BrushStyle::Hollow;
        return AddStock({hollow});
    }
    case WHITE_PEN: return AddStock({PenObject{PS_SOLID, 1, 0xFFFFFF}});
    case BLACK_PEN: return AddStock({PenObject{PS_SOLID, 1, 0x000000}});
    case NULL_PEN: return AddStock({PenObject{PS_NULL, 1, 0}});
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT: return DefaultFont();
    default: return HGDIOBJ();
    }
}

} // namespace

HGDIOBJ AddObject(GdiObject object) {
    return HGDIOBJ(Table().Add(std::make_unique<GdiObject>(std::move(object))));
}

GdiObject* FindObject(HGDIOBJ handle) { return Table().Get(handle.value); }

HBITMAP DefaultBitmap() {
    static const HBITMAP bitmap(AddStock({BitmapObject{Surface(1, 1)}}));
    return bitmap;
}

} // namespace platform::gdi

using namespace platform;
using namespace platform::gdi;

HGDIOBJ GetStockObject(int which) {
    static HGDIOBJ made[DEFAULT_GUI_FONT + 1];
    if (which < 0 || which > DEFAULT_GUI_FONT) return HGDIOBJ();
    if (!made[which]) made[which] = MakeStockObject(which);
    return made[which];
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiObject* found = FindObject(object);
    if (!found) return FALSE;
    if (found->stock) return TRUE;
    Table().Remove(object.value);
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, void* out) {
    BitmapObject* bitmap = FindAs<BitmapObject>(object);
    if (!bitmap || !out || size < static_cast<int>(sizeof(BITMAP))) return 0;
    BITMAP record;
    record.bmWidth = bitmap->surface.width;
    record.bmHeight = bitmap->surface.height;
    record.bmWidthBytes = bitmap->surface.width * 4;
    std::memcpy(out, &record, sizeof record);
    return static_cast<int>(sizeof record);
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    return HBRUSH(AddObject({SolidBrush(PixelFromColour(colour))}));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    BitmapObject* source = FindBitmap(bitmap);
    if (!source || source->surface.width <= 0 || source->surface.height <= 0) return HBRUSH();
    // A bitmap smaller than 8x8 repeats to fill the tile, as the platform's brushes do.
    BrushObject brush;
    brush.style = BrushStyle::Pattern;
    const Surface& s = source->surface;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) brush.pattern[y * 8 + x] = s.Row(y % s.height)[x % s.width];
    return HBRUSH(AddObject({brush}));
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return HPEN();
    return HPEN(AddObject({PenObject{style, width < 1 ? 1 : width, PixelFromColour(colour)}}));
}

// Brushes take the context's brush origin each time they draw, so there is no alignment
// state to reset; the call succeeds for any live object as the program expects.
BOOL UnrealizeObject(HGDIOBJ object) { return FindObject(object) ? TRUE : FALSE; }
