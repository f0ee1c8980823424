#include "framework/application.h"
#include "framework/main_frame.h"

OApplication* Application = nullptr;

OApplication::OApplication(const char* name, std::int32_t) : Name(name ? name : "") {
    Application = this;
}

OApplication::~OApplication() {
    // The frame goes first, while the settings it might touch are still reachable.
    MainWindow.reset();
    if (Application == this) Application = nullptr;
    // The last of the program's ways out through its loop (Quit, a signal): what it stored
    // since the loop last waited goes to disk before the process ends.
    RegFlushKey(HKEY_CURRENT_USER);
}

void OApplication::InitInstance() {
    InitMainWindow();
    if (MainWindow) ShowWindow(MainWindow->Handle, StartupShowState);
}

void OApplication::InitMainWindow() {
    MainWindow.reset();
}

void OApplication::Launch() {
    if (started) return;
    started = true;
    InitInstance();
}

void OApplication::SaveOnExit() {}

void OApplication::Run() {
    MSG message;
    // GetMessage answers 0 for the quit message (and -1 only for a bad argument, which would
    // otherwise spin here for ever).
    while (GetMessage(&message, HWND(), 0, 0) > 0) HandleMessage(message);
}

void OApplication::HandleMessage(const MSG& message) {
    if (auto* frame = dynamic_cast<OMainFrame*>(MainWindow.get());
        frame && frame->TranslateShortcut(message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessage(&message);
}
