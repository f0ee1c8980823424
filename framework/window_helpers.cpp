// The small window and drawing functions of the card-game base.
#include "framework/window_helpers.h"

#include "framework/card_program.h"
#include "framework/gdi_guards.h"
#include "framework/quick_dealing.h"
#include "framework/utilities.h"
#include "platform/kernel.h"

HWND MainWindowHandle() {
    if (!Application || !Application->MainWindow) return HWND();
    return Application->MainWindow->Handle;
}

namespace {

// A missing main window and one that is not a BaseFrame both give nullptr, so callers need a
// single fallback.
BaseFrame* MainFrame() {
    if (!Application) return nullptr;
    return dynamic_cast<BaseFrame*>(Application->MainWindow.get());
}

} // namespace

// The fallback is the last pixel column, so a client width of 640 gives 639; with no main window
// the width is 0 and the answer -1.
std::int16_t GetMaxX() {
    BaseFrame* frame = MainFrame();
    return frame ? frame->MaxX() : std::int16_t(ClientWidth(MainWindowHandle()) - 1);
}

std::int16_t GetMaxY() {
    BaseFrame* frame = MainFrame();
    return frame ? frame->MaxY() : std::int16_t(ClientHeight(MainWindowHandle()) - 1);
}

void Delay(std::int16_t milliseconds) {
    // The sign is tested before the conversion to DWORD, where -1 would become a wait of about 49
    // days.
    if (milliseconds <= 0 || DealingQuickly()) return;
    const DWORD wanted = DWORD(milliseconds);
    const DWORD start = GetTickCount();
    // Sleep may wake early on some clocks; the tick count decides. Unsigned differences stay
    // right across the tick counter's wrap.
    for (DWORD elapsed = 0; elapsed < wanted; elapsed = GetTickCount() - start)
        Sleep(wanted - elapsed);
}

void DrawBitmap(HDC dc, HBITMAP bitmap, std::int16_t x, std::int16_t y, DWORD rop) {
    BITMAP info;
    // GetObject answers 0 for a bitmap it cannot describe, and then nothing is drawn.
    if (!GetObject(bitmap, sizeof info, &info)) return;
    const MemoryContext memory(dc, bitmap);
    BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, rop);
}

void DrawBitmapCentered(const char* bitmapName, HDC dc, const RECT& rect) {
    const HBITMAP bitmap = LoadBitmap(ModuleInstance, bitmapName);
    if (!bitmap) return;
    BITMAP info;
    if (GetObject(bitmap, sizeof info, &info)) {
        // Centre takes an inclusive range but a rectangle's right edge is exclusive, hence the -
        // 1: edges 0 and 100 are passed as 0 and 99.
        const std::int16_t x = Centre(std::int16_t(info.bmWidth), std::int16_t(rect.left),
                                      std::int16_t(rect.right - 1));
        const std::int16_t y = Centre(std::int16_t(info.bmHeight), std::int16_t(rect.top),
                                      std::int16_t(rect.bottom - 1));
        DrawBitmap(dc, bitmap, x, y, SRCCOPY);
    }
    // This function owns the loaded bitmap, so it is freed even when its size could not be read.
    DeleteObject(bitmap);
}

// Works in screen coordinates, which suits a top-level window; SetWindowPos would take them as
// relative to the parent for a child window.
void CentreWindow(HWND window, HWND reference) {
    const std::int16_t x = Centre(WindowWidth(window), WindowLeft(reference),
                                  std::int16_t(WindowLeft(reference) + WindowWidth(reference)));
    const std::int16_t y = Centre(WindowHeight(window), WindowTop(reference),
                                  std::int16_t(WindowTop(reference) + WindowHeight(reference)));
    // The flags make the system ignore the empty HWND and the zero sizes.
    SetWindowPos(window, HWND(), x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CentreWindow(const OWindow& window, HWND reference) {
    CentreWindow(window.Handle, reference);
}

void CheckMenuCommand(HMENU menu, std::uint16_t commandId, bool checked) {
    // MF_BYCOMMAND looks the item up by its id, not its position, so reordering the menu does no
    // harm.
    CheckMenuItem(menu, commandId, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// Ascent plus descent, without the extra spacing between lines. Select the font before calling.
std::int16_t TextHeight(HDC dc) {
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    return std::int16_t(metrics.tmHeight);
}

// A stock object, so callers need not delete it.
HBRUSH LightGrayBrush() {
    return HBRUSH(GetStockObject(LTGRAY_BRUSH));
}

COLORREF GrayColor() {
    return RGB(128, 128, 128);
}

// Rectangles that merely touch at an edge do not overlap; `out` is then empty.
bool IntersectRects(RECT& out, const RECT& a, const RECT& b) {
    return IntersectRect(&out, &a, &b) != FALSE;
}
