// Shared set-up of the platform user-interface tests: a fresh headless platform, dialog
// templates registered as resources, and a plain owner window.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kernel.h"
#include "platform/services/resource_table.h"
#include "platform/testing.h"
#include "platform/user.h"
#include "tests/support/test_folders.h"

using testing_folders::ArtefactPath;

namespace ui_test {

// A template text kept alive for the resource table, which holds pointers to it.
inline void RegisterTemplate(const char* name, const std::string& text) {
    static std::vector<std::string> texts;
    static std::vector<platform::EmbeddedResource> entries;
    // Growing past the reserved room would move the strings and leave the table with dangling
    // pointers. Both vectors are static and are not emptied between tests, so the room for 64
    // counts for the whole run of the program.
    texts.reserve(64);
    entries.reserve(64);
    texts.push_back(text);
    platform::EmbeddedResource entry;
    entry.type = RT_DIALOG;
    entry.name = name;
    entry.data = reinterpret_cast<const unsigned char*>(texts.back().data());
    entry.size = texts.back().size();
    entries.push_back(entry);
    platform::RegisterResources(&entries.back(), 1);
}

inline LRESULT OwnerProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    return DefWindowProc(w, m, wp, lp);
}

class UiTest : public ::testing::Test {
protected:
    // The platform is reset before anything is created, and the class is registered before the
    // window that names it. If the owner can't be created, the fatal assertion keeps the test body
    // from running. The last call works off the messages left by creating the window, so that a
    // test starts with an idle queue.
    void SetUp() override {
        platform::testing::ResetHeadless();
        platform::ClearRegisteredResources();
        WNDCLASS wc;
        wc.lpfnWndProc = OwnerProcedure;
        wc.hbrBackground = SysColorBrushValue(COLOR_WINDOW);
        wc.lpszClassName = "UiTestOwner";
        RegisterClass(&wc);
        owner = CreateWindow("UiTestOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80,
                             640, 480, HWND(), HMENU(), HINSTANCE(), nullptr);
        ASSERT_TRUE(owner);
        platform::testing::RunUntilIdle();
    }
    void TearDown() override { platform::ClearRegisteredResources(); }

    HWND owner;
};

// The result is in client coordinates: a client rectangle starts at (0, 0), so half its right and
// bottom is the centre. A 75 x 23 button gives (37, 11).
inline POINT CentreOf(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return POINT{r.right / 2, r.bottom / 2};
}

inline void ClickCentre(HWND window) {
    const POINT c = CentreOf(window);
    platform::testing::Click(window, c.x, c.y);
}

} // namespace ui_test
