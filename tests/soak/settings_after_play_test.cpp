// The settings file a fixed session leaves: the same sections, values and bytes, however the
// store comes to write them (at once or in bursts), so a player's file never changes shape.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "framework/card_program.h"
#include "platform/testing.h"
#include "random_player.h"
#include "soak_program.h"
#include "solitaire/game_factory.h"
#include "solitaire/solitaire_frame.h"
#include "table/card_game_app.h"
#include "tests/support/test_folders.h"

namespace {

// What the session below left in the file when every value was written as it was set.
constexpr const char* ExpectedFile = R"(REGEDIT4

[HKEY_CURRENT_USER\Software]

[HKEY_CURRENT_USER\Software\Quorvel]

[HKEY_CURRENT_USER\Software\Quorvel\Pellix Solitaire]
"GameId"=dword:00000004
"Sound"=dword:00000001

[HKEY_CURRENT_USER\Software\Quorvel\Pellix Solitaire\Frame]
"W"=dword:00000410
"H"=dword:00000310
"Maximized"=dword:00000000
"X"=dword:00000070
"Y"=dword:00000054

[HKEY_CURRENT_USER\Software\Quorvel\Pellix Solitaire\Game-0]
"Variation"=dword:00000000

[HKEY_CURRENT_USER\Software\Quorvel\Pellix Solitaire\Game-1]

[HKEY_CURRENT_USER\Software\Quorvel\Pellix Solitaire\Game-2]

[HKEY_CURRENT_USER\Software\Quorvel\Pellix Solitaire\Game-3]

[HKEY_CURRENT_USER\Software\Quorvel\Pellix Solitaire\Game-4]

[HKEY_CURRENT_USER\Software\Quorvel\Pellix Solitaire\Statistics]

[HKEY_CURRENT_USER\Software\Quorvel\Pellix Solitaire\Statistics\Game-0]
"Played"=dword:00000003

[HKEY_CURRENT_USER\Software\Quorvel\Pellix Solitaire\Statistics\Game-1]
"Played"=dword:00000001

[HKEY_CURRENT_USER\Software\Quorvel\Pellix Solitaire\Statistics\Game-2]
"Played"=dword:00000001
"BestScore"=dword:00000006

[HKEY_CURRENT_USER\Software\Quorvel\Pellix Solitaire\Tabletop]
"ColorR"=dword:0000003f
"ColorG"=dword:0000007f
"ColorB"=dword:0000003f

)";

// Fixed seeds make the session repeatable, which is what allows a byte-for-byte comparison.
// Changing a seed, the event count or the order of random draws in RandomPlayer changes the play,
// and with it values such as the Played counts.
TEST(SettingsAfterPlay, AFixedSessionLeavesTheSameFile) {
    testing_folders::ScratchFolder root("pellix-settings-play");
    ASSERT_TRUE(root.Made());
    {
        // Scoped so that the program is gone before the file is read back below.
        SoakProgram program(GID_STANDARD, 0, 4242, false, root.Path());
        for (int id = 0; id < GameCount; ++id) {
            const eGameId game = eGameId(id);
            if (!IsGameRegistered(game)) continue;
            // One player per game, seeded 9000 for id 0, 9001 for id 1 and so on. It is built
            // before the menu command because its constructor installs the handler that answers
            // modal windows, and its destructor removes it.
            RandomPlayer player(9000 + game, game, 0);
            ChooseMenuCommand(program.App().SolFrame()->Handle, GameCommandOf(game));
            platform::testing::RunUntilIdle();
            for (int e = 0; e < 300; ++e) player.Step();
            // The last step may leave the button held; choosing from the menu takes the capture
            // away first, then flips the sound switch once more for each game played.
            ChooseMenuCommand(program.App().SolFrame()->Handle, CM_SOUND_EFFECTS);
            platform::testing::RunUntilIdle();
        }
        program.Quit();
    }
    // Binary mode keeps line endings as stored. A file that cannot be opened reads as empty text
    // and fails the comparison.
    std::ifstream in(root.Path() / "quorvel" / "user.reg", std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    // Saved before the comparison, so the actual file is there to inspect when the two differ.
    std::ofstream(std::string(PELLIX_ARTEFACT_DIR) + "/settings_after_play.reg",
                  std::ios::binary)
        << text;
    EXPECT_EQ(text, ExpectedFile);
}

} // namespace
