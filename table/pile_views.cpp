/*
 * Gives the facing and fanning answers of the pile variants, and keeps a marker box's place and
 * on/off state. Switching the marker on a shown pile repaints at once instead of waiting for the
 * next paint message.
 */
#include "table/pile_views.h"

#include "platform/user.h"
#include "presentation/card_images.h"

TNPileOfCardsView::TNPileOfCardsView(ITableView* view, PileOfCards* cards)
    : GenPileOfCards(view, cards, 0, 0, 0) {}

TNPileOfCardsView::TNPileOfCardsView(ITableView* view, std::unique_ptr<PileOfCards> cards)
    : GenPileOfCards(view, std::move(cards), 0, 0, 0) {}

void TNPileOfCardsView::PlaceMarkerBox(std::int16_t, std::int16_t) {
    const std::int16_t w = CardWidth();
    const std::int16_t side = w / 2;
    // For a card 70 wide, side is 35, left is -42 and right is -7, so a tenth of the card's width
    // stays free before the pile.
    MarkerBox.left = -side - w / 10;
    MarkerBox.right = MarkerBox.left + side;
    // Its height on the table is worked out from the pile's width.
    MarkerBox.top = (RectWidth() + 1 - side) / 2;
    MarkerBox.bottom = MarkerBox.top + side;
}

void TNPileOfCardsView::ShowMarker() {
    if (MarkerOn) return;
    MarkerOn = true;
    if (!Shown) return;
    RECT r;
    GetRect(r);
    const HWND window = WindowHandle();
    InvalidateRect(window, &r, FALSE);
    UpdateWindow(window);
}

void TNPileOfCardsView::HideMarker() {
    if (!MarkerOn) return;
    if (Shown) {
        RECT box = MarkerBox;
        // The stored box is relative to the pile, so a copy is shifted by X and Y before it is
        // invalidated.
        OffsetRect(&box, X, Y);
        const HWND window = WindowHandle();
        InvalidateRect(window, &box, TRUE);
        UpdateWindow(window);
    }
    MarkerOn = false;
}

bool TIEFacedownPile::IsFaceDown() { return true; }

std::int16_t TIEFacedownPile::CardDX(std::uint16_t) { return 0; }

bool TIEFaceupPile::IsFaceDown() { return false; }
