/*
 * Carries the window's placement between runs and routes keyboard shortcuts. The constructor loads
 * the stored rectangle and may change StartupShowState, so it has to run before the window is
 * created and shown. After that OnMove and OnSize store changes as they come, and WndProc handles
 * the session's end itself.
 */
#include "framework/main_frame.h"

OMainFrame::OMainFrame(OApplication* app, const char* section) : App(app) {
    Placement = std::make_unique<PopupWndPersistor>(this, section ? section : "", true, true,
                                                    UnsetPlacement, UnsetPlacement);
    Placement->LoadPosition(X, Y);
    Placement->LoadSize(Width, Height);
    if (app && app->ReadBool(Placement->Section.c_str(), "Maximized", false))
        StartupShowState = SW_SHOWMAXIMIZED;
}

LRESULT OMainFrame::OnMove(std::int16_t, std::int16_t) {
    // The coordinates of a maximised or minimised window would otherwise replace the normal
    // position.
    if (!IsMaximized() && !IsMinimized()) Placement->StorePosition();
    return 0;
}

LRESULT OMainFrame::OnSize(WPARAM sizeType, std::int16_t, std::int16_t) {
    if (sizeType == SIZE_RESTORED) {
        Placement->StoreSize();
        Placement->StoreMaximized(false);
    } else if (sizeType == SIZE_MAXIMIZED) {
        // The size is not stored here, so the last restored size survives a maximised run.
        Placement->StoreMaximized(true);
    }
    return 0;
}

LRESULT OMainFrame::WndProc(UINT message, WPARAM first, LPARAM second) {
    if (message == WM_ENDSESSION) {
        if (first && App) {
            App->SaveOnExit();
            // No destructor runs after a session's end (the display may be gone already).
            RegFlushKey(HKEY_CURRENT_USER);
        }
        return 0;
    }
    return TWindowEx::WndProc(message, first, second);
}

bool OMainFrame::TakesShortcuts() { return true; }

bool OMainFrame::TranslateShortcut(const MSG& message) {
    if (!Accelerators || !Handle) return false;
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN &&
        message.message != WM_CHAR && message.message != WM_SYSCHAR) {
        return false;
    }
    return TakesShortcuts() && TranslateAccelerator(Handle, Accelerators, &message) != 0;
}
