/*
 * Holds a rectangle's place and its enabled and shown flags; the mouse and paint handlers here are
 * empty, for subclasses to fill. Sides, hit tests and overlaps all come from the virtual GetRect,
 * so overriding it changes them together. Show and Hide repaint only on a real change, while
 * moving or enabling repaints nothing.
 */
#include "table/hotspot.h"

#include "framework/utilities.h"
#include "table/table_view.h"

Hotspot::Hotspot(ITableView* view, std::int16_t x, std::int16_t y, std::int16_t width,
                 std::int16_t height)
    : X(x), Y(y), Width(width), Height(height), OwnerView(view) {}

Hotspot::~Hotspot() = default;

bool Hotspot::SetEnabled(bool on) {
    const bool was = IsEnabled();
    // Goes through the virtual Enable and Disable, so an override of either runs here too.
    if (on) {
        Enable();
    } else {
        Disable();
    }
    return was;
}

std::uint8_t Hotspot::Kind() { return KIND_HOTSPOT; }

ITableView* Hotspot::View() { return OwnerView; }

void Hotspot::Disable() { Flags &= std::uint16_t(~HOTSPOT_ENABLED); }

void Hotspot::Enable() { Flags |= HOTSPOT_ENABLED; }

void Hotspot::GetRect(RECT& r) {
    r = RECT{X, Y, std::int16_t(X + Width), std::int16_t(Y + Height)};
}

void Hotspot::Hide() {
    if (!Shown) return;
    Shown = false;
    Redraw();
}

void Hotspot::OnLButtonDown(std::int16_t, std::int16_t) {}
void Hotspot::OnLButtonUp(std::int16_t, std::int16_t) {}
void Hotspot::OnViewResize(std::int16_t, std::int16_t) {}
void Hotspot::Draw(HDC, std::int16_t, std::int16_t) {}

void Hotspot::Redraw() {
    RECT r;
    GetRect(r);
    if (OwnerView) OwnerView->RefreshArea(r);
}

void Hotspot::OnRButtonDown(std::int16_t, std::int16_t) {}
void Hotspot::OnEmptyClick() {}

void Hotspot::Show() {
    if (Shown) return;
    Shown = true;
    Redraw();
}

RECT Hotspot::Bounds() {
    RECT r;
    GetRect(r);
    return r;
}

std::int16_t Hotspot::Left() { return std::int16_t(Bounds().left); }
std::int16_t Hotspot::Top() { return std::int16_t(Bounds().top); }
std::int16_t Hotspot::Right() { return std::int16_t(Bounds().right); }
std::int16_t Hotspot::Bottom() { return std::int16_t(Bounds().bottom); }
std::int16_t Hotspot::RectWidth() { return RectangleWidth(Bounds()); }
std::int16_t Hotspot::RectHeight() { return RectangleHeight(Bounds()); }

bool Hotspot::HitTest(std::int16_t x, std::int16_t y) {
    const RECT r = Bounds();
    // With left 10 and right 81, x from 10 to 80 hits and 81 misses, so neighbours sharing an edge
    // never both claim a point.
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

bool Hotspot::Overlaps(const RECT& other) {
    const RECT r = Bounds();
    RECT common;
    // Rectangles that merely share an edge, or an empty one, do not overlap.
    return IntersectRect(&common, &r, &other) != FALSE;
}

void Hotspot::MoveTo(std::int16_t x, std::int16_t y) {
    X = x;
    Y = y;
}

// BOTTOM_CENTER with a ClientWidth of 640 and a RectWidth of 71 puts X at (641 - 71) / 2 = 285.
void Hotspot::StickTo(tStickyPos pos) {
    if (!OwnerView) return;
    Y = std::int16_t(OwnerView->BottomEdge() - RectHeight());
    if (pos == BOTTOM_LEFT) {
        X = OwnerView->Margin();
    } else {
        // Division truncating toward zero, as C++ does.
        X = std::int16_t((ClientWidth(OwnerView->Handle) + 1 - RectWidth()) / 2);
    }
}

HWND Hotspot::WindowHandle() { return OwnerView ? OwnerView->Handle : HWND(); }
