// CreateWindowEx: the record, its place in the tree, the desktop's native window for a
// top-level one, and the creation messages in the platform's order (WM_GETMINMAXINFO,
// WM_NCCREATE, WM_CREATE, WM_MOVE, WM_SIZE, then showing when WS_VISIBLE is asked).
#include <algorithm>

#include "platform/core/window.h"
#include "platform/core/window_classes.h"
#include "platform/gdi/bitmaps.h"

namespace platform {

namespace {

// Room for the class's extra bytes, rounded up to whole pointer-sized slots so that a class
// asking for 4 bytes can still keep a pointer in slot 0.
std::size_t ExtraBytes(int asked) {
    const std::size_t slot = sizeof(LONG_PTR);
    const std::size_t bytes = static_cast<std::size_t>(std::max(0, asked));
    return (bytes + slot - 1) / slot * slot;
}

NativeWindowKind KindFor(DWORD style) {
    if (!(style & WS_POPUP)) return NativeWindowKind::Frame;
    return (style & WS_CAPTION) == WS_CAPTION ? NativeWindowKind::Dialog : NativeWindowKind::Popup;
}

// Places a top-level window whose position or size was left to the platform.
void DefaultPlacement(int& x, int& y, int& width, int& height) {
    int screenWidth = 0, screenHeight = 0;
    CurrentDriver().ScreenSize(screenWidth, screenHeight);
    if (width == CW_USEDEFAULT) {
        width = screenWidth * 3 / 4;
        height = height == CW_USEDEFAULT || height <= 0 ? screenHeight * 3 / 4 : height;
    }
    if (height == CW_USEDEFAULT) height = screenHeight * 3 / 4;
    if (x == CW_USEDEFAULT) {
        x = std::max(0, (screenWidth - width) / 2);
        y = y == CW_USEDEFAULT ? std::max(0, (screenHeight - height) / 2) : y;
    }
    if (y == CW_USEDEFAULT) y = std::max(0, (screenHeight - height) / 2);
}

// The position and size asked for are the outer ones; once the desktop has said how thick
// its frame will be, the surface is what remains inside it.
void FitInsideFrame(Window& window, int x, int y, int width, int height) {
    const RECT inside = SurfaceRectFromOuter(window, x, y, width, height);
    const int insideWidth = std::max(0, static_cast<int>(inside.right - inside.left));
    const int insideHeight = std::max(0, static_cast<int>(inside.bottom - inside.top));
    if (inside.left != window.x || inside.top != window.y) {
        window.x = inside.left, window.y = inside.top;
        CurrentDriver().SetPosition(window.native, window.x, window.y);
    }
    if (insideWidth != window.width || insideHeight != window.height) {
        window.width = insideWidth, window.height = insideHeight;
        *window.surface = Surface(insideWidth, insideHeight);
        CurrentDriver().SetSize(window.native, insideWidth, insideHeight);
    }
}

HWND OwnerTopLevel(HWND parent) {
    Window* owner = TopLevelOf(FindWindow(parent));
    return owner && !owner->isDesktop ? owner->handle : HWND();
}

} // namespace

} // namespace platform

using namespace platform;

namespace {

// The desktop shows the class icon in the window's title bar and task list; the driver takes
// the icon's coverage from each pixel's top byte.
void ShowClassIcon(platform::NativeWindowId native, const platform::WindowClass& windowClass) {
    const std::vector<std::uint8_t>* alpha = nullptr;
    const platform::Surface* pixels = platform::IconSurface(windowClass.icon, &alpha);
    if (!pixels) return;
    platform::Surface icon = *pixels;
    if (alpha && alpha->size() == icon.pixels.size()) {
        for (std::size_t i = 0; i < icon.pixels.size(); ++i) {
            icon.pixels[i] = (icon.pixels[i] & 0x00FFFFFFu) | (std::uint32_t((*alpha)[i]) << 24);
        }
    }
    platform::CurrentDriver().SetIcon(native, icon);
}

} // namespace

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    void* param) {
    const auto windowClass = FindWindowClass(className);
    if (!windowClass) return HWND();
    const bool child = (style & WS_CHILD) != 0;
    Window* parentWindow = FindWindow(parent);
    if (parent && !parentWindow) return HWND();
    if (child && (!parentWindow || parentWindow->isDesktop)) return HWND();

    auto made = std::make_unique<Window>();
    made->windowClass = windowClass;
    made->procedure = windowClass->procedure;
    made->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    made->exStyle = exStyle;
    made->text = windowName ? windowName : "";
    made->instance = instance;
    made->extra.assign(ExtraBytes(windowClass->windowExtra), 0);
    made->enabled = !(style & WS_DISABLED);
    if (child) {
        made->parent = parent;
        made->id = static_cast<int>(menu.value);
    } else {
        made->owner = OwnerTopLevel(parent);
        made->menu = menu;
        DefaultPlacement(x, y, width, height);
    }
    Window* window = made.get();
    const HWND handle(AddWindow(std::move(made)));
    if (!handle) return HWND();

    if (child) {
        parentWindow->children.push_back(handle);
        window->x = x, window->y = y;
        window->width = std::max(0, width), window->height = std::max(0, height);
    } else {
        // A new window starts above the others, as pop-ups such as drop-down menus expect.
        TopLevelOrder().insert(TopLevelOrder().begin(), handle);
        const RECT surface = SurfaceRectFromOuter(*window, x, y, width, height);
        window->x = surface.left, window->y = surface.top;
        window->width = std::max(0, static_cast<int>(surface.right - surface.left));
        window->height = std::max(0, static_cast<int>(surface.bottom - surface.top));
        window->surface = std::make_unique<Surface>(window->width, window->height);
        NativeWindowRequest request;
        request.kind = KindFor(style);
        request.title = window->text;
        request.modal = (exStyle & WS_EX_DLGMODALFRAME) != 0;
        request.x = window->x, request.y = window->y;
        request.width = window->width, request.height = window->height;
        if (Window* owner = FindWindow(window->owner)) request.owner = owner->native;
        window->native = CurrentDriver().CreateNativeWindow(request);
        if (window->native) {
            ShowClassIcon(window->native, *windowClass);
            FitInsideFrame(*window, x, y, width, height);
        }
        window->nonClientPending = true;
    }
    window->restoreX = window->x, window->restoreY = window->y;
    window->restoreWidth = window->width, window->restoreHeight = window->height;

    CREATESTRUCT create;
    create.lpCreateParams = param;
    create.hInstance = instance;
    create.hMenu = menu;
    create.hwndParent = parent;
    create.cx = width, create.cy = height, create.x = x, create.y = y;
    create.style = static_cast<LONG>(style);
    create.lpszName = windowName;
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    const LPARAM createParam = reinterpret_cast<LPARAM>(&create);

    if (!child) QueryMinMax(*window);
    if (!FindWindow(handle)) return HWND();
    if (!SendMessage(handle, WM_NCCREATE, 0, createParam) ||
        SendMessage(handle, WM_CREATE, 0, createParam) == -1) {
        DestroyWindow(handle);
        return HWND();
    }
    if (Window* w = FindWindow(handle)) {
        const POINT origin = child ? POINT{w->x, w->y} : ClientScreenOrigin(*w);
        SendMessage(handle, WM_MOVE, 0,
                    MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
    }
    if (Window* w = FindWindow(handle)) SendSizeMessage(*w, SIZE_RESTORED);
    if (!FindWindow(handle)) return HWND();
    if (style & WS_MAXIMIZE) {
        ShowWindow(handle, (style & WS_VISIBLE) ? SW_SHOWMAXIMIZED : SW_MAXIMIZE);
    } else if (style & WS_MINIMIZE) {
        ShowWindow(handle, SW_SHOWMINNOACTIVE);
    } else if (style & WS_VISIBLE) {
        ShowWindow(handle, SW_SHOW);
    }
    return FindWindow(handle) ? handle : HWND();
}
