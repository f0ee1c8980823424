/*
 * Gives a framework test a clean start and an application with a real frame window. SetUp first
 * makes sure of the settings directory, then resets the platform, registers resources and starts
 * the framework, in that order. TestApp builds a TestFrame, and both count events while still
 * passing them to their base classes.
 */
#include "framework_test_support.h"

#include <cstdlib>
#include <random>
#include <string>

#include "platform/services/resource_table.h"
#include "platform/testing.h"
#include "test_resources.h"

void FrameworkTest::SetUp() {
    ASSERT_TRUE(configDirectory.Made());
    // The last argument replaces an existing value, so settings go to the scratch directory and
    // not to the user's own.
    setenv("XDG_CONFIG_HOME", configDirectory.Path().c_str(), 1);
    platform::testing::ResetHeadless();
    InstallResources();
    InitWindowFramework();
}

void FrameworkTest::InstallResources() {
    platform::ClearRegisteredResources();
    RegisterFrameworkTestResources();
}

void FrameworkTest::TearDown() {
}

LRESULT TestFrame::WndProc(UINT message, WPARAM first, LPARAM second) {
    if (message == WM_DESTROY) ++destroyMessages;
    return BaseFrame::WndProc(message, first, second);
}

void TestApp::InitMainWindow() {
    auto frame = std::make_unique<TestFrame>(this, Name.c_str());
    // Each field falls back on its own: a stored X of 200 without a width gives 200 and 640.
    const auto orDefault = [](std::int32_t value, std::int32_t fallback) {
        return value == UnsetPlacement ? fallback : value;
    };
    frame->Create("MainFrame", WS_OVERLAPPEDWINDOW, std::int16_t(orDefault(frame->X, 100)),
                  std::int16_t(orDefault(frame->Y, 80)), std::int16_t(orDefault(frame->Width, 640)),
                  std::int16_t(orDefault(frame->Height, 480)), HWND(), frame->MenuBar,
                  ModuleInstance, nullptr);
    MainWindow = std::move(frame);
}

void TestApp::NewGame() {
    BaseApp::NewGame();
    ++newGames;
}
