/*
 * Builds the simple pile kinds as layers over SolPileBase, each layer changing the description,
 * the acceptance rule or the click. Every constructor ends up in TSelectPile, which creates the
 * card store and attaches the pile to the current view. A tag pile keeps its mark twice, as a flag
 * and as inverted pixels, and a click changes both together.
 */
#include "piles/basic_piles.h"

#include "framework/gdi_guards.h"
#include "presentation/card_images.h"
#include "table/current_view.h"
#include "table/table_view.h"

namespace {

std::unique_ptr<PileOfCards> NewCards(std::uint16_t capacity) {
    return std::make_unique<PileOfCards>(capacity);
}

} // namespace

TSelectPile::TSelectPile(const char* name, std::uint16_t capacity, std::int16_t x,
                         std::int16_t y, std::int16_t fanX, std::int16_t fanY)
    : SolPileBase(nullptr, CurrentView(), NewCards(capacity), 0, x, y, fanX, fanY) {
    Name = name ? name : "";
    AppendDescription("The top card of this pile can be selected for play. ");
}

bool TSelectPile::CanAccept(TCard card) { return SolPileBase::CanAccept(card); }

bool TActionPile::CanAccept(TCard) { return false; }

TStaticPile::TStaticPile(const char* name, std::uint16_t capacity, std::int16_t x,
                         std::int16_t y, std::int16_t fanX, std::int16_t fanY)
    : TSelectPile(name, capacity, x, y, fanX, fanY) {
    // The select sentence is not a static pile's: start the text afresh.
    SetDescription("This is a static pile. ");
    AppendDescription("Cards are placed into or drawn from this pile automatically. ");
}

void TStaticPile::OnClick() { OnRightClick(); }

TTagPile::TTagPile(const char* name, std::uint16_t capacity, std::int16_t x, std::int16_t y,
                   std::int16_t fanX, std::int16_t fanY)
    : TActionPile(name, capacity, x, y, fanX, fanY) {
    SetDescription("The top card in this pile can be tagged. ");
}

void TTagPile::OnCardAdded() {
    TActionPile::OnCardAdded();
    Tagged = false;
}

void TTagPile::OnClick() {
    if (IsEmpty()) {
        TActionPile::OnClick();
    } else if (TopCardFaceDown()) {
        // A click on a face-down card only turns it up; tagging it takes another click.
        TurnUpTopCard();
    } else {
        Tagged = !Tagged;
        InvertTopCard();
    }
}

// Inverting the same rectangle twice restores the picture, so the mark needs no memory of
// what was under it.
void TTagPile::InvertTopCard() {
    const HWND window = WindowHandle();
    // Without a window there is nothing to invert, but the caller has already switched Tagged.
    if (!window) return;
    const int x = TopCardX();
    const int y = TopCardY();
    // InvertRect leaves out the right and bottom edges, so a one-pixel border stays plain all
    // round: a card 71 wide at x 10 is inverted from 11 to 79.
    const RECT mark{x + 1, y + 1, x + CardWidth() - 1, y + CardHeight() - 1};
    InvertRect(WindowContext(window), &mark);
}
