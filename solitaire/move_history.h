// The undo and redo lists of a deal. The history keeps the table as it was after the last
// move it knows of (the baseline). Whenever the player starts something (a press on the
// table) and before an undo or redo, it looks again: a table that differs from the baseline
// is one more move, whatever made it (a drag, a click, the Aces that fly by themselves, the
// redeal a blocked Gaps position brings), so no game needs code of its own for it.
//
// A move is kept as the piles it changed, before and after, packed into bytes, with the
// flights its cards made, so that undo flies them back and redo flies them again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "cards/card_value.h"
#include "solitaire/table_state.h"

class MoveHistory {
public:
    // One flight of cards from pile to pile, by the piles' places in the table's list (the
    // order of TableState's piles).
    struct Flight {
        std::uint16_t from = 0;
        std::uint16_t to = 0;
        std::vector<TCard> cards;
    };
    // What undo or redo does: the flights to fly, in order, then the whole table to show.
    struct Passage {
        std::vector<Flight> flights;
        TableState table;
    };

    // Nothing to undo or redo; the table as it is now is where undo stops.
    void Reset(const TableState& now);
    // The player starts something: a change since the last look is kept as a move.
    void BeginGesture(const TableState& now);
    // A change since the last look is kept as a move, once the player has started anything;
    // before that it belongs to the deal.
    void Settle(const TableState& now);
    // The game ended: nothing more to undo or redo, though the player did move.
    void EndOfGame(const TableState& now);

    bool HasUndo() const { return !undoList.empty(); }
    bool HasRedo() const { return !redoList.empty(); }
    // Whether the table differs from the last look in a way Settle would keep as a move.
    bool ChangedSinceLook(const TableState& now) const;
    // Whether a move was kept since the last Reset (undone or not).
    bool PlayerMoved() const { return moved; }
    bool GameEnded() const { return ended; }

    // The last move taken back: it goes to the redo list, and the table it gives becomes the
    // baseline. None when there is nothing to undo.
    std::optional<Passage> TakeUndo();
    std::optional<Passage> TakeRedo();

    // Cards flew between two piles since the last look; the move the look keeps carries it.
    void NoteFlight(Flight flight);

    // What a kept game holds of the history: the lists as packed and what the last look knew.
    // The table it goes with is the baseline, which Keep returns.
    struct Record {
        std::vector<std::vector<std::uint8_t>> undo;
        std::vector<std::vector<std::uint8_t>> redo;
        bool gestured = false;
        bool moved = false;
        bool ended = false;
    };
    // The history as it stands, with the table it ends at: `now` once it has been looked at,
    // or the last look when the table is in the middle of something (cards carried) that
    // must not be kept.
    std::pair<TableState, Record> Keep(const TableState& now, bool tableAtRest);
    // The history of a kept game, ending at the table `now`.
    void Resume(const TableState& now, Record record);
    // Every table that undo and redo can reach from the baseline, nearest first, for
    // checking a kept history before it is trusted.
    std::vector<TableState> ReachableTables() const;
    // The tables undo alone reaches, one undo back first.
    std::vector<TableState> UndoTables() const;

    // The bytes the lists and the baseline hold, allocations included as far as they are
    // known: what a long deal costs.
    std::size_t BytesHeld() const;

private:
    struct Move {
        std::vector<std::uint8_t> bytes;
    };

    void KeepMove(const TableState& now);
    std::optional<Passage> Take(std::vector<Move>& from, std::vector<Move>& to, bool backwards);

    std::vector<Move> undoList;
    std::vector<Move> redoList;
    TableState baseline;
    std::vector<Flight> flightsSinceLook;
    bool gestured = false;
    bool moved = false;
    bool ended = false;
};
