/*
 * Copies the cards of each registered pile into lists when the deal is done, and answers whether
 * anything moved by making the same copy again and comparing the two.
 */
#include "solitaire/deal_watch.h"

#include "table/current_view.h"
#include "table/gen_pile_of_cards.h"
#include "table/hotspot_collection.h"
#include "table/table_view.h"

namespace {

std::vector<std::vector<TCard>> TableCards() {
    std::vector<std::vector<TCard>> table;
    TTableView* view = CurrentView();
    if (!view) return table;
    view->Hotspots.ForEach([&table](Hotspot& h) {
        auto* pile = dynamic_cast<GenPileOfCards*>(&h);
        if (!pile || !pile->Cards) return;
        // Added even for an empty pile, which keeps later piles at the same position in both
        // copies.
        std::vector<TCard>& cards = table.emplace_back();
        for (std::uint16_t i = 1; i <= pile->Cards->Count(); ++i) {
            cards.push_back(pile->Cards->CardAt(i));
        }
    });
    return table;
}

} // namespace

void DealWatch::Dealt() { dealtTable = TableCards(); }

bool DealWatch::PlayerHasMoved() const { return TableCards() != dealtTable; }
