// The table-top colour dialog: three scroll bars for red, green and blue and a sample panel
// filled with the chosen colour, a card back in its middle.
#pragma once

#include <cstdint>

#include "framework/dialog_object.h"

inline constexpr const char* TableTopTemplate = "Tabletop";
inline constexpr int TableTopRedBar = 101;
inline constexpr int TableTopGreenBar = 102;
inline constexpr int TableTopBlueBar = 103;
inline constexpr int TableTopSample = 188;
// How far a page request moves a bar.
inline constexpr std::int16_t TableTopPageStep = 10;

class TblTopDlg : public ODialog {
  public:
    TblTopDlg(HWND parent, COLORREF initialColor);

    // Sets the bars to the initial colour.
    bool OnInitDialog() override;
    // Draws the sample on WM_DRAWITEM and moves a bar on WM_HSCROLL.
    LRESULT WndProc(UINT message, WPARAM first, LPARAM second) override;

    COLORREF InitialColor;

  private:
    COLORREF BarColor() const;
    void HandleScroll(WORD request, WORD thumbPosition, HWND bar);
    void Nudge(HWND bar, std::int16_t delta);
    void DrawSample();
};

// The colour the bars show, palette-relative (PALETTERGB); the dialog's result after OK.
extern COLORREF ChosenColor;

// Draws the current card back centred at (centreX, centreY). The card-image layer installs
// it; until then the sample shows its colour and frame only.
using SampleCardBackPainter = void (*)(HDC dc, std::int16_t centreX, std::int16_t centreY);
extern SampleCardBackPainter DrawSampleCardBack;
