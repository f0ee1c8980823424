// The base of every pile a solitaire game puts on the table. It adds the rules all solitaire
// piles share: only a face-up top card comes away alone, runs only where the pile kind marked
// them, a pile lying under a later pile that holds cards ignores presses, and the right button
// explains the pile. It also holds the plain operations games use to put piles on the table,
// deal a deck into one and clear them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "cards/pile_of_cards.h"
#include "table/table_pile.h"

class SolGame;

// The information dialog every solitaire pile opens.
inline constexpr const char* SolPileHelpTemplate = "Pile_Help";

class SolPileBaseImpl : public GenPileOfCards {
public:
    // Places the pile at (x, y); no run is marked. The pile owns its card list.
    SolPileBaseImpl(ITableView* view, std::unique_ptr<PileOfCards> cards, std::uint16_t style,
                    std::int16_t x, std::int16_t y, std::int16_t fanX, std::int16_t fanY);

    // Ignored while a later pile that holds cards lies over this one.
    void OnLButtonDown(std::int16_t x, std::int16_t y) override;
    // Only the top card, and only face up.
    bool CanDragCard(std::uint16_t i) override;
    // Below the top, where the pile kind marked a run start.
    bool CanDragRun(std::uint16_t i) override;
    void DropAt(std::int16_t x, std::int16_t y) override;
    // The pile information dialog.
    void OnRightClick() override;
    void CancelDrag() override;

    // The solitaire pile operations, behind the pile's.
    // For kinds whose rules act on a card as soon as it is turned up.
    virtual void CheckTopCard();
    // Puts a card on top without repainting; the new top starts no run.
    virtual void PlaceCard(TCard card);
    // Called on the source pile once its cards have landed somewhere or gone back.
    virtual void OnDragDone();
    // Passes every card over without animation, then repaints both piles.
    virtual void MoveAllCardsTo(SolPileBaseImpl& target);

    // Behind the solitaire pile operations: what play changes in the pile kind beyond its
    // cards, its run marks and its ring, kept by undo (a hand's redeals left); none here.
    virtual std::int16_t SavedPlayState();
    virtual void RestorePlayState(std::int16_t state);

    // Appends the pile to the current view's hotspots, enables it and lets it place itself on
    // the table's size, as after a resize.
    void Register();
    // The same for a pile whose cards are played off for good: it takes drops but no presses.
    void RegisterForDropsOnly();
    // Paints the table over the pile, forgets its cards and repaints.
    void Wipe();
    // The same without the repaint: the pile is about to leave the table.
    void WipeQuietly();
    std::int16_t TopCardX();
    std::int16_t TopCardY();
    bool TopIsFaceUpAce();
    // The covered test: a later pile that holds cards lies over this one. Presses are ignored
    // then, and games whose rules depend on it (the overlapping Pyramid) ask the same test.
    bool IsCovered();

    // Whether cards i..top may be picked up together; positions outside 1..RunPlaces read
    // as unmarked and ignore writes.
    bool RunFlag(std::uint16_t i) const;
    void SetRunFlag(std::uint16_t i, bool movable);

    // Two full packs.
    static constexpr std::uint16_t RunPlaces = 104;

private:
    void PaintTableOver();

    std::array<bool, RunPlaces + 1> RunFlags{};
};

class SolPileBase : public SolPileBaseImpl {
public:
    SolPileBase(SolGame* game, ITableView* view, std::unique_ptr<PileOfCards> cards,
                std::uint16_t style, std::int16_t x, std::int16_t y, std::int16_t fanX,
                std::int16_t fanY);

    // The game that made the pile; none for the reusable pile kinds.
    virtual SolGame* Game();

private:
    SolGame* TheGame;
};

// Wipes every pile on the current view that holds cards, first to last: the table before a
// new deal.
void WipeAllPiles();
// Empties the pile without repainting, then adds the deck's cards bottom first, so the deck's
// top card becomes the pile's; the deck keeps its cards.
void DealFrom(GenPileOfCards& pile, const PileOfCards& deck);
