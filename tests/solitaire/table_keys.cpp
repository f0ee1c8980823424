#include "table_keys.h"

#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "platform/testing.h"
#include "table/card_drag.h"

namespace {

// More than any table needs to cross.
constexpr int MostSteps = 200;

POINT CentreOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The arrows in the order they are worth trying from `from` towards `to`: the way of the
// longer distance first, then the other way that gets nearer, then the two that do not.
std::vector<UINT> ArrowsToward(POINT from, POINT to) {
    const int dx = to.x - from.x, dy = to.y - from.y;
    const UINT across = dx >= 0 ? VK_RIGHT : VK_LEFT;
    const UINT down = dy >= 0 ? VK_DOWN : VK_UP;
    const UINT back = dx >= 0 ? VK_LEFT : VK_RIGHT;
    const UINT up = dy >= 0 ? VK_UP : VK_DOWN;
    if (std::abs(dx) >= std::abs(dy)) return {across, down, up, back};
    return {down, across, back, up};
}

} // namespace

TableKeys::TableKeys(TableKeyboard& board, std::function<void()> run)
    : keyboard(board), settle(std::move(run)) {}

void TableKeys::Press(UINT virtualKey) {
    ++presses;
    platform::testing::PressKey(virtualKey);
    settle();
}

bool TableKeys::FocusOn(GenPileOfCards& pile, std::uint16_t i) {
    if (!keyboard.Shown() && !keyboard.Carrying()) Press(VK_HOME);
    const std::uint16_t wanted = keyboard.Carrying() ? 0 : (i ? i : pile.Count());
    // A walk that tries each arrow once from each place, the promising ones first.
    std::map<std::pair<GenPileOfCards*, std::uint16_t>, std::set<UINT>> tried;
    for (int step = 0; step < MostSteps; ++step) {
        GenPileOfCards* at = keyboard.FocusedPile();
        if (!at) return false;
        const std::uint16_t card = keyboard.FocusedCard();
        if (at == &pile && card == wanted) return true;
        std::vector<UINT> order;
        if (at == &pile) {
            order = {card > wanted ? UINT(VK_UP) : UINT(VK_DOWN)};
        } else {
            order = ArrowsToward(CentreOf(at->CardRect(card ? card : 1)),
                                 CentreOf(pile.CardRect(wanted ? wanted : 1)));
        }
        std::set<UINT>& done = tried[{at, card}];
        UINT key = 0;
        for (UINT k : order) {
            if (!done.count(k)) {
                key = k;
                break;
            }
        }
        if (!key) {
            // Every way from here was tried: start again from the first pile.
            tried.clear();
            Press(VK_HOME);
            continue;
        }
        done.insert(key);
        Press(key);
    }
    return false;
}

bool TableKeys::Carry(GenPileOfCards& from, std::uint16_t i, GenPileOfCards& to) {
    if (!FocusOn(from, i)) return false;
    Press(VK_SPACE);
    if (!keyboard.Carrying()) return false;
    if (!FocusOn(to)) return false;
    Press(VK_SPACE);
    return !CurrentDrag.DragActive;
}

bool TableKeys::PressOn(GenPileOfCards& pile, UINT virtualKey) {
    if (!FocusOn(pile)) return false;
    Press(virtualKey);
    return true;
}
