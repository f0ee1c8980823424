/*
 * Sets up a disabled pile near the bottom left of the view, its place computed once from the view
 * and card heights. Arriving cards go through the base handling before any turning up.
 */
#include "piles/discard_pile.h"

#include "presentation/card_images.h"
#include "table/table_view.h"

namespace {
constexpr std::int16_t DiscardMargin = 4;
} // namespace

TDiscardPile::TDiscardPile(std::uint16_t capacity)
    : TStaticPile("Discard", capacity, DiscardMargin,
                  std::int16_t(ViewMaxY() - DiscardMargin - CardHeight()), IndexOffsetX(), 0) {
    Disable();
    Outlined = true;
    HasMarker = true;
    MarkerLit = false;
    AppendDescription("These cards are permanently removed from play. ");
}

void TDiscardPile::OnCardAdded() {
    TStaticPile::OnCardAdded();
    if (TopCardFaceDown()) TurnUpTopCard();
}
