#include "reference_search.h"

#include <string>
#include <unordered_set>

#include "rules/gaps_rules.h"

namespace {

// Depth first over every move the rules allow, each layout met once, with a stack of its
// own (lines run to hundreds of moves); `left` counts down the layouts it may still store.
struct PlainGaps {
    std::vector<TCard> cells;
    std::unordered_set<std::string> seen;
    std::size_t left;
    bool gaveUp = false;

    bool Won() const {
        for (std::int16_t row = 0; row < GapsRows; ++row) {
            const std::span<const TCard> cardsOfRow(cells.data() + row * GapsColumns, GapsColumns);
            if (InPlaceRunLength(cardsOfRow) != GapsColumns - 1) return false;
        }
        return true;
    }

    // Every move: a card into a gap, by the sequence rule.
    std::vector<std::pair<std::size_t, std::size_t>> Moves() const {
        std::vector<std::pair<std::size_t, std::size_t>> moves;
        for (std::size_t to = 0; to < cells.size(); ++to) {
            if (cells[to] != NO_CARD) continue;
            const bool first = IsFirstColumn(std::int16_t(to + 1));
            const TCard leftCard = first ? NO_CARD : cells[to - 1];
            for (std::size_t from = 0; from < cells.size(); ++from) {
                if (FollowsInRow(cells[from], first, leftCard)) moves.push_back({from, to});
            }
        }
        return moves;
    }

    bool Search() {
        // The moves of a layout on the line, and whether the one before `next` is played.
        struct Level {
            std::vector<std::pair<std::size_t, std::size_t>> moves;
            std::size_t next = 0;
            bool played = false;
        };
        if (Won()) return true;
        seen.insert(std::string(cells.begin(), cells.end()));
        std::vector<Level> stack;
        stack.push_back({Moves()});
        while (!stack.empty()) {
            Level& level = stack.back();
            if (level.played) {
                const auto [from, to] = level.moves[level.next - 1];
                std::swap(cells[from], cells[to]);
                level.played = false;
            }
            if (level.next == level.moves.size()) {
                stack.pop_back();
                continue;
            }
            const auto [from, to] = level.moves[level.next++];
            std::swap(cells[from], cells[to]);
            if (Won()) return true;
            if (!seen.insert(std::string(cells.begin(), cells.end())).second) {
                std::swap(cells[from], cells[to]);
                continue;
            }
            if (left-- == 0) {
                gaveUp = true;
                return false;
            }
            level.played = true;
            stack.push_back({Moves()});
        }
        return false;
    }
};

} // namespace

PlainAnswer PlainGapsSearch(const std::vector<TCard>& cells, std::size_t mostLayouts) {
    PlainGaps search{cells, {}, mostLayouts};
    const bool won = search.Search();
    if (won) return PlainAnswer::Won;
    return search.gaveUp ? PlainAnswer::TooBig : PlainAnswer::Lost;
}
