// What the card-table tests start from: a fresh headless platform, settings in a temporary
// directory, the program's resources, and a Pellix application with its frame and table view.
// The fixture piles are plain piles with the few rules each test needs, and they count the
// hooks the table calls.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/utilities.h"
#include "platform/testing.h"
#include "presentation/card_images.h"
#include "presentation/card_sounds.h"
#include "table/about_dialog.h"
#include "table/card_drag.h"
#include "table/card_game_app.h"
#include "table/card_game_frame.h"
#include "table/current_view.h"
#include "table/hotspot.h"
#include "table/hotspot_collection.h"
#include "table/pile_help_dialog.h"
#include "table/pile_views.h"
#include "table/product_frame.h"
#include "table/table_colour.h"
#include "table/table_pile.h"
#include "table/table_view.h"
#include "tests/support/stored_settings.h"
#include "tests/support/test_folders.h"

// The application of the tests: the plain Pellix frame and view, version 3.0.
class TablePellixApp : public PellixApp {
public:
    TablePellixApp() : PellixApp("Solitaire", 3, 0, 0) {}
};

// A plain pile with a face-up top card that may be dragged, counting the hooks it gets.
class CountingPile : public GenPileOfCards {
public:
    CountingPile(ITableView* view, std::uint16_t capacity, std::int16_t fanX, std::int16_t fanY,
                 std::uint16_t style = 0);

    bool CanDragCard(std::uint16_t i) override;
    bool CanAccept(TCard card) override;
    void OnLButtonDown(std::int16_t x, std::int16_t y) override;
    void OnLButtonUp(std::int16_t x, std::int16_t y) override;
    void OnViewResize(std::int16_t width, std::int16_t height) override;
    void OnCardAdded() override;
    void OnClick() override;
    void OnEmptyClick() override;
    void OnRightClick() override;

    // Puts the cards in bottom first, without repainting or hooks.
    void Holds(const std::vector<TCard>& cards);
    std::vector<TCard> CardList() const;

    // Any face-up card may be lifted alone, not only the top one.
    bool dragAnyFaceUp = false;
    std::vector<TCard> acceptAsked;
    int presses = 0, releases = 0, resizes = 0, cardsAdded = 0, clicks = 0, emptyClicks = 0,
        rightClicks = 0;
    std::int16_t resizedWidth = 0, resizedHeight = 0;
};

// A column whose face-up cards below the top may be lifted as a run.
class RunPile : public CountingPile {
public:
    using CountingPile::CountingPile;
    bool CanDragRun(std::uint16_t i) override;
};

// A foundation that takes every card.
class FoundationPile : public CountingPile {
public:
    using CountingPile::CountingPile;
    bool IsFoundation() override { return true; }
};

class TableTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the application (frame, view, status bar) on the current store.
    void StartApp();
    // Makes a pile on the view at (x, y), registers and enables it. The view destroys it.
    template <class Pile = CountingPile>
    Pile& AddPile(std::int16_t x, std::int16_t y, std::int16_t fanX, std::int16_t fanY,
                  const std::vector<TCard>& cards, std::uint16_t style = 0,
                  std::uint16_t capacity = 52) {
        auto* pile = new Pile(view, capacity, fanX, fanY, style);
        pile->SetPosition(x, y);
        pile->Holds(cards);
        view->Hotspots.Insert(pile);
        pile->Enable();
        return *pile;
    }
    // The card's centre in view coordinates.
    POINT CardCentre(GenPileOfCards& pile, std::uint16_t i);
    COLORREF ViewPixel(int x, int y);
    // Runs what the mouse started until nothing is left to do.
    void Settle();

    // The virtual screen the test runs on.
    int screenWidth = 1024, screenHeight = 768;
    // The settings live here; removed after everything else the test made has gone.
    testing_folders::ScratchFolder configDirectory{"pellix-table-test"};
    std::unique_ptr<TablePellixApp> app;
    TTableView* view = nullptr;
    HWND viewWindow;
};

// Shorthands for fixture cards.
constexpr TCard Up(TPip pip, TSuit suit) { return TCard(MakeCard(pip, suit) | FACE_UP_BIT); }
constexpr TCard Down(TPip pip, TSuit suit) { return MakeCard(pip, suit); }

