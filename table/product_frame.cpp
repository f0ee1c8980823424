/*
 * Builds the main frame with its table view, and reads the home page address from the settings,
 * with a default to fall back on.
 */
#include "table/product_frame.h"

#include <vector>

#include "platform/registry.h"
#include "table/table_view.h"

PellixApp::PellixApp(const char* product, std::uint8_t major, std::uint8_t minor,
                     std::uint8_t build)
    : TCmnApp(PellixTitleWord, product, major, minor, build) {}

void PellixApp::InitMainWindow() {
    auto frame = std::make_unique<TPellixFrm>(this);
    frame->SetView(std::make_unique<TPellixView>(frame.get(), InitialViewColor));
    InstallMainFrame(std::move(frame));
}

void PellixApp::InstallMainFrame(std::unique_ptr<TCmnFrm> frame) {
    // The raw pointer stays valid after the move because MainWindow then owns the same frame,
    // which is thus already the main window while Create runs.
    TCmnFrm* raw = frame.get();
    MainWindow = std::move(frame);
    raw->Create(MainFrameText, WS_OVERLAPPEDWINDOW | WS_VISIBLE, std::int16_t(raw->X),
                std::int16_t(raw->Y), std::int16_t(raw->Width), std::int16_t(raw->Height),
                HWND(), raw->MenuBar, ModuleInstance, nullptr);
}

std::string PellixApp::HomePageUrl() {
    std::string address = DefaultHomePage;
    const HKEY key = OpenSettingsKey("");
    if (!key) return address;
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueEx(key, HomePageSetting, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        type == REG_SZ && size > 0) {
        // Registry text may lack a closing zero; the extra zeroed byte ends it, so 3 stored bytes
        // get a buffer of 4.
        std::vector<BYTE> text(size + 1, 0);
        // If the value has grown or changed type since the size was read, this fails and the
        // default stays.
        if (RegQueryValueEx(key, HomePageSetting, nullptr, &type, text.data(), &size) ==
                ERROR_SUCCESS &&
            type == REG_SZ) {
            const std::string stored(reinterpret_cast<const char*>(text.data()));
            if (!stored.empty()) address = stored;
        }
    }
    RegCloseKey(key);
    return address;
}
