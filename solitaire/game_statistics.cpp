#include "solitaire/game_statistics.h"

#include <algorithm>
#include <limits>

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

std::string StatisticsSection(std::size_t row) {
    const StatisticsRow& r = StatisticsRows[row];
    std::string section = "Statistics\\Game-" + std::to_string(int(r.game));
    if (r.variation > 0) section += "\\Variation-" + std::to_string(r.variation);
    return section;
}

int GameRecord::WinPercent() const {
    if (played <= 0) return 0;
    const std::int64_t wins = std::min(won, played);
    return int((wins * 200 + played) / (2 * std::int64_t(played)));
}

GameRecord GameStatistics::Read(std::size_t row) const {
    const std::string section = StatisticsSection(row);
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

void GameStatistics::NoteDeal(std::optional<std::size_t> row) {
    dealRow = row && *row < StatisticsRows.size() ? row : std::nullopt;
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
    dealRow.reset();
    const GameRecord before = Read(row);
    GameRecord after = before;
    after.played = OneMore(before.played);
    if (won) {
        after.won = OneMore(before.won);
        after.streak = OneMore(before.streak);
        after.bestStreak = std::max(before.bestStreak, after.streak);
    } else {
        after.streak = 0;
    }
    after.bestScore = std::max<std::int32_t>(before.bestScore, score);
    Write(row, before, after);
}

void GameStatistics::Reset() {
    // What reads as 0 already (missing, damaged or negative) is left as it is.
    for (std::size_t row = 0; row < StatisticsRows.size(); ++row) {
        Write(row, Read(row), GameRecord{});
    }
}

// Only what changed is written: each write replaces the settings file.
void GameStatistics::Write(std::size_t row, const GameRecord& before,
                           const GameRecord& after) const {
    const std::string section = StatisticsSection(row);
    auto write = [&](const char* name, std::int32_t was, std::int32_t now) {
        if (was != now) store.WriteInteger(section.c_str(), name, now);
    };
    write(PlayedSetting, before.played, after.played);
    write(WonSetting, before.won, after.won);
    write(StreakSetting, before.streak, after.streak);
    write(BestStreakSetting, before.bestStreak, after.bestStreak);
    write(BestScoreSetting, before.bestScore, after.bestScore);
}
