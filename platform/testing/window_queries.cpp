// Finding windows and reading their texts, and pressing buttons through ordinary messages.
#include <algorithm>
#include <cctype>

#include "platform/core/window.h"
#include "platform/core/modal.h"
#include "platform/testing.h"

namespace platform::testing {

namespace {

// Looks up windows through the window manager's lists and works buttons through messages. A press
// by text goes through FindChildByText, which compares captions without their ampersand marks; the
// click is then sent, not posted, so it has been handled when PressButton returns. Top-level
// captions must match exactly, while class names match in either case.
std::string WithoutAmpersands(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            // A doubled ampersand stands for one real one: "R&&D" becomes "R&D", while "&Save"
            // becomes "Save".
            if (i + 1 < text.size() && text[i + 1] == '&') out += text[++i];
            continue;
        }
        out += text[i];
    }
    return out;
}

bool SameText(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> out;
    for (HWND top : TopLevelOrder()) {
        if (FindWindow(top)) out.push_back(top);
    }
    return out;
}

std::string WindowText(HWND window) {
    const int length = GetWindowTextLength(window);
    if (length <= 0) return {};
    // One character more than the text, for the terminating null; the resize below cuts the string
    // to what was copied.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = GetWindowText(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(0, copied)));
    return text;
}

std::string ClassName(HWND handle) {
    Window* window = FindWindow(handle);
    return window && window->windowClass ? window->windowClass->name : std::string();
}

HWND FindWindowByCaption(const std::string& caption) {
    for (HWND top : TopLevelWindows()) {
        if (WindowText(top) == caption) return top;
    }
    return HWND();
}

HWND FindWindowByClass(const std::string& className) {
    for (HWND top : TopLevelWindows()) {
        if (SameText(ClassName(top), className)) return top;
    }
    return HWND();
}

HWND ActiveModal() { return InnermostModal(); }

std::vector<std::string> ChildTexts(HWND handle) {
    std::vector<std::string> out;
    Window* window = FindWindow(handle);
    if (!window) return out;
    // Walking a copy keeps the loop valid if the children change meanwhile, and FindWindow then
    // skips a child that is gone.
    for (HWND child : std::vector<HWND>(window->children)) {
        if (FindWindow(child)) out.push_back(WindowText(child));
    }
    return out;
}

HWND FindChildByText(HWND parent, const std::string& text) {
    Window* window = FindWindow(parent);
    if (!window) return HWND();
    const std::string wanted = WithoutAmpersands(text);
    for (HWND child : std::vector<HWND>(window->children)) {
        if (FindWindow(child) && WithoutAmpersands(WindowText(child)) == wanted) return child;
    }
    // Deeper levels are searched only after every direct child has failed to match, so a direct
    // child wins over a nested one with the same text.
    for (HWND child : std::vector<HWND>(window->children)) {
        // Passes the original text, since each level strips it again: handing down `wanted` would
        // turn "R&&D" into "R&D" and then "RD".
        if (HWND deeper = FindChildByText(child, text)) return deeper;
    }
    return HWND();
}

bool PressButton(HWND window, const std::string& text) {
    const HWND button = FindChildByText(window, text);
    if (!button) return false;
    SendMessage(button, BM_CLICK, 0, 0);
    return true;
}

bool PressButton(HWND window, int id) {
    const HWND button = GetDlgItem(window, id);
    if (!button) return false;
    SendMessage(button, BM_CLICK, 0, 0);
    return true;
}

} // namespace platform::testing
