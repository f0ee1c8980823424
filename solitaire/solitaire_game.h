// The base of the five games: the life of a deal (new deck, shuffle, deal), the score in the
// status bar, the won and blocked announcements, and repainting and clearing the table.
//
// A game's constructor only sets fields. Laying out the piles and dealing must reach the
// game's own overrides (its card size, its piles, its deal), which a C++ constructor cannot,
// so they run in the named start-up step Start. MakeGame constructs and starts in one go and
// is how games are made.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/messages.h"
#include "solitaire/game_base.h"
#include "solitaire/kept_game.h"
#include "solitaire/move_history.h"
#include "table/card_flights.h"

// What the frame hears when the game is blocked or won; posted, never sent, so the move
// that ended the game finishes first.
inline constexpr UINT WM_GAME_BLOCKED = WM_USER;
inline constexpr UINT WM_GAME_WON = WM_USER + 1;

// The wait before a shuffle, so the player sees the table cleared.
inline constexpr std::int16_t PreShuffleDelayMs = 300;
inline constexpr std::int16_t ShuffleSoundTimes = 3;
inline constexpr const char* WinnerSoundName = "Winner_1";

// The game hears of every card flight, to keep it in the history by the piles' places.
class SolGame : public SolGameBase, private FlightRecorder {
public:
    // Makes the application's current game id this game's.
    explicit SolGame(eGameId id);
    // Stops hearing of card flights.
    ~SolGame() override;

    // The game operations behind SolGameBase's.
    virtual bool IsWon();
    // The cards still outside the places where they are played off.
    virtual std::uint16_t CardsLeft();
    // The score: the cards played off, as the score box and the statistics count them.
    std::uint16_t CardsPlayed() { return std::uint16_t(CardCount() - CardsLeft()); }
    virtual bool IsPlayable();
    virtual bool IsBlocked();
    virtual void OnBlocked();
    // Whether the block OnBlocked is about to answer ends the deal; a game that first lets
    // play go on (Gaps' redeal) answers false, and the deal goes on being one deal.
    virtual bool BlockEndsDeal();
    // Has the whole table painted at once, without erasing first.
    virtual void Redraw();
    // Takes every pile off the table: wiped quietly, hidden and unregistered. The application
    // then releases the game.
    virtual void Close();
    // A new deck of Packs x 52 cards, the wait, the shuffle and its sound. Games override it
    // to move the deck into their piles, calling this first.
    virtual void NewGame();
    // Games complete the opening position, then call this last: the score, and dealt.
    virtual void Deal();
    virtual void ClearTable();
    virtual void EndGame();

    // Behind the fixed operations: creates the game's piles and registers them, in paint and
    // hit-test order. Run once, by Start.
    virtual void CreatePiles() = 0;
    // What play changes in the game beyond its piles, kept by undo (Gaps: the redeals left in
    // the deal); none here.
    virtual std::int16_t SavedPlayState() const;
    virtual void RestorePlayState(std::int16_t state);
    // A deal the player has moved in is left before it was won or blocked: for a new deal, a
    // restart or another game (LeaveDeal). Nothing here; it is where a lost deal is counted.
    virtual void OnDealAbandoned();
    // Nothing is left but to play the cards up, so a double click on the bare table finishes
    // the deal (the Klondike games once every card left is face up and no hand or waste
    // remains); never here.
    virtual bool ClassicEndReached();

    // The named start-up step: the game's card size and the pile gaps, its piles, a shuffled
    // deck and the deal. Runs once; a second call does nothing.
    void Start();
    // "Score: played/total" in the score box, then the won or blocked notice to the frame.
    void UpdateStatus();
    // The won-game announcement, then a new deal of the same game.
    void OnWon();

    // ---- Undo, redo and restart ----
    // The player starts something on the table (a press, a double click's second press): the
    // change the last action made becomes a move that can be undone.
    void BeginPlayerAction();
    // Nothing may be taken back or dealt again while cards are carried or fly, or while the
    // news that the game is won or blocked is on its way to the frame.
    bool TableBusy() const;
    bool CanUndo() const;
    bool CanRedo() const;
    // The last move taken back, its cards flying back as they came, without a sound; the
    // table, the score and the game's state exactly as before it.
    void Undo();
    // The move taken back last made again, its cards flying as they did.
    void Redo();
    // True once a player's action changed the table since the deal (or restart), undone or
    // not.
    bool PlayerHasMoved() const;
    // The deal is about to be left for a new deal, a restart or another game: OnDealAbandoned
    // when the player moved in it and it did not end.
    void LeaveDeal();
    // The next NewGame deals the cards of this deal again, in the same order, without the
    // shuffle and its sound.
    void DealSameCardsNext() { sameCardsNext = true; }
    // The number of the deal in play; none for a deal brought back from a kept game or laid
    // by a test, which no number gives.
    std::optional<std::uint64_t> DealNumber() const { return dealNumber; }
    // Set when UpdateStatus posts the won or blocked message; the frame clears it as it
    // handles that message.
    bool EndNoticePending() const { return endNoticePending; }
    void EndNoticeHandled() { endNoticePending = false; }
    // The piles on the table, first registered first: the one list the table snapshot and
    // the history's pile places are taken from.
    std::vector<GenPileOfCards*> Piles() const;
    // ---- A deal kept from one run to the next ----
    // The deal as it stands, history and all; none when it is not worth keeping (it has
    // ended, or the news of its end is on its way to the frame).
    std::optional<KeptGame> KeepDeal();
    // Puts a kept deal of this game back on the table, history and all, in place of the deal
    // on it, whose cards every table of the kept one must hold too. False when it is not of
    // this game and variation, does not fit its piles or does not hold those cards once each;
    // the table is then left wiped, ready for a new deal.
    bool ResumeDeal(const KeptGame& kept);

    // The table as undo sees it now, and the tables Undo reaches from it, one undo back first
    // (a change not yet kept as a move counts as one, as Undo takes it back).
    TableState TableNow() const { return CaptureTable(); }
    std::vector<TableState> TablesUndoReaches() const;

    // What the undo and redo lists of this deal hold in memory.
    std::size_t HistoryBytes() const { return history.BytesHeld(); }

protected:
    // The table as undo sees it now.
    TableState CaptureTable() const;

private:
    // The score box from the piles, without the end-of-game checks.
    void ShowScore();
    void PassTo(const MoveHistory::Passage& passage);
    void OnFlight(GenPileOfCards& from, GenPileOfCards& to,
                  const std::vector<TCard>& cards) override;

    bool started = false;
    MoveHistory history;
    // The deck of the current deal as it was dealt, bottom first, for a restart.
    std::vector<TCard> dealtOrder;
    bool sameCardsNext = false;
    bool endNoticePending = false;
    std::optional<std::uint64_t> dealNumber;
};

// Constructs a game and runs its start-up step: a new game object is always dealt.
template <class Game, class... Args> std::unique_ptr<SolGame> MakeGame(Args&&... args) {
    auto game = std::make_unique<Game>(std::forward<Args>(args)...);
    game->Start();
    return game;
}

// The wait before the shuffle and its sound were had already, while the deal was drawn: the
// next NewGame, whichever game makes it, skips them once.
void ShuffleHeardForNextDeal();

// Tests only: the next NewGame deals exactly these cards (bottom first, face down) instead of
// a shuffled deck. Used once, then cleared.
void StackNextDeck(std::vector<TCard> bottomToTop);
