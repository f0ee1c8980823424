// The record of the deals played: for each game (and each variation beyond a game's first),
// and apart for the deals given only because the solver proved them winnable, the deals
// played and won, the current and the best winning streak and the best score, kept in the
// settings store in sections of their own. A deal counts once it ends: won, or ended
// without a win (a new deal, a restart, another game or variation, a blocked game) after the
// player moved a card. A block that brings a redeal (Gaps) does not end the deal. A deal left
// when the program ends is not counted.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/application.h"
#include "solitaire/deal_kind.h"
#include "solitaire/game_catalogue.h"

// One line of the record: a game in one of its variations.
struct StatisticsRow {
    eGameId game;
    std::uint16_t variation;
    // How the title names the variation (the game's VariationName); none for the first.
    const char* variationName;
};

// Every game in its first variation, in id order, and Solitaire's Deal Singles beside it.
inline constexpr std::array<StatisticsRow, 6> StatisticsRows = {{
    {GID_STANDARD, 0, nullptr},
    {GID_STANDARD, 1, "Deal Singles"},
    {GID_KLONDIKE, 0, nullptr},
    {GID_PYRAMID, 0, nullptr},
    {GID_GOLF, 0, nullptr},
    {GID_GAPS, 0, nullptr},
}};

inline constexpr bool EveryGameHasStatistics() {
    int nextGame = 0, lastVariation = 0;
    for (const StatisticsRow& row : StatisticsRows) {
        if (row.variation == 0) {
            if (row.game != nextGame++ || row.variationName) return false;
        } else if (row.game != nextGame - 1 || row.variation != lastVariation + 1 ||
                   !row.variationName) {
            return false;
        }
        lastVariation = row.variation;
    }
    return nextGame == GameCount;
}
static_assert(EveryGameHasStatistics(), "each game needs its row, its variations after it");

// The row of a game's variation; none for a variation the record does not keep.
std::optional<std::size_t> StatisticsRowOf(eGameId game, std::uint16_t variation);
// "Solitaire", "Solitaire/Deal Singles" (once the game names are loaded).
std::string StatisticsRowName(std::size_t row);
// A row keeps a record of each kind of deal (solitaire/deal_kind.h).

// "Statistics\Game-3"; a variation beyond the first has a section inside its game's:
// "Statistics\Game-0\Variation-1". The winnable deals' record is a section inside the row's:
// "Statistics\Game-3\WinnableDeals".
std::string StatisticsSection(std::size_t row, DealKind kind = DealKind::Shuffled);
inline constexpr const char* WinnableDealsSection = "WinnableDeals";

// The values of a row's section, each a 32-bit setting; one that is missing, damaged or
// negative reads as 0.
inline constexpr const char* PlayedSetting = "Played";
inline constexpr const char* WonSetting = "Won";
inline constexpr const char* StreakSetting = "Streak";
inline constexpr const char* BestStreakSetting = "BestStreak";
inline constexpr const char* BestScoreSetting = "BestScore";

struct GameRecord {
    std::int32_t played = 0;
    std::int32_t won = 0;
    // Wins in a row up to the last deal counted.
    std::int32_t streak = 0;
    std::int32_t bestStreak = 0;
    // The most cards played off in one deal.
    std::int32_t bestScore = 0;

    // Won out of played, rounded, in whole percent; 0 before any deal (and never above 100
    // when the file says more were won than played).
    int WinPercent() const;
    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

class GameStatistics {
public:
    explicit GameStatistics(const OApplication& store) : store(store) {}

    GameRecord Read(std::size_t row, DealKind kind = DealKind::Shuffled) const;
    // Some deal of that kind was counted in the row since the record was last reset.
    bool HasDeals(std::size_t row, DealKind kind) const { return Read(row, kind).played > 0; }

    // A new deal of the row's game is on the table; whatever the last deal left uncounted is
    // forgotten. A row the record does not keep counts nothing.
    void NoteDeal(std::optional<std::size_t> row, DealKind kind = DealKind::Shuffled);
    // The deal is won with the score (cards played off): played, won, the streak one longer.
    void NoteWin(std::uint16_t score);
    // The deal ends without a win: a loss, the streak broken, if the player had moved a card
    // (as the deal's history tells); otherwise it never counted.
    void NoteAbandoned(std::uint16_t score, bool playerMoved);
    // Every row of both kinds back to nothing. The deal on the table still counts when it ends.
    void Reset();

private:
    void EndDeal(bool won, std::uint16_t score);
    // Changes the row's record from what the settings hold when the change is written.
    void Change(std::size_t row, DealKind kind,
                const std::function<GameRecord(const GameRecord&)>& change) const;

    const OApplication& store;
    // The row of the deal on the table until it ends; none between deals.
    std::optional<std::size_t> dealRow;
    DealKind dealKind = DealKind::Shuffled;
};
