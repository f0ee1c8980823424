#include "table/table_view.h"

#include <algorithm>
#include <cstdlib>

#include "framework/gdi_guards.h"
#include "framework/utilities.h"
#include "table/card_drag.h"
#include "table/current_view.h"
#include "table/hotspot.h"
#include "table/table_colour.h"

namespace {
// The space kept free along the view's edges.
constexpr std::int16_t TableMargin = 4;
// Brush patterns repeat every 8 pixels.
constexpr int BrushPatternSize = 8;

// The drag threshold: within the rectangle where a second press still makes a double click,
// a held press is still a click.
bool LeavesDoubleClickRectangle(int dx, int dy) {
    return std::abs(dx) * 2 > GetSystemMetrics(SM_CXDOUBLECLK) ||
           std::abs(dy) * 2 > GetSystemMetrics(SM_CYDOUBLECLK);
}
} // namespace

// ---- TTabletopWindow ----

LRESULT TTabletopWindow::OnEraseBackground(HDC dc) {
    EnsureTableBrush();
    PaintBackground(dc, 0, 0);
    return 1;
}

void TTabletopWindow::PaintBackground(HDC dc, std::int16_t x, std::int16_t y) {
    const HBRUSH brush = EnsureTableBrush();
    UnrealizeObject(brush);
    // C++ remainders take the sign of the dividend, as the alignment wants.
    SetBrushOrgEx(dc, x % BrushPatternSize, y % BrushPatternSize, nullptr);
    RECT client;
    GetClientRect(Handle, &client);
    FillRect(dc, &client, brush);
}

// ---- TTableViewInterface: nothing until a view gives these a meaning ----

std::int16_t TTableViewInterface::BottomEdge() { return 0; }
std::int16_t TTableViewInterface::Margin() { return 0; }
std::int16_t TTableViewInterface::TopEdge() { return 0; }
void TTableViewInterface::PaintArea(HDC, const RECT&) {}
void TTableViewInterface::RefreshArea(const RECT&) {}

// ---- TTableView ----

TTableView::TTableView() = default;

// The member list destroys what is still registered, last to first.
TTableView::~TTableView() = default;

Hotspot* TTableView::HotspotAt(std::int16_t x, std::int16_t y) {
    return Hotspots.LastThat([x, y](Hotspot& h) { return h.HitTest(x, y); });
}

LRESULT TTableView::OnLButtonDown(WPARAM, std::int16_t x, std::int16_t y) {
    Mark.Clear();
    Keyboard.Hide();
    // Cards the keys carry are let go where the mouse releases them; the press lifts nothing.
    if (Keyboard.Carrying()) return 0;
    Hotspot* h = HotspotAt(x, y);
    press = LeftPress{h, false, x, y, !(h && h->IsEnabled())};
    if (h && h->IsEnabled()) h->OnLButtonDown(std::int16_t(x - h->Left()), std::int16_t(y - h->Top()));
    return 0;
}

LRESULT TTableView::OnLButtonDoubleClick(WPARAM, std::int16_t x, std::int16_t y) {
    Mark.Clear();
    Keyboard.Hide();
    if (Keyboard.Carrying()) return 0;
    Hotspot* h = HotspotAt(x, y);
    press = LeftPress{h, true, x, y, !(h && h->IsEnabled())};
    return 0;
}

LRESULT TTableView::OnLButtonUp(WPARAM, std::int16_t x, std::int16_t y) {
    Hotspot* h = HotspotAt(x, y);
    // A pile that takes no presses is clicked by a press elsewhere (its own press goes
    // nowhere), unless another pile took that press.
    const bool clicked = h && (h == press.hotspot || (!h->IsEnabled() && press.untaken));
    press = LeftPress{};
    if (!CurrentDrag.DragActive) {
        // A click, even on a disabled pile; a release elsewhere touches nothing.
        if (clicked) {
            h->OnLButtonUp(std::int16_t(x - h->Left()), std::int16_t(y - h->Top()));
        }
        return 0;
    }
    // The drop goes to whichever pile is under the pointer, enabled or not.
    if (h) {
        h->OnLButtonUp(std::int16_t(x - h->Left()), std::int16_t(y - h->Top()));
    } else {
        CurrentDrag.DropOnBareTable(x, y);
    }
    return 0;
}

LRESULT TTableView::OnRButtonDown(WPARAM, std::int16_t x, std::int16_t y) {
    Mark.Clear();
    Keyboard.Hide();
    Hotspot* h = HotspotAt(x, y);
    if (h && h->IsEnabled()) h->OnRButtonDown(std::int16_t(x - h->Left()), std::int16_t(y - h->Top()));
    return 0;
}

LRESULT TTableView::OnSize(WPARAM, std::int16_t width, std::int16_t height) {
    Hotspots.ForEach([width, height](Hotspot& h) { h.OnViewResize(width, height); });
    return 0;
}

std::int16_t TTableView::BottomEdge() { return std::int16_t(ClientHeight(Handle) - Margin()); }
std::int16_t TTableView::Margin() { return TableMargin; }
std::int16_t TTableView::TopEdge() { return Margin(); }

void TTableView::PaintArea(HDC dc, const RECT& r) {
    PaintBackground(dc, std::int16_t(-r.left), std::int16_t(-r.top));
    Hotspots.ForEach([dc, &r](Hotspot& h) {
        if (h.Overlaps(r)) h.Draw(dc, std::int16_t(h.X - r.left), std::int16_t(h.Y - r.top));
    });
    Keyboard.PaintOutline(dc, r);
    Mark.Paint(dc, r);
}

bool TTableView::OnTableKey(UINT virtualKey) {
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0) {
        return false;
    }
    Mark.Clear();
    return Keyboard.OnKey(virtualKey);
}

void TTableView::OnKeyGesture() {}

void TTableView::PaintOffScreen(HDC dc, const RECT& r) {
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return;
    // A large area goes through the bitmap a band of rows at a time. The window shows the
    // whole of it at once when the painting is over, as from one bitmap, but a repaint of
    // the whole table needs no bitmap the size of the table.
    const int bandRows = std::clamp(OffScreenBandPixels / width, 1, height);
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, width, bandRows);
    {
        const MemoryContext memory(dc, bitmap);
        for (int top = r.top; top < r.bottom; top += bandRows) {
            const RECT band{r.left, top, r.right, std::min<int>(r.bottom, top + bandRows)};
            PaintArea(memory, band);
            BitBlt(dc, band.left, band.top, width, band.bottom - band.top, memory, 0, 0, SRCCOPY);
        }
    }
    DeleteObject(bitmap);
}

void TTableView::RefreshArea(const RECT& r) {
    if (!Handle) return;
    PaintOffScreen(WindowContext(Handle), r);
}

// ---- TPellixView ----

TPellixView::TPellixView(OWindow*, COLORREF colour) { TableColor = colour; }

LRESULT TPellixView::WndProc(UINT message, WPARAM first, LPARAM second) {
    if (message == WM_CAPTURECHANGED) CurrentDrag.DropOnCaptureLoss();
    if (message == WM_KEYDOWN && OnTableKey(UINT(first))) return 0;
    if (message == WM_TIMER) {
        Mark.OnTimer(UINT_PTR(first));
        return 0;
    }
    if (message == WM_LBUTTONDBLCLK) {
        const auto x = std::int16_t(GET_X_LPARAM(second));
        const auto y = std::int16_t(GET_Y_LPARAM(second));
        return OnLButtonDoubleClick(first, x, y);
    }
    return TTableView::WndProc(message, first, second);
}

LRESULT TPellixView::OnMouseMove(WPARAM keys, std::int16_t x, std::int16_t y) {
    if (press.held) {
        if (!(keys & MK_LBUTTON)) {
            press.held = false;
        } else if (LeavesDoubleClickRectangle(x - press.x, y - press.y)) {
            // Passed on where it was made, so the card under it is the one that lifts.
            press.held = false;
            OnLButtonDown(keys, press.x, press.y);
        }
    }
    CurrentDrag.TrackDrag(x, y);
    return 0;
}

void TPellixView::Paint(HDC dc, PAINTSTRUCT& paint) { PaintOffScreen(dc, paint.rcPaint); }

// ---- Plain functions ----

TCollectionOfHotspots* HotspotsOf(ITableView* view) {
    auto* tableView = dynamic_cast<TTableView*>(view);
    return tableView ? &tableView->Hotspots : nullptr;
}

std::int16_t ViewMaxX() { return std::int16_t(ClientWidth(ViewWindowHandle()) - 1); }
std::int16_t ViewMaxY() { return std::int16_t(ClientHeight(ViewWindowHandle()) - 1); }
