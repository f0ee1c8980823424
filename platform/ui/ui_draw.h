// Drawing helpers shared by the menus, the controls and the message boxes: the UI font, scoped
// GDI objects and the classic light-grey desktop look (etched lines, embossed grey text,
// check marks).
#pragma once

#include <string>

#include "platform/user.h"

namespace platform::ui {

// Owns a GDI object and deletes it at the end of its scope.
template <class H> class OwnedGdi {
public:
    OwnedGdi() = default;
    explicit OwnedGdi(H object) : object_(object) {}
    OwnedGdi(const OwnedGdi&) = delete;
    OwnedGdi& operator=(const OwnedGdi&) = delete;
    OwnedGdi(OwnedGdi&& other) noexcept : object_(other.object_) { other.object_ = H(); }
    OwnedGdi& operator=(OwnedGdi&& other) noexcept {
        if (this != &other) {
            Reset();
            object_ = other.object_;
            other.object_ = H();
        }
        return *this;
    }
    ~OwnedGdi() { Reset(); }
    H Get() const { return object_; }
    void Reset() {
        if (object_) DeleteObject(object_);
        object_ = H();
    }

private:
    H object_;
};

// Selects an object into a context for the scope and puts the previous one back.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : HGDIOBJ()) {}
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;
    ~Selected() {
        if (previous_) SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A memory context for measuring text when no window context is at hand.
class MeasuringDC {
public:
    MeasuringDC() : dc_(CreateCompatibleDC(HDC())) {}
    MeasuringDC(const MeasuringDC&) = delete;
    MeasuringDC& operator=(const MeasuringDC&) = delete;
    ~MeasuringDC() {
        if (dc_) DeleteDC(dc_);
    }
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

// The menus' and message boxes' font: a 9-point sans-serif face.
HFONT CreateUiFont();
// A dialog template's font at the given point size (96 pixels per inch).
HFONT CreatePointFont(int points, const std::string& face, int weight = FW_NORMAL);

// Pixel size of a text without its mnemonic ampersands, in the selected font.
SIZE MeasureMenuText(HDC dc, const std::string& text);
// Height of a line of the selected font.
int LineHeight(HDC dc);

void FillSysColour(HDC dc, const RECT& rect, int colourIndex);
// A one-pixel line from (x0, y0) to (x1, y1), end point excluded.
void DrawLine(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour);
// A horizontal etched line: shadow at y, highlight at y + 1.
void DrawEtchedLine(HDC dc, int left, int right, int y);
// Transparent text in one colour.
void DrawColouredText(HDC dc, const std::string& text, RECT rect, UINT format, COLORREF colour);
// Greyed text as the platform draws it: a white copy one pixel down-right under grey.
void DrawEmbossedText(HDC dc, const std::string& text, RECT rect, UINT format);
// The menu check mark, centred on (cx, cy).
void DrawCheckMark(HDC dc, int cx, int cy, COLORREF colour);

} // namespace platform::ui
