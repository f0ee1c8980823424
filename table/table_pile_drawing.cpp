// How a pile paints itself: its cards bottom to top, or its empty outline and ring.
#include "framework/gdi_guards.h"
#include "presentation/card_images.h"
#include "table/table_colour.h"
#include "table/table_pile.h"
#include "table/table_view.h"

namespace {
constexpr COLORREF RingColour = RGB(0, 255, 0);
} // namespace

// The value is passed on with its face-up bit still set; only the back needs BackIndex, the same
// for every card.
void DrawCardImage(HDC dc, TCard card, std::int16_t x, std::int16_t y) {
    if (card == NO_CARD) return;
    if (IsCardFaceUp(card)) {
        DrawCardFace(dc, card, x, y);
    } else {
        DrawCardBack(dc, BackIndex(), x, y);
    }
}

// The position is a parameter, not (X, Y), because PickUpRun also draws the pile into a bitmap
// whose origin is the lifted card. Painting from 1 upwards lets later cards overlap earlier ones.
void GenPileOfCards::Draw(HDC dc, std::int16_t x, std::int16_t y) {
    if (!Cards || !Shown) return;
    if (Cards->AllNull()) {
        DrawEmptyMarkers(dc, x, y);
        return;
    }
    for (std::uint16_t i = 1; i <= Count(); ++i) DrawCard(dc, i, x, y);
}

void GenPileOfCards::DrawEmptyMarkers(HDC dc, std::int16_t x, std::int16_t y) {
    const std::int16_t w = CardWidth();
    const std::int16_t h = CardHeight();
    if (Outlined) {
        const SelectedObject pen(dc, GetStockObject(BLACK_PEN));
        const SelectedObject brush(dc, EnsureTableBrush());
        RoundRect(dc, x, y, x + w - 2, y + h - 2, CornerSize(), CornerSize());
    }
    if (HasMarker && MarkerLit) {
        // The ring is about two thirds of the card's width and centred. For a 72 by 96 card, left
        // is 12, right 60, the diameter 48, top 24 and bottom 72.
        const int left = w / 6;
        const int right = w + w / 6 - w / 3;
        const int diameter = right - left;
        const int top = (h + 1 - diameter) / 2;
        const int bottom = top + diameter;
        const HPEN ring = CreatePen(PS_SOLID, w / 12, RingColour);
        {
            const SelectedObject pen(dc, ring);
            const SelectedObject brush(dc, GetStockObject(HOLLOW_BRUSH));
            Ellipse(dc, x + left, y + top, x + right, y + bottom);
        }
        // The inner scope has ended by now, so the pen is no longer selected into dc; GDI objects
        // must not be deleted while selected.
        DeleteObject(ring);
    }
}

// Only an identical offset counts, so a card shifted by one pixel is still drawn. Holes are
// skipped: when the top of a squared-up pile is lifted, the card beneath it shows.
bool GenPileOfCards::IsCovered(std::uint16_t i) {
    const std::int16_t dx = CardDX(i);
    const std::int16_t dy = CardDY(i);
    for (std::uint16_t j = std::uint16_t(i + 1); j <= Count(); ++j) {
        if (!Cards->IsNullAt(j) && CardDX(j) == dx && CardDY(j) == dy) return true;
    }
    return false;
}

void GenPileOfCards::DrawCard(HDC dc, std::uint16_t i, std::int16_t x, std::int16_t y) {
    if (!Cards) return;
    const TCard card = Cards->CardAt(i);
    // A squared-up pile paints only its top card: everything under it is covered.
    if (card == NO_CARD || IsCovered(i)) return;
    DrawCardImage(dc, card, std::int16_t(x + CardDX(i)), std::int16_t(y + CardDY(i)));
}

// Paints at once, without invalidating the window. DrawCard's tests still apply, so a covered card
// changes nothing on screen.
void GenPileOfCards::DrawCardNow(std::uint16_t i) {
    const HWND window = WindowHandle();
    if (!window) return;
    DrawCard(WindowContext(window), i, std::int16_t(X), std::int16_t(Y));
}
