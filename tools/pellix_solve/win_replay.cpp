/*
 * Checks a list of solver moves by playing it with simulated mouse input on the headless program.
 * ReplayWin first points the settings at a fresh folder, resets the platform and stores the wanted
 * game and variation; then it starts the application and seeds the deal. PlayMovesOnTable turns
 * each move into a click or a drag and compares the piles before and after. Whether the game was
 * won is read from the text of a message box, not from the piles. Process-wide state is replaced
 * on the way, so replays must run one after another.
 */
#include "tools/pellix_solve/win_replay.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/program_modules.h"
#include "cards/random.h"
#include "framework/settings.h"
#include "games/register_all_games.h"
#include "platform/registry.h"
#include "platform/services/resource_table.h"
#include "platform/testing.h"
#include "presentation/card_images.h"
#include "solitaire/game_factory.h"
#include "solitaire/solitaire_app.h"
#include "solitaire/solitaire_frame.h"
#include "solitaire/solitaire_game.h"
#include "solitaire/solitaire_view.h"
#include "solitaire/table_state.h"
#include "table/card_drag.h"
#include "table/table_pile.h"

namespace {

constexpr const char* AppKeyName = "Pellix Solitaire";
constexpr int AboutCloseButton = 1;
// Long enough that two presses never pair into a double click.
constexpr DWORD GestureGapMs = 1000;

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Where card i shows: its centre when it is the top card, else the strip the next one leaves.
POINT Visible(GenPileOfCards& pile, std::uint16_t i) {
    // Cards count from 1. The top card has nothing over it, so its centre will do; an index of 0
    // is turned into card 1.
    if (i == 0 || i >= pile.Count()) return Centre(pile.CardRect(i == 0 ? 1 : i));
    const RECT r = pile.CardRect(i);
    const RECT above = pile.CardRect(std::uint16_t(i + 1));
    // Halfway between the two left edges if the next card lies further right, else the card's own
    // middle; y works alike. With tops at 50 and 66 the point is at 58, on the strip left
    // uncovered.
    const int x = above.left > r.left ? (r.left + above.left) / 2 : (r.left + r.right) / 2;
    const int y = above.top > r.top ? (r.top + above.top) / 2 : (r.top + r.bottom) / 2;
    return POINT{x, y};
}

POINT DropPoint(GenPileOfCards& pile) {
    return Centre(pile.CardRect(pile.Count() == 0 ? 1 : pile.Count()));
}

void StoreInteger(const char* section, const char* name, std::int32_t value) {
    const std::string path = SettingsKeyPath(AppKeyName, section);
    HKEY key;
    if (RegCreateKey(HKEY_CURRENT_USER, path.c_str(), &key) != ERROR_SUCCESS) return;
    RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

// A settings folder of the replay's own, removed with everything in it.
class SettingsFolder {
public:
    SettingsFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pellix-replay-XXXXXX").string();
        // mkdtemp writes the final name into the buffer in place. On failure path stays empty,
        // which ReplayWin tests.
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~SettingsFolder() {
        // Taking an error_code keeps remove_all from throwing file-system errors out of the
        // destructor.
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while it is still in use.
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;
    std::filesystem::path path;
};

std::string Describe(std::size_t index, const SolverMove& move) {
    return "move " + std::to_string(index + 1) + " (" + move.text + ")";
}

} // namespace

std::string PlayMovesOnTable(HWND table, SolGame& game, const std::vector<SolverMove>& moves) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const SolverMove& move = moves[i];
        const std::vector<GenPileOfCards*> piles = game.Piles();
        if (move.from >= piles.size() || move.to >= piles.size()) {
            return Describe(i, move) + " names a pile the table does not have";
        }
        GenPileOfCards& from = *piles[move.from];
        GenPileOfCards& to = *piles[move.to];
        // Compared after the gesture: piles left exactly as they were are how a refused move is
        // noticed.
        const TableState before = SaveTablePiles(piles);
        platform::testing::AdvanceClock(GestureGapMs);
        if (move.from == move.to) {
            const POINT at = DropPoint(from);
            platform::testing::Click(table, at.x, at.y);
        } else {
            // A fromIndex of 0 passes and stands for the top card. In a pile of 5, 0 becomes card
            // 5 below, 3 is picked up where it shows beside card 4, and 6 is refused.
            if (from.IsEmpty() || move.fromIndex > from.Count()) {
                return Describe(i, move) + ": the pile has no such card";
            }
            platform::testing::Drag(table, Visible(from, move.fromIndex ? move.fromIndex : from.Count()),
                                    DropPoint(to));
        }
        // Pending messages are handled first, or the comparison could see the piles before the
        // move took effect.
        platform::testing::RunUntilIdle();
        if (SaveTablePiles(piles) == before) return Describe(i, move) + " changed nothing on the table";
    }
    return "";
}

std::string ReplayWin(int game, int variation, std::uint64_t seed, const std::vector<SolverMove>& moves) {
    // Declared first so that it is destroyed last, after the application has gone.
    SettingsFolder settings;
    if (settings.path.empty()) return "no folder for the replay's settings";
    // A fresh start, as the tests make one: settings in the folder, a new headless screen.
    CurrentDrag.Reset();
    setenv("XDG_CONFIG_HOME", settings.path.c_str(), 1);
    setenv("XDG_STATE_HOME", settings.path.c_str(), 1);
    platform::testing::ResetHeadless(1024, 768);
    platform::ClearRegisteredResources();
    ClearGameFactories();
    StartProgramModules();
    ClearGameFactories();
    RegisterAllGames();
    const auto id = static_cast<eGameId>(game);
    StoreInteger("", GameIdSetting, game);
    StoreInteger(GameSection(id).c_str(), VariationSetting, variation);

    // Set before the start so that a box shown during it gets closed. The handler for the ending
    // is set after the first settle, which keeps the two apart.
    platform::testing::OnNextModal(
        [](HWND about) { platform::testing::PressButton(about, AboutCloseButton); });
    std::string result;
    {
        // The inner block destroys the application before the game factories are cleared and the
        // settings folder is removed.
        auto app = MakeApplication<TSolApp>();
        // As PELLIX_SEED seeds the program: after the start, before the first deal.
        SeedRandom(seed);
        TSolApp* program = app.get();
        const auto settle = [program] {
            platform::testing::RunUntilIdle([program](const MSG& m) { program->HandleMessage(m); });
        };
        settle();
        std::string caption;
        std::vector<std::string> texts;
        platform::testing::OnNextModal([&caption, &texts](HWND modal) {
            caption = platform::testing::WindowText(modal);
            texts = platform::testing::ChildTexts(modal);
            // Where OK cannot be pressed, a cancel command is sent instead, so that the box does
            // not hold up the replay.
            if (!platform::testing::PressButton(modal, IDOK)) {
                SendMessage(modal, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            }
        });
        if (!app->SolFrame() || !app->SolFrame()->View() || !app->Game()) {
            result = "the program did not start";
        } else {
            const HWND table = app->SolFrame()->View()->Handle;
            result = PlayMovesOnTable(table, *app->Game(), moves);
            settle();
            bool won = false;
            for (const std::string& text : texts) won = won || text == "You won this game!";
            // A failed move is reported in preference to the missing win that follows from it.
            if (result.empty() && !won) {
                result = caption.empty() ? "the game did not end" : "the game said \"" + caption + "\"";
            }
        }
    }
    ClearGameFactories();
    return result;
}
