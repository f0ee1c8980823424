#include "pile_fixture.h"

#include "table/pile_help_dlg.h"

namespace {

// Long enough that two presses never pair into a double click.
constexpr DWORD GestureGapMs = 1000;

} // namespace

std::uint16_t BareTableGame::CardsLeft() {
    std::uint16_t played = 0;
    if (TTableView* view = CurrentView()) {
        view->Hotspots.ForEach([&](Hotspot& h) {
            auto* pile = dynamic_cast<GenPileOfCards*>(&h);
            if (pile && pile->IsFoundation()) played = std::uint16_t(played + pile->Count());
        });
    }
    return std::uint16_t(CardCount() - played);
}

void PileTest::RegisterGames() {
    RegisterGameFactory(GID_STANDARD, [](std::uint16_t) { return MakeGame<BareTableGame>(); });
}

void PileTest::SetUp() {
    SolitaireTest::SetUp();
    StartProgram();
    ASSERT_NE(Game(), nullptr);
}

// The table forgets the piles before they go, so the view never reaches a pile that is gone.
void PileTest::TearDown() {
    if (app) app->CloseGame();
    piles.clear();
    SolitaireTest::TearDown();
}

void PileTest::Holds(GenPileOfCards& pile, const std::vector<TCard>& cards) {
    pile.Cards->Empty();
    for (TCard card : cards) pile.Cards->PushCard(card);
}

void PileTest::DragTo(POINT from, POINT to) {
    platform::testing::AdvanceClock(GestureGapMs);
    platform::testing::Drag(Table(), from, to);
    Settle();
}

void PileTest::ClickAt(POINT at, platform::testing::Button button) {
    platform::testing::AdvanceClock(GestureGapMs);
    platform::testing::Click(Table(), at.x, at.y, button);
    Settle();
}

POINT PileTest::Visible(GenPileOfCards& pile, std::uint16_t i) {
    if (i == 0 || i >= pile.Count()) return CardCentre(pile, i == 0 ? 1 : i);
    const RECT r = pile.CardRect(i);
    const RECT above = pile.CardRect(std::uint16_t(i + 1));
    const int x = above.left > r.left ? (r.left + above.left) / 2 : (r.left + r.right) / 2;
    const int y = above.top > r.top ? (r.top + above.top) / 2 : (r.top + r.bottom) / 2;
    return POINT{x, y};
}

POINT PileTest::DropPoint(GenPileOfCards& pile) {
    return CardCentre(pile, pile.Count() == 0 ? 1 : pile.Count());
}

std::string PileTest::RulesShownOnRightClick(GenPileOfCards& pile) {
    std::string rules;
    platform::testing::OnNextModal([&rules](HWND dialog) {
        char text[1024] = {};
        GetDlgItemText(dialog, PileHelpRulesText, text, sizeof text);
        rules = text;
        EndDialog(dialog, IDOK);
    });
    ClickAt(Visible(pile, pile.Count()), platform::testing::Button::Right);
    return rules;
}
