/*
 * Copies piles into plain values and puts them back; card positions and run places count from 1.
 */
#include "solitaire/table_state.h"

#include "solitaire/solitaire_pile.h"

PileState SavePile(GenPileOfCards& pile) {
    PileState state;
    const std::uint16_t count = pile.Count();
    state.cards.reserve(count);
    for (std::uint16_t i = 1; i <= count; ++i) state.cards.push_back(pile.Cards->CardAt(i));
    state.markerLit = pile.MarkerLit;
    // Other kinds of pile keep no runs or play state here, so those fields stay empty and 0.
    if (auto* solitaire = dynamic_cast<SolPileBaseImpl*>(&pile)) {
        for (std::uint16_t i = 1; i <= SolPileBaseImpl::RunPlaces; ++i) {
            if (solitaire->RunFlag(i)) state.runStarts.push_back(std::uint8_t(i));
        }
        state.own = solitaire->SavedPlayState();
    }
    return state;
}

void RestorePile(GenPileOfCards& pile, const PileState& state) {
    if (!pile.Cards) return;
    RECT before;
    // Taken before the cards go, so that the repaint at the end can cover the old extent as well
    // as the new.
    pile.GetRect(before);
    pile.Cards->Empty();
    for (TCard card : state.cards) pile.Cards->Add(card);
    pile.MarkerLit = state.markerLit;
    if (auto* solitaire = dynamic_cast<SolPileBaseImpl*>(&pile)) {
        // The saved list names only the places that were set, so the rest must be cleared first or
        // flags from the later position would linger.
        for (std::uint16_t i = 1; i <= SolPileBaseImpl::RunPlaces; ++i) solitaire->SetRunFlag(i, false);
        for (std::uint8_t i : state.runStarts) solitaire->SetRunFlag(i, true);
        solitaire->RestorePlayState(state.own);
    }
    pile.RefreshUnion(before);
}

TableState SaveTablePiles(const std::vector<GenPileOfCards*>& piles) {
    TableState table;
    for (GenPileOfCards* pile : piles) table.piles.push_back(SavePile(*pile));
    return table;
}
