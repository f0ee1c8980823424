// Klondike and the Standard game as the player meets them: the whole program, a rigged deck,
// and the mouse on the table.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/klondike/klondike.h"
#include "solitaire_test_support.h"
#include "table_mouse.h"

enum : TPip { Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };
enum : TSuit { Clubs, Diamonds, Hearts, Spades };

// A deal chosen card by card: the tableau piles bottom first, and the hand's cards in the
// order they come off it. Places left open get the rest of the pack, Kings first, so no Ace
// turns up by chance.
class RiggedDeal {
public:
    // Pile 1..7 gets the cards bottom first, the last one the card turned up; a pile holds as
    // many cards as its number.
    RiggedDeal& Pile(int pile, std::vector<TCard> bottomFirst);
    // Just the card turned up on a pile.
    RiggedDeal& Top(int pile, TCard card);
    // The hand's cards from its top down.
    RiggedDeal& HandFromTop(std::vector<TCard> cards);
    // The 52 cards for StackNextDeck, bottom first.
    std::vector<TCard> Deck() const;

private:
    std::array<std::vector<std::optional<TCard>>, 7> piles;
    std::vector<TCard> hand;
};

// The tableau holds the Aces to the Sevens, each layer from the top in rank order, so every
// card turned up can be played off; the hand holds the Eights to the Kings in rank order.
RiggedDeal OrderedDeal();

class KlondikeTest : public SolitaireTest {
protected:
    // Stores the game and variation, rigs the first deal and starts the program.
    void Start(eGameId game, std::uint16_t variation = 0, const RiggedDeal& deal = RiggedDeal());

    KlondikeGameBase& Layout() const;
    KlondikeTabPileBase& Tableau(int pile) const { return *Layout().Tableau[pile - 1]; }
    KondikeFndtnPileBase& Foundation(int pile) const { return *Layout().Foundation[pile - 1]; }
    KondikeWastePile& Waste() const { return *Layout().Waste; }
    SolPileBase& Hand() const { return Layout().HandPile(); }

    void DragTo(POINT from, POINT to) { DragOnTable(Table(), from, to); }
    void ClickAt(POINT at) { ClickOnTable(Table(), at); }
    void ClickPile(GenPileOfCards& pile) { ClickAt(DropPoint(pile)); }
    // Drags card i of one pile (with what lies on it) onto another.
    void Move(GenPileOfCards& from, std::uint16_t i, GenPileOfCards& to) {
        DragTo(Visible(from, i), DropPoint(to));
    }
    void MoveTop(GenPileOfCards& from, GenPileOfCards& to) { Move(from, from.Count(), to); }
};

constexpr TCard FaceUp(TCard card) { return TCard(card | FACE_UP_BIT); }
