// Golf: 35 cards face up in seven columns of five, one card starts the waste, 16 stay in the
// hand. A column's top card goes onto the waste when it is one rank above or below the
// waste's top card, in any suit, without wrapping, and nothing goes on a King. When no
// column card fits, the hand turns its next card onto the waste. Won with all 52 cards on the
// waste; blocked when the hand is empty and no column card fits.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "rules/golf_rules.h"
#include "piles/basic_piles.h"
#include "piles/discard_pile.h"
#include "solitaire/solitaire_game.h"

class GolfGame;

// The Golf piles are reusable kinds that have no owning game, so each keeps its game.

class GolfTabPile : public TActionPile {
public:
    GolfTabPile(GolfGame& game, std::int16_t index, std::int16_t fanY);

    void OnViewResize(std::int16_t width, std::int16_t height) override;
    // A click that lifted no card plays the top card when the waste takes it.
    void OnClick() override;

    // The column number, 1 to 7 from the left.
    std::int16_t Index;

private:
    GolfGame& owner;
};

class GolfHandPile : public TActionPile {
public:
    GolfHandPile(GolfGame& game, std::uint16_t capacity);

    // Under the first column, below a full column.
    void OnViewResize(std::int16_t width, std::int16_t height) override;
    // Turns the next card onto the waste, whether or not a column card would fit.
    void OnClick() override;

private:
    GolfGame& owner;
};

class GolfWastePile : public TDiscardPile {
public:
    explicit GolfWastePile(GolfGame& game);

    // Right of the hand.
    void OnViewResize(std::int16_t width, std::int16_t height) override;
    bool CanAccept(TCard card) override;
    // Every card that arrives here scores.
    void OnCardAdded() override;
    // The cards fan right by the index width, narrower when that would run past the table's
    // right edge: the top card always shows whole.
    std::int16_t CardDX(std::uint16_t i) override;

private:
    // The step between the cards of a waste holding this many.
    std::int16_t FanStep(std::uint16_t cards);

    GolfGame& owner;
};

class GolfGame : public SolGame {
public:
    static constexpr int Columns = 7;
    static constexpr int ColumnDepth = 5;
    static constexpr std::uint16_t HandCapacity = 52;
    static constexpr std::uint16_t WasteCapacity = 52;

    GolfGame();

    std::uint16_t RowCount() override;
    std::uint16_t ColumnCount() override;
    std::uint16_t CardsLeft() override;
    bool IsBlocked() override;
    void NewGame() override;
    void Deal() override;
    void CreatePiles() override;

    // Column 1 is the leftmost.
    std::array<std::unique_ptr<GolfTabPile>, Columns> Tableau;
    std::unique_ptr<GolfHandPile> Hand;
    std::unique_ptr<GolfWastePile> Waste;
};

// Lets the Game menu offer Golf.
void RegisterGolf();
