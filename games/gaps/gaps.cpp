/*
 * Deals the pack one card to a cell, lifts out the Aces and lets cards move into the spaces. A
 * cell reaches its left neighbour through the game, and the game reads whole rows back through the
 * cells. Runs are not stored but measured from the table whenever the score or a redeal needs
 * them; the count that is kept is RedealsLeft. CreatePiles must come first, then NewGame, then
 * Deal; OnBlocked calls Redeal while that count lasts.
 */
#include "games/gaps/gaps.h"

#include "cards/deck_of_cards.h"
#include "framework/utilities.h"
#include "framework/window_helpers.h"
#include "solitaire/game_factory.h"
#include "solitaire/pile_layout.h"
#include "table/current_view.h"
#include "table/table_view.h"

namespace {

constexpr std::uint16_t CellCapacity = 1;
constexpr std::int16_t RedealsPerDeal = 1;

} // namespace

// ---- The cells ----

GapPile::GapPile(GapsGame& game, std::int16_t index)
    : SolPileBase(nullptr, CurrentView(), std::make_unique<PileOfCards>(CellCapacity), 0, 0, 0, 0,
                  0),
      Index(index), owner(game) {
    Name = "Gap";
    AppendDescription("Into each space move the next higher in suit to the card at the left of the space.");
    AppendDescription("A space at the extreme left of a row may be filled by any deuce.");
    AppendDescription("No card may be moved into a space to the right of a king.");
}

TCard GapPile::Card() { return IsEmpty() ? NO_CARD : TopCard(); }

// ---- The layout ----

// Thirteen cells at the fixed cell pitch, the block centred both ways.
void GapPile::OnViewResize(std::int16_t, std::int16_t height) {
    // Both are counted from zero here: cell 16 is row 2, column 3, so it lies one row pitch below
    // and two cell widths right of the block's corner.
    const std::int16_t row = std::int16_t(RowOfCell(Index) - 1);
    const std::int16_t column = std::int16_t(ColumnOfCell(Index) - 1);
    const std::int16_t y = std::int16_t(row * RowPitch() + Centre(GapsRows * RowPitch(), 0, height));
    const std::int16_t x = std::int16_t(column * CellWidth() +
                                        Centre(std::int16_t(GapsColumns * CellWidth() - 4), 0, GetMaxX()));
    MoveTo(x, y);
}

GapsGame::GapsGame() : SolGame(GID_GAPS) {}

void GapsGame::CreatePiles() {
    for (std::int16_t cell = 1; cell <= GapsCells; ++cell) {
        // Going up in order means a cell's left neighbour already exists when the cell is
        // registered.
        Cells[std::size_t(cell - 1)] = std::make_unique<GapPile>(*this, cell);
        Cell(cell).Register();
    }
}

// ---- The deal ----

void GapsGame::NewGame() {
    SolGame::NewGame();
    for (std::int16_t cell = 1; cell <= GapsCells; ++cell) {
        Cell(cell).Cards->Add(TurnedFaceUp(deck->CardAt(std::uint16_t(cell))));
        Cell(cell).Redraw();
    }
    RedealsLeft = RedealsPerDeal;
    Redraw();
}

void GapsGame::Deal() {
    for (std::int16_t cell = 1; cell <= GapsCells; ++cell) {
        GapPile& place = Cell(cell);
        // The Ace taken goes to no other cell, which leaves 48 cards and four gaps.
        if (!place.IsEmpty() && PipOf(place.TopCard()) == ACE_PIP) place.TakeTopCard();
    }
    SolGame::Deal();
}

// ---- The moves ----

TCard GapPile::LeftCard() {
    // Numbers run on across rows, so without the test cell 14 would look at cell 13, the end of
    // the row above, and cell 1 at a cell that does not exist.
    return IsFirstColumn(Index) ? NO_CARD : owner.Cell(std::int16_t(Index - 1)).Card();
}

bool GapPile::CanAccept(TCard card) {
    return IsEmpty() && FollowsInRow(card, IsFirstColumn(Index), LeftCard());
}

void GapPile::OnCardAdded() {
    SolPileBase::OnCardAdded();
    // Comes after the base has handled the arrival, since the new card may lengthen a run and so
    // lower CardsLeft.
    owner.UpdateStatus();
}

bool GapsGame::IsBlocked() {
    for (const auto& from : Cells) {
        const TCard card = from->Card();
        if (card == NO_CARD) continue;
        for (const auto& to : Cells) {
            // One possible move is enough. A Deuce already starting a row still counts, because
            // another row's empty first cell would take it.
            if (to != from && to->CanAccept(TurnedFaceDown(card))) return false;
        }
    }
    return true;
}

// ---- The redeal ----

void GapsGame::OnBlocked() {
    if (RedealsLeft <= 0) {
        SolGame::OnBlocked();
        return;
    }
    MessageBox(MainWindowHandle(), "One redeal is permitted.", "Blocked", MB_OK | MB_ICONWARNING);
    // Lowered only once the box is closed, so BlockEndsDeal still answers false while it is shown.
    RedealsLeft = std::int16_t(RedealsLeft - 1);
    Redeal();
}

// The in-place runs stay, so the score does not change; the won and blocked tests wait for
// the next card placed.
void GapsGame::Redeal() {
    DeckOfCards gathered(PACK_SIZE);
    for (std::int16_t row = 1; row <= GapsRows; ++row) {
        // Taking the cards after a run does not change its length, so the second loop finds the
        // same starting column.
        for (std::int16_t column = FirstColumnAfterRun(row); column <= GapsColumns; ++column) {
            if (!Cell(row, column).IsEmpty()) gathered.Add(Cell(row, column).TakeTopCard());
        }
    }
    if (gathered.Count() == 0) return;
    gathered.Shuffle();
    // Each row keeps its gap right after its run; every gathered card has a cell to go to.
    for (std::int16_t row = 1; row <= GapsRows; ++row) {
        // A run of r leaves 12 - r cells to fill: runs of 3, 0, 12 and 5 give 9 + 12 + 0 + 7 = 28,
        // exactly the 48 - 20 cards gathered.
        for (std::int16_t column = std::int16_t(FirstColumnAfterRun(row) + 1); column <= GapsColumns;
             ++column) {
            GapPile& cell = Cell(row, column);
            cell.Cards->Add(TurnedFaceUp(gathered.Pop()));
            cell.Redraw();
        }
    }
}

// ---- The score ----

std::array<TCard, GapsColumns> GapsGame::RowCards(std::int16_t row) {
    // A gap keeps its place as NO_CARD, so a run stops there instead of joining the cards on
    // either side.
    std::array<TCard, GapsColumns> cards{};
    for (std::int16_t column = 1; column <= GapsColumns; ++column)
        cards[std::size_t(column - 1)] = Cell(row, column).Card();
    return cards;
}

std::int16_t GapsGame::FirstColumnAfterRun(std::int16_t row) {
    return std::int16_t(InPlaceRunLength(RowCards(row)) + 1);
}

std::uint16_t GapsGame::CardsLeft() {
    std::uint16_t inPlace = 0;
    for (std::int16_t row = 1; row <= GapsRows; ++row)
        inPlace = std::uint16_t(inPlace + InPlaceRunLength(RowCards(row)));
    return std::uint16_t(CardCount() - inPlace);
}

void RegisterGapsGame() {
    RegisterGameFactory(GID_GAPS, [](std::uint16_t) { return MakeGame<GapsGame>(); });
}
