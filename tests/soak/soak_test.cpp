// The soak: for each game, a seeded random player plays long stretches of anything at all,
// and after every event the table must be whole. A failing stretch prints its seed and the
// events that led to the fault; PELLIX_SOAK_REPLAY=<seed> plays that stretch again, and
// PELLIX_SOAK_TRACE=1 prints every event as it is sent.
//
// PELLIX_SOAK_EVENTS sets the events per game (CI's default below; soak_long runs a million),
// PELLIX_SOAK_SEED the seed the stretches are drawn from.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "platform/testing.h"
#include "random_player.h"
#include "soak_program.h"
#include "solitaire/game_factory.h"
#include "solitaire/solitaire_frame.h"
#include "solitaire/solitaire_game.h"
#include "table_census.h"

namespace {

constexpr long DefaultEventsPerGame = 20000;
constexpr long EventsPerStretch = 2500;
constexpr std::uint64_t DefaultSeed = 14;
// Each game's events are played by this many tests, so each stays well inside the per-test
// time limit under the sanitizers and the parts run side by side.
constexpr std::size_t PartsPerGame = 2;
// How many of the events before a fault the report shows.
constexpr std::size_t EventsShown = 30;

struct SoakGame {
    std::string name;
    eGameId game;
    std::uint16_t variation;
};

// A case name of letters and digits only.
std::string CaseName(const std::string& text) {
    std::string name;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
}

// Every game the program offers and each of its variations, in id order, as the program
// itself answers when each is picked from its Game menu: a game with variations is named
// by them (Standard, DealSingles), one without by its own name. Asked once, when the cases
// are listed.
const std::vector<SoakGame>& SoakGames() {
    static const std::vector<SoakGame> games = [] {
        std::vector<SoakGame> found;
        SoakProgram program(GID_STANDARD, 0, 0, false);
        for (int id = 0; id < GameCount; ++id) {
            if (!IsGameRegistered(eGameId(id))) continue;
            SendMessage(program.App().SolFrame()->Handle, WM_COMMAND,
                        MAKEWPARAM(GameCommandOf(eGameId(id)), 0), 0);
            platform::testing::RunUntilIdle();
            SolGame& game = *program.App().Game();
            const std::uint16_t last = game.MaxVariation();
            for (std::uint16_t v = 0; v <= last; ++v) {
                found.push_back({CaseName(last > 0 ? game.VariationName(v) : game.Name()),
                                 eGameId(id), v});
            }
        }
        return found;
    }();
    return games;
}

long EnvironmentNumber(const char* name, long otherwise) {
    const char* text = std::getenv(name);
    if (!text || !*text) return otherwise;
    return std::strtol(text, nullptr, 10);
}

std::uint64_t EnvironmentSeed(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    if (!text || !*text) return otherwise;
    return std::strtoull(text, nullptr, 10);
}

// A seed per stretch that differs for every game and stretch: splitmix64 of both.
std::uint64_t StretchSeed(std::uint64_t base, std::size_t game, long stretch) {
    std::uint64_t z = base * 0x9E3779B97F4A7C15ull + game * 1000003ull + std::uint64_t(stretch);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return (z ^ (z >> 31)) % 1000000000000ull;
}

class SoakTest : public ::testing::TestWithParam<std::size_t> {
protected:
    const SoakGame& Game() const { return SoakGames()[GetParam() / PartsPerGame]; }
    std::size_t Part() const { return GetParam() % PartsPerGame; }

    // Plays one stretch; answers the events played, or -1 (after reporting) at a fault.
    long PlayStretch(std::uint64_t seed, long events) {
        const SoakGame& g = Game();
        const bool trace = EnvironmentNumber("PELLIX_SOAK_TRACE", 0) != 0;
        // One stretch in four starts from the pack in order.
        SoakProgram program(g.game, g.variation, DWORD(seed % 100000), seed % 4 == 0);
        RandomPlayer player(seed, g.game, g.variation);
        std::deque<std::string> recent;
        std::vector<std::string> faults = TableFaults();
        long e = 1;
        for (; e <= events && faults.empty(); ++e) {
            std::string event = player.Step();
            if (trace) std::cout << "  " << e << ": " << event << std::endl;
            recent.push_back(std::to_string(e) + ": " + std::move(event));
            if (recent.size() > EventsShown) recent.pop_front();
            faults = player.TakeModalFaults();
            for (std::string& fault : TableFaults()) faults.push_back(std::move(fault));
            // A stray click can open the Game menu and choose Quit, as a player may: the
            // stretch ends there.
            if (!player.ProgramRunning() && faults.empty()) {
                ++quits;
                break;
            }
            if (!faults.empty()) {
                Report(seed, e, recent, faults);
                return -1;
            }
        }
        if (!faults.empty()) {
            Report(seed, 0, recent, faults);
            return -1;
        }
        for (const auto& [caption, count] : player.ModalsSeen()) modalsSeen[caption] += count;
        return std::min(e, events);
    }

    void Report(std::uint64_t seed, long event, const std::deque<std::string>& recent,
                const std::vector<std::string>& faults) {
        std::ostringstream out;
        out << Game().name << ": seed " << seed << " fails at event " << event
            << "\n  replay: PELLIX_SOAK_REPLAY=" << seed << " PELLIX_SOAK_EVENTS=" << event
            << " PELLIX_SOAK_TRACE=1 soak_test --gtest_filter='*/" << Game().name
            << "_1'\nfaults:\n";
        for (const std::string& f : faults) out << "  " << f << '\n';
        out << "last events:\n";
        for (const std::string& r : recent) out << "  " << r << '\n';
        out << "table:\n" << DescribeTable();
        ADD_FAILURE() << out.str();
    }

    std::map<std::string, long> modalsSeen;
    long quits = 0;
};

TEST_P(SoakTest, TheDeckStaysWholeWhateverThePlayerDoes) {
    const long events = EnvironmentNumber("PELLIX_SOAK_EVENTS", DefaultEventsPerGame);
    if (const std::uint64_t replay = EnvironmentSeed("PELLIX_SOAK_REPLAY", 0)) {
        PlayStretch(replay, events);
        return;
    }
    const std::uint64_t base = EnvironmentSeed("PELLIX_SOAK_SEED", DefaultSeed);
    const auto started = std::chrono::steady_clock::now();
    // This part's share of the game's events, in stretches numbered apart from the others'.
    const long share = (events + long(PartsPerGame) - 1) / long(PartsPerGame);
    constexpr long StretchesPerPart = 1000000;
    long played = 0;
    for (long stretch = long(Part()) * StretchesPerPart; played < share; ++stretch) {
        const long length = std::min(EventsPerStretch, share - played);
        const long done = PlayStretch(StretchSeed(base, GetParam() / PartsPerGame, stretch), length);
        if (done < 0) return;
        played += done;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << Game().name << " part " << Part() + 1 << ": " << played << " events in " << seconds
              << " s; quit by the player " << quits << " times; opened:";
    for (const auto& [caption, count] : modalsSeen) std::cout << " \"" << caption << "\" " << count;
    std::cout << '\n';
}

INSTANTIATE_TEST_SUITE_P(Soak, SoakTest,
                         ::testing::Range<std::size_t>(0, SoakGames().size() * PartsPerGame),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return SoakGames()[info.param / PartsPerGame].name +
                                    "_" + std::to_string(info.param % PartsPerGame + 1);
                         });

} // namespace
