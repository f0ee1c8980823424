// Shows our windows' pictures on an X screen, kept by the X server itself. Each window's
// picture lives in a pixmap of the server that is also the window's background, so when a
// menu, a dialog or another program uncovers part of the window, the server puts that part
// back at once on its own, whatever the program's thread is doing (a wait, a sound, a card
// flight): no thread, no connection and no copy of the picture on our side. A present sends
// the changed rectangle into the pixmap, a band at a time, and clears that part of the window
// to its background. Since the server holds the picture, the window's surface keeps only the
// bands of rows in use (KeptSurface) and fetches others back when they are drawn on again.
// All calls are made on the thread that runs SDL, on SDL's connection.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/base/int_rect.h"
#include "platform/base/surface.h"
#include "platform/drivers/kept_surface.h"
#include "platform/drivers/desktop/x11_window_hints.h"

namespace platform {

// What the program needs to know of the X display before its first window: read on a
// connection of its own (opened while SDL opens SDL's, and closed again).
struct X11DisplaySettings {
    int xftDpi = 0; // Xft.dpi of its X resources, 0 when not set (or the display not reached)
};
X11DisplaySettings ReadX11DisplaySettings();
// Xlib's own locks, which older versions of it take only when asked before any other call:
// the settings are read on another thread while SDL opens its connection.
void EnableXlibThreads();

class X11WindowPictures {
public:
    // Rows a kept surface keeps or gives up together (about 64 KB of them), and how many
    // rows it keeps at most: enough for a card's flight or a drag without fetching.
    static constexpr int kKeptBandPixels = 4096;
    static constexpr int kKeptRows = 144;

    X11WindowPictures() = default;
    X11WindowPictures(const X11WindowPictures&) = delete;
    X11WindowPictures& operator=(const X11WindowPictures&) = delete;
    ~X11WindowPictures();

    // Shows `area` of `surface` (program pixels, each a scale x scale block of the screen's)
    // in the window, and from then on keeps the surface (see above); false where the server
    // refused the picture (the caller shows it another way, the surface holding all its
    // pixels). A surface of another size than the last one is sent whole.
    bool Present(const X11Target& target, Surface& surface, const IntRect& area, int scale);
    // The window has grown to width x height real pixels before the program drew it again:
    // the picture grows with it, the new part in the colour at the picture's right edge
    // (the table's, for the main window), so the server shows no copies of it there.
    void Cover(const X11Target& target, int width, int height);
    // Whether the server holds a picture of the window, so that it repaints it by itself.
    bool Holds(unsigned long window) const;
    // Before the window is destroyed: frees its pixmap and lets go of its surface.
    void Forget(const X11Target& target);
    // Every kept surface sends its changes and gives up its rows (the program is to wait).
    void LetGoOfKeptRows();

private:
    struct Picture final : FarPicture {
        X11WindowPictures* owner = nullptr;
        X11Target target;
        void* visual = nullptr;    // Visual* of the window
        int depth = 0;             // of the window
        unsigned long pixmap = 0;  // Pixmap, none before the first present
        void* gc = nullptr;        // GC
        int width = 0, height = 0; // real pixels
        int scale = 1;
        std::unique_ptr<KeptSurface> kept;

        void Fetch(Surface& into, const IntRect& area, const IntRect& keep) override;
        void Store(const Surface& from, const IntRect& area) override;
        void Release(Surface& surface, int top, int bottom) override;
        bool Resize(int width, int height) override;
    };

    // A pixmap of the given size for the window, made its background; false if refused.
    bool MakePixmap(Picture& picture, int width, int height, unsigned long fill = 0);
    static void FreePixmap(Picture& picture);
    // Shown another way from now on: the surface takes back its pixels first.
    void Refuse(Picture& picture);
    void SendArea(const Picture& picture, const Surface& surface, const IntRect& area, int scale);

    std::map<unsigned long, Picture> pictures_; // by X window
    std::set<unsigned long> refused_;           // windows shown another way
    std::vector<std::uint32_t> band_;           // the real pixels of one band being sent
};

} // namespace platform
