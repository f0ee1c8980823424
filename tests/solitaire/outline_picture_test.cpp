// The outlines of the keys' focus and of a hint's mark on a pile of the first row, in every
// game: the whole outline shows, none of it lost above the table under the menu bar.
#include <filesystem>

#include "solitaire_test_support.h"
#include "table/table_keyboard.h"
#include "table/table_view.h"

namespace {

namespace testing_ = platform::testing;

class OutlinePictureTest : public SolitaireTest, public ::testing::WithParamInterface<eGameId> {
protected:
    // The pile nearest the table's top, the leftmost of those.
    GenPileOfCards& FirstRowPile() const {
        GenPileOfCards* best = nullptr;
        RECT bestRect{};
        for (GenPileOfCards* pile : Game()->Piles()) {
            const RECT r = pile->CardRect(std::max<std::uint16_t>(1, pile->Count()));
            if (!best || r.top < bestRect.top || (r.top == bestRect.top && r.left < bestRect.left)) {
                best = pile;
                bestRect = r;
            }
        }
        return *best;
    }
    // The outline's outer dark line, all four sides, on the frame's pixels (the menu bar's
    // among them) as they are presented.
    void ExpectWholeOutline(const RECT& outline, const char* whose) {
        RECT client{};
        GetClientRect(Table(), &client);
        RECT inside{};
        IntersectRect(&inside, &outline, &client);
        ASSERT_TRUE(EqualRect(&inside, &outline)) << whose << ": the outline runs past the table";
        RECT frame{};
        GetWindowRect(Frame(), &frame);
        int missing = 0;
        auto check = [&](int x, int y) {
            POINT p{x, y};
            ClientToScreen(Table(), &p);
            if ((testing_::WindowPixel(Frame(), p.x - frame.left, p.y - frame.top) & 0xFFFFFF) != 0) ++missing;
        };
        for (int x = outline.left; x < outline.right; ++x) {
            check(x, outline.top);
            check(x, outline.bottom - 1);
        }
        for (int y = outline.top; y < outline.bottom; ++y) {
            check(outline.left, y);
            check(outline.right - 1, y);
        }
        EXPECT_EQ(missing, 0) << whose << ": pixels of the dark line not shown";
    }
    void Save(const std::string& name) {
        const std::string directory = PELLIX_ARTEFACT_DIR;
        std::filesystem::create_directories(directory);
        EXPECT_TRUE(testing_::SaveWindowPng(Frame(), directory + "/" + name));
    }
};

TEST_P(OutlinePictureTest, AFirstRowPilesOutlinesShowWhole) {
    StoreInteger("", GameIdSetting, GetParam());
    StartProgram();
    ASSERT_EQ(Game()->GameId(), GetParam());
    GenPileOfCards& pile = FirstRowPile();
    TTableView& view = *SolFrame().View();

    view.Mark.Show(pile, 0, pile);
    Settle();
    ExpectWholeOutline(view.Mark.CardsRect(), "the hint's mark");
    Save("outline_mark_" + std::to_string(int(GetParam())) + ".png");
    view.Mark.Clear();

    // Gaps' first row may hold no card the keys can act on.
    if (Keys().FocusOn(pile)) {
        ExpectWholeOutline(view.Keyboard.OutlineRect(), "the keys' focus");
        Save("outline_focus_" + std::to_string(int(GetParam())) + ".png");
    }
}

std::string GameName(const ::testing::TestParamInfo<eGameId>& info) {
    static const char* const names[] = {"Standard", "Klondike", "Pyramid", "Golf", "Gaps"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryGame, OutlinePictureTest,
                         ::testing::Values(GID_STANDARD, GID_KLONDIKE, GID_PYRAMID, GID_GOLF, GID_GAPS),
                         GameName);

} // namespace
