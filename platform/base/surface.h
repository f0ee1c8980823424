// A 32-bit pixel surface: what every bitmap and every top-level window draws into.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "platform/base/int_rect.h"

namespace platform {

struct Surface;

// Holds a surface's pixels elsewhere (a display server's picture of the window) and keeps
// only some bands of its rows in the surface itself. Code that reads or changes pixels of
// such a surface readies the area first, no more than a band of rows at a time where it can.
class SurfaceKeeper {
public:
    enum class Use {
        Read,    // the pixels are read only
        Change,  // the pixels are changed, and may be read to do it
        Replace, // every pixel of the area is written without being read
    };
    virtual void Ready(Surface& surface, const IntRect& area, Use use) = 0;
    // How many rows the keeper keeps or gives up together.
    virtual int BandRows() const = 0;
    // Gives the surface another size: what it shows stays at the top-left, black elsewhere.
    virtual void Resize(Surface& surface, int width, int height) = 0;

protected:
    ~SurfaceKeeper() = default;
};

// Storage that comes zeroed from the system (calloc), so that elements made with no value
// are left as they are, zero: a large surface costs no memory until it is drawn on. Only for
// storage sized once, as a surface's is (a vector grown again within its capacity would keep
// what was there).
template <class T> struct ZeroedStorage {
    using value_type = T;
    ZeroedStorage() = default;
    template <class U> ZeroedStorage(const ZeroedStorage<U>&) noexcept {}
    T* allocate(std::size_t count) {
        void* memory = std::calloc(count, sizeof(T));
        if (!memory) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t) noexcept { std::free(memory); }
    template <class U> void construct(U* at) noexcept { ::new (static_cast<void*>(at)) U; }
    template <class U, class... Args> void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
    template <class U> bool operator==(const ZeroedStorage<U>&) const noexcept { return true; }
};

// Pixels are 0x00RRGGBB (the byte order SDL calls XRGB8888), rows top first.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t, ZeroedStorage<std::uint32_t>> pixels;
    // Set on a window's surface whose pixels a display server holds; bitmaps have none.
    // Copies and moves carry it: only the keeper itself moves a kept surface's pixels.
    SurfaceKeeper* keeper = nullptr;

    Surface() = default;
    Surface(int w, int h, std::uint32_t fill = 0)
        : width(w > 0 ? w : 0), height(h > 0 ? h : 0),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        if (fill != 0) std::fill(pixels.begin(), pixels.end(), fill);
    }

    void Resize(int w, int h, std::uint32_t fill = 0) { *this = Surface(w, h, fill); }
    std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* Row(int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * width;
    }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Before pixels of `area` are read or changed (a kept surface only).
    void Ready(const IntRect& area, SurfaceKeeper::Use use) {
        if (keeper) keeper->Ready(*this, area, use);
    }
};

// Colour value conversions between the platform's COLORREF (red in the low byte) and pixels.
inline std::uint32_t PixelFromColorRef(std::uint32_t c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline std::uint32_t ColorRefFromPixel(std::uint32_t p) {
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

} // namespace platform
