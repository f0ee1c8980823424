// A depth-first search over whole positions with a table of every position met. A position
// is stored as a complete encoding of the table, never as a hash alone, so two positions are
// the same only when they are; the only positions merged are those equal up to the order of
// the columns that hold no face-down card, which the rules never tell apart.
#include "solver/klondike_solver.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <type_traits>

#include "rules/building_rules.h"
#include "rules/klondike_rules.h"
#include "solver/klondike_actions.h"
#include "solver/key_writer.h"
#include "solver/visited_states.h"

namespace {

constexpr int Columns = 7;
// Six face-down cards under a whole King-to-Ace run.
constexpr int LongestColumn = 19;
constexpr int LongestTalon = 24;

// Cards inside the search are 0..51: pip * 4 + suit.
using Card = std::uint8_t;
constexpr Card FromTCard(TCard card) { return Card(PipOf(card) * 4 + SuitOf(card)); }
constexpr TCard ToTCard(Card card) { return MakeCard(TPip(card >> 2), TSuit(card & 3)); }
constexpr int RankOf(Card card) { return card >> 2; }
constexpr int SuitIn(Card card) { return card & 3; }

// The tableau's own rule, asked of the piles' functions once for every pair of cards: down by
// one in the other colour on a face-up card, or a King into a space (row 52).
struct TableauRule {
    bool takes[53][52] = {};
    constexpr TableauRule() {
        for (Card card = 0; card < 52; ++card) {
            const TCard offered = ToTCard(card);
            for (Card top = 0; top < 52; ++top) {
                const TCard under = ToTCard(top);
                takes[top][card] = BuildsDownOn(offered, under, false) && IsOtherColour(offered, under);
            }
            takes[52][card] = klondike::FillsSpace(offered);
        }
    }
};

constexpr TableauRule Rule;

bool Takes(Card card, const Card* top) { return Rule.takes[top ? *top : 52][card]; }

struct Column {
    std::uint8_t count = 0;
    std::uint8_t down = 0;  // the lowest `down` cards lie face down
    Card cards[LongestColumn] = {};
    const Card* Top() const { return count ? &cards[count - 1] : nullptr; }
};

struct State {
    Column columns[Columns];
    std::uint8_t foundation[4] = {};  // cards on each suit's foundation
    std::uint32_t talon = 0;          // bit i: talon card i is still in the hand or the waste
    // Standard: how many of the talon's cards lie on the waste. Klondike: the talon place of
    // the hand's top card; the talon cards before it that are left lie on the waste.
    std::uint8_t mark = 0;
};

bool IsWon(const State& s) {
    return s.foundation[0] == 13 && s.foundation[1] == 13 && s.foundation[2] == 13 &&
           s.foundation[3] == 13;
}

bool GoesUp(const State& s, Card card) { return s.foundation[SuitIn(card)] == RankOf(card); }

// The suits of the other colour, as the tableau's rule tells colours apart.
struct OtherSuits {
    std::uint8_t of[4][2] = {};
    constexpr OtherSuits() {
        for (int suit = 0; suit < 4; ++suit) {
            int n = 0;
            for (int other = 0; other < 4; ++other) {
                if (IsOtherColour(MakeCard(ACE_PIP, TSuit(suit)), MakeCard(ACE_PIP, TSuit(other)))) {
                    of[suit][n++ & 1] = std::uint8_t(other);
                }
            }
        }
    }
};

constexpr OtherSuits Others;

// The foundations' kept cards: how many of each suit's lowest cards no winning line ever
// needs back in the tableau. They are the largest set K of foundation cards, lowest first in
// each suit, such that every card the tableau's rule lets onto a card of K is in K too, except
// the Aces, which may go onto a kept Deuce: each suit's kept height h is at most its
// foundation's height, and when h > 2, both suits of the other colour keep at least h - 1.
//
// Why no winning line needs them: take a winning line W from a position P whose foundations
// hold K, and play W' beside it: W' makes every move of W that concerns no card of K, with
// the cards of K cut off the runs it moves, except that an Ace W puts into the tableau (from
// anywhere) goes to, or stays on, its foundation, and is cut off like K from then on until W
// sends it up. In W the cards of K and those Aces lie only at the tops of columns: a card
// that may go onto a card of K is a card of K or an Ace, and nothing goes onto an Ace. So
// W's tableau less them is W''s tableau, a run W moves is a run in W' (a run less its top
// cards), a top card W builds on is the same top in W', and W' has every space W has. Every
// other card's foundation is as high in W' as in W, so the same cards go up and come back
// down; W''s foundations are never lower than W's, and W' wins when W does, in no more moves.
// W' never takes a card of K off the foundations. This holds in all three games, the Standard
// game's cards back from the foundations too.
//
// So a card whose foundation it would join as a kept card goes up at once: the position with
// it up keeps it, and W' from there wins wherever W from the position before did (W' drops
// every move of that card). Nor is a kept card ever taken back down.
void KeptHeights(const std::uint8_t* foundation, std::uint8_t* kept) {
    for (int suit = 0; suit < 4; ++suit) kept[suit] = foundation[suit];
    for (bool changed = true; changed;) {
        changed = false;
        for (int suit = 0; suit < 4; ++suit) {
            const int low = std::min(kept[Others.of[suit][0]], kept[Others.of[suit][1]]) + 1;
            const std::uint8_t most = std::uint8_t(std::max(2, low));
            if (kept[suit] > most) {
                kept[suit] = most;
                changed = true;
            }
        }
    }
}

// Whether the card, which fits its foundation, would be kept there.
bool KeptWhenUp(const State& s, Card card) {
    std::uint8_t foundation[4];
    std::uint8_t kept[4];
    std::memcpy(foundation, s.foundation, 4);
    ++foundation[SuitIn(card)];
    KeptHeights(foundation, kept);
    return kept[SuitIn(card)] == foundation[SuitIn(card)];
}

using Log = std::vector<KlondikeAction>;

// A first pass before the whole search, which may miss wins: a win it finds is a win,
// anything else proves nothing.
// The order moves are tried in.
enum class MoveOrder : std::uint8_t {
    Usual,            // the foundations, runs that turn a card, the talon, other runs
    TalonFirst,       // the talon's cards into the tableau before the rest
    FoundationLater,  // cards up to the foundations after the tableau's and the talon's moves
};

struct FirstPass {
    std::size_t positions = 0;  // at most so many, when not 0
    bool hurried = false;       // every card that fits goes up, none comes back
    MoveOrder order = MoveOrder::Usual;
    // The piles the moves are said on, when not those searched: a Deal Singles deal's win
    // found by the Standard game's search, which Deal Singles plays as well.
    const KlondikePosition* movesFor = nullptr;
};

class Search {
public:
    Search(const KlondikePosition& position, const SearchBudget& budget, bool shortcuts,
           FirstPass pass = FirstPass());
    SearchAnswer Run();

private:
    struct Frame {
        State state;
        std::uint32_t begin;  // its moves are moves[begin, end)
        std::uint32_t next;   // the next to try
        std::uint32_t end;
    };

    bool Klondike() const { return rules == KlondikeRules::Klondike; }
    int Present(const State& s, Card* cards) const;
    void Root(State& s, Log* log) const;
    void AdvanceHand(State& s, Log* log) const;
    void Settle(State& s, Log* log) const;
    void Apply(State& s, const KlondikeAction& action, Log* log) const;
    void RemoveFromTalon(State& s, Card card, Log* log) const;
    bool InTalon(const State& s, Card card) const;
    void BringForward(State& s, Card card, Log* log) const;
    void Generate(const State& s);
    PositionKey Key(const State& s) const;
    static_assert(std::is_same_v<PositionKey, VisitedStates<4>::Key>);
    bool OutOfTime();
    std::size_t BytesInUse() const;
    VisitedStates<4>::Added Visit(const State& s);

    KlondikeRules rules;
    const KlondikePosition& position;
    SearchBudget budget;
    bool shortcuts;  // the proved reductions below; without them every move is tried
    FirstPass pass;
    Card talonOrder[LongestTalon] = {};  // the talon as the hand deals it: first dealt first
    int talonSize = 0;
    int dealStep = 3;
    bool rootHandFaceDown = false;
    std::chrono::steady_clock::time_point start;
    std::vector<Frame> stack;
    std::vector<KlondikeAction> moves;
    std::vector<std::uint16_t> priorities;
    VisitedStates<4> visited;
    std::uint64_t nodes = 0;
    std::string stopReason;
};

Search::Search(const KlondikePosition& p, const SearchBudget& b, bool shortcuts, FirstPass pass)
    : rules(p.rules), position(p), budget(b), shortcuts(shortcuts), pass(pass),
      visited(b.memoryBytes) {
    dealStep = rules == KlondikeRules::Standard ? klondike::CardsPerHandClick(0) : 1;
}

// The talon's cards still in the hand or the waste, in the order the hand deals them.
int Search::Present(const State& s, Card* cards) const {
    int n = 0;
    for (int i = 0; i < talonSize; ++i) {
        if (s.talon & (1u << i)) cards[n++] = talonOrder[i];
    }
    return n;
}

void Search::Root(State& s, Log* log) const { Settle(s, log); }

// Klondike: the hand's new top card is turned up at once. Nothing can be done with the hand
// while its top card lies face down, and turning it up takes nothing away. An Ace so turned
// up goes to a foundation by itself, as in the game.
void Search::AdvanceHand(State& s, Log* log) const {
    while (s.mark < talonSize) {
        if (log) log->push_back({KlondikeStep::TurnHand});
        const Card top = talonOrder[s.mark];
        if (RankOf(top) != ACE_PIP) return;
        s.foundation[SuitIn(top)] = 1;
        s.talon &= ~(1u << s.mark);
        ++s.mark;
        if (log) log->push_back({KlondikeStep::AceFlies, HandPlace});
    }
}

// Klondike: the hand's cards above the card go to the waste, one by one.
void Search::BringForward(State& s, Card card, Log* log) const {
    if (!Klondike()) return;
    int i = s.mark;
    while (i < talonSize && talonOrder[i] != card) ++i;
    // The waste's top card needs nothing turned.
    if (i == talonSize) return;
    while (s.mark < i) {
        if (log) log->push_back({KlondikeStep::HandToWaste});
        ++s.mark;
        AdvanceHand(s, log);
    }
}

bool Search::InTalon(const State& s, Card card) const {
    for (int i = 0; i < talonSize; ++i) {
        if (talonOrder[i] == card) return (s.talon >> i) & 1u;
    }
    return false;
}

void Search::RemoveFromTalon(State& s, Card card, Log* log) const {
    for (int i = 0; i < talonSize; ++i) {
        if (talonOrder[i] != card || !(s.talon & (1u << i))) continue;
        if (!Klondike()) {
            // The clicks that bring the card to the waste's top leave the cards before it there.
            int before = 0;
            for (int j = 0; j < i; ++j) before += (s.talon >> j) & 1u;
            s.mark = std::uint8_t(before);
        }
        s.talon &= ~(1u << i);
        if (Klondike() && i == s.mark) {
            ++s.mark;
            AdvanceHand(s, log);
        }
        return;
    }
}

// What follows a move by itself or is proved never to lose a win:
// - A face-down top card is turned up. It blocks its column until then and turning it costs
//   nothing; in Klondike an Ace so turned goes up by itself, as the game sends it.
// - A card goes to its foundation when it becomes one of the foundations' kept cards (see
//   KeptHeights): from a column in every game, from the waste's or the hand's top in
//   Klondike, from anywhere in the talon in Deal Singles. Those places lose nothing by it:
//   Klondike's waste and hand keep their order without it, and in Deal Singles every talon
//   card stays within reach whatever is taken out. In the Standard game a card taken out of
//   the talon regroups the threes of every later pass through it, which may bring a needed
//   card out of reach: there nothing from the talon is played by itself.
void Search::Settle(State& s, Log* log) const {
    for (bool changed = true; changed;) {
        changed = false;
        for (std::uint8_t c = 0; c < Columns; ++c) {
            Column& column = s.columns[c];
            while (column.count > 0 && column.count == column.down) {
                --column.down;
                changed = true;
                if (log) log->push_back({KlondikeStep::TurnUp, c});
                const Card top = column.cards[column.count - 1];
                if (!Klondike() || RankOf(top) != ACE_PIP) break;
                s.foundation[SuitIn(top)] = 1;
                --column.count;
                if (log) log->push_back({KlondikeStep::AceFlies, c});
            }
            if (column.count > 0) {
                const Card top = column.cards[column.count - 1];
                if (shortcuts && GoesUp(s, top) && (pass.hurried || KeptWhenUp(s, top))) {
                    ++s.foundation[SuitIn(top)];
                    --column.count;
                    changed = true;
                    if (log) log->push_back({KlondikeStep::ColumnToFoundation, c});
                }
            }
        }
        if (rules == KlondikeRules::Standard || !shortcuts) continue;
        Card cards[LongestTalon];
        int n = 0;
        if (Klondike()) {
            // Only the hand's top and the waste's top are in reach.
            if (s.mark < talonSize) cards[n++] = talonOrder[s.mark];
            for (int i = s.mark - 1; i >= 0; --i) {
                if (s.talon & (1u << i)) {
                    cards[n++] = talonOrder[i];
                    break;
                }
            }
        } else {
            n = Present(s, cards);
        }
        for (int i = 0; i < n; ++i) {
            const Card card = cards[i];
            if (!GoesUp(s, card) || !(pass.hurried || KeptWhenUp(s, card))) continue;
            if (log) log->push_back({KlondikeStep::TalonToFoundation, ToTCard(card)});
            ++s.foundation[SuitIn(card)];
            RemoveFromTalon(s, card, log);
            changed = true;
            break;
        }
    }
}

void Search::Apply(State& s, const KlondikeAction& action, Log* log) const {
    const bool fromTalon = action.step == KlondikeStep::TalonToFoundation ||
                           action.step == KlondikeStep::TalonToColumn;
    if (fromTalon) {
        BringForward(s, FromTCard(action.a), log);
        // Klondike: an Ace flew up as the hand reached it.
        if (!InTalon(s, FromTCard(action.a))) {
            Settle(s, log);
            return;
        }
    }
    if (log) log->push_back(action);
    switch (action.step) {
    case KlondikeStep::ColumnToFoundation: {
        Column& column = s.columns[action.a];
        ++s.foundation[SuitIn(column.cards[column.count - 1])];
        --column.count;
        break;
    }
    case KlondikeStep::ColumnToColumn: {
        Column& from = s.columns[action.a];
        Column& to = s.columns[action.c];
        for (int i = action.b; i < from.count; ++i) to.cards[to.count++] = from.cards[i];
        from.count = action.b;
        break;
    }
    case KlondikeStep::TalonToFoundation: {
        const Card card = FromTCard(action.a);
        ++s.foundation[SuitIn(card)];
        RemoveFromTalon(s, card, log);
        break;
    }
    case KlondikeStep::TalonToColumn: {
        const Card card = FromTCard(action.a);
        Column& to = s.columns[action.c];
        to.cards[to.count++] = card;
        RemoveFromTalon(s, card, log);
        break;
    }
    case KlondikeStep::HandToWaste:
        ++s.mark;
        AdvanceHand(s, log);
        break;
    case KlondikeStep::FoundationToColumn: {
        Column& to = s.columns[action.c];
        --s.foundation[action.a];
        to.cards[to.count++] = Card(s.foundation[action.a] * 4 + action.a);
        break;
    }
    case KlondikeStep::TurnUp:
    case KlondikeStep::TurnHand:
    case KlondikeStep::AceFlies: break;
    }
    Settle(s, log);
}

// The moves of a position, the likeliest first: cards to the foundations, runs that free a
// face-down card, the talon's cards, other runs, and cards back from the foundations last.
void Search::Generate(const State& s) {
    const auto add = [this](KlondikeAction action, std::uint16_t priority) {
        moves.push_back(action);
        priorities.push_back(priority);
    };
    const std::size_t first = moves.size();
    const std::uint16_t foundation = pass.order == MoveOrder::FoundationLater ? 700 : 1000;
    const std::uint16_t talon = pass.order == MoveOrder::TalonFirst ? 890 : 600;
    int firstSpace = -1;
    for (int c = 0; c < Columns; ++c) {
        if (s.columns[c].count == 0 && (firstSpace < 0 || !shortcuts)) firstSpace = c;
    }
    // Where a card can go in the tableau. Of the spaces only the first is tried: the others
    // give the same position with the columns in another order.
    const auto targets = [&](Card card, int from, auto&& each) {
        for (int c = 0; c < Columns; ++c) {
            if (c == from) continue;
            const Column& column = s.columns[c];
            if (column.count == 0 ? ((c == firstSpace || !shortcuts) && Takes(card, nullptr))
                                  : Takes(card, column.Top())) {
                each(std::uint8_t(c), column.count == 0);
            }
        }
    };
    for (int c = 0; c < Columns; ++c) {
        const Column& column = s.columns[c];
        if (column.count == 0) continue;
        const Card top = column.cards[column.count - 1];
        if (GoesUp(s, top)) add({KlondikeStep::ColumnToFoundation, std::uint8_t(c)}, foundation);
        for (int k = column.count - 1; k >= column.down; --k) {
            // Klondike moves the top card alone or all the face-up cards together.
            if (Klondike() && k != column.down && k != column.count - 1) continue;
            const Card card = column.cards[k];
            // A King that is already the bottom card gains nothing from another space.
            const bool wholeColumn = k == 0;
            targets(card, c, [&](std::uint8_t to, bool space) {
                if (space && wholeColumn && shortcuts) return;
                std::uint16_t priority = 300;
                if (k == column.down && column.down > 0) priority = std::uint16_t(800 + column.down);
                else if (wholeColumn) priority = 500;
                add({KlondikeStep::ColumnToColumn, std::uint8_t(c), std::uint8_t(k), to}, priority);
            });
        }
    }
    // The talon: the cards that clicks on the hand can bring to the waste's top.
    Card cards[LongestTalon];
    const int n = Present(s, cards);
    const auto talonCard = [&](Card card, std::uint16_t bonus) {
        if (GoesUp(s, card)) add({KlondikeStep::TalonToFoundation, ToTCard(card)}, std::uint16_t(foundation - 100));
        targets(card, -1, [&](std::uint8_t to, bool space) {
            add({KlondikeStep::TalonToColumn, ToTCard(card), 0, to},
                std::uint16_t((space ? talon - 50 : talon) + bonus));
        });
    };
    if (Klondike()) {
        // Turning the hand's cards to the waste touches nothing but the foundations an Ace so
        // turned flies to, so it can always wait until a card is played from the hand or the
        // waste, or an Ace is turned: each card still in the hand is one move away, the cards
        // above it going to the waste on the way. An Ace there is turned and flies up by
        // itself; it never reaches the tableau.
        for (int i = s.mark; i < talonSize; ++i) {
            if (shortcuts && RankOf(talonOrder[i]) == ACE_PIP) {
                add({KlondikeStep::TalonToFoundation, ToTCard(talonOrder[i])}, 150);
                continue;
            }
            talonCard(talonOrder[i], i == s.mark ? 1 : 0);
            if (!shortcuts) break;
        }
        if (!shortcuts && s.mark < talonSize) add({KlondikeStep::HandToWaste}, 400);
        for (int i = s.mark - 1; i >= 0; --i) {
            if (s.talon & (1u << i)) {
                talonCard(talonOrder[i], 0);
                break;
            }
        }
    } else if (n > 0) {
        bool reach[LongestTalon + 1] = {};
        const int p = s.mark;
        if (dealStep == 1) {
            for (int q = 1; q <= n; ++q) reach[q] = true;
        } else {
            // Deal from p to the end of the hand, then from the start, all the way round.
            for (int q = p; q < n; q += dealStep) reach[q] = true;
            for (int q = 0; q < n; q += dealStep) reach[q] = true;
            reach[n] = true;
            reach[0] = false;
        }
        for (int q = 1; q <= n; ++q) {
            if (reach[q]) talonCard(cards[q - 1], q == p ? 1 : 0);
        }
    }
    // Cards back from the foundations, the kept ones never (see KeptHeights).
    std::uint8_t kept[4];
    KeptHeights(s.foundation, kept);
    for (std::uint8_t suit = 0; suit < 4; ++suit) {
        if (s.foundation[suit] == 0 || (shortcuts && s.foundation[suit] <= kept[suit]) ||
            pass.hurried) {
            continue;
        }
        const Card card = Card((s.foundation[suit] - 1) * 4 + suit);
        targets(card, -1, [&](std::uint8_t to, bool) {
            add({KlondikeStep::FoundationToColumn, suit, 0, to}, 100);
        });
    }
    // Highest priority first, ties in the order made: an insertion sort, the lists are short.
    for (std::size_t i = first + 1; i < moves.size(); ++i) {
        const KlondikeAction action = moves[i];
        const std::uint16_t priority = priorities[i];
        std::size_t j = i;
        for (; j > first && priorities[j - 1] < priority; --j) {
            moves[j] = moves[j - 1];
            priorities[j] = priorities[j - 1];
        }
        moves[j] = action;
        priorities[j] = priority;
    }
}

// The whole table in 205 bits. A column: face-down count (3 bits), face-up count (4), its
// lowest face-up card (6), then one bit per card above it, which of the two suits of its
// colour it has (rank and colour follow from the card below). The face-down cards of a column
// are those it was dealt, so the count names them; columns with none are sorted, being
// interchangeable. Then which talon cards are left (24 bits) and where the waste ends (5),
// the latter left at 0 by the reduced search, which keeps it beside the key (see Visit).
// The foundations hold whatever is elsewhere.
PositionKey Search::Key(const State& s) const {
    std::uint32_t codes[Columns];
    std::uint32_t spaces[Columns];
    int spaceCount = 0;
    for (int c = 0; c < Columns; ++c) {
        const Column& column = s.columns[c];
        std::uint32_t code = 0;
        const int up = column.count - column.down;
        if (up > 0) {
            code = std::uint32_t(column.down) | std::uint32_t(up) << 3 |
                   std::uint32_t(column.cards[column.down]) << 7;
            for (int i = 1; i < up; ++i) {
                code |= std::uint32_t(SuitIn(column.cards[column.down + i]) >> 1) << (12 + i);
            }
        } else {
            code = column.down;
        }
        codes[c] = code;
        if (column.down == 0 && shortcuts) spaces[spaceCount++] = code;
    }
    // At most seven: sorted in place.
    for (int i = 1; i < spaceCount; ++i) {
        const std::uint32_t code = spaces[i];
        int j = i;
        for (; j > 0 && spaces[j - 1] > code; --j) spaces[j] = spaces[j - 1];
        spaces[j] = code;
    }
    int next = 0;
    for (int c = 0; c < Columns; ++c) {
        if (s.columns[c].down == 0 && shortcuts) codes[c] = spaces[next++];
    }
    // The hand's place is kept beside the key instead (see Visit).
    const std::uint8_t mark = shortcuts ? 0 : s.mark;
    KeyWriter writer;
    for (std::uint32_t code : codes) writer.Put(code, 25);
    writer.Put(s.talon, 24);
    writer.Put(mark, 5);
    return writer.Finish();
}

// Seen when the table already holds the position, or one that differs only in the hand's
// place, from which the hand's clicks alone, which cost no move, lead to this one. So a winning
// line from this one is a winning line from that one, no longer in moves, and the search that
// finds no win from there finds none here: whenever a winnable position is searched, one of
// its moves leads to a winnable position nearer a win, which is searched or is at most as far
// from a win as one searched. The table's note keeps the places searched:
// - Klondike: the hand is turned one way only, so an earlier place leads to every later one.
//   (No Ace lies among the cards between two places: an Ace turned up from the hand flies to
//   its foundation.) The note is the earliest place searched, plus one.
// - Deal Singles: every place leads to every other, round the hand and its redeals.
// - Standard: with n cards in the talon and p on the waste, clicks lead to p + 3, p + 6, ...
//   while below n, then to n and, redealt, to 0, 3, 6, ...: every place of that grid (p a
//   multiple of three, or n) leads to every other, and every place leads to the grid. A place
//   off the grid leads to the later places of its remainder by three. The note keeps, for the
//   remainders 1 and 2, the earliest such place searched (its third, plus one, in four bits
//   each); the entry itself says that the grid is covered.
VisitedStates<4>::Added Search::Visit(const State& s) {
    visited.SetOtherBytes(BytesInUse());
    std::uint8_t* note = nullptr;
    const auto added = visited.Add(Key(s), note);
    if (!shortcuts || added == VisitedStates<4>::Added::Full || rules == KlondikeRules::DealSingles) {
        return added;
    }
    const bool seen = added == VisitedStates<4>::Added::Seen;
    if (Klondike()) {
        const std::uint8_t place = std::uint8_t(s.mark + 1);
        if (seen && *note <= place) return added;
        *note = place;
        return VisitedStates<4>::Added::New;
    }
    static_assert(klondike::CardsPerHandClick(0) == 3, "two remainders of four bits each");
    int n = 0;
    for (int i = 0; i < talonSize; ++i) n += (s.talon >> i) & 1u;
    if (s.mark % dealStep == 0 || s.mark == n) return added;
    const int shift = s.mark % dealStep == 1 ? 0 : 4;
    const std::uint8_t earliest = std::uint8_t(s.mark / dealStep + 1);
    const std::uint8_t kept = std::uint8_t((*note >> shift) & 15);
    if (seen && kept != 0 && kept <= earliest) return added;
    *note = std::uint8_t((*note & ~(15 << shift)) | (earliest << shift));
    return VisitedStates<4>::Added::New;
}

bool Search::OutOfTime() {
    if (budget.cancel && budget.cancel->load(std::memory_order_relaxed)) {
        stopReason = "cancelled";
        return true;
    }
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (elapsed > budget.seconds) {
        stopReason = "the time budget ran out";
        return true;
    }
    return false;
}

std::size_t Search::BytesInUse() const {
    return stack.capacity() * sizeof(Frame) +
           moves.capacity() * (sizeof(KlondikeAction) + sizeof(std::uint16_t));
}

State FromPosition(const KlondikePosition& p, Card* talonOrder, int& talonSize) {
    State s;
    for (int c = 0; c < Columns; ++c) {
        Column& column = s.columns[c];
        for (TCard card : p.columns[c]) {
            if (IsCardFaceDown(card) && column.count == column.down) ++column.down;
            column.cards[column.count++] = FromTCard(card);
        }
    }
    for (const auto& foundation : p.foundations) {
        if (!foundation.empty()) s.foundation[SuitOf(foundation.front())] = std::uint8_t(foundation.size());
    }
    // The talon as the hand deals it: the waste from its bottom, then the hand from its top.
    talonSize = 0;
    for (TCard card : p.waste) talonOrder[talonSize++] = FromTCard(card);
    s.mark = std::uint8_t(talonSize);
    for (auto it = p.hand.rbegin(); it != p.hand.rend(); ++it) talonOrder[talonSize++] = FromTCard(*it);
    s.talon = talonSize == 32 ? ~0u : (1u << talonSize) - 1u;
    return s;
}

SearchAnswer Search::Run() {
    start = std::chrono::steady_clock::now();
    SearchAnswer answer;
    State root = FromPosition(position, talonOrder, talonSize);
    Log rootLog;
    // Klondike's hand top, face down as dealt, is turned up first.
    if (Klondike()) {
        rootHandFaceDown = !position.hand.empty() && IsCardFaceDown(position.hand.back());
        if (rootHandFaceDown) AdvanceHand(root, &rootLog);
    }
    Root(root, &rootLog);
    // A line of the search's steps, with every step that follows by itself, said as the
    // player's moves; false when it does not play on the piles.
    const auto say = [&](const std::vector<KlondikeAction>& line, std::vector<SolverMove>& said,
                         bool mustWin) {
        Log steps = rootLog;
        State replay = FromPosition(position, talonOrder, talonSize);
        Log ignored;
        if (rootHandFaceDown) AdvanceHand(replay, &ignored);
        Root(replay, &ignored);
        for (const KlondikeAction& action : line) Apply(replay, action, &steps);
        if ((mustWin && !IsWon(replay)) || !KlondikeMoves(pass.movesFor ? *pass.movesFor : position, steps, said)) {
            said.clear();
            return false;
        }
        return true;
    };
    const auto finish = [&](Verdict verdict) {
        answer.verdict = verdict;
        // Cut short: the guess is the first move the search was still trying, the earlier
        // ones having been proved lost.
        if (verdict == Verdict::Undecided && !stack.empty() && stack.front().next > 0) {
            say({moves[stack.front().next - 1]}, answer.guess, false);
        }
        answer.states = visited.Size();
        answer.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return answer;
    };
    const auto won = [&](const std::vector<KlondikeAction>& line) {
        if (!say(line, answer.moves, true)) {
            answer.note = "the winning line did not replay on the piles";
            stack.clear();
            return finish(Verdict::Undecided);
        }
        return finish(Verdict::Won);
    };
    if (IsWon(root)) return won({});
    if (Visit(root) == VisitedStates<4>::Added::Full) {
        answer.note = "the memory budget ran out";
        return finish(Verdict::Undecided);
    }
    stack.push_back({root, 0, 0, 0});
    Generate(root);
    stack.back().end = std::uint32_t(moves.size());
    while (!stack.empty()) {
        if ((++nodes & 1023) == 0 && OutOfTime()) {
            answer.note = stopReason;
            return finish(Verdict::Undecided);
        }
        Frame& frame = stack.back();
        if (frame.next == frame.end) {
            moves.resize(frame.begin);
            priorities.resize(frame.begin);
            stack.pop_back();
            continue;
        }
        const KlondikeAction action = moves[frame.next++];
        State child = frame.state;
        Apply(child, action, nullptr);
        if (IsWon(child)) {
            std::vector<KlondikeAction> line;
            for (const Frame& f : stack) line.push_back(moves[f.next - 1]);
            return won(line);
        }
        const auto inserted = Visit(child);
        if (inserted == VisitedStates<4>::Added::Seen) continue;
        if (inserted == VisitedStates<4>::Added::Full) {
            answer.note = "the memory budget ran out";
            return finish(Verdict::Undecided);
        }
        if (pass.positions && visited.Size() > pass.positions) {
            answer.note = "the first pass gave up";
            return finish(Verdict::Undecided);
        }
        const std::uint32_t begin = std::uint32_t(moves.size());
        stack.push_back({child, begin, begin, begin});
        Generate(child);
        stack.back().end = std::uint32_t(moves.size());
        if (BytesInUse() + visited.Bytes() > budget.memoryBytes) {
            answer.note = "the memory budget ran out";
            return finish(Verdict::Undecided);
        }
    }
    answer.note = "every reachable position was searched";
    return finish(Verdict::Lost);
}

} // namespace

namespace {

// The search's fixed places hold every position of these games; anything larger is none.
bool FitsTheSearch(const KlondikePosition& p) {
    const auto cards = [](const std::vector<TCard>& pile) {
        return std::all_of(pile.begin(), pile.end(),
                           [](TCard card) { return card != NO_CARD && PipOf(card) <= KING_PIP; });
    };
    for (const auto& column : p.columns) {
        if (column.size() > std::size_t(LongestColumn) || !cards(column)) return false;
    }
    for (const auto& foundation : p.foundations) {
        if (foundation.size() > std::size_t(RANKS) || !cards(foundation)) return false;
    }
    return p.hand.size() + p.waste.size() <= std::size_t(LongestTalon) && cards(p.hand) && cards(p.waste);
}

constexpr std::size_t QuickPositions = 100000;
constexpr std::size_t OtherPositions = 100000;
constexpr std::size_t StandardPositions = 300000;

SearchAnswer NoPosition() {
    SearchAnswer answer;
    answer.note = "not a position of these games";
    return answer;
}

} // namespace

SearchAnswer SolveKlondike(const KlondikePosition& position, const SearchBudget& budget) {
    if (!FitsTheSearch(position)) return NoPosition();
    // The Standard game and Deal Singles have so many ways to go wrong that their search,
    // which finds most wins at once, can lose itself for good in a lost corner of a won deal.
    // Short first passes find many of those wins: the search as it is (a loss it proves in
    // time stands); the same with other orders of moves; hurried ones that send every card up
    // and take none back; and for Deal Singles the Standard game's search, whose wins Deal
    // Singles plays as well (its hand reaches every card three at a time reach) and which has
    // far fewer moves. The whole search follows when they find none, in the time left.
    const auto started = std::chrono::steady_clock::now();
    const auto since = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    std::uint64_t firstStates = 0;
    SearchAnswer answer;
    const auto first = [&](const KlondikePosition& searched, const FirstPass& pass) {
        SearchBudget left = budget;
        left.seconds -= since();
        Search search(searched, left, true, pass);
        answer = search.Run();
        firstStates += answer.states;
        // A pass of the whole search that ends in time proves a loss too.
        const bool whole = !pass.hurried && !pass.movesFor && answer.verdict == Verdict::Lost;
        if (answer.verdict != Verdict::Won && !whole) return false;
        answer.states = firstStates;
        answer.seconds = since();
        return true;
    };
    // A small memory budget leaves room for few positions: each pass takes a small share.
    const std::size_t share = std::max<std::size_t>(budget.memoryBytes / 512, 1);
    if (position.rules != KlondikeRules::Klondike) {
        const auto pass = [share](std::size_t positions, bool hurried, MoveOrder order) {
            FirstPass p;
            p.positions = std::min(positions, share);
            p.hurried = hurried;
            p.order = order;
            return p;
        };
        // Deal Singles' passes need more positions to find as much.
        const std::size_t other =
            position.rules == KlondikeRules::DealSingles ? 2 * OtherPositions : OtherPositions;
        const FirstPass passes[] = {
            pass(QuickPositions, false, MoveOrder::Usual),
            pass(other, true, MoveOrder::TalonFirst),
            pass(other, false, MoveOrder::TalonFirst),
            pass(other, false, MoveOrder::FoundationLater),
            pass(other, true, MoveOrder::Usual),
        };
        for (const FirstPass& p : passes) {
            if (first(position, p)) return answer;
        }
    }
    if (position.rules == KlondikeRules::DealSingles) {
        KlondikePosition standard = position;
        standard.rules = KlondikeRules::Standard;
        FirstPass asStandard;
        asStandard.positions = std::min(StandardPositions, share);
        asStandard.movesFor = &position;
        if (first(standard, asStandard)) return answer;
    }
    SearchBudget rest = budget;
    rest.seconds -= since();
    Search search(position, rest, true);
    answer = search.Run();
    answer.states += firstStates;
    answer.seconds = since();
    return answer;
}

SearchAnswer SolveKlondikeEveryMove(const KlondikePosition& position, const SearchBudget& budget) {
    if (!FitsTheSearch(position)) return NoPosition();
    Search search(position, budget, false);
    return search.Run();
}
