#include "reference_search.h"

#include <array>
#include <cstdint>
#include <unordered_set>

#include "rules/golf_rules.h"

namespace {

struct Table {
    std::array<std::vector<TCard>, 7> columns;
    std::vector<TCard> hand; // the top card last
    std::vector<TCard> waste;
};

// The whole table in a number: the columns only ever lose their top cards, and the hand its
// top card, so their sizes say what they hold; and the waste's top card, whole.
std::uint64_t Picture(const Table& t) {
    std::uint64_t picture = 0;
    for (const auto& column : t.columns) picture = picture * 8 + column.size();
    picture = picture * 64 + t.hand.size();
    return picture * 256 + t.waste.back();
}

bool Won(const Table& t) { return t.waste.size() == PACK_SIZE; }

bool Search(Table& t, std::unordered_set<std::uint64_t>& seen) {
    if (Won(t)) return true;
    if (!seen.insert(Picture(t)).second) return false;
    for (auto& column : t.columns) {
        if (column.empty() || !PlaysOnGolfWaste(column.back(), t.waste.back())) continue;
        t.waste.push_back(column.back());
        column.pop_back();
        const bool won = Search(t, seen);
        column.push_back(t.waste.back());
        t.waste.pop_back();
        if (won) return true;
    }
    if (!t.hand.empty()) {
        t.waste.push_back(t.hand.back());
        t.hand.pop_back();
        const bool won = Search(t, seen);
        t.hand.push_back(t.waste.back());
        t.waste.pop_back();
        if (won) return true;
    }
    return false;
}

} // namespace

PlainAnswer PlainGolfSearch(const std::vector<TCard>& deck) {
    Table t;
    t.hand = deck;
    for (int row = 0; row < 5; ++row) {
        for (auto& column : t.columns) {
            column.push_back(t.hand.back());
            t.hand.pop_back();
        }
    }
    t.waste.push_back(t.hand.back());
    t.hand.pop_back();
    std::unordered_set<std::uint64_t> seen;
    return Search(t, seen) ? PlainAnswer::Won : PlainAnswer::Lost;
}
