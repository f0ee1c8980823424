// A player who does anything at all: presses, moves and releases anywhere on and off the
// window, clicks, double clicks, right clicks, drags that end on a pile, on bare table or
// outside, the focus lost mid-drag, menu commands (Undo, Redo and Restart among them, and
// commands heard while a card is carried), window size changes, and every dialog or
// message box answered at random. Seeded, so a run can be played again event for event.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/types.h"
#include "solitaire/game_catalogue.h"

// Picks a menu command as the player does: the menu takes the mouse first (ending any drag
// the way a lost capture does), then the frame hears the command.
void ChooseMenuCommand(HWND frame, std::uint16_t command);

class RandomPlayer {
public:
    // `home` is the game (and variation) this player came to play; it strays to the others
    // now and then through the menu and comes back.
    RandomPlayer(std::uint64_t seed, eGameId home, std::uint16_t homeVariation);
    ~RandomPlayer();
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    // Sends one event, answers what opens, runs the queue until idle. Answers the event in
    // words.
    std::string Step();
    // Faults seen inside modal windows (the table is checked while each one is open).
    std::vector<std::string> TakeModalFaults();
    // False once the program has seen WM_QUIT, which no event of this player asks for.
    bool ProgramRunning() const { return running; }
    // How often each caption of dialog or message box opened, for the soak's summary.
    const std::map<std::string, long>& ModalsSeen() const { return modalsSeen; }

private:
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng); }
    bool Chance(int percent) { return Roll(100) < percent; }
    HWND Frame() const;
    HWND Table() const;

    // Where the pointer goes: a card of some pile, anywhere in the table, or off the window.
    POINT PointOnSomeCard(std::string& where);
    POINT PointAnywhereOnScreen();
    // A screen point over some card `percent` times in a hundred, otherwise anywhere.
    POINT ScreenPointMostlyOnCards(int percent, std::string& where);
    POINT TableToScreen(POINT p) const;

    std::string Press();
    std::string Release();
    std::string Move();
    std::string ClickSomewhere();
    std::string DoubleClickSomewhere();
    std::string RightClick();
    std::string DragSomewhere();
    std::string PlayAMove();
    std::string LoseFocus();
    std::string MenuCommand();
    // Undo or Redo from the Game menu, once or several times running.
    std::string UndoOrRedo();
    // Undo, Redo or Restart heard while the button is down, the mouse still the table's.
    std::string ShortcutWhileCarried();
    std::string MenuByKeyboard();
    std::string WindowChange();
    std::string StrayKey();
    std::string LetTimePass();

    // Every modal window: a few stray clicks in it now and then, then one of OK, Cancel,
    // Escape, Enter or its close box.
    void AnswerModal(HWND modal);
    void Run();

    std::mt19937_64 rng;
    eGameId home;
    std::uint16_t homeVariation;
    bool leftHeld = false;
    bool running = true;
    std::vector<std::string> modalFaults;
    std::string modalLog;
    std::map<std::string, long> modalsSeen;
};
