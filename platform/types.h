// Basic types of the Windows-shaped platform interface: integer widths, handles, geometry
// records, colour values and the small packing helpers every layer uses.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using QWORD = std::uint64_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using BOOL = int;
using ATOM = std::uint16_t;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using LONG_PTR = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t;
using LPCSTR = const char*;
using LPSTR = char*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// A handle is a small typed value: an index into the owning table and a generation count, so
// a stale or forged handle is recognised and the call fails instead of touching freed memory.
// Zero is the null handle. Handles compare with each other, with nullptr and with 0.
template <class Tag> struct Handle {
    std::uint32_t value = 0;
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    constexpr explicit Handle(std::uint32_t v) : value(v) {}
    constexpr explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(Handle, Handle) = default;
    friend constexpr bool operator==(Handle h, std::nullptr_t) { return h.value == 0; }
};

using HWND = Handle<struct WindowTag>;
using HMENU = Handle<struct MenuTag>;
using HDC = Handle<struct DeviceContextTag>;
using HINSTANCE = Handle<struct ModuleTag>;
using HMODULE = HINSTANCE;
using HICON = Handle<struct IconTag>;
using HCURSOR = Handle<struct CursorTag>;
using HKEY = Handle<struct KeyTag>;
using HMONITOR = Handle<struct MonitorTag>;
using HRSRC = Handle<struct ResourceTag>;
using HGLOBAL = Handle<struct LoadedResourceTag>;
using HACCEL = Handle<struct AcceleratorTag>;

// GDI objects share one table. Each kind converts to the generic HGDIOBJ implicitly (as for
// SelectObject and DeleteObject) and back only explicitly.
using HGDIOBJ = Handle<struct GdiObjectTag>;
template <class Tag> struct GdiHandle : Handle<Tag> {
    using Handle<Tag>::Handle;
    constexpr GdiHandle() = default;
    constexpr explicit GdiHandle(HGDIOBJ object) : Handle<Tag>(object.value) {}
    constexpr operator HGDIOBJ() const { return HGDIOBJ(this->value); }
};
using HBITMAP = GdiHandle<struct BitmapTag>;
using HBRUSH = GdiHandle<struct BrushTag>;
using HPEN = GdiHandle<struct PenTag>;
using HFONT = GdiHandle<struct FontTag>;

// Handles travel in message parameters as their plain value.
template <class H> constexpr WPARAM HandleToWParam(H h) { return static_cast<WPARAM>(h.value); }
template <class H> constexpr LPARAM HandleToLParam(H h) { return static_cast<LPARAM>(h.value); }
template <class H> constexpr H HandleFromParam(std::uintptr_t v) {
    return H(static_cast<std::uint32_t>(v));
}
template <class H> constexpr H HandleFromParam(std::intptr_t v) {
    return H(static_cast<std::uint32_t>(v));
}

struct POINT {
    LONG x = 0;
    LONG y = 0;
};
struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};
using LPRECT = RECT*;
using LPPOINT = POINT*;

// A resource is named by text or by a 16-bit number (the platform's MAKEINTRESOURCE).
struct ResName {
    const char* name = nullptr;
    WORD id = 0;
    constexpr ResName() = default;
    constexpr ResName(const char* text) : name(text) {}
    constexpr ResName(int number) : id(static_cast<WORD>(number)) {}
    constexpr bool IsNumber() const { return name == nullptr; }
};
constexpr ResName MAKEINTRESOURCE(int id) { return ResName(id); }

constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr BYTE LOBYTE(std::uintptr_t v) { return static_cast<BYTE>(v & 0xFF); }
constexpr DWORD MAKELONG(WORD low, WORD high) { return DWORD(low) | (DWORD(high) << 16); }
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return static_cast<LPARAM>(MAKELONG(low, high)); }
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) { return static_cast<WPARAM>(MAKELONG(low, high)); }
// Mouse positions are signed 16-bit: negative outside the window while captured.
constexpr int GET_X_LPARAM(LPARAM lp) { return static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lp))); }
constexpr int GET_Y_LPARAM(LPARAM lp) { return static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lp))); }

// Colours: red in the low byte. The palette-relative flag 0x02000000 is accepted and ignored.
constexpr COLORREF RGB(int r, int g, int b) {
    return COLORREF(BYTE(r)) | (COLORREF(BYTE(g)) << 8) | (COLORREF(BYTE(b)) << 16);
}
constexpr COLORREF PALETTERGB(int r, int g, int b) { return 0x02000000u | RGB(r, g, b); }
constexpr BYTE GetRValue(COLORREF c) { return BYTE(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return BYTE((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return BYTE((c >> 16) & 0xFF); }
