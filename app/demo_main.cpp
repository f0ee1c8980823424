// A small stand-in for the game: one frame with a green table and a line of text, run by the
// ordinary message loop, which remembers its size when it closes. It shows the platform layer
// working end to end (window, painting, text, input, settings) until the game arrives.
#include <cstring>

#include "platform/kernel.h"
#include "platform/registry.h"
#include "platform/user.h"

namespace {

constexpr const char* kFrameClass = "PellixDemoFrame";
constexpr const char* kFrameTitle = "Pellix Solitaire";
constexpr const char* kFrameKey = "Software\\Quorvel\\Pellix Solitaire\\Frame";
constexpr const char* kGreeting = "The cards are being shuffled.";
constexpr int kFrameIconId = 101;
constexpr COLORREF kTableGreen = RGB(0, 128, 0);
constexpr COLORREF kGreetingColour = RGB(255, 255, 255);

// The registry takes raw bytes with a length, so the value goes in as the address of this
// function's own copy, which lives until the call returns.
void StoreDword(HKEY key, LPCSTR name, DWORD value) {
    RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

// Stores the outer size, borders and title included: edges at 100 and 900 give a "W" of 800. If
// the rectangle or the key cannot be had, nothing is written and closing goes on.
void SaveFrameSize(HWND frame) {
    RECT outer;
    if (!GetWindowRect(frame, &outer)) return;
    HKEY key;
    if (RegCreateKey(HKEY_CURRENT_USER, kFrameKey, &key) != ERROR_SUCCESS) return;
    StoreDword(key, "W", static_cast<DWORD>(outer.right - outer.left));
    StoreDword(key, "H", static_cast<DWORD>(outer.bottom - outer.top));
    RegCloseKey(key);
}

void PaintTable(HWND frame) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(frame, &paint);
    if (!dc) return;
    RECT client;
    GetClientRect(frame, &client);
    HBRUSH green = CreateSolidBrush(kTableGreen);
    FillRect(dc, &client, green);
    DeleteObject(green);
    // With an opaque background the text would sit in a filled box instead of directly on the
    // green.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kGreetingColour);
    TextOut(dc, 16, 16, kGreeting, static_cast<int>(std::strlen(kGreeting)));
    EndPaint(frame, &paint);
}

LRESULT FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: PaintTable(frame); return 0;
    case WM_ERASEBKGND: return 1; // the paint covers everything
    case WM_DESTROY:
        // The size has to be read here, while the window handle still answers; the quit message
        // posted next ends the loop in main.
        SaveFrameSize(frame);
        PostQuitMessage(0);
        return 0;
    default: return DefWindowProc(frame, message, wParam, lParam);
    }
}

} // namespace

int main() {
    HINSTANCE instance = GetModuleHandle(nullptr);
    WNDCLASS frameClass;
    frameClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    frameClass.lpfnWndProc = FrameProc;
    frameClass.hInstance = instance;
    frameClass.hIcon = LoadIcon(instance, MAKEINTRESOURCE(kFrameIconId));
    frameClass.hCursor = LoadCursor(HINSTANCE(), MAKEINTRESOURCE(IDC_ARROW));
    frameClass.lpszClassName = kFrameClass;
    if (!RegisterClass(&frameClass)) return 1;

    HWND frame = CreateWindow(kFrameClass, kFrameTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                              CW_USEDEFAULT, CW_USEDEFAULT, 800, 600, HWND(), HMENU(), instance,
                              nullptr);
    if (!frame) return 1;
    STARTUPINFO startup;
    GetStartupInfo(&startup);
    // The show state handed over by the launcher means something only when its flag is set;
    // otherwise the window opens normally.
    ShowWindow(frame, (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow
                                                               : SW_SHOWNORMAL);
    // Paints the first frame now instead of waiting for the loop to reach the paint message.
    UpdateWindow(frame);

    MSG msg;
    // GetMessage answers 0 for the quit message and -1 for an error, so a plain truth test would
    // keep looping on the error.
    while (GetMessage(&msg, HWND(), 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // The quit message carries the code given to PostQuitMessage, here 0.
    return static_cast<int>(msg.wParam);
}
