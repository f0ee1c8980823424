/*
 * Supplies the behaviour solitaire piles share on top of the generic pile: what may be picked up,
 * when a press is ignored, and how cards are placed, moved and cleared. A press must pass the
 * covered test before the generic pile handles it, and both ends of a drag, a drop and a cancel,
 * finish by telling the source pile. Hotspot order matters, because only piles registered later
 * can cover one. Run marks live beside the card list, by position, so code that changes the cards
 * has to look after the marks too.
 */
#include "solitaire/solitaire_pile.h"

#include "framework/gdi_guards.h"
#include "framework/utilities.h"
#include "framework/window_helpers.h"
#include "table/card_drag.h"
#include "table/current_view.h"
#include "table/hotspot_collection.h"
#include "table/pile_help_dialog.h"
#include "table/table_colour.h"
#include "table/table_view.h"

namespace {

// The pile told is the one the cards came from, not the one dropped on. With no source, or one
// that is not a solitaire pile, the cast gives null and nothing is called.
void NotifyDragDone() {
    if (auto* source = dynamic_cast<SolPileBaseImpl*>(CurrentDrag.DragSource)) source->OnDragDone();
}

} // namespace

SolPileBaseImpl::SolPileBaseImpl(ITableView* view, std::unique_ptr<PileOfCards> cards,
                                 std::uint16_t style, std::int16_t x, std::int16_t y,
                                 std::int16_t fanX, std::int16_t fanY)
    : GenPileOfCards(view, std::move(cards), style, fanX, fanY) {
    X = x;
    Y = y;
}

// Card positions start at 1, so the array has one entry more than RunPlaces and slot 0 stays
// unused; position 104 is the last that can be marked.
bool SolPileBaseImpl::RunFlag(std::uint16_t i) const { return i >= 1 && i <= RunPlaces && RunFlags[i]; }

void SolPileBaseImpl::SetRunFlag(std::uint16_t i, bool movable) {
    if (i >= 1 && i <= RunPlaces) RunFlags[i] = movable;
}

// A later pile shields this one only while it holds cards and overlaps it, which is what
// makes a card that another card lies on unreachable.
bool SolPileBaseImpl::IsCovered() {
    TCollectionOfHotspots* hotspots = HotspotsOf(OwnerView);
    if (!hotspots) return false;
    RECT mine;
    GetRect(mine);
    const std::int16_t position = hotspots->IndexOf(this);
    for (std::int16_t k = std::int16_t(hotspots->Count() - 1); k > position; --k) {
        auto* later = dynamic_cast<GenPileOfCards*>(hotspots->At(k));
        if (!later || later == this || later->IsEmpty()) continue;
        if (later->Overlaps(mine)) return true;
    }
    return false;
}

void SolPileBaseImpl::OnLButtonDown(std::int16_t x, std::int16_t y) {
    if (IsCovered()) return;
    GenPileOfCards::OnLButtonDown(x, y);
}

bool SolPileBaseImpl::CanDragCard(std::uint16_t i) {
    return i == Count() && Cards && Cards->IsFaceUpAt(i) && !Cards->IsNullAt(i);
}

// The top card is left to CanDragCard: in a pile of 5, positions 1 to 4 go by their run marks and
// position 5 never counts as a run.
bool SolPileBaseImpl::CanDragRun(std::uint16_t i) { return i < Count() && RunFlag(i); }

void SolPileBaseImpl::DropAt(std::int16_t x, std::int16_t y) {
    GenPileOfCards::DropAt(x, y);
    // Comes after the base has dealt with the cards, and relies on CurrentDrag.DragSource still
    // naming the source pile by then.
    NotifyDragDone();
}

void SolPileBaseImpl::OnRightClick() {
    TPileHelpDlg dialog(SolPileHelpTemplate, this);
    dialog.Execute();
}

void SolPileBaseImpl::CancelDrag() {
    GenPileOfCards::CancelDrag();
    NotifyDragDone();
}

void SolPileBaseImpl::CheckTopCard() {}

void SolPileBaseImpl::PlaceCard(TCard card) {
    if (!Cards) return;
    Cards->Add(card);
    OnCardAdded();
    // Count() already includes the new card here, so a fourth card clears mark 4, which may be
    // left over from cards that lay there before.
    SetRunFlag(Count(), false);
}

void SolPileBaseImpl::OnDragDone() {}

void SolPileBaseImpl::MoveAllCardsTo(SolPileBaseImpl& target) {
    // Moving a pile onto itself is refused: each placed card would raise the loop's own limit, and
    // the wipe would then throw the cards away.
    if (!Cards || &target == this) return;
    for (std::uint16_t i = 1; i <= Count(); ++i) target.PlaceCard(Cards->CardAt(i));
    Wipe();
    target.Redraw();
}

std::int16_t SolPileBaseImpl::SavedPlayState() { return 0; }

void SolPileBaseImpl::RestorePlayState(std::int16_t) {}

void SolPileBaseImpl::Register() {
    TCollectionOfHotspots* hotspots = HotspotsOf(CurrentView());
    if (!hotspots) return;
    hotspots->Insert(this);
    Enable();
    // The table's own size, as a resize tells it: the main window's would count the status
    // bar in, and a pile centred on it would sit lower at the deal than after a resize.
    if (const HWND table = ViewWindowHandle()) {
        OnViewResize(ClientWidth(table), ClientHeight(table));
    } else {
        OnViewResize(GetMaxX(), GetMaxY());
    }
}

void SolPileBaseImpl::RegisterForDropsOnly() {
    Register();
    // Register enables the pile, so disabling has to come second.
    Disable();
}

void SolPileBaseImpl::PaintTableOver() {
    const HWND window = WindowHandle();
    if (!window) return;
    RECT area;
    GetRect(area);
    FillRect(WindowContext(window), &area, EnsureTableBrush());
}

void SolPileBaseImpl::Wipe() {
    WipeQuietly();
    Redraw();
}

void SolPileBaseImpl::WipeQuietly() {
    // Painted first, so that GetRect is asked for the area while the cards are still in the pile.
    PaintTableOver();
    if (Cards) Cards->Empty();
}

std::int16_t SolPileBaseImpl::TopCardX() { return std::int16_t(X + CardDX(Count())); }
std::int16_t SolPileBaseImpl::TopCardY() { return std::int16_t(Y + CardDY(Count())); }

bool SolPileBaseImpl::TopIsFaceUpAce() { return TopCardFaceUp() && PipOf(TopCard()) == ACE_PIP; }

SolPileBase::SolPileBase(SolGame* game, ITableView* view, std::unique_ptr<PileOfCards> cards,
                         std::uint16_t style, std::int16_t x, std::int16_t y, std::int16_t fanX,
                         std::int16_t fanY)
    : SolPileBaseImpl(view, std::move(cards), style, x, y, fanX, fanY), TheGame(game) {}

SolGame* SolPileBase::Game() { return TheGame; }

void WipeAllPiles() {
    TCollectionOfHotspots* hotspots = HotspotsOf(CurrentView());
    if (!hotspots) return;
    hotspots->ForEach([](Hotspot& h) {
        auto* pile = dynamic_cast<SolPileBaseImpl*>(&h);
        if (pile && !pile->IsEmpty()) pile->Wipe();
    });
}

void DealFrom(GenPileOfCards& pile, const PileOfCards& deck) {
    if (!pile.Cards) return;
    pile.Cards->Empty();
    for (std::uint16_t i = 1; i <= deck.Count(); ++i) pile.AddCard(deck.CardAt(i));
}
