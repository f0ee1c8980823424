// Every game lays its deal out on the table as a resize of the window lays it out again: the
// picture at the deal is the picture after any resize back to the same size.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "solitaire_test_support.h"
#include "table/hotspot.h"
#include "table/hotspot_collection.h"
#include "table/table_view.h"

namespace {

struct LayoutCase {
    eGameId game;
    const char* name;
};

class DealLayoutTest : public SolitaireTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // Where every pile on the table lies, in registration order.
    std::vector<std::pair<int, int>> PilePlaces() {
        std::vector<std::pair<int, int>> places;
        SolFrame().View()->Hotspots.ForEach(
            [&places](Hotspot& h) { places.emplace_back(h.X, h.Y); });
        return places;
    }
};

TEST_P(DealLayoutTest, TheDealLiesWhereAResizeToTheSameSizePutsIt) {
    StoreInteger("", GameIdSetting, GetParam().game);
    StartProgram();
    ASSERT_EQ(Game()->GameId(), GetParam().game);
    const std::vector<std::pair<int, int>> dealt = PilePlaces();
    ASSERT_FALSE(dealt.empty());
    RECT frame;
    GetWindowRect(Frame(), &frame);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    platform::testing::DesktopResize(Frame(), width + 120, height + 90);
    Settle();
    platform::testing::DesktopResize(Frame(), width, height);
    Settle();
    EXPECT_EQ(PilePlaces(), dealt);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, DealLayoutTest,
                         ::testing::Values(LayoutCase{GID_STANDARD, "Solitaire"},
                                           LayoutCase{GID_KLONDIKE, "Klondike"},
                                           LayoutCase{GID_PYRAMID, "Pyramid"},
                                           LayoutCase{GID_GOLF, "Golf"},
                                           LayoutCase{GID_GAPS, "Gaps"}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
