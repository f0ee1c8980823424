// Cards composed once and stamped many times. A card is its rounded white body with pieces
// combined on it; only the few pixels outside the rounded outline depend on what lies behind
// the card. So each card is composed once over white and kept, and a stamp copies it whole
// except in the four corner blocks, where the destination is kept outside the body and
// combined with the card exactly as composing the card on top of it would have done.
// A kept card holds few colours, so it is kept as one byte per pixel and a colour table; a
// stamp makes the middle pixels straight on the destination, and the rounded ends in a bitmap
// of the card's size first (unless it holds them already), to combine them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gdi.h"

#include "framework/gdi_guards.h"
#include "platform/types.h"
#include "presentation/card_metrics.h"

class TCardStamps {
public:
    // Keys below this are the caller's to number; each key holds one composed card.
    static constexpr int KeyCount = 64;

    TCardStamps() = default;
    TCardStamps(const TCardStamps&) = delete;
    TCardStamps& operator=(const TCardStamps&) = delete;
    ~TCardStamps() { Release(); }

    // Measures the body drawn with `outline` (and a white fill) for cards of this size; false,
    // and nothing kept, when its bitmaps cannot be made.
    bool Prepare(const TCardMetrics& m, HPEN outline);
    // Forgets every composed card and the body.
    void Release();
    bool Ready() const { return static_cast<bool>(maskDC_); }

    // Whether anything drawn inside `area` (card coordinates) on top of the body stays clear of
    // the pixels outside it, so the card can be kept whatever it is.
    bool ClearOfCorners(const RECT& area) const;

    // Draws card `key` at (x, y) on `dc`, first composing it with `drawOnBody`, which draws the
    // card's pieces onto a context holding the body (only by AND where they reach outside
    // it). False when the card cannot be kept; the caller then draws it the long way.
    // How a card is kept: as indices into its colour table (a quarter of the memory), or as
    // pixels, for the card drawn far more often than any other (the back).
    enum class KeptAs { Indexed, Pixels };
    bool Stamp(HDC dc, int key, int x, int y, const std::function<void(HDC)>& drawOnBody,
               KeptAs keptAs = KeptAs::Indexed);

private:
    // A block of rows at the top or bottom of the card, and how far in from each side the
    // pixels outside the body reach within it.
    struct Band {
        int top = 0, bottom = 0;
        int left = 0, right = 0;
    };

    // A composed card: its pixels as indices into its own colour table, rows top first and
    // padded as device-independent rows are; or, with more colours than a table holds, a
    // bitmap of its own.
    struct KeptCard {
        bool kept = false;
        std::vector<std::uint8_t> indices;
        std::vector<RGBQUAD> colours;
        HBITMAP full;
    };

    // Composes card `key` into the shown bitmap and keeps it.
    bool Compose(int key, const std::function<void(HDC)>& drawOnBody, KeptAs keptAs);
    void Keep(KeptCard& card, KeptAs keptAs);
    // The composed card as pixels of its own.
    void KeepPixels(KeptCard& card);
    void DrawBody(HDC dc, DWORD background) const;
    Band MeasureBand(int top, int bottom) const;
    void StampBand(HDC dc, const Band& band, int x, int y) const;

    int width_ = 0, height_ = 0, corner_ = 0;
    HPEN outline_;
    HBITMAP mask_;         // white where the body is drawn, black outside it
    MemoryContext maskDC_; // draws into mask_
    MemoryContext cardDC_; // a composed card is selected here while it is drawn or stamped
    Band top_, bottom_;
    std::vector<KeptCard> cards_;
    HBITMAP shown_;        // the card last composed, or the rounded ends of the last stamped
    int shownKey_ = -1;
};
