#include "random_player.h"

#include <algorithm>

#include "framework/card_program.h"
#include "platform/messages.h"
#include "platform/testing.h"
#include "platform/user.h"
#include "solitaire/hand_pile.h"
#include "solitaire/solitaire_app.h"
#include "solitaire/solitaire_frame.h"
#include "table/card_drag.h"
#include "table/card_game_app.h"
#include "table/current_view.h"
#include "table/table_pile.h"
#include "table/table_view.h"
#include "table_census.h"

namespace testing_ = platform::testing;

namespace {

// The screen of the headless driver the soak starts, a margin beyond it on every side.
constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
constexpr int OffScreen = 60;

// The variation dialog's two choices.
constexpr int VariationChoices[] = {201, 202};

std::vector<GenPileOfCards*> Piles() {
    std::vector<GenPileOfCards*> piles;
    if (TTableView* view = CurrentView()) {
        view->Hotspots.ForEach([&](Hotspot& h) {
            if (auto* pile = dynamic_cast<GenPileOfCards*>(&h)) piles.push_back(pile);
        });
    }
    return piles;
}

std::string At(POINT p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

} // namespace

void ChooseMenuCommand(HWND frame, std::uint16_t command) {
    if (GetCapture()) {
        SetCapture(frame);
        ReleaseCapture();
    }
    PostMessage(frame, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

RandomPlayer::RandomPlayer(std::uint64_t seed, eGameId home, std::uint16_t homeVariation)
    : rng(seed), home(home), homeVariation(homeVariation) {
    testing_::OnEveryModal([this](HWND modal) { AnswerModal(modal); });
}

RandomPlayer::~RandomPlayer() { testing_::OnEveryModal({}); }

HWND RandomPlayer::Frame() const {
    TSolApp* app = SolApp();
    return app && app->SolFrame() ? app->SolFrame()->Handle : HWND();
}

HWND RandomPlayer::Table() const { return ViewWindowHandle(); }

std::vector<std::string> RandomPlayer::TakeModalFaults() {
    std::vector<std::string> faults;
    faults.swap(modalFaults);
    return faults;
}

// Through the program's own loop step, so its keyboard shortcuts act as they do for a player.
void RandomPlayer::Run() {
    const bool idle = testing_::RunUntilIdle([](const MSG& message) {
        if (Application) {
            Application->HandleMessage(message);
        } else {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    });
    if (!idle) running = false;
}

POINT RandomPlayer::TableToScreen(POINT p) const {
    ClientToScreen(Table(), &p);
    return p;
}

POINT RandomPlayer::PointOnSomeCard(std::string& where) {
    const std::vector<GenPileOfCards*> piles = Piles();
    if (piles.empty() || Chance(10)) {
        RECT client{};
        GetClientRect(Table(), &client);
        where = "table";
        return POINT{Roll(std::max<int>(1, client.right)), Roll(std::max<int>(1, client.bottom))};
    }
    // Half the time a pile whose top card can be played, or the hand, so games move on.
    std::vector<GenPileOfCards*> lively;
    for (GenPileOfCards* pile : piles) {
        if (pile->IsEnabled() && pile->Count() > 0 &&
            (pile->TopCardFaceUp() || pile->Name == HandPileName)) {
            lively.push_back(pile);
        }
    }
    const std::vector<GenPileOfCards*>& from = !lively.empty() && Chance(50) ? lively : piles;
    GenPileOfCards& pile = *from[std::size_t(Roll(int(from.size())))];
    // The top card most often, since that is where play happens; any card otherwise.
    const std::uint16_t count = pile.Count();
    std::uint16_t i = count;
    if (count > 1 && Chance(35)) i = std::uint16_t(1 + Roll(count));
    if (i == 0) i = 1;
    const RECT r = pile.CardRect(i);
    const int width = std::max<int>(1, r.right - r.left);
    const int height = std::max<int>(1, r.bottom - r.top);
    where = pile.Name + " card " + std::to_string(i);
    return POINT{r.left + Roll(width), r.top + Roll(height)};
}

POINT RandomPlayer::PointAnywhereOnScreen() {
    return POINT{Roll(ScreenWidth + 2 * OffScreen) - OffScreen,
                 Roll(ScreenHeight + 2 * OffScreen) - OffScreen};
}

std::string RandomPlayer::Step() {
    if (!Frame() || !Table()) return "no window";
    std::string event;
    const int roll = Roll(100);
    if (leftHeld) {
        // With the button down the player can move, let go, or do something else entirely.
        if (roll < 40) event = Move();
        else if (roll < 80) event = Release();
        else if (roll < 85) event = LoseFocus();
        else if (roll < 89) event = RightClick();
        else if (roll < 91) event = MenuCommand();
        else if (roll < 92) event = ShortcutWhileCarried();
        else if (roll < 94) event = MenuByKeyboard();
        else if (roll < 96) event = WindowChange();
        else if (roll < 98) event = StrayKey();
        else event = LetTimePass();
    } else {
        if (roll < 12) event = Press();
        else if (roll < 20) event = Move();
        else if (roll < 23) event = Release();
        else if (roll < 41) event = ClickSomewhere();
        else if (roll < 47) event = DoubleClickSomewhere();
        else if (roll < 51) event = RightClick();
        else if (roll < 70) event = DragSomewhere();
        else if (roll < 82) event = PlayAMove();
        else if (roll < 86) event = UndoOrRedo();
        else if (roll < 88) event = LoseFocus();
        else if (roll < 90) event = MenuCommand();
        else if (roll < 91) event = MenuByKeyboard();
        else if (roll < 94) event = WindowChange();
        else if (roll < 96) event = StrayKey();
        else event = LetTimePass();
    }
    // The headless driver keeps every sound it played; a long run would hoard them.
    testing_::ClearPlayedSounds();
    if (!modalLog.empty()) {
        event += " [" + modalLog + "]";
        modalLog.clear();
    }
    return event;
}

std::string RandomPlayer::Press() {
    std::string where;
    const POINT p = PointOnSomeCard(where);
    testing_::MouseMoveTo(Table(), p.x, p.y);
    testing_::MouseDown();
    leftHeld = true;
    Run();
    return "press on " + where + " " + At(p);
}

POINT RandomPlayer::ScreenPointMostlyOnCards(int percent, std::string& where) {
    where = "screen";
    if (Chance(percent)) return TableToScreen(PointOnSomeCard(where));
    return PointAnywhereOnScreen();
}

std::string RandomPlayer::Release() {
    std::string where;
    const POINT p = ScreenPointMostlyOnCards(70, where);
    testing_::MouseMoveTo(p.x, p.y);
    testing_::MouseUp();
    leftHeld = false;
    Run();
    return "release over " + where + " at screen " + At(p);
}

std::string RandomPlayer::Move() {
    std::string where;
    const POINT p = ScreenPointMostlyOnCards(60, where);
    testing_::MouseMoveTo(p.x, p.y);
    Run();
    return "move to " + where + " at screen " + At(p);
}

std::string RandomPlayer::ClickSomewhere() {
    std::string where;
    const POINT p = PointOnSomeCard(where);
    // Apart in time from the last press most often, so it is a single click.
    if (Chance(80)) testing_::AdvanceClock(DWORD(600 + Roll(2000)));
    testing_::Click(Table(), p.x, p.y);
    Run();
    return "click on " + where + " " + At(p);
}

std::string RandomPlayer::DoubleClickSomewhere() {
    std::string where;
    const POINT p = PointOnSomeCard(where);
    testing_::AdvanceClock(DWORD(600 + Roll(2000)));
    testing_::DoubleClick(Table(), p.x, p.y);
    Run();
    return "double click on " + where + " " + At(p);
}

std::string RandomPlayer::RightClick() {
    std::string where;
    const POINT p = PointOnSomeCard(where);
    testing_::MouseMoveTo(Table(), p.x, p.y);
    testing_::MouseDown(testing_::Button::Right);
    testing_::MouseUp(testing_::Button::Right);
    Run();
    return "right click on " + where + " " + At(p);
}

std::string RandomPlayer::DragSomewhere() {
    std::string from;
    const POINT start = PointOnSomeCard(from);
    // Now and then the drag begins right after a click on the same spot: its press is a double
    // click's second one, which the pointer carries off.
    const bool rightAfterClick = Chance(15);
    if (rightAfterClick) {
        testing_::Click(Table(), start.x, start.y);
        Run();
    } else {
        testing_::AdvanceClock(DWORD(600 + Roll(1000)));
    }
    testing_::MouseMoveTo(Table(), start.x, start.y);
    testing_::MouseDown();
    if (rightAfterClick) testing_::MouseMoveTo(Table(), start.x + 5, start.y + 5);
    Run();
    std::string event = (rightAfterClick ? "click, then at once drag from " : "drag from ") +
                        from + " " + At(start);

    // Where it ends: most often a pile that takes the card (asked as the release asks), else
    // any pile, bare table, outside the window or back where it started.
    std::vector<GenPileOfCards*> takers;
    const std::vector<GenPileOfCards*> piles = Piles();
    const CardDrag& drag = CurrentDrag;
    if (drag.DragActive && drag.DragSource) {
        for (GenPileOfCards* pile : piles) {
            if (pile != drag.DragSource && pile->CanAccept(TurnedFaceDown(drag.DraggedCard))) {
                takers.push_back(pile);
            }
        }
    }
    POINT end{};
    bool onScreen = false;
    std::string to;
    const int roll = Roll(100);
    if (roll < 55 && !takers.empty()) {
        GenPileOfCards& pile = *takers[std::size_t(Roll(int(takers.size())))];
        const RECT r = pile.CardRect(std::max<std::uint16_t>(1, pile.Count()));
        end = POINT{r.left + Roll(std::max<int>(1, r.right - r.left)),
                    r.top + Roll(std::max<int>(1, r.bottom - r.top))};
        to = "taker " + pile.Name;
    } else if (roll < 75) {
        end = PointOnSomeCard(to);
    } else if (roll < 85) {
        RECT client{};
        GetClientRect(Table(), &client);
        end = POINT{Roll(std::max<int>(1, client.right)), Roll(std::max<int>(1, client.bottom))};
        to = "table";
    } else if (roll < 95) {
        end = PointAnywhereOnScreen();
        onScreen = true;
        to = "screen";
    } else {
        end = start;
        to = "where it started";
    }
    const POINT startOnScreen = TableToScreen(start);
    const POINT endOnScreen = onScreen ? end : TableToScreen(end);
    const int steps = 1 + Roll(6);
    for (int s = 1; s <= steps; ++s) {
        testing_::MouseMoveTo(startOnScreen.x + (endOnScreen.x - startOnScreen.x) * s / steps,
                              startOnScreen.y + (endOnScreen.y - startOnScreen.y) * s / steps);
    }
    Run();
    // Something else happens while the card is carried now and then.
    const int trouble = Roll(100);
    if (trouble < 4) {
        event += ", focus lost";
        testing_::LoseFocus(Frame());
        Run();
    } else if (trouble < 7) {
        event += ", right click";
        testing_::MouseDown(testing_::Button::Right);
        testing_::MouseUp(testing_::Button::Right);
        Run();
    } else if (trouble < 9) {
        event += ", " + MenuCommand();
    } else if (trouble < 11) {
        event += ", " + WindowChange();
    } else if (trouble < 14) {
        event += ", " + ShortcutWhileCarried();
    }
    testing_::MouseUp();
    leftHeld = false;
    Run();
    return event + " to " + to + " at " + (onScreen ? "screen " : "") + At(end);
}

std::string RandomPlayer::PlayAMove() {
    // A few tries at a card that lifts and a pile that takes it, as a player looking for a
    // move would; the last card tried goes back if none is found.
    for (int attempt = 0; attempt < 6; ++attempt) {
        std::string from;
        const POINT start = PointOnSomeCard(from);
        testing_::AdvanceClock(DWORD(600 + Roll(1000)));
        testing_::MouseMoveTo(Table(), start.x, start.y);
        testing_::MouseDown();
        Run();
        const CardDrag& drag = CurrentDrag;
        if (!drag.DragActive || !drag.DragSource) {
            testing_::MouseUp();
            Run();
            if (GetCapture() == HWND() && !drag.DragActive) continue;
        }
        std::vector<GenPileOfCards*> takers;
        for (GenPileOfCards* pile : Piles()) {
            if (pile != drag.DragSource && pile->CanAccept(TurnedFaceDown(drag.DraggedCard))) {
                takers.push_back(pile);
            }
        }
        POINT end = start;
        std::string to = "where it started";
        if (!takers.empty()) {
            GenPileOfCards& pile = *takers[std::size_t(Roll(int(takers.size())))];
            const RECT r = pile.CardRect(std::max<std::uint16_t>(1, pile.Count()));
            end = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            to = pile.Name;
        }
        testing_::MouseMoveTo(Table(), end.x, end.y);
        testing_::MouseUp();
        Run();
        return "move from " + from + " " + At(start) + " to " + to + " " + At(end) +
               " (try " + std::to_string(attempt + 1) + ")";
    }
    return "no move found";
}

std::string RandomPlayer::LoseFocus() {
    testing_::LoseFocus(Frame());
    Run();
    return "focus lost";
}

std::string RandomPlayer::MenuCommand() {
    TSolApp* app = SolApp();
    const bool atHome = app && app->CurrentGameId == home;
    std::uint16_t command = CM_NEW;
    std::string name = "New";
    const int roll = Roll(100);
    if (!atHome && roll < 60) {
        command = GameCommandOf(home);
        name = "back to game " + std::to_string(int(home));
    } else if (roll < 20) {
        command = CM_NEW;
        name = "New";
    } else if (roll < 24) {
        command = CM_RESTART;
        name = "Restart";
    } else if (roll < 30) {
        const eGameId other = eGameId(Roll(GameCount));
        command = GameCommandOf(other);
        name = "game " + std::to_string(int(other));
    } else if (roll < 45) {
        command = CM_VARIATIONS;
        name = "Variations";
    } else if (roll < 60) {
        command = CM_SOUND_EFFECTS;
        name = "Sound effects";
    } else if (roll < 80) {
        command = CM_TABLE_TOP;
        name = "Table top";
    } else {
        command = CM_ABOUT;
        name = "About";
    }
    ChooseMenuCommand(Frame(), command);
    Run();
    return "menu " + name;
}

std::string RandomPlayer::UndoOrRedo() {
    // Now and then a run of them, as a player who takes back several moves.
    const int times = Chance(20) ? 1 + Roll(6) : 1;
    const bool undo = Chance(65);
    for (int t = 0; t < times; ++t) ChooseMenuCommand(Frame(), undo ? CM_UNDO : CM_REDO);
    Run();
    return std::string(undo ? "undo" : "redo") + " x" + std::to_string(times);
}

std::string RandomPlayer::ShortcutWhileCarried() {
    // The frame hears the command while the mouse is still the table's, as from the keyboard.
    static constexpr std::uint16_t commands[] = {CM_UNDO, CM_REDO, CM_RESTART};
    const std::uint16_t command = commands[Roll(int(std::size(commands)))];
    PostMessage(Frame(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
    Run();
    return "command " + std::to_string(command) + " while carried";
}

std::string RandomPlayer::MenuByKeyboard() {
    // Into the menus and out again without choosing: they take the mouse and the keys.
    if (Chance(50)) {
        testing_::PressKey(VK_F10);
    } else {
        testing_::PressKey('G', true);
    }
    const int arrows = Roll(4);
    for (int a = 0; a < arrows; ++a) testing_::PressKey(Chance(50) ? VK_DOWN : VK_RIGHT);
    testing_::PressKey(VK_ESCAPE);
    testing_::PressKey(VK_ESCAPE);
    Run();
    return "menus opened by keyboard and left";
}

std::string RandomPlayer::WindowChange() {
    const HWND frame = Frame();
    const int roll = Roll(100);
    std::string event;
    if (roll < 45) {
        // Tiny, ordinary and larger than the screen.
        const int width = Chance(20) ? Roll(120) : 100 + Roll(1200);
        const int height = Chance(20) ? Roll(120) : 100 + Roll(900);
        testing_::DesktopResize(frame, width, height);
        event = "resize to " + std::to_string(width) + "x" + std::to_string(height);
    } else if (roll < 60) {
        testing_::DesktopMaximize(frame);
        event = "maximise";
    } else if (roll < 75) {
        testing_::DesktopMinimize(frame);
        event = "minimise";
    } else {
        testing_::DesktopRestore(frame);
        event = "restore";
    }
    Run();
    return event;
}

std::string RandomPlayer::StrayKey() {
    // F1, F2 and Ctrl+N are shortcuts (About, New), pressed with a card held too; Ctrl+Q, which
    // quits, is never pressed.
    static constexpr UINT keys[] = {VK_RETURN, VK_ESCAPE, VK_SPACE, VK_TAB, VK_LEFT,
                                    VK_DOWN,   VK_F1,     VK_F2,    'N'};
    const UINT key = keys[Roll(int(std::size(keys)))];
    const bool control = key == 'N' && Chance(50);
    testing_::PressKey(key, false, false, control);
    Run();
    return std::string("key ") + (control ? "Ctrl+" : "") + std::to_string(key);
}

std::string RandomPlayer::LetTimePass() {
    const DWORD ms = DWORD(Roll(5000));
    testing_::AdvanceClock(ms);
    Run();
    return "wait " + std::to_string(ms) + " ms";
}

void RandomPlayer::AnswerModal(HWND modal) {
    const std::string caption = testing_::WindowText(modal);
    ++modalsSeen[caption];
    // The table must be whole while a dialog or message box is up, too.
    for (const std::string& fault : TableFaults()) {
        modalFaults.push_back("while \"" + caption + "\" was open: " + fault);
    }
    std::string log = "\"" + caption + "\"";
    if (Chance(30)) {
        RECT r{};
        GetClientRect(modal, &r);
        const int clicks = 1 + Roll(2);
        for (int c = 0; c < clicks; ++c) {
            testing_::Click(modal, Roll(std::max<int>(1, r.right)), Roll(std::max<int>(1, r.bottom)));
        }
        log += " stray clicks";
    }
    if (Chance(40)) {
        testing_::PressButton(modal, VariationChoices[Roll(2)]);
    }
    bool answered = false;
    switch (Roll(5)) {
    case 0:
        answered = testing_::PressButton(modal, IDOK);
        log += " OK";
        break;
    case 1:
        answered = testing_::PressButton(modal, IDCANCEL);
        log += " Cancel";
        break;
    case 2:
        testing_::PressKey(VK_ESCAPE);
        log += " Escape";
        break;
    case 3:
        testing_::PressKey(VK_RETURN);
        log += " Enter";
        break;
    default:
        SendMessage(modal, WM_SYSCOMMAND, SC_CLOSE, 0);
        log += " close box";
        break;
    }
    // A box without that button, or whose default button does not end it (the home page
    // button of the About box), still closes as the player would close it in the end.
    if (!answered) testing_::PressKey(VK_ESCAPE);
    if (!modalLog.empty()) modalLog += "; ";
    modalLog += log;
}
