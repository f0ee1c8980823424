/*
 * The counting piles note each call in a public member, and where a test needs the ordinary effect
 * as well they pass the call on to GenPileOfCards. SetUp resets the program and seeds its random
 * numbers, but makes no window. StartApp must follow before piles are added or pixels read,
 * because it fills in view and viewWindow. After simulated input, Settle runs the platform until
 * idle, so that expectations see the finished result.
 */
#include "table_test_support.h"

#include "app/program_modules.h"
#include "cards/random.h"
#include "platform/testing.h"
#include "presentation/card_images.h"
#include "tests/support/program_reset.h"

// ---- Fixture piles ----

CountingPile::CountingPile(ITableView* view, std::uint16_t capacity, std::int16_t fanX,
                           std::int16_t fanY, std::uint16_t style)
    : GenPileOfCards(view, std::make_unique<PileOfCards>(capacity), style, fanX, fanY) {}

// Positions count from 1, so i == Count() is the top card. A hole is refused even when
// dragAnyFaceUp is set.
bool CountingPile::CanDragCard(std::uint16_t i) {
    if (!Cards->IsFaceUpAt(i) || Cards->IsNullAt(i)) return false;
    return dragAnyFaceUp || i == Count();
}

bool CountingPile::CanAccept(TCard card) {
    acceptAsked.push_back(card);
    return GenPileOfCards::CanAccept(card);
}

void CountingPile::OnLButtonDown(std::int16_t x, std::int16_t y) {
    ++presses;
    GenPileOfCards::OnLButtonDown(x, y);
}

void CountingPile::OnLButtonUp(std::int16_t x, std::int16_t y) {
    ++releases;
    GenPileOfCards::OnLButtonUp(x, y);
}

void CountingPile::OnViewResize(std::int16_t width, std::int16_t height) {
    ++resizes;
    resizedWidth = width;
    resizedHeight = height;
}

void CountingPile::OnCardAdded() { ++cardsAdded; }

void CountingPile::OnClick() {
    ++clicks;
    GenPileOfCards::OnClick();
}

void CountingPile::OnEmptyClick() { ++emptyClicks; }
void CountingPile::OnRightClick() { ++rightClicks; }

void CountingPile::Holds(const std::vector<TCard>& cards) {
    Cards->Empty();
    for (TCard card : cards) Cards->PushCard(card);
}

// Holes stay in the list as NO_CARD, so expected lists must name them.
std::vector<TCard> CountingPile::CardList() const {
    std::vector<TCard> cards;
    for (std::uint16_t i = 1; i <= Cards->Count(); ++i) cards.push_back(Cards->CardAt(i));
    return cards;
}

// The top card never starts a run: of three face-up cards, 1 and 2 may, while 3 is left to
// CanDragCard.
bool RunPile::CanDragRun(std::uint16_t i) { return i < Count() && Cards->IsFaceUpAt(i); }

// ---- The fixture ----

void TableTest::SetUp() {
    ASSERT_TRUE(configDirectory.Made());
    ResetProgramForTest(configDirectory.Path(), screenWidth, screenHeight);
    StartProgramModules();
    SeedRandom(20240611);
}

void TableTest::TearDown() {
    // The application releases the card images; without one the test does.
    if (app) {
        app.reset();
    } else {
        DoneCardImages();
        DeleteTableBrush();
    }
}

void TableTest::StartApp() {
    app = MakeApplication<TablePellixApp>();
    view = app->Frame()->View();
    // The handle is read from view next, so a null view has to end StartApp here.
    ASSERT_NE(view, nullptr);
    viewWindow = view->Handle;
    ASSERT_TRUE(viewWindow);
    platform::testing::RunUntilIdle();
}

POINT TableTest::CardCentre(GenPileOfCards& pile, std::uint16_t i) {
    const RECT r = pile.CardRect(i);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

COLORREF TableTest::ViewPixel(int x, int y) {
    const HDC dc = GetDC(viewWindow);
    // Only the low 24 bits are kept, so an expected colour such as TableColor has to be masked the
    // same way before comparing.
    const COLORREF colour = GetPixel(dc, x, y) & 0xFFFFFF;
    ReleaseDC(viewWindow, dc);
    return colour;
}

void TableTest::Settle() { platform::testing::RunUntilIdle(); }

