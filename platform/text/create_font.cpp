// Making font objects; nothing here touches the font files, which are found at first use.
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_object.h"
#include "platform/text/font.h"

namespace platform {

namespace gdi {

HFONT DefaultFont() {
    // The platform's dialog and control font: an 8-point sans serif at 96 pixels per inch.
    static const HFONT font = [] {
        text::LogicalFont logical;
        logical.height = -11;
        logical.faceName = "MS Shell Dlg";
        GdiObject object{FontObject{std::make_shared<text::Font>(logical)}};
        object.stock = true;
        return HFONT(AddObject(std::move(object)));
    }();
    return font;
}

} // namespace gdi

namespace text {

Font& FontOf(HDC dc) {
    gdi::FontObject* font = nullptr;
    if (gdi::DeviceContext* context = gdi::FindDC(dc)) font = gdi::FindFont(context->state.font);
    if (!font) font = gdi::FindFont(gdi::DefaultFont());
    return *font->font;
}

} // namespace text

} // namespace platform

using namespace platform;

HFONT CreateFont(int height, int width, int, int, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD, DWORD, DWORD, DWORD, DWORD pitchAndFamily,
                 LPCSTR faceName) {
    text::LogicalFont logical;
    logical.height = height;
    logical.width = width < 0 ? -width : width;
    logical.weight = weight <= 0 ? FW_NORMAL : weight > 1000 ? 1000 : weight;
    logical.italic = italic != 0;
    logical.underline = underline != 0;
    logical.strikeOut = strikeOut != 0;
    logical.pitchAndFamily = pitchAndFamily;
    if (faceName) logical.faceName = faceName;
    gdi::GdiObject object{gdi::FontObject{std::make_shared<text::Font>(std::move(logical))}};
    return HFONT(gdi::AddObject(std::move(object)));
}
