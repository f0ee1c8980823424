/*
 * Supplies what a game inherits unless it overrides: large cards and a single variation named
 * Standard, whose label is that name behind an ampersand.
 */
#include "solitaire/game_base.h"

// During construction MaxVariation resolves to the version here, not a derived override; 0 passes
// in either case.
SolGameBase::SolGameBase(eGameId id) : gameId(id), packs(FactsOf(id).packs) { SetVariation(0); }

SolGameBase::~SolGameBase() = default;

TCardSize SolGameBase::CardSize() { return LargeCards; }

std::uint16_t SolGameBase::MaxVariation() { return 0; }

std::string SolGameBase::VariationName(std::uint16_t) { return "Standard"; }

std::string SolGameBase::VariationLabel(std::uint16_t variation) {
    return "&" + VariationName(variation);
}

void SolGameBase::SetVariation(std::uint16_t v) { variation = v <= MaxVariation() ? v : 0; }
