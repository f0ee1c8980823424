/*
 * Counts finished deals into the settings store. NoteDeal remembers the row and kind of the deal
 * on the table; NoteWin or NoteAbandoned then closes it through EndDeal, which works out the new
 * record and hands it to Change for writing. The remembered row is the guard: it is cleared when a
 * deal ends, so one deal counts at most once. Reading goes straight to the store, with no copy
 * held in memory.
 */
#include "solitaire/game_statistics.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr std::int32_t Greatest = std::numeric_limits<std::int32_t>::max();

// A count that has reached the greatest number a setting holds stays there.
std::int32_t OneMore(std::int32_t count) { return count < Greatest ? count + 1 : count; }

} // namespace

std::optional<std::size_t> StatisticsRowOf(eGameId game, std::uint16_t variation) {
    for (std::size_t row = 0; row < StatisticsRows.size(); ++row) {
        if (StatisticsRows[row].game == game && StatisticsRows[row].variation == variation) {
            return row;
        }
    }
    return std::nullopt;
}

std::string StatisticsRowName(std::size_t row) {
    const StatisticsRow& r = StatisticsRows[row];
    std::string name = NameOf(r.game);
    if (r.variationName) name += std::string("/") + r.variationName;
    return name;
}

// The parts are added from the outside in: row 1 with winnable deals gives
// Statistics\Game-0\Variation-1\WinnableDeals.
std::string StatisticsSection(std::size_t row, DealKind kind) {
    const StatisticsRow& r = StatisticsRows[row];
    std::string section = "Statistics\\Game-" + std::to_string(int(r.game));
    if (r.variation > 0) section += "\\Variation-" + std::to_string(r.variation);
    if (kind == DealKind::Winnable) section += std::string("\\") + WinnableDealsSection;
    return section;
}

int GameRecord::WinPercent() const {
    if (played <= 0) return 0;
    // Capping the wins at the deals played keeps the result within 100; the 64-bit type keeps the
    // product below from overflowing for large counts.
    const std::int64_t wins = std::min(won, played);
    // Adding half the divisor rounds to the nearest whole percent: 2 won of 3 gives (400 + 3) / 6
    // = 67, and 1 of 8 gives 208 / 16 = 13.
    return int((wins * 200 + played) / (2 * std::int64_t(played)));
}

GameRecord GameStatistics::Read(std::size_t row, DealKind kind) const {
    const std::string section = StatisticsSection(row, kind);
    auto value = [&](const char* name) {
        return store.ReadIntegerInRange(section.c_str(), name, 0, Greatest, 0);
    };
    GameRecord record;
    record.played = value(PlayedSetting);
    record.won = value(WonSetting);
    record.streak = value(StreakSetting);
    record.bestStreak = value(BestStreakSetting);
    record.bestScore = value(BestScoreSetting);
    return record;
}

void GameStatistics::NoteDeal(std::optional<std::size_t> row, DealKind kind) {
    // A row outside the table is stored as none, so EndDeal returns before it can index
    // StatisticsRows with it.
    dealRow = row && *row < StatisticsRows.size() ? row : std::nullopt;
    dealKind = kind;
}

void GameStatistics::NoteWin(std::uint16_t score) { EndDeal(true, score); }

void GameStatistics::NoteAbandoned(std::uint16_t score, bool playerMoved) {
    if (playerMoved) EndDeal(false, score);
    // Counted or not, the deal is over: nothing more it does counts.
    dealRow.reset();
}

void GameStatistics::EndDeal(bool won, std::uint16_t score) {
    if (!dealRow) return;
    const std::size_t row = *dealRow;
    // Cleared before the write, so a NoteAbandoned that follows a NoteWin for the same deal finds
    // no row and adds no loss.
    dealRow.reset();
    Change(row, dealKind, [won, score](const GameRecord& before) {
        GameRecord after = before;
        after.played = OneMore(before.played);
        if (won) {
            after.won = OneMore(before.won);
            after.streak = OneMore(before.streak);
            // Compared with the streak already lengthened: a streak of 4 with a best of 4 becomes
            // 5 and 5.
            after.bestStreak = std::max(before.bestStreak, after.streak);
        } else {
            after.streak = 0;
        }
        // Taken for losses too, since a deal that was not won can still have played off more cards
        // than any before it.
        after.bestScore = std::max<std::int32_t>(before.bestScore, score);
        return after;
    });
}

void GameStatistics::Reset() {
    for (std::size_t row = 0; row < StatisticsRows.size(); ++row) {
        for (DealKind kind : {DealKind::Shuffled, DealKind::Winnable}) {
            // Ignores the old record and returns zeros; Change then writes just the values that
            // were not 0 already.
            Change(row, kind, [](const GameRecord&) { return GameRecord{}; });
        }
    }
}

// The record is worked out from what the file holds when the change is written, under the
// store's lock, and written whole in that one replacement: another copy's deals ended
// meanwhile are counted too, and no crash leaves half a record. Only what changed is written;
// what reads as 0 already (missing, damaged or negative) is left as it is.
void GameStatistics::Change(std::size_t row, DealKind kind,
                            const std::function<GameRecord(const GameRecord&)>& change) const {
    // The order matters: the update hands the values back by position, so these names, the indexes
    // 0 to 4 below and the member order of GameRecord must agree.
    static const std::vector<std::string> names = {PlayedSetting, WonSetting, StreakSetting,
                                                   BestStreakSetting, BestScoreSetting};
    const std::string section = StatisticsSection(row, kind);
    store.UpdateIntegers(section.c_str(), names, [change](OApplication::IntegerValues& values) {
        auto count = [](const std::optional<std::int32_t>& value) {
            return value && *value >= 0 ? *value : 0;
        };
        const GameRecord before{count(values[0]), count(values[1]), count(values[2]),
                                count(values[3]), count(values[4])};
        const GameRecord after = change(before);
        auto put = [](std::optional<std::int32_t>& value, std::int32_t was, std::int32_t now) {
            // An unchanged value is left untouched: a loss when the streak is already 0 does not
            // write the streak.
            if (was != now) value = now;
        };
        put(values[0], before.played, after.played);
        put(values[1], before.won, after.won);
        put(values[2], before.streak, after.streak);
        put(values[3], before.bestStreak, after.bestStreak);
        put(values[4], before.bestScore, after.bestScore);
    });
}
