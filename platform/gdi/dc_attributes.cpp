// The plain settings of a context: mixes, brush origin, text alignment and colours.
#include "platform/gdi/device_context.h"

using namespace platform::gdi;

namespace {

// Sets one field of a live context and answers the old value (or `failed`).
template <class T, class U> T Exchange(HDC dc, T DcState::*field, U value, T failed) {
    DeviceContext* context = FindDC(dc);
    if (!context) return failed;
    T previous = context->state.*field;
    // The value has its own template type, so a caller may pass a type that differs from the
    // field's; it is converted here.
    context->state.*field = static_cast<T>(value);
    return previous;
}
template <class T> T Read(HDC dc, T DcState::*field, T failed) {
    DeviceContext* context = FindDC(dc);
    return context ? context->state.*field : failed;
}

} // namespace

int SetROP2(HDC dc, int mode) {
    // Modes outside the range are refused before the context is touched. Zero can signal failure
    // because R2_BLACK, the lowest mode, is 1.
    if (mode < R2_BLACK || mode > R2_WHITE) return 0;
    return Exchange(dc, &DcState::rop2, mode, 0);
}
int GetROP2(HDC dc) { return Read(dc, &DcState::rop2, 0); }

BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* previous) {
    DeviceContext* context = FindDC(dc);
    if (!context) return FALSE;
    // The old origin is handed out before it is overwritten; callers who do not need it pass null.
    if (previous) *previous = context->state.brushOrigin;
    context->state.brushOrigin = POINT{x, y};
    return TRUE;
}
BOOL GetBrushOrgEx(HDC dc, POINT* origin) {
    DeviceContext* context = FindDC(dc);
    // Unlike in SetBrushOrgEx, the pointer is required here, as the answer has nowhere else to go.
    if (!context || !origin) return FALSE;
    *origin = context->state.brushOrigin;
    return TRUE;
}

UINT SetTextAlign(HDC dc, UINT align) {
    // Zero is a real alignment, left and top, so failure needs a value with all bits set.
    return Exchange(dc, &DcState::textAlign, align, static_cast<UINT>(0xFFFFFFFF));
}
UINT GetTextAlign(HDC dc) { return Read(dc, &DcState::textAlign, 0u); }

int SetBkMode(HDC dc, int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return Exchange(dc, &DcState::bkMode, mode, 0);
}
int GetBkMode(HDC dc) { return Read(dc, &DcState::bkMode, 0); }

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    // Black is 0, a valid previous colour, so an unknown context is reported as CLR_INVALID
    // instead.
    return Exchange(dc, &DcState::textColour, colour, CLR_INVALID);
}
COLORREF GetTextColor(HDC dc) { return Read(dc, &DcState::textColour, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF colour) {
    return Exchange(dc, &DcState::bkColour, colour, CLR_INVALID);
}
COLORREF GetBkColor(HDC dc) { return Read(dc, &DcState::bkColour, CLR_INVALID); }
