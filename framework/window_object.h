// Window objects: one object bound to one system window, with the messages the program cares
// about turned into calls of eleven virtual operations. Every window the framework creates
// belongs to the one shared window class registered by InitWindowFramework.
#pragma once

#include <cstdint>

#include "framework/module_globals.h"
#include "platform/user.h"

inline constexpr const char* OWindowClassName = "com.quorvel.owindow.class";
// The byte offset of the window long that holds the bound object.
inline constexpr int OWindowObjectSlot = 0;
// The icon resource every framework window carries.
inline constexpr int OWindowIconId = 101;

// Handler answers: nonzero is the message's answer and ends its handling; 0 means "not
// handled", and the system's default window procedure then handles the message.
class OWindow {
  public:
    OWindow() = default;
    OWindow(const OWindow&) = delete;
    OWindow& operator=(const OWindow&) = delete;

    // Creates the system window of the shared class and binds it to this object. Messages
    // sent while the system is still creating the window reach no object and get default
    // handling only. Answers the handle, or 0 (and Handle stays 0) on failure.
    HWND Create(const char* title, DWORD style, std::int16_t x, std::int16_t y, std::int16_t width,
                std::int16_t height, HWND parent, HMENU menu, HINSTANCE instance,
                void* creationParameter);
    void SetCaption(const char* text);

    // The window operations, in their fixed order. Subclasses override them; only WndProc
    // (and OnPaint for Paint) calls them.
    virtual LRESULT OnCommand(std::uint16_t commandId);
    virtual LRESULT WndProc(UINT message, WPARAM first, LPARAM second);
    virtual LRESULT OnEraseBackground(HDC dc);
    virtual LRESULT OnLButtonDown(WPARAM keys, std::int16_t x, std::int16_t y);
    virtual LRESULT OnLButtonUp(WPARAM keys, std::int16_t x, std::int16_t y);
    virtual LRESULT OnRButtonDown(WPARAM keys, std::int16_t x, std::int16_t y);
    virtual LRESULT OnMouseMove(WPARAM keys, std::int16_t x, std::int16_t y);
    virtual LRESULT OnMove(std::int16_t x, std::int16_t y);
    // Begins painting, calls Paint, ends painting. Subclasses draw in Paint, never here.
    virtual LRESULT OnPaint();
    virtual LRESULT OnSize(WPARAM sizeType, std::int16_t width, std::int16_t height);
    virtual void Paint(HDC dc, PAINTSTRUCT& paint);

    // Unbinds a window that outlives its object, so it falls back to default handling
    // instead of reaching freed memory.
    virtual ~OWindow();

    // The bound system window; 0 until Create succeeds.
    HWND Handle;
};

// Adds the two state queries the main frame needs.
class TWindowEx : public OWindow {
  public:
    bool IsMaximized() const;
    bool IsMinimized() const;
};

// The shared class's window procedure: finds the bound object and asks it; an answer of 0
// (or no object yet) gives the default window procedure's answer.
LRESULT OWindowProc(HWND window, UINT message, WPARAM first, LPARAM second);

// Registers the shared window class; answers false when the system refuses it.
bool RegisterOWindowClass();

// The framework's start-up, run once before the application object is built: sets
// ModuleInstance and StartupShowState and registers the shared class. Stops the program
// with exit code 1 when the class cannot be registered. Calling it again (tests) keeps a
// class that is already registered.
void InitWindowFramework();
