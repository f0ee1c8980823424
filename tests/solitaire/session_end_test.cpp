// The desktop asking the program to end (a terminate, hang-up or interrupt signal) and the
// session ending under it (the display lost): what was being played is stored either way.
#include <gtest/gtest.h>

#include "framework/window_helpers.h"
#include "solitaire_test_support.h"

namespace {

using platform::testing::Now;
using platform::testing::RequestQuitAt;

using SessionEndTest = SolitaireTest;

TEST_F(SessionEndTest, AQuitRequestDuringADealTakesEffectWhenTheDealIsDone) {
    StartProgram();
    Command(GameCommandOf(GID_PYRAMID));
    // A whole deal, uninterrupted: its card flights, waits and sounds move the clock.
    DWORD start = Now();
    Command(CM_NEW);
    const DWORD dealLength = Now() - start;
    ASSERT_GT(dealLength, 1u);

    start = Now();
    RequestQuitAt(start + 1);
    PostMessage(Frame(), WM_COMMAND, MAKEWPARAM(CM_NEW, 0), 0);
    app->Run();
    EXPECT_EQ(Now() - start, dealLength) << "the deal ran to its end before the loop ended";
    app.reset();
    EXPECT_EQ(StoredInteger("", GameIdSetting), GID_PYRAMID);
}

TEST_F(SessionEndTest, AQuitRequestClosesTheOpenDialogAsCancelDoes) {
    StartProgram();
    bool asked = false;
    platform::testing::OnNextModal([&](HWND dialog) {
        asked = true;
        // Another variation picked, but neither OK nor Cancel pressed before the request.
        SendMessage(GetDlgItem(dialog, FirstVariationButton + 1), BM_CLICK, 0, 0);
        RequestQuitAt(Now());
    });
    PostMessage(Frame(), WM_COMMAND, MAKEWPARAM(CM_VARIATIONS, 0), 0);
    app->Run();
    EXPECT_TRUE(asked);
    EXPECT_EQ(Game()->Variation(), 0);
    app.reset();
    EXPECT_FALSE(StoredInteger("Game-0", VariationSetting).has_value());
    EXPECT_EQ(StoredInteger("", GameIdSetting), GID_STANDARD);
}

TEST_F(SessionEndTest, EndingTheSessionStoresTheGameWithoutEndingTheProgram) {
    StartProgram();
    Command(GameCommandOf(GID_GOLF));
    EXPECT_FALSE(StoredInteger("", GameIdSetting).has_value());
    SendMessage(Frame(), WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(StoredInteger("", GameIdSetting), GID_GOLF);
    // A session that goes on after all stores nothing.
    Command(GameCommandOf(GID_GAPS));
    SendMessage(Frame(), WM_ENDSESSION, FALSE, 0);
    EXPECT_EQ(StoredInteger("", GameIdSetting), GID_GOLF);
    EXPECT_TRUE(IsWindow(Frame()));
}

TEST_F(SessionEndTest, EndingTheSessionBeforeTheStoredGameIsReadKeepsIt) {
    StoreInteger("", GameIdSetting, GID_GOLF);
    platform::testing::OnNextModal([](HWND about) {
        // The About box comes before the stored game is read and dealt.
        SendMessage(MainWindowHandle(), WM_ENDSESSION, TRUE, 0);
        EXPECT_EQ(StoredInteger("", GameIdSetting), GID_GOLF);
        platform::testing::PressButton(about, IDOK);
    });
    app = MakeApplication<TSolApp>();
    Settle();
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->GameId(), GID_GOLF);
}

} // namespace
