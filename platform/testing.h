// The test interface of the headless driver: inject input, run the queue, find windows,
// answer modal windows, save pictures. Linked into tests only (pellix_platform_testing).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/user.h"

namespace platform::testing {

// Installs a fresh headless driver (virtual screen, virtual clock at 0, no windows recorded
// sounds cleared). Call at the start of each test; PELLIX_SCREEN=WxH sets the screen size.
void ResetHeadless(int screenWidth = 1024, int screenHeight = 768);
// Gives the virtual desktop these displays (screen coordinates), the primary one first; the
// screen size becomes the primary's.
struct TestScreen {
    RECT bounds;
    RECT work; // what panels and docks leave to windows
};
void SetScreens(const std::vector<TestScreen>& screens);

// ---- The clock ----
DWORD Now();
void AdvanceClock(DWORD milliseconds);

// ---- Input (screen coordinates, or client coordinates of a window) ----
// Input is queued on the headless driver; RunUntilIdle (or any message loop) delivers it.
// The clock does not move between injected events: two clicks at one place are a double
// click for classes that ask for them unless the test advances the clock in between.
enum class Button { Left, Right };
void MouseMoveTo(int screenX, int screenY);
void MouseDown(Button button = Button::Left);
void MouseUp(Button button = Button::Left);
// Converts client coordinates of `window` to screen coordinates first.
void MouseMoveTo(HWND window, int clientX, int clientY);
void Click(HWND window, int clientX, int clientY, Button button = Button::Left);
void DoubleClick(HWND window, int clientX, int clientY);
// Press at `from`, move in steps, release at `to` (client coordinates of `window`).
void Drag(HWND window, POINT from, POINT to, int steps = 8);
void KeyDown(UINT virtualKey, bool alt = false, bool shift = false, bool control = false);
void KeyUp(UINT virtualKey, bool alt = false, bool shift = false, bool control = false);
void PressKey(UINT virtualKey, bool alt = false, bool shift = false, bool control = false);
void TypeText(const std::string& text);
// The desktop takes the focus away (as in the middle of a drag).
void LoseFocus(HWND topLevel);
// ... and gives it back; takes the keyboard for a moment for a shortcut of its own.
void GainFocus(HWND topLevel);
void DesktopTakesKeys(HWND topLevel);
// The desktop's close button, resize, minimise, maximise, restore.
void RequestClose(HWND topLevel);
void DesktopResize(HWND topLevel, int width, int height);
void DesktopMinimize(HWND topLevel);
void DesktopMaximize(HWND topLevel);
void DesktopRestore(HWND topLevel);
// The window manager's frame around decorated windows made from now on, as the thickness of
// each side (left, top, right, bottom), and around maximised ones: many drop the borders
// there. None by default, as on a bare display. As openbox does, the window manager says a
// window is maximised or restored first and that it has another frame after: the program
// handles the state change with the old frame.
void SetDesktopFrame(const RECT& sides, const RECT& maximizedSides);
// The session asks the program to end at the tick, as a terminate, hang-up or interrupt
// signal does on the desktop: the driver's Quit, seen at the first look for input at or
// after it, so a wait or a sound running then finishes first.
void RequestQuitAt(DWORD tick);

// Dispatches everything queued (posted messages, input, paints) until the queue is empty or
// WM_QUIT is seen. Answers false if WM_QUIT was seen (it is left for the caller's loop). Idle,
// it writes what the settings store holds, as a loop about to wait for the player does.
bool RunUntilIdle();
// The same, with each message handed to `handle` instead of TranslateMessage and
// DispatchMessage: a test runs the program's own loop step this way, shortcuts included.
bool RunUntilIdle(const std::function<void(const MSG&)>& handle);

// ---- Windows ----
HWND FindWindowByCaption(const std::string& caption);
HWND FindWindowByClass(const std::string& className);
std::vector<HWND> TopLevelWindows();
std::string WindowText(HWND window);
std::string ClassName(HWND window);
// The innermost modal window (dialog or message box) now running, or 0.
HWND ActiveModal();
// Texts of a window's child controls, in creation order.
std::vector<std::string> ChildTexts(HWND window);
// A child control of a modal window by its text (ampersands ignored), or 0.
HWND FindChildByText(HWND parent, const std::string& text);

// Registers a handler called with each modal window as it opens (its modal loop running);
// it may press buttons, send keys or end it. Handlers are used once each, in order; with
// none registered, a modal window opened inside RunUntilIdle or a test makes the test fail
// rather than hang (it is closed with IDCANCEL / the box's default and noted).
using ModalHandler = std::function<void(HWND modal)>;
void OnNextModal(ModalHandler handler);
// A handler for every modal window, until cleared with an empty function.
void OnEveryModal(ModalHandler handler);
// Modal windows that opened with no handler waiting (caption of each).
std::vector<std::string> UnansweredModals();
// Presses a button of a window by its text (ampersands ignored) or id.
bool PressButton(HWND window, const std::string& text);
bool PressButton(HWND window, int id);

// ---- Sound ----
struct PlayedSound {
    std::size_t frames = 0; // sample frames played
    int rate = 0;           // frames per second
    int channels = 0;
    DWORD durationMs = 0;
    DWORD atTick = 0;
};
// Recorded by the headless driver's PlayPcm, in order; it advances the clock by each length.
std::vector<PlayedSound> PlayedSounds();
void ClearPlayedSounds();

// ---- Pictures ----
// The virtual screen with every shown top-level window composed, or one window's surface.
bool SaveScreenPng(const std::string& path);
bool SaveWindowPng(HWND window, const std::string& path);
// A pixel of the virtual screen as presented (what a user would see) as COLORREF.
COLORREF ScreenPixel(int x, int y);
// A pixel of a window's surface (window coordinates, menu bar included) as COLORREF.
COLORREF WindowPixel(HWND window, int x, int y);

} // namespace platform::testing
