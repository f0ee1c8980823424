// Scope guards for drawing objects: a memory context, a window's context and an object
// selected into a context each give back what they took when the guard goes, so no select,
// release or delete is paired by hand. They stand for the context they hold wherever an HDC
// is asked for.
#pragma once

#include <utility>

#include "platform/gdi.h"
#include "platform/user.h"

// A memory device context, deleted with the guard. It may draw into one bitmap for its whole
// life; the bitmap is selected out again before the context is deleted, and stays the
// caller's.
class MemoryContext {
public:
    // Holds no context.
    MemoryContext() = default;
    // A new context compatible with `like`; a null `like` means the screen.
    explicit MemoryContext(HDC like) : dc_(CreateCompatibleDC(like)) {}
    // The same, drawing into `bitmap`.
    MemoryContext(HDC like, HBITMAP bitmap) : MemoryContext(like) {
        if (dc_ && bitmap) previous_ = SelectObject(dc_, bitmap);
    }
    ~MemoryContext() { Delete(); }

    MemoryContext(MemoryContext&& other) noexcept
        : dc_(std::exchange(other.dc_, HDC())),
          previous_(std::exchange(other.previous_, HGDIOBJ())) {}
    MemoryContext& operator=(MemoryContext&& other) noexcept {
        if (this != &other) {
            Delete();
            dc_ = std::exchange(other.dc_, HDC());
            previous_ = std::exchange(other.previous_, HGDIOBJ());
        }
        return *this;
    }
    MemoryContext(const MemoryContext&) = delete;
    MemoryContext& operator=(const MemoryContext&) = delete;

    // Deletes the context now; the guard then holds none.
    void Delete() {
        if (previous_) SelectObject(dc_, previous_);
        if (dc_) DeleteDC(dc_);
        dc_ = HDC();
        previous_ = HGDIOBJ();
    }

    operator HDC() const { return dc_; }
    explicit operator bool() const { return static_cast<bool>(dc_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A window's device context, released with the guard, which also shows at once what was
// drawn through it.
class WindowContext {
public:
    explicit WindowContext(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowContext() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    WindowContext(const WindowContext&) = delete;
    WindowContext& operator=(const WindowContext&) = delete;

    operator HDC() const { return dc_; }
    explicit operator bool() const { return static_cast<bool>(dc_); }

private:
    HWND window_;
    HDC dc_;
};

// An object (pen, brush, font or bitmap) selected into a context for the guard's life; the
// object it replaced is selected back when the guard goes. The object stays the caller's, to
// delete after the guard.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~SelectedObject() {
        if (previous_) SelectObject(dc_, previous_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};
