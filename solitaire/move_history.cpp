/*
 * Turns the differences between two looks at the table into packed records and applies them
 * backwards or forwards. Settle compares the table with the baseline and KeepMove packs what
 * differs, with the flights noted meanwhile, onto the undo list. Take applies the newest record of
 * one list to a copy of the baseline, makes the result the new baseline and hands the record to
 * the other list. A record holds only the changed piles, so it fits just the baseline it was taken
 * against: lists and baseline must change together. Writer and Reader must agree on the order of
 * the fields.
 */
#include "solitaire/move_history.h"

#include <algorithm>
#include <utility>

// A move packed into bytes:
//   changed piles (16-bit count), each: its place (16-bit), its state before, its state after;
//   the game's state before and after (16-bit each);
//   flights (16-bit count), each: from, to (16-bit each), the cards (8-bit count, then one byte
//   per card).
// A pile state: its cards (16-bit count, then one byte each), its ring (a byte), its run starts
// (8-bit count, then one byte each), its own state (16-bit).
// Most moves touch two or three piles, so a move costs tens of bytes.

namespace {

// Appends to a vector it does not own, so others may append to the same one between calls, as
// KeepMove does with a flight's cards.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out(out) {}
    void Byte(std::uint8_t b) { out.push_back(b); }
    // Low byte first: 308 (0x0134) is stored as 0x34, 0x01.
    void Word(std::uint16_t w) {
        out.push_back(std::uint8_t(w & 0xFF));
        out.push_back(std::uint8_t(w >> 8));
    }
    void Pile(const PileState& state) {
        Word(std::uint16_t(state.cards.size()));
        out.insert(out.end(), state.cards.begin(), state.cards.end());
        Byte(state.markerLit ? 1 : 0);
        Byte(std::uint8_t(state.runStarts.size()));
        out.insert(out.end(), state.runStarts.begin(), state.runStarts.end());
        // A negative value goes out as its 16 bits, -1 as 0xFFFF, and the cast in Reader::Pile
        // brings the sign back.
        Word(std::uint16_t(state.own));
    }

private:
    std::vector<std::uint8_t>& out;
};

// Past the end Byte gives 0 and Bytes gives only what is left, so `at` never goes beyond the size.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& in) : in(in) {}
    std::uint8_t Byte() { return at < in.size() ? in[at++] : 0; }
    std::uint16_t Word() {
        // The low byte is read in a statement of its own, because within one expression the order
        // of two Byte calls would not be fixed.
        const std::uint16_t low = Byte();
        return std::uint16_t(low | (Byte() << 8));
    }
    std::vector<std::uint8_t> Bytes(std::size_t n) {
        const std::size_t end = std::min(in.size(), at + n);
        std::vector<std::uint8_t> bytes(in.begin() + std::ptrdiff_t(at), in.begin() + std::ptrdiff_t(end));
        at = end;
        return bytes;
    }
    PileState Pile() {
        PileState state;
        // The inner call takes the count first, then Bytes takes that many, which is the order
        // Writer::Pile wrote them in.
        state.cards = Bytes(Word());
        state.markerLit = Byte() != 0;
        state.runStarts = Bytes(Byte());
        state.own = std::int16_t(Word());
        return state;
    }

private:
    const std::vector<std::uint8_t>& in;
    std::size_t at = 0;
};

} // namespace

void MoveHistory::Reset(const TableState& now) {
    undoList.clear();
    redoList.clear();
    baseline = now;
    flightsSinceLook.clear();
    gestured = false;
    moved = false;
    ended = false;
}

void MoveHistory::BeginGesture(const TableState& now) {
    // Settled before the flag is set, so that a change from before the first gesture goes into the
    // baseline and cannot be undone.
    Settle(now);
    gestured = true;
}

bool MoveHistory::ChangedSinceLook(const TableState& now) const {
    return gestured && now != baseline;
}

void MoveHistory::Settle(const TableState& now) {
    // KeepMove compares with the old baseline and packs the noted flights, so both are replaced
    // only after it. The flights go even when no move was kept, or the next move would carry them.
    if (ChangedSinceLook(now)) KeepMove(now);
    baseline = now;
    flightsSinceLook.clear();
}

void MoveHistory::EndOfGame(const TableState& now) {
    // Reset clears this flag, so it is held across the call.
    const bool playerMoved = moved;
    Reset(now);
    moved = playerMoved;
    ended = true;
}

void MoveHistory::KeepMove(const TableState& now) {
    Move move;
    Writer out(move.bytes);
    const std::size_t piles = std::min(now.piles.size(), baseline.piles.size());
    // The count stands before the piles in the record, hence a pass of its own. When piles 2 and 5
    // changed, the record starts with 2, then place 2 with its two states, then place 5.
    std::uint16_t changed = 0;
    for (std::size_t i = 0; i < piles; ++i) {
        if (now.piles[i] != baseline.piles[i]) ++changed;
    }
    out.Word(changed);
    for (std::size_t i = 0; i < piles; ++i) {
        if (now.piles[i] == baseline.piles[i]) continue;
        out.Word(std::uint16_t(i));
        out.Pile(baseline.piles[i]);
        out.Pile(now.piles[i]);
    }
    out.Word(std::uint16_t(baseline.game));
    out.Word(std::uint16_t(now.game));
    out.Word(std::uint16_t(flightsSinceLook.size()));
    for (const Flight& flight : flightsSinceLook) {
        out.Word(flight.from);
        out.Word(flight.to);
        out.Byte(std::uint8_t(flight.cards.size()));
        move.bytes.insert(move.bytes.end(), flight.cards.begin(), flight.cards.end());
    }
    move.bytes.shrink_to_fit();
    undoList.push_back(std::move(move));
    // The redo records fit the table as it was before this move, so they no longer apply.
    redoList.clear();
    moved = true;
}

std::optional<MoveHistory::Passage> MoveHistory::TakeUndo() { return Take(undoList, redoList, true); }

std::optional<MoveHistory::Passage> MoveHistory::TakeRedo() { return Take(redoList, undoList, false); }

// The record stays the same in both directions; only the side taken from it differs. With a move
// from table A to table B, undo starts at baseline B and gives A, and redo starts at A and gives
// B.
std::optional<MoveHistory::Passage> MoveHistory::Take(std::vector<Move>& from, std::vector<Move>& to,
                                                      bool backwards) {
    if (from.empty()) return std::nullopt;
    Passage passage;
    passage.table = baseline;
    Reader in(from.back().bytes);
    const std::uint16_t changed = in.Word();
    for (std::uint16_t c = 0; c < changed; ++c) {
        const std::uint16_t place = in.Word();
        // Both states are read whichever is wanted, and also for a place the table does not have,
        // to bring the reader to the next field.
        PileState before = in.Pile();
        PileState after = in.Pile();
        if (place < passage.table.piles.size()) {
            passage.table.piles[place] = std::move(backwards ? before : after);
        }
    }
    const auto gameBefore = std::int16_t(in.Word());
    const auto gameAfter = std::int16_t(in.Word());
    passage.table.game = backwards ? gameBefore : gameAfter;
    const std::uint16_t flights = in.Word();
    for (std::uint16_t f = 0; f < flights; ++f) {
        Flight flight;
        flight.from = in.Word();
        flight.to = in.Word();
        flight.cards = in.Bytes(in.Byte());
        // Undo flies the cards back from where they went, the last flight first.
        if (backwards) std::swap(flight.from, flight.to);
        passage.flights.push_back(std::move(flight));
    }
    // Flights 0 to 3 and then 3 to 5 are undone as 5 to 3 and then 3 to 0.
    if (backwards) std::reverse(passage.flights.begin(), passage.flights.end());
    // The reader refers to these bytes, so the record changes lists only after the last read.
    to.push_back(std::move(from.back()));
    from.pop_back();
    baseline = passage.table;
    flightsSinceLook.clear();
    return passage;
}

std::pair<TableState, MoveHistory::Record> MoveHistory::Keep(const TableState& now,
                                                            bool tableAtRest) {
    // Settling may add a move and replace the baseline, so it comes before both are copied.
    if (tableAtRest) Settle(now);
    Record record;
    for (const Move& move : undoList) record.undo.push_back(move.bytes);
    for (const Move& move : redoList) record.redo.push_back(move.bytes);
    record.gestured = gestured;
    record.moved = moved;
    record.ended = ended;
    return {baseline, std::move(record)};
}

void MoveHistory::Resume(const TableState& now, Record record) {
    // Reset comes first because it clears the lists and flags filled below. The records keep their
    // order, so the last one is again the next to be taken, and `now` must be the table Keep
    // returned with them.
    Reset(now);
    for (auto& bytes : record.undo) undoList.push_back(Move{std::move(bytes)});
    for (auto& bytes : record.redo) redoList.push_back(Move{std::move(bytes)});
    gestured = record.gestured;
    moved = record.moved;
    ended = record.ended;
}

std::vector<TableState> MoveHistory::UndoTables() const {
    std::vector<TableState> tables;
    // The steps are taken on a copy, which leaves this history untouched. After three moves the
    // result is the table after the second, the one after the first, then the one dealt.
    MoveHistory back = *this;
    while (auto passage = back.TakeUndo()) tables.push_back(std::move(passage->table));
    return tables;
}

std::vector<TableState> MoveHistory::ReachableTables() const {
    std::vector<TableState> tables = UndoTables();
    // A second copy, since redo has to start from the baseline and not from where undo ended.
    MoveHistory ahead = *this;
    while (auto passage = ahead.TakeRedo()) tables.push_back(std::move(passage->table));
    return tables;
}

void MoveHistory::NoteFlight(Flight flight) { flightsSinceLook.push_back(std::move(flight)); }

std::size_t MoveHistory::BytesHeld() const {
    // A heap block carries about two words of the allocator's own.
    constexpr std::size_t BlockOverhead = 2 * sizeof(void*);
    // The object's own size covers the vectors' headers, and the heap blocks are added below.
    // Capacities are counted because unused room is held too. An empty vector still adds its
    // overhead, so the sum is an estimate.
    std::size_t bytes = sizeof(*this);
    for (const auto* list : {&undoList, &redoList}) {
        bytes += list->capacity() * sizeof(Move) + BlockOverhead;
        for (const Move& move : *list) bytes += move.bytes.capacity() + BlockOverhead;
    }
    bytes += baseline.piles.capacity() * sizeof(PileState) + BlockOverhead;
    for (const PileState& pile : baseline.piles) {
        bytes += pile.cards.capacity() + pile.runStarts.capacity() + 2 * BlockOverhead;
    }
    for (const Flight& flight : flightsSinceLook) bytes += sizeof(Flight) + flight.cards.capacity();
    return bytes;
}
