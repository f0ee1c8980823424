// Pyramid: 28 cards dealt face up into an overlapping pyramid of seven rows. The player
// discards Kings singly and every other card in pairs totalling 13, using the uncovered
// pyramid cards and the top cards of the hand and the waste. All 52 on the discard pile win.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "rules/pyramid_rules.h"
#include "piles/discard_pile.h"
#include "piles/tableau_piles.h"
#include "piles/waste_pile.h"
#include "solitaire/hand_pile.h"
#include "solitaire/solitaire_game.h"

class PyramidGame;

// The horizontal distance between neighbouring places of a row: five quarters of a card, so
// a card of the next row sits centred under the gap between two cards.
extern std::int16_t PyramidPitch;

// One place of the pyramid: its own card, and for a moment the card dropped on it to pair.
class PyramidTabPile : public GenericTableauPile {
public:
    PyramidTabPile(PyramidGame* game, std::int16_t index, std::int16_t x, std::int16_t y);

    void OnViewResize(std::int16_t width, std::int16_t height) override;
    // A card that pairs with this uncovered place's card.
    bool CanAccept(TCard card) override;
    // A pair made here goes to the discard pile.
    void OnCardAdded() override;
    // An uncovered King goes off singly.
    void OnClick() override;
    // An emptied place, like the place of the card being carried, still lies over the lower
    // half of the cards above it, though it shows nothing there: the pointer goes on to what
    // the player sees.
    void OnLButtonDown(std::int16_t x, std::int16_t y) override;
    void OnLButtonUp(std::int16_t x, std::int16_t y) override;
    void OnRButtonDown(std::int16_t x, std::int16_t y) override;

private:
    PyramidGame& Owner();
    // The pile that shows under a point of this place that shows nothing (view coordinates),
    // or null.
    Hotspot* ShownBelow(std::int16_t x, std::int16_t y);
};

// The hand, with no redeal; its Kings go off as they come up.
class PyramidHandPile : public GenericHandPile {
public:
    PyramidHandPile(PyramidGame* game, std::int16_t x, std::int16_t y);

    void OnViewResize(std::int16_t width, std::int16_t height) override;
    void TurnUpTopCard() override;
    // Turns the top card up; a card already up goes to the waste.
    void OnClick() override;
    void CheckTopCard() override;

private:
    PyramidGame& Owner();
};

// The waste: a card turned onto it pairs with the card below when they make 13.
class PyramidWastePile : public GenericWastePile {
public:
    explicit PyramidWastePile(PyramidGame* game);

    void OnViewResize(std::int16_t width, std::int16_t height) override;
    void OnCardAdded() override;

private:
    PyramidGame& Owner();
};

// Where removed cards lie squared, out of play for good; it takes Kings from the player.
class DiscardPile : public TDiscardPile {
public:
    // Keeps the game, whose score it updates: the reusable discard kind has no owning game.
    explicit DiscardPile(PyramidGame& game);

    void OnViewResize(std::int16_t width, std::int16_t height) override;
    bool CanAccept(TCard card) override;
    void OnCardAdded() override;

private:
    PyramidGame& owner;
};

class PyramidGame : public SolGame {
public:
    PyramidGame();

    std::uint16_t RowCount() override { return 5; }
    std::uint16_t ColumnCount() override { return 7; }
    // The cards not yet discarded.
    std::uint16_t CardsLeft() override;
    // The whole deck goes into the hand.
    void NewGame() override;
    // The 28 pyramid cards come off the hand face up.
    void Deal() override;
    void CreatePiles() override;

    // Place 1 (the apex) .. 28.
    PyramidTabPile& Place(std::int16_t place) { return *Tableau[std::size_t(place - 1)]; }
    PyramidTabPile& Apex() { return Place(1); }
    PyramidTabPile& FirstOfBottomRow() { return Place(FirstPlaceOfRow(PyramidRows)); }
    PyramidTabPile& LastOfBottomRow() { return Place(PyramidPlaces); }

    // Numbered row by row from the apex, left to right within a row.
    std::array<std::unique_ptr<PyramidTabPile>, PyramidPlaces> Tableau;
    std::unique_ptr<PyramidHandPile> Hand;
    std::unique_ptr<PyramidWastePile> Waste;
    std::unique_ptr<DiscardPile> Discard;
};

// Adds Pyramid to the games the program offers.
void RegisterPyramidGame();
