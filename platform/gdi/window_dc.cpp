// Contexts over windows: the window manager opens one for GetDC and BeginPaint and closes it
// on ReleaseDC and EndPaint, when it hands what was drawn on to the screen.
#include "platform/gdi/window_dc.h"

#include "platform/gdi/device_context.h"

namespace platform {

HDC OpenWindowDC(HWND window, const WindowDrawTarget& target, const IntRect* extraClip) {
    if (!target.surface) return HDC();
    auto dc = std::make_unique<gdi::DeviceContext>();
    dc->isWindow = true;
    dc->window = window;
    dc->topLevel = target.topLevel;
    dc->windowSurface = target.surface;
    dc->originX = target.originX;
    dc->originY = target.originY;
    for (const IntRect& r : target.visible) {
        const IntRect part = extraClip && !extraClip->Empty() ? Intersect(r, *extraClip) : r;
        if (!part.Empty()) dc->visible.push_back(part);
    }
    return gdi::AddDC(std::move(dc));
}

std::optional<DrawnArea> CloseWindowDC(HDC dc) {
    gdi::DeviceContext* context = gdi::FindDC(dc);
    if (!context || !context->isWindow) return std::nullopt;
    const std::unique_ptr<gdi::DeviceContext> closed = gdi::RemoveDC(dc);
    return DrawnArea{closed->topLevel, closed->drawn};
}

} // namespace platform
