// Ready-made pile variants of the card table: a pile with a marker box beside it, a
// squared-up face-down pile and a face-up pile. They answer questions only; none of them
// turns cards over by itself.
#pragma once

#include <cstdint>
#include <memory>

#include "table/table_pile.h"

// A squared-up pile with a small square box just left of it that can be switched on and off.
// Nothing paints the box: switching it repaints the pile's area, so a subclass that draws the
// box in Draw shows it.
class TNPileOfCardsView : public GenPileOfCards {
public:
    TNPileOfCardsView(ITableView* view, PileOfCards* cards);
    TNPileOfCardsView(ITableView* view, std::unique_ptr<PileOfCards> cards);

    // The operation of this branch behind the pile's. Its two arguments are not used.
    virtual void PlaceMarkerBox(std::int16_t unusedX, std::int16_t unusedY);

    void ShowMarker();
    void HideMarker();

    bool MarkerOn = false;
    // Relative to the pile position (X, Y).
    RECT MarkerBox{};
};

class TIEFacedownPile : public GenPileOfCards {
public:
    using GenPileOfCards::GenPileOfCards;

    bool IsFaceDown() override;
    // Never fans sideways.
    std::int16_t CardDX(std::uint16_t i) override;
};

class TIEFaceupPile : public GenPileOfCards {
public:
    using GenPileOfCards::GenPileOfCards;

    bool IsFaceDown() override;
};
