/*
 * Decides which cards a foundation takes and words the same rule for the player. Both work from
 * the base pip, direction, rank step and build mode, which the derived constructors set after the
 * generic one has run. An arriving card closes the open base and updates the status of the game
 * found by ScoringGame.
 */
#include "piles/foundation_piles.h"

#include "solitaire/solitaire_app.h"
#include "solitaire/solitaire_game.h"
#include "table/card_drag.h"

namespace {

// One card of each rank: the base and the twelve steps that LastPipOf counts.
constexpr std::uint16_t FoundationCapacity = 13;

std::string PipName(TPip pip) { return std::string(PipNames[pip]); }

// The pip a full foundation ends on: a whole round of twelve steps from the base.
TPip LastPipOf(const GenericFndtnPile& f) {
    // Steps wrap round the 13 ranks. From an Ace, step 1 ends on the King; step 2 makes 24 steps,
    // which is 11 past the Ace, the Queen.
    const auto steps = std::uint16_t(f.RankStep * 12);
    return f.BuildUp ? NextPipBy(steps, f.BasePip) : PrevPipBy(steps, f.BasePip);
}

} // namespace

std::string FoundationRuleText(const GenericFndtnPile& f) {
    // While the base is open BasePip is not settled, so no range of ranks can be named yet.
    if (f.BaseOpen) {
        return std::string("The base card for this foundation is still open. ") +
               "The first card that you play on any foundation pile " +
               "will determine the base card for all the foundations. ";
    }
    std::string text = "This pile is to be built ";
    text += f.BuildUp ? "up " : "down ";
    if (f.RankStep > 1) text += "(by " + std::to_string(f.RankStep) + ") ";
    if (f.BuildMode == fbmInSuit) text += "in suit ";
    if (f.BuildMode == fbmAltColor) text += "in alternating color ";
    text += "from " + PipName(f.BasePip) + " ";
    if (f.BasePip != ACE_PIP && f.BasePip != KING_PIP) text += "(around-the-corner) ";
    text += "to " + PipName(LastPipOf(f));
    if (f.BuildMode == fbmNone) text += " regardless of suit";
    return text + ".";
}

GenericFndtnPile::GenericFndtnPile(std::int16_t index, std::uint16_t capacity, std::int16_t x,
                                   std::int16_t y)
    : TStaticPile("Foundation", capacity, x, y, 0, 0), Index(index) {
    Outlined = true;
    // The static pile's sentences are not a foundation's: it explains its rule on demand.
    SetDescription("");
}

void GenericFndtnPile::OnEmptyClick() {}

bool GenericFndtnPile::CanAccept(TCard card) {
    // A foundation takes single cards, so a run being dragged is refused before its card is looked
    // at.
    if (CurrentDrag.RunDragActive) return false;
    if (!HasRoomFor(1)) return false;
    if (IsEmpty()) return PipOf(card) == BasePip;
    return BuildsOnFoundation(card, TopCard(), BuildUp, RankStep, BuildMode);
}

bool GenericFndtnPile::IsFoundation() { return true; }

// These piles are built without a game of their own, so the application's current game is the
// fallback. The result is null when there is no application, and callers must check it.
SolGame* GenericFndtnPile::ScoringGame() {
    if (SolGame* own = Game()) return own;
    TSolApp* app = SolApp();
    return app ? app->Game() : nullptr;
}

void GenericFndtnPile::OnCardAdded() {
    TStaticPile::OnCardAdded();
    BaseOpen = false;
    if (SolGame* game = ScoringGame()) game->UpdateStatus();
}

void GenericFndtnPile::OnRightClick() {
    const std::string kept = Description;
    SetDescription(FoundationRuleText(*this));
    AppendDescription(kept);
    TStaticPile::OnRightClick();
    // The rule was put in front of the pile's own text for this one showing. Without restoring it,
    // each right click would add the rule again.
    SetDescription(kept);
}

void GenericFndtnPile::SetBase(TPip pip) {
    BasePip = pip;
    BaseOpen = false;
}

TFoundUp::TFoundUp(std::int16_t index, std::int16_t x, std::int16_t y)
    : GenericFndtnPile(index, FoundationCapacity, x, y) {}

// Thirteen cards built down from the King end on the Ace.
TFoundDn::TFoundDn(std::int16_t index, std::int16_t x, std::int16_t y)
    : GenericFndtnPile(index, FoundationCapacity, x, y) {
    BasePip = KING_PIP;
    BuildUp = false;
}

// The four suit and colour variants change only BuildMode; base and direction come from TFoundUp
// or TFoundDn.
TFoundUpInSuit::TFoundUpInSuit(std::int16_t index, std::int16_t x, std::int16_t y)
    : TFoundUp(index, x, y) {
    BuildMode = fbmInSuit;
}

TFoundUpAlt::TFoundUpAlt(std::int16_t index, std::int16_t x, std::int16_t y)
    : TFoundUp(index, x, y) {
    BuildMode = fbmAltColor;
}

TFoundDnInSuit::TFoundDnInSuit(std::int16_t index, std::int16_t x, std::int16_t y)
    : TFoundDn(index, x, y) {
    BuildMode = fbmInSuit;
}

TFoundDnAlt::TFoundDnAlt(std::int16_t index, std::int16_t x, std::int16_t y)
    : TFoundDn(index, x, y) {
    BuildMode = fbmAltColor;
}
