// The system colours (the platform's classic grey scheme) and their brushes.
#include "platform/gdi/raster.h"

using namespace platform;
using namespace platform::gdi;

namespace {

// Valid colour indexes run from 0 to 30. The count also sizes the brush cache and sets the highest
// handle value read as a colour.
constexpr int kColourCount = 31;

COLORREF Classic(int index) {
    switch (index) {
    case COLOR_SCROLLBAR: return RGB(192, 192, 192);
    case COLOR_BACKGROUND: return RGB(0, 128, 128);
    case COLOR_ACTIVECAPTION: return RGB(0, 0, 128);
    case COLOR_MENU: return RGB(192, 192, 192);
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWFRAME: return RGB(0, 0, 0);
    case COLOR_MENUTEXT: return RGB(0, 0, 0);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_CAPTIONTEXT: return RGB(255, 255, 255);
    case COLOR_HIGHLIGHT: return RGB(0, 0, 128);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(192, 192, 192);
    case COLOR_BTNSHADOW: return RGB(128, 128, 128);
    case COLOR_GRAYTEXT: return RGB(128, 128, 128);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW: return RGB(0, 0, 0);
    case COLOR_3DLIGHT: return RGB(223, 223, 223);
    // Indexes inside the range that have no case of their own come out as the same grey as the
    // button face.
    default: return RGB(192, 192, 192);
    }
}

} // namespace

namespace platform::gdi {

// Value 1 stands for colour index 0 and value 31 for index 30; anything else is looked up as an
// ordinary brush handle.
const BrushObject* ResolveBrush(HBRUSH brush) {
    // Object handles always carry a generation above the index bits; small values are the
    // (COLOR_xxx + 1) brush values.
    if (brush.value >= 1 && brush.value <= static_cast<std::uint32_t>(kColourCount))
        return FindBrush(GetSysColorBrush(static_cast<int>(brush.value) - 1));
    return FindBrush(brush);
}

} // namespace platform::gdi

DWORD GetSysColor(int index) {
    // The answer for a bad index is also the value of black, so a caller cannot tell the two
    // apart.
    if (index < 0 || index >= kColourCount) return 0;
    return Classic(index);
}

HBRUSH GetSysColorBrush(int index) {
    if (index < 0 || index >= kColourCount) return HBRUSH();
    // Each brush is made on the first request for its index and its handle is reused afterwards,
    // so repeated calls add no further objects.
    static HBRUSH brushes[kColourCount];
    if (!brushes[index]) {
        BrushObject brush;
        brush.pixel = PixelFromColour(Classic(index));
        GdiObject object{brush};
        // The mark has to be set before the object is moved into the table.
        object.stock = true;
        brushes[index] = HBRUSH(AddObject(std::move(object)));
    }
    return brushes[index];
}
