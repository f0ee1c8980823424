// A rectangle on the table view that paints itself, can be shown, hidden, enabled and
// disabled, and receives the mouse events the view routes to it. Every pile is one.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "table/table_forward.h"

// What Kind answers.
inline constexpr std::uint8_t KIND_HOTSPOT = 0;
inline constexpr std::uint8_t KIND_PILE = 1;

// Where StickTo places a hotspot against the bottom of its view.
enum tStickyPos { BOTTOM_LEFT, BOTTOM_CENTER };

// Bit 0 of Flags: the hotspot takes button presses.
inline constexpr std::uint16_t HOTSPOT_ENABLED = 0x0001;

class Hotspot {
public:
    // Visible but disabled until Enable is called.
    Hotspot(ITableView* view, std::int16_t x, std::int16_t y, std::int16_t width,
            std::int16_t height);
    Hotspot(const Hotspot&) = delete;
    Hotspot& operator=(const Hotspot&) = delete;

    // The hotspot operations, in their fixed order. Mouse coordinates are relative to the
    // top-left corner of GetRect at the moment of the event.
    virtual ~Hotspot();
    // Answers whether it was enabled before the change.
    virtual bool SetEnabled(bool on);
    virtual std::uint8_t Kind();
    virtual ITableView* View();
    virtual void Disable();
    virtual void Enable();
    virtual void GetRect(RECT& r);
    virtual void Hide();
    virtual void OnLButtonDown(std::int16_t x, std::int16_t y);
    virtual void OnLButtonUp(std::int16_t x, std::int16_t y);
    // Called when the view's client area changes size; games lay their piles out here.
    virtual void OnViewResize(std::int16_t width, std::int16_t height);
    // Paints the hotspot with its position (X, Y) at (x, y) of the device context.
    virtual void Draw(HDC dc, std::int16_t x, std::int16_t y);
    // Repaints GetRect on the view at once.
    virtual void Redraw();
    virtual void OnRButtonDown(std::int16_t x, std::int16_t y);
    virtual void OnEmptyClick();
    virtual void Show();

    bool IsEnabled() const { return (Flags & HOTSPOT_ENABLED) != 0; }
    bool IsShown() const { return Shown; }
    bool IsPile() { return Kind() == KIND_PILE; }

    // GetRect's answer, as a value.
    RECT Bounds();
    // The sides and size of GetRect.
    std::int16_t Left();
    std::int16_t Top();
    std::int16_t Right();
    std::int16_t Bottom();
    std::int16_t RectWidth();
    std::int16_t RectHeight();

    // Left and top edges inside, right and bottom edges outside.
    bool HitTest(std::int16_t x, std::int16_t y);
    bool Overlaps(const RECT& r);
    // No repaint.
    void MoveTo(std::int16_t x, std::int16_t y);
    // Against the bottom edge of the view, at its margin or centred; no repaint.
    void StickTo(tStickyPos pos);
    // The view's system window, for painting straight onto it.
    HWND WindowHandle();

    // Position (for a pile, of its first card) and plain size in view coordinates; they pass
    // through the operations as 16-bit values.
    std::int32_t X;
    std::int32_t Y;
    std::uint16_t Flags = 0;
    std::int32_t Width;
    std::int32_t Height;
    bool Shown = true;
    // The view that paints it and routes input to it; not owned.
    ITableView* OwnerView;
};
