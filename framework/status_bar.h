// The status bar: a light grey strip along the bottom of the frame's client area on which
// sunken text boxes are laid out from left to right.
#pragma once

#include <cstdint>
#include <string>

#include "framework/window_object.h"

inline constexpr std::int16_t ToolBarHeight = 32;
inline constexpr int ToolBarChildId = 190;
inline constexpr const char* ToolBarCaption = "Button Bar";
inline constexpr std::int16_t BarTextBoxHeight = 25;
inline constexpr int BarTextBoxChildId = 199;
// Bit 0 of a box's flags asks for this gap before it.
inline constexpr std::uint16_t BarTextBoxGapFlag = 1;
inline constexpr std::int16_t BarTextBoxGap = 10;

class TToolBar : public OWindow {
  public:
    TToolBar() = default;

    // Creates the bar along the bottom of the parent's client area, full width.
    HWND Create(OWindow& parent);
    // Light grey with a line along the top edge.
    LRESULT OnEraseBackground(HDC dc) override;

    // Where the next box goes.
    std::int16_t NextX = 1;
};

class TBarTextBox : public OWindow {
  public:
    // Flag bit 0 moves the bar's next position on by the gap before this box.
    TBarTextBox(TToolBar& bar, const char* text, std::uint16_t flags);

    // Creates the box at the bar's next position with the given width and shows the caption;
    // the next box starts where this one ends. The second argument is not used.
    HWND Create(TToolBar& bar, std::int16_t unused, std::int16_t width, const char* caption);
    // Creates the box at x, leaving the bar's next position alone: for a box its owner keeps
    // at the bar's right end.
    HWND CreateAt(TToolBar& bar, std::int16_t x, std::int16_t width, const char* caption);
    // Replaces the text and repaints the box before returning.
    void SetText(const char* text);

    LRESULT OnEraseBackground(HDC dc) override;
    // The sunken frame and the text centred in a font scaled to the box.
    void Paint(HDC dc, PAINTSTRUCT& paint) override;

    std::string Text;
};

// The box's font: Arial of height boxHeight - 6 (19 pixels in a 25-pixel box). The caller
// deletes it.
HFONT CreateBarTextFont(std::int16_t boxHeight);
