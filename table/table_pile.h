// A pile of cards on the table: a hotspot that lays its cards out by a fixed offset per card,
// draws them (and its empty markers), and offers the card operations every pile kind and game
// builds on. The mouse side (picking up, dragging, dropping, clicking) lives in table_pile_mouse.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cards/pile_of_cards.h"
#include "table/hotspot.h"

// Bit 0 of a pile's style: its place is outlined while it is empty.
inline constexpr std::uint16_t PILE_OUTLINED = 0x0001;

class GenPileOfCards : public Hotspot {
public:
    // At (0, 0) with the current card size; the position is set afterwards. The card list is
    // either the caller's (not destroyed by the pile) or handed over to the pile.
    GenPileOfCards(ITableView* view, PileOfCards* cards, std::uint16_t style, std::int16_t fanX,
                   std::int16_t fanY);
    GenPileOfCards(ITableView* view, std::unique_ptr<PileOfCards> cards, std::uint16_t style,
                   std::int16_t fanX, std::int16_t fanY);
    ~GenPileOfCards() override;

    std::uint8_t Kind() override;
    // The union of the base card rectangle at (X, Y) and every position's card rectangle.
    void GetRect(RECT& r) override;
    void OnLButtonDown(std::int16_t x, std::int16_t y) override;
    void OnLButtonUp(std::int16_t x, std::int16_t y) override;
    void Draw(HDC dc, std::int16_t x, std::int16_t y) override;
    void OnRButtonDown(std::int16_t x, std::int16_t y) override;

    // The pile operations, in their fixed order, behind the hotspot's. Card index i runs from
    // 1 (the bottom) to Count (the top).
    virtual bool IsFaceDown();
    // Room left in the card list.
    virtual bool CanAccept(TCard card);
    virtual std::int16_t GetX();
    virtual std::int16_t GetY();
    // Offset of card i from (X, Y).
    virtual std::int16_t CardDX(std::uint16_t i);
    virtual std::int16_t CardDY(std::uint16_t i);
    virtual bool IsFoundation();
    // No card other than holes.
    virtual bool IsEmpty();
    virtual bool CanDragCard(std::uint16_t i);
    // Asked before CanDragCard: may cards i..top be picked up together.
    virtual bool CanDragRun(std::uint16_t i);
    virtual TCard TakeTopCard();
    virtual TCard TopCard();
    virtual bool TopCardFaceDown();
    virtual bool TopCardFaceUp();
    virtual void AddCard(TCard card);
    // After a card was put on top by AddCard (or a solitaire pile's PlaceCard).
    virtual void OnCardAdded();
    // Lifts card i and flies it to the target.
    virtual void MoveCardTo(std::uint16_t i, GenPileOfCards& target);
    virtual void SendTopCardTo(GenPileOfCards& target);
    // Takes the cards off one at a time, repainting after each.
    virtual void Clear();
    // Paints card i of a pile drawn at (x, y); skips holes and covered cards.
    virtual void DrawCard(HDC dc, std::uint16_t i, std::int16_t x, std::int16_t y);
    // Completes the drag in progress onto this pile, the picture flying from view point (x, y).
    virtual void DropAt(std::int16_t x, std::int16_t y);
    virtual void TurnOver();
    // Flips card i, paints it straight onto the window and plays the flick.
    virtual void FlipCard(std::uint16_t i);
    virtual void FlipTopCard();
    virtual void OnRightClick();
    // The left button went down on card i at (dx, dy) inside it.
    virtual void OnCardMouseDown(std::int16_t dx, std::int16_t dy, std::uint16_t i);
    virtual void SetPosition(std::int16_t x, std::int16_t y);
    // Without animation.
    virtual void GiveTopCardTo(GenPileOfCards& target);
    // Flips the top card and lets the player see it for a moment.
    virtual void TurnUpTopCard();
    // Puts the dragged cards back on this pile.
    virtual void CancelDrag();
    // Lifts the top card as for a drag, without the pointer; the caller completes the move.
    virtual void PickUpTopCard();
    // Clicked (released with no drag in progress) while holding cards.
    virtual void OnClick();
    virtual void MoveTopCardTo(GenPileOfCards& target);
    // Sends the top card to the last-registered foundation that accepts it.
    virtual void AutoMove();
    virtual void Shuffle();

    // Holes included; 0 without a card list.
    std::uint16_t Count() const;
    // Whether the card list can take this many more cards within its capacity: the one room
    // check of every rule that accepts cards.
    bool HasRoomFor(std::uint32_t cards) const;
    // Gathers every card onto the target, bottom first (a waste back into a stock).
    void MoveAllTo(GenPileOfCards& target);
    void SetFanX(std::int16_t dx) { FanX = dx; }
    void SetFanY(std::int16_t dy) { FanY = dy; }
    void SetDescription(std::string_view text);
    // Adds a sentence to the rules text, with one space after a full stop.
    void AppendDescription(std::string_view text);
    // The lowest index holding a hole, or Count + 1.
    std::uint16_t FirstHole() const;
    void PutIntoHole(std::uint16_t i, TCard card);
    void RemoveFirstHole();
    // Repaints the union of r and the current GetRect, so a shrinking pile leaves no trace.
    void RefreshUnion(const RECT& r);
    void DrawCardNow(std::uint16_t i);

    // The steps of lifting, tracking and landing cards (table_pile_mouse.cpp).
    void PickUpCard(std::uint16_t i);
    void PickUpRun(std::uint16_t i);
    void StartTracking(std::int16_t dx, std::int16_t dy, std::uint16_t i);
    void CompleteDrop(GenPileOfCards& target);

    // The rectangle card i occupies in view coordinates.
    RECT CardRect(std::uint16_t i);

    // The kind name ("Stock", "Waste", ...), shown with " Pile" in the information dialog.
    std::string Name;
    bool HasMarker = false;
    bool MarkerLit = false;
    bool Outlined = false;
    // Bottom (1) to top (Count); may be none.
    PileOfCards* Cards;
    // The rules text shown in the information dialog.
    std::string Description;
    std::int16_t FanX;
    std::int16_t FanY;

private:
    // Takes the top card off and repaints what it uncovered.
    void RemoveTopCard();
    // Whether a later card that is not a hole lies exactly on card i.
    bool IsCovered(std::uint16_t i);
    void DrawEmptyMarkers(HDC dc, std::int16_t x, std::int16_t y);

    std::unique_ptr<PileOfCards> ownedCards;
};

// Draws a card value at (x, y): its face or the current back by its face-up bit; nothing for
// a hole.
void DrawCardImage(HDC dc, TCard card, std::int16_t x, std::int16_t y);
