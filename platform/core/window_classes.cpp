// RegisterClass and its companions over one list of classes.
#include "platform/core/window_classes.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace platform {

namespace {

// Keeps the registered window classes in one list shared by the platform's controls and the
// program, told apart by the system flag. Registration copies the caller's record into a shared,
// constant one, and lookups hand out shared pointers to it. A class can therefore leave the list
// while windows still use it.
std::vector<std::shared_ptr<const WindowClass>>& Classes() {
    static std::vector<std::shared_ptr<const WindowClass>> classes;
    return classes;
}

bool SameName(std::string_view a, std::string_view b) {
    // The sizes must match first, as std::equal reads as many characters from b as a has. The
    // casts keep negative char values out of tolower, where they are undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

ATOM Register(const WNDCLASS* record, bool system) {
    if (!record || !record->lpszClassName || !*record->lpszClassName || !record->lpfnWndProc ||
        record->cbWndExtra < 0 || record->cbClsExtra < 0 || record->cbWndExtra > 4096) {
        return 0;
    }
    // Names are unique over the whole list, whatever their case: with "Button" registered,
    // "BUTTON" is refused, even between program and platform.
    if (FindWindowClass(record->lpszClassName)) return 0;
    auto made = std::make_shared<WindowClass>();
    made->name = record->lpszClassName;
    made->style = record->style;
    made->procedure = record->lpfnWndProc;
    made->classExtra = record->cbClsExtra;
    made->windowExtra = record->cbWndExtra;
    made->instance = record->hInstance;
    made->icon = record->hIcon;
    made->cursor = record->hCursor;
    made->background = record->hbrBackground;
    // A null menu name stays an empty string, which GetClassInfo turns back into null.
    if (record->lpszMenuName) made->menuName = record->lpszMenuName;
    made->system = system;
    Classes().push_back(std::move(made));
    // Atoms start above the predefined ones so no answer is mistaken for a failure.
    return static_cast<ATOM>(0xC000 + Classes().size());
}

} // namespace

std::shared_ptr<const WindowClass> FindWindowClass(const char* name) {
    if (!name) return nullptr;
    for (const auto& c : Classes()) {
        if (SameName(c->name, name)) return c;
    }
    return nullptr;
}

bool RegisterSystemClass(const WNDCLASS& windowClass) { return Register(&windowClass, true) != 0; }

void ForgetProgramClasses() {
    std::erase_if(Classes(), [](const auto& c) { return !c->system; });
}

} // namespace platform

using namespace platform;

ATOM RegisterClass(const WNDCLASS* windowClass) { return Register(windowClass, false); }

// The instance is ignored; the name alone decides. A null name matches nothing and answers FALSE.
BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
    auto& classes = Classes();
    const auto found = std::find_if(classes.begin(), classes.end(), [&](const auto& c) {
        return className && SameName(c->name, className);
    });
    if (found == classes.end()) return FALSE;
    // Windows of the class keep their shared record; new ones can no longer be made.
    classes.erase(found);
    return TRUE;
}

// Both names in the answer point into the class record rather than to copies, so they last only as
// long as the list or another holder keeps that record.
BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* out) {
    const auto found = FindWindowClass(className);
    if (!found || !out) return FALSE;
    out->style = found->style;
    out->lpfnWndProc = found->procedure;
    out->cbClsExtra = found->classExtra;
    out->cbWndExtra = found->windowExtra;
    out->hInstance = found->instance;
    out->hIcon = found->icon;
    out->hCursor = found->cursor;
    out->hbrBackground = found->background;
    out->lpszMenuName = found->menuName.empty() ? nullptr : found->menuName.c_str();
    out->lpszClassName = found->name.c_str();
    return TRUE;
}
