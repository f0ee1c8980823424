#include "platform/drivers/desktop/x11_window_pictures.h"

// Before X's headers, whose macros take names the driver's own headers use.
#include "platform/drivers/desktop/display_scale.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Pixels sent per request: small enough that Xlib's scratch buffer, which keeps the largest
// size it was ever asked for, stays small.
constexpr int kBandPixels = 8192;
// Pixels fetched per request.
constexpr int kFetchPixels = 16384;

Display* DisplayOf(void* display) { return static_cast<Display*>(display); }

// Our pixels are 0x00RRGGBB words; a window must take them as they are.
bool TakesOurPixels(Display* display, const Visual* visual, int depth) {
    if (!visual || (depth != 24 && depth != 32)) return false;
    if (visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF)
        return false;
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    bool thirtyTwo = false;
    for (int i = 0; formats && i < count; ++i) {
        if (formats[i].depth == depth) thirtyTwo = formats[i].bits_per_pixel == 32;
    }
    if (formats) XFree(formats);
    return thirtyTwo;
}

// Our words as they lie in this machine's memory.
int OurByteOrder() {
    const std::uint32_t probe = 1;
    unsigned char first = 0;
    std::memcpy(&first, &probe, 1);
    return first ? LSBFirst : MSBFirst;
}

// Gives the memory of whole pages within rows [top, bottom) back to the system: they read as
// zero afterwards, and cost nothing until written again.
void GiveBackRows(Surface& surface, int top, int bottom) {
    top = std::max(top, 0);
    bottom = std::min(bottom, surface.height);
    if (top >= bottom || surface.width <= 0) return;
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(surface.Row(top));
    const auto end = reinterpret_cast<std::uintptr_t>(surface.Row(bottom - 1) + surface.width);
    // Only pages wholly within the rows: their neighbours may hold other rows or the
    // allocator's own words.
    const std::uintptr_t first = (begin + page - 1) / page * page, last = end / page * page;
    if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

bool refusedRequest = false;
int NoteRefusal(Display*, XErrorEvent*) {
    refusedRequest = true;
    return 0;
}

} // namespace

X11DisplaySettings ReadX11DisplaySettings() {
    X11DisplaySettings settings;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return settings;
    settings.xftDpi = XftDpiFromResources(XResourceManagerString(display));
    XCloseDisplay(display);
    return settings;
}

void EnableXlibThreads() { XInitThreads(); }

X11WindowPictures::~X11WindowPictures() {
    // The surfaces may be gone already: kept ones are not touched.
    for (auto& [window, picture] : pictures_) FreePixmap(picture);
}

bool X11WindowPictures::Holds(unsigned long window) const {
    auto found = pictures_.find(window);
    return found != pictures_.end() && found->second.pixmap != 0;
}

void X11WindowPictures::Forget(const X11Target& target) {
    auto found = pictures_.find(target.window);
    if (found != pictures_.end()) {
        if (found->second.kept) found->second.kept->Unlink();
        FreePixmap(found->second);
        pictures_.erase(found);
    }
    refused_.erase(target.window);
}

void X11WindowPictures::LetGoOfKeptRows() {
    for (auto& [window, picture] : pictures_) {
        if (picture.kept) picture.kept->LetGoOfAll();
    }
}

void X11WindowPictures::FreePixmap(Picture& picture) {
    Display* display = DisplayOf(picture.target.display);
    if (picture.gc) XFreeGC(display, static_cast<GC>(picture.gc));
    // The window keeps its background until it goes or is given another.
    if (picture.pixmap) XFreePixmap(display, picture.pixmap);
    picture.gc = nullptr;
    picture.pixmap = 0;
}

void X11WindowPictures::Refuse(Picture& picture) {
    const X11Target target = picture.target;
    if (picture.kept) picture.kept->TakeBackAll();
    // Nothing of ours stays behind as its background.
    if (picture.pixmap) XSetWindowBackgroundPixmap(DisplayOf(target.display), target.window, None);
    FreePixmap(picture);
    pictures_.erase(target.window);
    refused_.insert(target.window);
}

bool X11WindowPictures::MakePixmap(Picture& picture, int width, int height, unsigned long fill) {
    Display* display = DisplayOf(picture.target.display);
    const Window window = picture.target.window;
    if (!picture.visual) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes)) return false;
        if (!TakesOurPixels(display, attributes.visual, attributes.depth)) return false;
        picture.visual = attributes.visual;
        picture.depth = attributes.depth;
    }
    // A pixmap the server has no room for is refused asynchronously: asked for and waited on
    // here, on a resize only, so a refusal is known before the window shows it as background.
    XSync(display, False);
    refusedRequest = false;
    auto* const before = XSetErrorHandler(NoteRefusal);
    const Pixmap pixmap = XCreatePixmap(display, window, static_cast<unsigned>(width),
                                        static_cast<unsigned>(height),
                                        static_cast<unsigned>(picture.depth));
    GC gc = XCreateGC(display, pixmap, 0, nullptr);
    XSync(display, False);
    XSetErrorHandler(before);
    if (refusedRequest || !gc) {
        if (gc) XFreeGC(display, gc);
        XFreePixmap(display, pixmap);
        XSync(display, False);
        return false;
    }
    // The new picture starts as the program's surface does after a resize: what it held
    // before at the top-left, black elsewhere (new windows hold nothing but black). Made on
    // the server, so a resize sends no more than what is drawn afterwards.
    XSetForeground(display, gc, fill);
    XFillRectangle(display, pixmap, gc, 0, 0, static_cast<unsigned>(width),
                   static_cast<unsigned>(height));
    if (picture.pixmap) {
        XCopyArea(display, picture.pixmap, pixmap, gc, 0, 0,
                  static_cast<unsigned>(std::min(picture.width, width)),
                  static_cast<unsigned>(std::min(picture.height, height)), 0, 0);
    }
    FreePixmap(picture);
    picture.pixmap = pixmap;
    picture.gc = gc;
    picture.width = width;
    picture.height = height;
    XSetWindowBackgroundPixmap(display, window, pixmap);
    return true;
}

void X11WindowPictures::Cover(const X11Target& target, int width, int height) {
    auto found = pictures_.find(target.window);
    if (found == pictures_.end() || !found->second.pixmap) return;
    Picture& picture = found->second;
    if (width <= picture.width && height <= picture.height) return;
    Display* display = DisplayOf(target.display);
    unsigned long fill = 0;
    if (XImage* edge = XGetImage(display, picture.pixmap, picture.width - 1, picture.height / 2,
                                 1, 1, AllPlanes, ZPixmap)) {
        fill = XGetPixel(edge, 0, 0);
        XDestroyImage(edge);
    }
    // Only ever larger: what the picture held stays at the top-left, where the surface's
    // rows still find it.
    if (!MakePixmap(picture, std::max(width, picture.width), std::max(height, picture.height), fill)) {
        Refuse(picture);
        return;
    }
    XClearWindow(display, target.window);
    XFlush(display);
}

bool X11WindowPictures::Present(const X11Target& target, Surface& surface, const IntRect& area,
                                int scale) {
    if (refused_.count(target.window)) return false;
    Picture& picture = pictures_[target.window];
    picture.owner = this;
    picture.target = target;
    const int width = surface.width * std::max(scale, 1), height = surface.height * std::max(scale, 1);
    if (width <= 0 || height <= 0) return true;
    if (picture.kept && !picture.kept->Keeps(surface)) picture.kept.reset();
    if ((picture.width != width || picture.height != height || !picture.pixmap)) {
        if (picture.kept) picture.kept->TakeBackAll();
        picture.kept.reset();
        if (!MakePixmap(picture, width, height)) {
            Refuse(picture);
            return false;
        }
    }
    picture.scale = std::max(scale, 1);
    const IntRect send = Intersect(area, IntRect{0, 0, surface.width, surface.height});
    // A new picture, or a surface made anew: what differs from the server's picture is in
    // what is presented now, as for a surface held whole.
    if (!picture.kept) {
        picture.kept =
            std::make_unique<KeptSurface>(surface, picture, kKeptBandPixels, kKeptRows, send);
    }
    picture.kept->SendChanged(send);
    if (!send.Empty()) {
        XClearArea(DisplayOf(target.display), target.window, send.left * picture.scale,
                   send.top * picture.scale, static_cast<unsigned>(send.Width() * picture.scale),
                   static_cast<unsigned>(send.Height() * picture.scale), False);
    }
    XFlush(DisplayOf(target.display));
    return true;
}

void X11WindowPictures::Picture::Fetch(Surface& into, const IntRect& wanted, const IntRect& keep) {
    const IntRect area = Intersect(wanted, IntRect{0, 0, into.width, into.height});
    if (area.Empty()) return;
    const IntRect have = Intersect(area, IntRect{0, 0, width / scale, height / scale});
    // A few rows at a time: the reply and Xlib's copy of it are both held while a piece is
    // copied, and a fetch of a kept surface's whole budget would hold twice its size.
    const int rowPixels = std::max(1, area.Width() * scale * scale);
    const int rowsPerPiece = std::max(1, kFetchPixels / rowPixels);
    for (int top = area.top; top < area.bottom; top += rowsPerPiece) {
        const int bottom = std::min(area.bottom, top + rowsPerPiece);
        const IntRect piece = Intersect(have, IntRect{area.left, top, area.right, bottom});
        XImage* image = nullptr;
        if (!piece.Empty() && pixmap) {
            image = XGetImage(DisplayOf(target.display), pixmap, piece.left * scale,
                              piece.top * scale, static_cast<unsigned>(piece.Width() * scale),
                              static_cast<unsigned>(piece.Height() * scale), AllPlanes, ZPixmap);
        }
        const bool usable = image && image->bits_per_pixel == 32;
        const bool swapped = usable && image->byte_order != OurByteOrder();
        for (int y = top; y < bottom; ++y) {
            std::uint32_t* out = into.Row(y);
            const bool inside = usable && y >= piece.top && y < piece.bottom;
            const char* line = inside ? image->data + static_cast<std::ptrdiff_t>(y - piece.top) *
                                                          scale * image->bytes_per_line
                                      : nullptr;
            const bool keptRow = y >= keep.top && y < keep.bottom;
            for (int x = area.left; x < area.right; ++x) {
                if (keptRow && x >= keep.left && x < keep.right) continue;
                std::uint32_t pixel = 0; // black beyond the server's picture
                if (line && x >= piece.left && x < piece.right) {
                    std::memcpy(&pixel, line + static_cast<std::ptrdiff_t>(x - piece.left) * scale * 4, 4);
                    if (swapped) pixel = __builtin_bswap32(pixel);
                }
                out[x] = pixel & 0x00FFFFFFu;
            }
        }
        if (image) XDestroyImage(image);
    }
}

void X11WindowPictures::Picture::Store(const Surface& from, const IntRect& area) {
    if (pixmap) owner->SendArea(*this, from, area, scale);
}

void X11WindowPictures::Picture::Release(Surface& surface, int top, int bottom) {
    GiveBackRows(surface, top, bottom);
}

bool X11WindowPictures::Picture::Resize(int programWidth, int programHeight) {
    if (programWidth <= 0 || programHeight <= 0 || !pixmap) return false;
    return owner->MakePixmap(*this, programWidth * scale, programHeight * scale);
}

void X11WindowPictures::SendArea(const Picture& picture, const Surface& surface,
                                 const IntRect& area, int scale) {
    Display* display = DisplayOf(picture.target.display);
    const int left = area.left * scale, right = area.right * scale;
    const int width = right - left;
    const int rowsPerBand = std::max(1, kBandPixels / width);
    band_.reserve(kBandPixels); // once, at its largest: a band is never more, unless one row is
    band_.resize(static_cast<std::size_t>(width) * std::min(rowsPerBand, area.Height() * scale));
    for (int top = area.top * scale; top < area.bottom * scale; top += rowsPerBand) {
        const int rows = std::min(rowsPerBand, area.bottom * scale - top);
        for (int r = 0; r < rows; ++r) {
            const std::uint32_t* source = surface.Row((top + r) / scale);
            std::uint32_t* out = band_.data() + static_cast<std::size_t>(r) * width;
            if (scale == 1) {
                std::memcpy(out, source + left, sizeof(std::uint32_t) * width);
            } else {
                for (int x = 0; x < width; ++x) out[x] = source[(left + x) / scale];
            }
        }
        XImage* image = XCreateImage(display, static_cast<Visual*>(picture.visual),
                                     static_cast<unsigned>(picture.depth), ZPixmap, 0,
                                     reinterpret_cast<char*>(band_.data()),
                                     static_cast<unsigned>(width), static_cast<unsigned>(rows),
                                     32, width * 4);
        if (!image) return;
        image->byte_order = OurByteOrder();
        XPutImage(display, picture.pixmap, static_cast<GC>(picture.gc), image, 0, 0, left, top,
                  static_cast<unsigned>(width), static_cast<unsigned>(rows));
        image->data = nullptr; // the pixels stay ours
        XDestroyImage(image);
    }
}

} // namespace platform
