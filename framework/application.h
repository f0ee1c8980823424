// The application object and the message loop.
//
// Start-up: a C++ constructor cannot reach an override, yet the application's start-up must
// reach the most-derived InitMainWindow. So construction only sets the fields (each class
// sets its own before its subclass's constructor runs), and the named start-up step Launch,
// run right after construction, does the rest: InitInstance, which builds and shows the main
// window through the most-derived InitMainWindow. A subclass that has start-up work needing
// the main window overrides InitInstance and calls the inherited one first. MakeApplication
// constructs and starts in one go and is the one way the program builds its application.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/module_globals.h"
#include "framework/window_object.h"
#include "platform/registry.h"

class OApplication {
  public:
    // Sets Application to this object, MainWindow to none and keeps a copy of the name. The
    // second parameter is accepted for the callers' sake and not used.
    explicit OApplication(const char* name, std::int32_t unused = 0);
    OApplication(const OApplication&) = delete;
    OApplication& operator=(const OApplication&) = delete;

    // The application operations, in their fixed order. The destructor comes first: it
    // disposes the main frame object and forgets Application.
    virtual ~OApplication();
    // Calls InitMainWindow, then shows the main window with StartupShowState if there is one.
    virtual void InitInstance();
    // Default: no main window.
    virtual void InitMainWindow();

    // The named start-up step (see the top of this file). Runs InitInstance once; a second
    // call does nothing.
    void Launch();
    // The message loop; returns when the quit message arrives.
    void Run();
    // One message of the loop: a shortcut of the main frame becomes the frame's command and
    // goes no further; anything else is translated and dispatched. Modal loops (dialogs,
    // message boxes, menus) have loops of their own and take no shortcuts.
    void HandleMessage(const MSG& message);
    // Writes what the program keeps from one run to the next when it ends. The class that
    // keeps something calls it from its destructor; the main frame calls it when the session
    // ends under the program (WM_ENDSESSION), since no destructor runs then. Default: nothing.
    virtual void SaveOnExit();

    // The settings store (framework/settings.cpp): one key per application under the current user,
    // one subkey per section. Reads give the default for anything missing, damaged or out of
    // range; failed writes are lost.
    HKEY OpenSettingsKey(const char* section) const;
    std::int32_t ReadIntegerInRange(const char* section, const char* name, std::int32_t least,
                                    std::int32_t greatest, std::int32_t defaultValue) const;
    std::int32_t ReadInteger(const char* section, const char* name,
                             std::int32_t defaultValue) const;
    bool ReadBool(const char* section, const char* name, bool defaultValue) const;
    void WriteInteger(const char* section, const char* name, std::int32_t value) const;
    void WriteBool(const char* section, const char* name, bool value) const;
    // Beyond the single values: changes values of one section together from what they hold
    // when the change is written, under the store's lock (RegUpdateValuesDword), so that counts
    // two copies of the program keep in one file add up. `update` gets each named value (none
    // when missing or not a number) and sets what changes; it may run more than once and must
    // depend on nothing but the values. Failures are lost, as a write's are.
    using IntegerValues = std::vector<std::optional<std::int32_t>>;
    void UpdateIntegers(const char* section, const std::vector<std::string>& names,
                        const std::function<void(IntegerValues&)>& update) const;

    // The main frame object, owned; none until InitMainWindow sets it.
    std::unique_ptr<OWindow> MainWindow;
    // The application name; it also names the settings key.
    std::string Name;

  private:
    bool started = false;
};

// The one application object, set by its constructor; none before and after it lives.
extern OApplication* Application;

// Constructs the application and runs its start-up step at once.
template <class App, class... Args> std::unique_ptr<App> MakeApplication(Args&&... args) {
    auto app = std::make_unique<App>(std::forward<Args>(args)...);
    app->Launch();
    return app;
}
