// Gaps: the whole pack laid out face up in four rows of thirteen, the Aces taken out to leave
// four gaps. A gap takes the next card in suit of the card to its left, or any Deuce in the
// first column. When nothing can move, the cards not yet in sequence are gathered, shuffled
// and dealt again, once per deal; the next block ends the game.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/gaps_rules.h"
#include "solitaire/solitaire_game.h"
#include "solitaire/solitaire_pile.h"

class GapsGame;

// One cell of the layout, holding one card or none (a gap).
class GapPile : public SolPileBase {
public:
    // Cell 1..52, numbered row by row. A cell has no owning game, but keeps the game, through
    // which it reaches its neighbour and the score.
    GapPile(GapsGame& game, std::int16_t index);

    void OnViewResize(std::int16_t width, std::int16_t height) override;
    // A gap takes the card that follows the card to its left in the row.
    bool CanAccept(TCard card) override;
    void OnCardAdded() override;

    // Its card, or NO_CARD for a gap (a card lifted off it leaves a gap too).
    TCard Card();

    std::int16_t Index;

private:
    // The card of the cell to the left; NO_CARD in the first column or beside a gap.
    TCard LeftCard();

    GapsGame& owner;
};

class GapsGame : public SolGame {
public:
    GapsGame();

    TCardSize CardSize() override { return MediumCards; }
    std::uint16_t RowCount() override { return GapsRows; }
    std::uint16_t ColumnCount() override { return GapsColumns; }
    // The cards not yet in sequence from the first column on, out of 48.
    std::uint16_t CardsLeft() override;
    // No card can move into any gap.
    bool IsBlocked() override;
    // The first block of a deal redeals; the next is the end of the game.
    void OnBlocked() override;
    // Only once the redeal is used.
    bool BlockEndsDeal() override { return RedealsLeft <= 0; }
    // The whole deck laid out face up, one card a cell, and one redeal allowed.
    void NewGame() override;
    // The Aces leave the table.
    void Deal() override;
    void CreatePiles() override;
    // The redeal used or not, kept by undo.
    std::int16_t SavedPlayState() const override { return RedealsLeft; }
    void RestorePlayState(std::int16_t state) override { RedealsLeft = state; }

    // Cell 1..52.
    GapPile& Cell(std::int16_t cell) { return *Cells[std::size_t(cell - 1)]; }
    GapPile& Cell(std::int16_t row, std::int16_t column) { return Cell(CellAt(row, column)); }
    // The cards of a row, NO_CARD for its gaps.
    std::array<TCard, GapsColumns> RowCards(std::int16_t row);
    // The first column of the row not yet in sequence: the column after its in-place run.
    std::int16_t FirstColumnAfterRun(std::int16_t row);

    // Redeals still allowed in this deal.
    std::int16_t RedealsLeft = 0;

    std::array<std::unique_ptr<GapPile>, GapsCells> Cells;

private:
    // Every card after the in-place runs is gathered, shuffled and dealt back, each row
    // keeping one gap right after its run.
    void Redeal();
};

// Adds Gaps to the games the program offers.
void RegisterGapsGame();
