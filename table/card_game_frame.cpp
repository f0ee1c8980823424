/*
 * Runs the main window around the table: it builds the menus and starting placement, carries out
 * the option commands, and keeps the view and status bar fitted to the client area. Each option
 * command changes a global, then writes it to the settings, so the next start finds the same
 * choice. WndProc offers key presses to the view before the base frame, and lets the view's
 * keyboard focus catch up after messages that may have changed the table. CurrentView and
 * ViewWindowHandle give other code the view without holding the frame.
 */
#include "table/card_game_frame.h"

#include "framework/screen_fit.h"
#include "framework/settings.h"
#include "framework/tabletop_dialog.h"
#include "framework/utilities.h"
#include "framework/window_helpers.h"
#include "presentation/card_sounds.h"
#include "table/about_dialog.h"
#include "table/card_drag.h"
#include "table/card_game_app.h"
#include "table/current_view.h"
#include "table/table_colour.h"
#include "table/table_view.h"

// The base constructor comes first because the menu steps add to its GameMenu and MenuBar.
TCmnFrm::TCmnFrm(TCmnApp* app) : BaseFrame(app, app->Title()) {
    ExtendGameMenu();
    AddOptionsMenu();
    DefaultPlacement();
    StatusBar = std::make_unique<TToolBar>();
    Accelerators = LoadAccelerators(ModuleInstance, ShortcutsTable);
}

TCmnFrm::~TCmnFrm() {
    if (Icon) DestroyIcon(Icon);
}

void TCmnFrm::ExtendGameMenu() {
    // The item keeps its CM_EXIT identifier under the new text, so the two inserts below can still
    // find it.
    ModifyMenu(GameMenu, CM_EXIT, MF_BYCOMMAND | MF_STRING, CM_EXIT, "Quit");
    // Both inserts go directly before CM_EXIT, so the menu ends with Redeal, a separator and Quit.
    InsertMenu(GameMenu, CM_EXIT, MF_BYCOMMAND | MF_STRING, CM_REDEAL, "Redeal");
    InsertMenu(GameMenu, CM_EXIT, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
}

void TCmnFrm::AddOptionsMenu() {
    OptionsMenu = CreatePopupMenu();
    AppendMenu(OptionsMenu, MF_STRING, CM_SOUND_EFFECTS, "&Sound effects");
    AppendMenu(OptionsMenu, MF_STRING, CM_TABLE_TOP, "&Table top...");
    // Between Game and Help.
    InsertMenu(MenuBar, 1, MF_BYPOSITION | MF_POPUP, HandleToWParam(OptionsMenu), "&Options");
}

void TCmnFrm::DefaultPlacement() {
    // One missing dimension replaces both, so a stored width is never paired with a default
    // height.
    if (Width == UnsetPlacement || Height == UnsetPlacement) {
        Width = FrameMinWidth;
        Height = FrameMinHeight;
    }
    // Done after the size is settled, because centring depends on it.
    if (X == UnsetPlacement || Y == UnsetPlacement) {
        X = Centre(std::int16_t(Width), 0, ScreenProperties::Width());
        Y = Centre(std::int16_t(Height), 0, ScreenProperties::Height());
    }
    // What the store gave is used only once it is on a screen and of a size the frame takes.
    FitPlacementOnScreen(X, Y, Width, Height, MinWidth(), MinHeight());
    if (ScreenProperties::Width() <= SmallScreenWidth) StartupShowState = SW_SHOWMAXIMIZED;
}

bool TCmnFrm::TakesShortcuts() { return !CurrentDrag.DragActive; }

LRESULT TCmnFrm::OnCommand(std::uint16_t commandId) {
    switch (commandId) {
    case CM_SOUND_EFFECTS:
        ToggleSoundEffects();
        return 0;
    case CM_TABLE_TOP:
        ChooseTableColour();
        return 0;
    case CM_LARGE_CARDS:
        ToggleLargeCards();
        return 0;
    case CM_ABOUT: {
        AboutDlg about(MainWindowHandle(), static_cast<TCmnApp*>(App));
        about.Execute();
        return 0;
    }
    default:
        return BaseFrame::OnCommand(commandId);
    }
}

void TCmnFrm::ToggleSoundEffects() {
    // The check mark and the stored setting are both written from the new value, so the toggle
    // must come first.
    Toggle(SoundEffectsOn);
    CheckMenuCommand(GetMenu(Handle), CM_SOUND_EFFECTS, SoundEffectsOn);
    App->WriteBool("", SoundSetting, SoundEffectsOn);
}

// Changes the flag, its check mark and the stored setting; nothing here repaints the table.
void TCmnFrm::ToggleLargeCards() {
    Toggle(LargeCardsOn);
    CheckMenuCommand(GetMenu(Handle), CM_LARGE_CARDS, LargeCardsOn);
    App->WriteBool("", LargeCardsSetting, LargeCardsOn);
}

void TCmnFrm::ChooseTableColour() {
    TblTopDlg dialog(MainWindowHandle(), TableColor);
    // Any answer but OK leaves the colour, the brush and the settings as they were.
    if (dialog.Execute() != IDOK) return;
    TableColor = ChosenColor;
    // Remade before the view is invalidated, so the repaint finds a brush of the new colour.
    RecreateTableBrush();
    App->WriteInteger(TabletopSection, ColorRSetting, GetRValue(TableColor));
    App->WriteInteger(TabletopSection, ColorGSetting, GetGValue(TableColor));
    App->WriteInteger(TabletopSection, ColorBSetting, GetBValue(TableColor));
    if (view) InvalidateRect(view->Handle, nullptr, TRUE);
}

LRESULT TCmnFrm::WndProc(UINT message, WPARAM first, LPARAM second) {
    if (message == WM_GETMINMAXINFO) {
        auto* limits = reinterpret_cast<MINMAXINFO*>(second);
        // Asks the virtual minimums, so a derived frame can set its own limits by overriding them.
        if (limits) limits->ptMinTrackSize = POINT{MinWidth(), MinHeight()};
        return 0;
    }
    // The table plays by keys; the shortcuts were looked at before the key came here.
    if (message == WM_KEYDOWN && view && view->OnTableKey(UINT(first))) return 0;
    const LRESULT result = BaseFrame::WndProc(message, first, second);
    // A command or a game's notice may have changed the table under the keyboard's focus.
    if (view && (message == WM_COMMAND || message >= WM_USER)) {
        // Runs after the base has handled the message, so the focus is matched to the table as it
        // now stands. WM_STARTUP lies above WM_USER and is covered too.
        view->Keyboard.Follow();
    }
    return result;
}

// A nonzero answer tells Windows the background is done, which avoids a flash of it behind the
// child windows.
LRESULT TCmnFrm::OnEraseBackground(HDC) { return 1; }

LRESULT TCmnFrm::OnSize(WPARAM sizeType, std::int16_t width, std::int16_t height) {
    // Minimising is passed over, so the children keep their last size instead of shrinking to an
    // empty client area.
    if (sizeType == SIZE_RESTORED || sizeType == SIZE_MAXIMIZED) {
        // A client height of 600 gives the table 568 and places the bar at y 568.
        const int tableHeight = height - StatusBarHeight;
        if (StatusBar) MoveWindow(StatusBar->Handle, 0, tableHeight, width, StatusBarHeight, TRUE);
        if (view) MoveWindow(view->Handle, 0, 0, width, tableHeight, TRUE);
    }
    return BaseFrame::OnSize(sizeType, width, height);
}

bool TCmnFrm::SpareQuery() { return true; }
std::int16_t TCmnFrm::MinHeight() { return FrameMinHeight; }
std::int16_t TCmnFrm::MinWidth() { return FrameMinWidth; }

void TCmnFrm::SetupWindowClass(WNDCLASS& windowClass) {
    windowClass.style |= CS_DBLCLKS;
    Icon = LoadIcon(ModuleInstance, MAKEINTRESOURCE(FrameIconId));
    windowClass.hIcon = Icon;
}

// The frame takes ownership, and any earlier view is destroyed here, so pointers from View() do
// not outlive a replacement.
void TCmnFrm::SetView(std::unique_ptr<TTableView> newView) { view = std::move(newView); }

// ---- The current view ----

TTableView* CurrentView() {
    // Null before the application or its main window exists, and when the main window is not a
    // TCmnFrm.
    auto* frame = Application ? dynamic_cast<TCmnFrm*>(Application->MainWindow.get()) : nullptr;
    return frame ? frame->View() : nullptr;
}

HWND ViewWindowHandle() {
    TTableView* view = CurrentView();
    return view ? view->Handle : HWND();
}
