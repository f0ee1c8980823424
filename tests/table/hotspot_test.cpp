// Hotspots and their list: enabling, showing, hit-testing, sticking to the view's bottom.
#include <gtest/gtest.h>

#include "table/hotspot.h"
#include "table/hotspot_collection.h"
#include "table/table_view.h"
#include "table_test_support.h"

namespace {

// A view without a window that counts the repaints hotspots ask for.
class CountingView : public TTableView {
public:
    // Records the request and paints nothing, which is what lets these tests run without a window.
    // Only the latest rectangle is kept.
    void RefreshArea(const RECT& r) override {
        ++refreshes;
        last = r;
    }
    int refreshes = 0;
    RECT last{};
};

// A hotspot that notes when it is destroyed.
class NotingHotspot : public Hotspot {
public:
    // The log is held by reference and written to in the destructor, so it must outlive the
    // hotspot.
    NotingHotspot(ITableView* view, std::vector<int>& log, int id)
        : Hotspot(view, 0, 0, 10, 10), log(log), id(id) {}
    ~NotingHotspot() override { log.push_back(id); }
    std::vector<int>& log;
    int id;
};

TEST(HotspotTest, StartsShownAndDisabled) {
    CountingView view;
    Hotspot h(&view, 5, 6, 20, 30);
    EXPECT_TRUE(h.IsShown());
    EXPECT_FALSE(h.IsEnabled());
    EXPECT_EQ(h.Kind(), KIND_HOTSPOT);
    EXPECT_EQ(h.View(), &view);
}

TEST(HotspotTest, SetEnabledAnswersTheStateBefore) {
    CountingView view;
    Hotspot h(&view, 0, 0, 10, 10);
    EXPECT_FALSE(h.SetEnabled(true));
    EXPECT_TRUE(h.IsEnabled());
    // A second call with the same value answers true and leaves the hotspot enabled: the method
    // sets the state and does not toggle it.
    EXPECT_TRUE(h.SetEnabled(true));
    EXPECT_TRUE(h.IsEnabled());
    EXPECT_TRUE(h.SetEnabled(false));
    EXPECT_FALSE(h.IsEnabled());
}

TEST(HotspotTest, HidingAndShowingRepaintOnlyOnAChange) {
    CountingView view;
    Hotspot h(&view, 5, 6, 20, 30);
    h.Show();
    EXPECT_EQ(view.refreshes, 0);
    h.Hide();
    EXPECT_EQ(view.refreshes, 1);
    EXPECT_EQ(view.last.left, 5);
    // The constructor takes a position and a size, so the bottom edge is 6 + 30 = 36.
    EXPECT_EQ(view.last.bottom, 36);
    h.Hide();
    EXPECT_EQ(view.refreshes, 1);
    h.Show();
    EXPECT_EQ(view.refreshes, 2);
}

TEST(HotspotTest, RightAndBottomEdgesLieOutside) {
    CountingView view;
    Hotspot h(&view, 10, 20, 30, 40);
    // The box starts at (10, 20) and is 30 by 40, so it covers x from 10 to 39 and y from 20 to
    // 59. The points at x = 40 and y = 60 are the first ones outside.
    struct Case {
        std::int16_t x, y;
        bool inside;
    } cases[] = {{10, 20, true}, {39, 59, true}, {40, 30, false}, {20, 60, false},
                 {9, 30, false}, {20, 19, false}};
    for (const Case& c : cases) EXPECT_EQ(h.HitTest(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(HotspotTest, CollectionFindsFromTheLastAndDestroysLeftoversLastToFirst) {
    std::vector<int> log;
    CountingView view;
    {
        // The inner scope ends the list's life before the log is compared, and the log is declared
        // outside it so that the destructors can still write there.
        TCollectionOfHotspots list;
        auto* first = new NotingHotspot(&view, log, 1);
        auto* second = new NotingHotspot(&view, log, 2);
        list.Insert(first);
        list.Insert(second);
        EXPECT_EQ(list.Count(), 2);
        EXPECT_EQ(list.IndexOf(second), 1);
        // Both hotspots cover the same square, so (5, 5) hits both and the answer depends on the
        // search order alone.
        EXPECT_EQ(list.LastThat([](Hotspot& h) { return h.HitTest(5, 5); }), second);
        EXPECT_EQ(list.LastThat([](Hotspot& h) { return h.HitTest(50, 5); }), nullptr);
        std::vector<Hotspot*> visited;
        list.ForEach([&](Hotspot& h) { visited.push_back(&h); });
        EXPECT_EQ(visited, (std::vector<Hotspot*>{first, second}));

        // DeleteAll forgets without destroying.
        list.DeleteAll();
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(list.IndexOf(first), -1);
        EXPECT_TRUE(log.empty());
        // After DeleteAll the test holds the only pointers to the two objects. Putting them back
        // hands them to the list again, which destroys them at the closing brace.
        list.Insert(first);
        list.Insert(second);
    }
    EXPECT_EQ(log, (std::vector<int>{2, 1}));
}

class HotspotOnViewTest : public TableTest {};

TEST_F(HotspotOnViewTest, StickToPlacesAgainstTheBottomOfTheView) {
    StartApp();
    MoveWindow(viewWindow, 0, 0, 801, 500, TRUE);
    Hotspot* centred = new Hotspot(view, 0, 0, 71, 96);
    Hotspot* left = new Hotspot(view, 0, 0, 71, 96);
    view->Hotspots.Insert(centred);
    view->Hotspots.Insert(left);
    centred->StickTo(BOTTOM_CENTER);
    left->StickTo(BOTTOM_LEFT);
    // Centred in the 801-pixel width: (801 - 71) / 2 = 365. Vertically both keep a margin of 4
    // from the bottom, so 500 - 4 - 96 = 400, and the left one keeps the same margin from the
    // side.
    EXPECT_EQ(centred->X, 365);
    EXPECT_EQ(centred->Y, 500 - 4 - 96);
    EXPECT_EQ(left->X, 4);
    EXPECT_EQ(left->Y, 400);
}

} // namespace
