// A device context: the surface it draws on, where its logical origin sits on that surface,
// the areas it may touch, and the drawing state the program selects into it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/int_rect.h"
#include "platform/base/surface.h"
#include "platform/gdi.h"

namespace platform::gdi {

// The part of a context that SaveDC keeps and RestoreDC brings back.
struct DcState {
    HBITMAP bitmap;
    HBRUSH brush;
    HPEN pen;
    HFONT font;
    POINT brushOrigin;
    POINT position; // MoveToEx / LineTo
    int rop2 = R2_COPYPEN;
    UINT textAlign = TA_LEFT | TA_TOP;
    int bkMode = OPAQUE;
    COLORREF textColour = 0x000000;
    COLORREF bkColour = 0xFFFFFF;
    std::optional<IntRect> userClip; // surface coordinates
};

class DeviceContext {
public:
    DcState state;
    std::vector<DcState> saved;

    // A window context draws on the window manager's surface, within the visible parts.
    bool isWindow = false;
    HWND window;
    HWND topLevel;
    Surface* windowSurface = nullptr;
    std::vector<IntRect> visible;
    IntRect drawn; // surface area touched since opening (window contexts)

    int originX = 0, originY = 0; // surface position of logical (0, 0)

    // The surface drawn on: the window's, or the selected bitmap's (a 1x1 one if it is gone).
    Surface& Target();
    // The rectangles (surface coordinates, non-overlapping) drawing may touch.
    const std::vector<IntRect>& Clip();
    void InvalidateClip() { clipValid_ = false; }
    void NoteDrawn(const IntRect& r) {
        if (isWindow) drawn = Union(drawn, r);
    }

private:
    std::vector<IntRect> clip_;
    bool clipValid_ = false;
    const Surface* clipSurface_ = nullptr;
    int clipWidth_ = -1, clipHeight_ = -1;
};

DeviceContext* FindDC(HDC dc);
HDC AddDC(std::unique_ptr<DeviceContext> dc);
std::unique_ptr<DeviceContext> RemoveDC(HDC dc);

// The objects in use, with the stock defaults standing in for deleted ones.
const struct BrushObject& CurrentBrush(DeviceContext& dc);
const struct PenObject& CurrentPen(DeviceContext& dc);

} // namespace platform::gdi
