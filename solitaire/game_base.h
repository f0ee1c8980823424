// The root of every game object: which game it is, its variation, its deck, and the questions
// every game answers about itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cards/deck_of_cards.h"
#include "presentation/card_metrics.h"
#include "solitaire/game_catalogue.h"

class SolGameBase {
public:
    // Variation 0, not dealt, no deck yet, the packs of its catalogue entry.
    explicit SolGameBase(eGameId id);
    SolGameBase(const SolGameBase&) = delete;
    SolGameBase& operator=(const SolGameBase&) = delete;

    // The game operations, in their fixed order (SolGame continues them).
    // Destroys the deck with the game.
    virtual ~SolGameBase();
    virtual TCardSize CardSize();
    // The height and width of the game's layout in card rows and columns.
    virtual std::uint16_t RowCount() = 0;
    virtual std::uint16_t ColumnCount() = 0;
    virtual std::uint16_t MaxVariation();
    virtual std::string VariationName(std::uint16_t variation);
    // Beyond the fixed operations: the variation's button in the Variations dialog, with its
    // mnemonic; the variation's name unless the game says more.
    virtual std::string VariationLabel(std::uint16_t variation);

    // A variation the game does not have gives variation 0, so a damaged setting still starts
    // a playable game.
    void SetVariation(std::uint16_t v);
    std::uint16_t Variation() const { return variation; }
    eGameId GameId() const { return gameId; }
    std::uint16_t Packs() const { return packs; }
    std::uint16_t CardCount() const { return FactsOf(gameId).cardsInPlay; }
    const std::string& Name() const { return NameOf(gameId); }

    // The shuffled cards of the current deal; none until the first NewGame.
    std::unique_ptr<DeckOfCards> deck;
    bool dealt = false;

private:
    eGameId gameId;
    std::uint16_t variation = 0;
    std::uint16_t packs;
};
