// What every framework test starts from: a fresh headless platform, settings in a temporary
// directory of their own, a few test resources, and the framework's start-up.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "framework/application.h"
#include "framework/card_program.h"
#include "tests/support/stored_settings.h"
#include "tests/support/test_folders.h"

class FrameworkTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The test stand-ins by default; the program's own resources in their own executable.
    virtual void InstallResources();

    testing_folders::ScratchFolder configDirectory{"pellix-framework-test"};
};


// An application whose frame is a plain BaseFrame with a system window (640 x 480 client
// area unless a placement is stored).
inline constexpr const char* TestAppName = "Pellix Solitaire";

class TestFrame : public BaseFrame {
  public:
    using BaseFrame::BaseFrame;
    LRESULT WndProc(UINT message, WPARAM first, LPARAM second) override;
    int destroyMessages = 0;
};

class TestApp : public BaseApp {
  public:
    TestApp() : BaseApp(TestAppName) {}
    const char* Title() override { return TestAppName; }
    void InitMainWindow() override;
    void NewGame() override;
    TestFrame& Frame() { return static_cast<TestFrame&>(*MainWindow); }
    int newGames = 0;
};
