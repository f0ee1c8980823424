// One whole session as a player has it: start, play each game a while, switch between them,
// open every dialog and message box the program has, and quit. Under the sanitizer build the
// leak checker reads this run at exit: nothing may be left allocated, nothing touched after
// it was freed.
#include <gtest/gtest.h>

#include <set>

#include "framework/card_program.h"
#include "platform/testing.h"
#include "random_player.h"
#include "soak_program.h"
#include "solitaire/game_factory.h"
#include "solitaire/solitaire_frame.h"
#include "table/card_game_app.h"
#include "table/current_view.h"
#include "table/table_pile.h"
#include "table/table_view.h"
#include "table_census.h"

namespace {

void Command(SoakProgram& program, std::uint16_t command) {
    ChooseMenuCommand(program.App().SolFrame()->Handle, command);
    platform::testing::RunUntilIdle();
}

TEST(FullSession, StartPlayEveryGameOpenEveryDialogAndQuit) {
    SoakProgram program(GID_STANDARD, 0, 777, false);
    std::set<std::string> opened;
    for (int id = 0; id < GameCount; ++id) {
        const eGameId game = eGameId(id);
        if (!IsGameRegistered(game)) continue;
        {
            // A player who came for this game; it may stray, but the dialogs below find it
            // back here.
            RandomPlayer player(2024 + game, game, 0);
            Command(program, GameCommandOf(game));
            ASSERT_EQ(program.App().CurrentGameId, game);
            for (int e = 0; e < 400; ++e) {
                player.Step();
                ASSERT_TRUE(player.ProgramRunning());
            }
            Command(program, GameCommandOf(game));
            EXPECT_TRUE(player.TakeModalFaults().empty());
            EXPECT_TRUE(TableFaults().empty()) << DescribeTable();
            // The dialogs of the menus, each answered as the player picks.
            for (std::uint16_t command : {CM_VARIATIONS, CM_TABLE_TOP, CM_ABOUT}) {
                Command(program, command);
            }
            // A right click on every pile: their information boxes.
            std::vector<POINT> places;
            CurrentView()->Hotspots.ForEach([&](Hotspot& h) {
                if (auto* pile = dynamic_cast<GenPileOfCards*>(&h)) {
                    const RECT r = pile->CardRect(pile->Count() ? pile->Count() : 1);
                    places.push_back(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                }
            });
            for (POINT p : places) {
                platform::testing::AdvanceClock(1000);
                platform::testing::Click(ViewWindowHandle(), p.x, p.y,
                                         platform::testing::Button::Right);
                platform::testing::RunUntilIdle();
            }
            Command(program, CM_SOUND_EFFECTS);
            for (const auto& [caption, count] : player.ModalsSeen()) opened.insert(caption);
        }
    }
    for (const char* caption : {"Table Top Options", "Variations of Solitaire", "Variations of Gaps",
                                "Tableau Pile", "Hand Pile", "Gap Pile", "Foundation Pile"}) {
        EXPECT_TRUE(opened.count(caption)) << caption;
    }
    program.Quit();
    EXPECT_FALSE(program.Running());
}

} // namespace
