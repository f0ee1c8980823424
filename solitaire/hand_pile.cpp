/*
 * Gives the hand its reactions to clicks: a face-down top card is turned up, a face-up one is left
 * to the base class, and an empty pile uses up a redeal unless the counter is zero. The counter
 * starts at the game's limit, and since no limit is stored as -1, counting down moves it away from
 * zero and redeals go on.
 */
#include "solitaire/hand_pile.h"

#include "table/current_view.h"
#include "table/table_view.h"

std::string RedealSentence(std::int16_t redealsAllowed, std::int16_t redealsLeft) {
    if (redealsAllowed == UnlimitedRedeals) return "No limit on the number of redeals. ";
    if (redealsLeft > 0) {
        return std::to_string(redealsLeft) + " redeal" + (redealsLeft == 1 ? " is " : "s are ") +
               "remaining. ";
    }
    return std::string("No redeals are ") + "remaining. ";
}

GenericHandPile::GenericHandPile(SolGame* game, std::uint16_t capacity, std::int16_t x,
                                 std::int16_t y, std::int16_t redealsAllowed)
    : SolPileBase(game, CurrentView(), std::make_unique<PileOfCards>(capacity), 0, x, y, 0, 0),
      RedealsAllowed(redealsAllowed),
      RedealsLeft(redealsAllowed) {
    Name = HandPileName;
    HasMarker = true;
    MarkerLit = RedealsLeft != 0;
    SetDescription("This pile contains the cards remaining after the deal. ");
    AppendDescription("The top card is available for play. ");
}

void GenericHandPile::OnEmptyClick() {
    if (RedealsLeft != 0) {
        UseRedeal();
    } else {
        SolPileBase::OnEmptyClick();
    }
}

bool GenericHandPile::CanAccept(TCard) { return false; }

void GenericHandPile::OnRightClick() {
    // The redeal sentence holds only for this moment, so the old description is put back after the
    // base class has used it. Without that, each right click would add one more sentence.
    const std::string kept = Description;
    AppendDescription(RedealSentence(RedealsAllowed, RedealsLeft));
    SolPileBase::OnRightClick();
    SetDescription(kept);
}

void GenericHandPile::OnClick() {
    if (TopCardFaceDown()) {
        TurnUpTopCard();
    } else {
        SolPileBase::OnClick();
    }
}

void GenericHandPile::UseRedeal() {
    RedealsLeft = std::int16_t(RedealsLeft - 1);
    MarkerLit = RedealsLeft > 0;
    Redraw();
}

std::int16_t GenericHandPile::SavedPlayState() { return RedealsLeft; }

void GenericHandPile::RestorePlayState(std::int16_t state) { RedealsLeft = state; }
