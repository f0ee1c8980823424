/*
 * Runs the real application inside a test and drives it with window messages. SetUp gives it a
 * settings directory of its own, starts the modules and registers the games; StartProgram then
 * builds the app, which the other helpers need. A modal dialog holds up the call that opens it, so
 * its answer is queued beforehand, and TearDown fails the test if a dialog went unanswered.
 */
#include "solitaire_test_support.h"

#include "app/program_modules.h"
#include "cards/random.h"
#include "games/register_all_games.h"
#include "presentation/card_images.h"
#include "solitaire/game_factory.h"
#include "tests/support/program_reset.h"

namespace {

constexpr int AboutCloseButton = 1;

} // namespace

void SolitaireTest::SetUp() {
    ASSERT_TRUE(configDirectory.Made());
    ResetProgramForTest(configDirectory.Path());
    StartModules();
    SeedRandom(20240611);
}

void SolitaireTest::StartModules() {
    StartProgramModules();
    // The test's own choice of games instead of the build's.
    ClearGameFactories();
    // Virtual, so a derived fixture chooses the games. It has to follow the clearing, which would
    // otherwise remove them again.
    RegisterGames();
}

void SolitaireTest::TearDown() {
    if (app) {
        app.reset();
    } else {
        // Reached when the test never started the program or has already ended it; otherwise
        // ending the app takes care of the images.
        DoneCardImages();
    }
    ClearGameFactories();
    // Checked after the app is gone, so a dialog opened while closing counts too.
    EXPECT_TRUE(platform::testing::UnansweredModals().empty());
}

void SolitaireTest::RegisterGames() { RegisterAllGames(); }

void SolitaireTest::StartProgram() {
    // Queued before the app is made, because the About box comes up during the start, ahead of the
    // first deal.
    platform::testing::OnNextModal(
        [](HWND about) { platform::testing::PressButton(about, AboutCloseButton); });
    app = MakeApplication<TSolApp>();
    ASSERT_NE(app->SolFrame(), nullptr);
    Settle();
}

void SolitaireTest::QuitProgram() {
    // Posted, not sent, so that the command waits in the queue for the loop in Run.
    PostMessage(Frame(), WM_COMMAND, MAKEWPARAM(CM_EXIT, 0), 0);
    // The real loop: it handles Quit, sees the quit message and returns.
    app->Run();
    app.reset();
}

void SolitaireTest::RestartProgram() {
    QuitProgram();
    // The modules and game factories are set up afresh, but SetUp is not repeated, so the stored
    // settings survive the restart.
    StartModules();
    StartProgram();
}

void SolitaireTest::Settle() {
    if (!app) {
        platform::testing::RunUntilIdle();
        return;
    }
    TSolApp* program = app.get();
    // Each message passes through the app's own HandleMessage, as it would in its loop.
    platform::testing::RunUntilIdle([program](const MSG& m) { program->HandleMessage(m); });
}

void SolitaireTest::Command(std::uint16_t commandId) {
    SendMessage(Frame(), WM_COMMAND, MAKEWPARAM(commandId, 0), 0);
    // SendMessage returns once the command is handled; this then works off whatever it posted.
    Settle();
}

HWND SolitaireTest::Frame() const { return app->SolFrame()->Handle; }
HWND SolitaireTest::Table() const { return app->SolFrame()->View()->Handle; }

std::string SolitaireTest::Title() const { return platform::testing::WindowText(Frame()); }

std::vector<std::string> SolitaireTest::GameMenuTexts() const {
    std::vector<std::string> texts;
    const HMENU menu = app->SolFrame()->GameMenu;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[80] = {};
        GetMenuString(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
        texts.push_back(text);
    }
    return texts;
}

UINT SolitaireTest::GameMenuState(std::uint16_t commandId) {
    const HMENU menu = app->SolFrame()->GameMenu;
    // Sent as if the menu were opening, which is when the program brings its check marks and
    // greying up to date.
    SendMessage(Frame(), WM_INITMENUPOPUP, HandleToWParam(menu), MAKELPARAM(0, 0));
    // An id missing from the menu gives UINT(-1), in which every flag reads as set.
    return GetMenuState(menu, commandId, MF_BYCOMMAND);
}

void PrintTo(const GameRecord& record, std::ostream* out) {
    *out << "{" << record.played << ", " << record.won << ", " << record.streak << ", "
         << record.bestStreak << ", " << record.bestScore << "}";
}

bool SeenModal::Shows(const std::string& text) const {
    for (const std::string& t : texts) {
        if (t == text) return true;
    }
    return false;
}

void AnswerNextModal(SeenModal& seen, int buttonId) {
    // `seen` is held by reference and filled only when the dialog opens, so it must live until
    // then.
    platform::testing::OnNextModal([&seen, buttonId](HWND modal) {
        seen.caption = platform::testing::WindowText(modal);
        seen.texts = platform::testing::ChildTexts(modal);
        // The pile information has no buttons: the player closes it as with Escape.
        if (!platform::testing::PressButton(modal, buttonId)) {
            SendMessage(modal, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
    });
}

void SolitaireTest::StartWithDeal(eGameId game, std::vector<TCard> deck) {
    // Both the game id and the stacked deck must be in place first, because starting the program
    // deals at once.
    StoreInteger("", GameIdSetting, game);
    StackNextDeck(std::move(deck));
    StartProgram();
}

COLORREF TablePixelAt(HWND table, POINT p) {
    const HDC dc = GetDC(table);
    // The mask keeps only the colour bytes. It also turns CLR_INVALID, returned for a point
    // outside the clipping region, into white.
    const COLORREF colour = GetPixel(dc, p.x, p.y) & 0xFFFFFF;
    ReleaseDC(table, dc);
    return colour;
}

POINT CardCentre(GenPileOfCards& pile, std::uint16_t i) {
    const RECT r = pile.CardRect(i);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::vector<TCard> CardsOf(const GenPileOfCards& pile) {
    std::vector<TCard> cards;
    // A pile without a card list counts as empty. Otherwise cards are read from 1 to Count, bottom
    // first.
    if (!pile.Cards) return cards;
    for (std::uint16_t i = 1; i <= pile.Cards->Count(); ++i) cards.push_back(pile.Cards->CardAt(i));
    return cards;
}
