// A game kept from one run to the next: which game and variation, the table, the cards as they
// were dealt (for a restart) and the undo history, in a small versioned text of its own.
//
// The text ends in a checksum of everything before it, so a file that was cut short, damaged
// or edited by hand is refused whole rather than half believed; and a table is only trusted
// when it, and every table its history can reach, holds each card of the deal exactly once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_value.h"
#include "solitaire/deal_kind.h"
#include "solitaire/game_catalogue.h"
#include "solitaire/move_history.h"
#include "solitaire/table_state.h"

// The kept game's file in the player's state folder, and where a refused one is put aside.
inline constexpr const char* KeptGameFile = "kept-game";
inline constexpr const char* RefusedKeptGameSuffix = ".bad";
// Far above any real game (a long Gaps deal with its history is a few tens of kilobytes).
inline constexpr std::size_t KeptGameMaxBytes = 4 << 20;

struct KeptGame {
    eGameId game = GID_STANDARD;
    std::uint16_t variation = 0;
    TableState table;
    // Bottom first, as the deck was dealt.
    std::vector<TCard> dealtOrder;
    MoveHistory::Record history;
    // A deal proved winnable before it was dealt comes back as one, so its end counts in the
    // winnable record.
    DealKind kind = DealKind::Shuffled;
};

std::string EncodeKeptGame(const KeptGame& kept);
// None for a text that is not a whole kept game of a version this program reads; `why` then
// says what is wrong, in a few words for the player.
std::optional<KeptGame> DecodeKeptGame(std::string_view text, std::string& why);

// Whether the cards hold each card of `packs` packs exactly once, faces and holes aside.
bool HoldsEachCardOnce(const std::vector<TCard>& cards, std::uint16_t packs);
// The cards on the table, faces and holes aside, in order of value: two tables hold the same
// cards when these are equal.
std::vector<TCard> CardsOnTable(const TableState& table);
