// The Gaps layout as the solver keeps it: each cell's card by number and each card's cell, the
// moves it allows, and the cards that can never move again.
#pragma once

#include <array>
#include <cstdint>

#include "cards/card_value.h"
#include "rules/gaps_rules.h"

namespace gaps_solver {

inline constexpr std::uint8_t Gap = 0xFF;
inline constexpr int Cells = GapsCells;
inline constexpr int Columns = GapsColumns;
inline constexpr int Rows = GapsRows;
inline constexpr int Cards = PACK_SIZE;
// Four gaps, each taking one card, or any of the four Deuces in the first column.
inline constexpr int MostMoves = 16;

// Cards by number, pip * 4 + suit: the next card in suit is four on, the one below four back.
constexpr std::uint8_t Number(TCard card) { return std::uint8_t(PipOf(card) * SUITS + SuitOf(card)); }
constexpr TCard CardOf(std::uint8_t n) { return MakeCard(TPip(n / SUITS), TSuit(n % SUITS)); }
constexpr int PipOfNumber(std::uint8_t n) { return n / SUITS; }
constexpr bool IsDeuce(std::uint8_t n) { return PipOfNumber(n) == DEUCE_PIP; }
constexpr bool IsKing(std::uint8_t n) { return PipOfNumber(n) == KING_PIP; }
constexpr int ColumnOf(int cell) { return cell % Columns; }
constexpr int RowOf(int cell) { return cell / Columns; }

// A card from cell `from` into the gap `to`.
struct Step {
    std::uint8_t from = 0;
    std::uint8_t to = 0;
};

struct Layout {
    std::array<std::uint8_t, Cells> cells{}; // cell 0 first; Gap for a gap
    std::array<std::uint8_t, Cards> where{}; // Gap for the Aces, which are off the table

    void Place() {
        where.fill(Gap);
        for (int i = 0; i < Cells; ++i) {
            if (cells[std::size_t(i)] != Gap) where[cells[std::size_t(i)]] = std::uint8_t(i);
        }
    }
    void Apply(Step m) {
        const std::uint8_t card = cells[m.from];
        cells[m.to] = card;
        cells[m.from] = Gap;
        where[card] = m.to;
    }
    void Undo(Step m) {
        const std::uint8_t card = cells[m.to];
        cells[m.from] = card;
        cells[m.to] = Gap;
        where[card] = m.from;
    }

    // How many cells from the first column of the row follow in sequence, Deuce up in one suit.
    int RunLength(int row) const {
        const int first = row * Columns;
        int run = 0;
        while (run < Columns - 1) {
            const std::uint8_t n = cells[std::size_t(first + run)];
            if (n == Gap) break;
            if (run == 0 ? !IsDeuce(n) : n != cells[std::size_t(first + run - 1)] + SUITS) break;
            ++run;
        }
        return run;
    }
    bool IsWon() const {
        for (int row = 0; row < Rows; ++row) {
            if (RunLength(row) != Columns - 1) return false;
        }
        return true;
    }

    // Every move the rules allow: into a gap in the first column any Deuce (from wherever it
    // lies, another first cell too); into any other gap the next card in suit of the card to
    // its left, when that is a card and no King.
    int Moves(std::array<Step, MostMoves>& moves) const {
        int count = 0;
        for (int g = 0; g < Cells; ++g) {
            if (cells[std::size_t(g)] != Gap) continue;
            if (ColumnOf(g) == 0) {
                for (int suit = 0; suit < SUITS; ++suit) {
                    const int from = where[std::size_t(DEUCE_PIP * SUITS + suit)];
                    moves[std::size_t(count++)] = Step{std::uint8_t(from), std::uint8_t(g)};
                }
                continue;
            }
            const std::uint8_t left = cells[std::size_t(g - 1)];
            if (left == Gap || IsKing(left)) continue;
            moves[std::size_t(count++)] = Step{where[std::size_t(left + SUITS)], std::uint8_t(g)};
        }
        return count;
    }

    // Cards that can never move again, whatever is played: the largest set of cards each of
    // which has nowhere to go while the others of the set stay put. A card other than a Deuce
    // goes only into the cell after the card one below it in suit; it is stuck while that card
    // is stuck and the cell after it holds a stuck card (itself, when it already lies there) or
    // there is no such cell. A Deuce goes only into the first column; it is stuck while every
    // first cell holds a stuck card. (The first move of any card of the set would need one of
    // the others to have moved before.) Starting from every card and dropping those that fail
    // until none does gives that set. The Aces are off the table and count as stuck.
    std::array<bool, Cards> StuckCards() const {
        std::array<bool, Cards> stuck{};
        stuck.fill(true);
        auto holdsStuck = [&](int cell) {
            const std::uint8_t n = cells[std::size_t(cell)];
            return n != Gap && stuck[n];
        };
        for (bool changed = true; changed;) {
            changed = false;
            for (int n = SUITS; n < Cards; ++n) {
                if (!stuck[std::size_t(n)]) continue;
                bool stays;
                if (IsDeuce(std::uint8_t(n))) {
                    stays = true;
                    for (int row = 0; row < Rows && stays; ++row) stays = holdsStuck(row * Columns);
                } else {
                    const std::uint8_t below = std::uint8_t(n - SUITS);
                    const int at = where[below];
                    stays = stuck[below] && (ColumnOf(at) == Columns - 1 || holdsStuck(at + 1));
                }
                if (!stays) {
                    stuck[std::size_t(n)] = false;
                    changed = true;
                }
            }
        }
        return stuck;
    }
};

} // namespace gaps_solver
