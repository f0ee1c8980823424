// A window surface whose pixels the display server holds in its own picture of the window:
// the surface keeps only the bands of rows used last, up to a budget. A band it gives up is
// first sent to the server if it changed, and is fetched back when it is used again, so a
// large window costs the program a few hundred kilobytes instead of its whole picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/int_rect.h"
#include "platform/base/surface.h"

namespace platform {

// The server's side of a kept surface, in the surface's own coordinates.
class FarPicture {
public:
    // The server's pixels of `area` into the surface, but for those within `keep`; black
    // where its picture does not reach.
    virtual void Fetch(Surface& into, const IntRect& area, const IntRect& keep) = 0;
    // The surface's pixels of `area` into the server's picture (not shown yet).
    virtual void Store(const Surface& from, const IntRect& area) = 0;
    // The memory of rows [top, bottom) may be given back: their pixels are no longer used.
    virtual void Release(Surface& surface, int top, int bottom) = 0;
    // The server's picture takes the new size, keeping its top-left; false if it cannot.
    virtual bool Resize(int width, int height) = 0;

protected:
    ~FarPicture() = default;
};

class KeptSurface final : public SurfaceKeeper {
public:
    // Bands of about `bandPixels` pixels, as many kept at a time as hold `budgetRows` rows
    // (at least one), whatever the width: enough for what a flight or a drag draws on. The
    // surface holds what the server's picture does but within `unsent` (a new picture is
    // black, as a new surface is, and is sent what the first present shows).
    KeptSurface(Surface& surface, FarPicture& far, int bandPixels, int budgetRows,
                const IntRect& unsent);
    KeptSurface(const KeptSurface&) = delete;
    KeptSurface& operator=(const KeptSurface&) = delete;
    // The surface may be gone by then: a keeper still linked must be unlinked first.
    ~KeptSurface() = default;

    void Ready(Surface& surface, const IntRect& area, Use use) override;
    int BandRows() const override { return bandRows_; }
    void Resize(Surface& surface, int width, int height) override;

    // Before `area` is shown: sends what changed of it, then gives up the bands over budget.
    void SendChanged(const IntRect& area);
    // Sends every change and gives up every band (the program is about to wait).
    void LetGoOfAll();
    // Fetches every band back and lets go of the surface, which holds all its pixels again.
    void TakeBackAll();
    // Lets go of the surface as it is (its window is going: its pixels no longer matter).
    void Unlink();
    // Whether it still keeps the surface: not after the server's picture could not be resized
    // (the surface then holds all its pixels again and is shown another way).
    bool Keeps(const Surface& surface) const { return surface_ == &surface && surface.keeper == this; }
    std::size_t BandsKept() const { return kept_; }

private:
    struct Band {
        bool kept = true;
        IntRect valid;   // the part of a kept band that holds its pixels
        IntRect changed; // not yet sent to the server
        std::uint64_t used = 0;
    };

    void Lay(int width, int height, bool kept);
    IntRect BandArea(std::size_t band) const;
    // A request for the server's pixels of `area`, but for those within `keep`.
    struct Fetching {
        IntRect area, keep;
    };
    // Makes `part` of a kept band hold its pixels: answers what must be fetched for it.
    Fetching Extend(std::size_t band, const IntRect& part, bool replaced);
    // Fetches whatever a kept band does not hold yet.
    void Complete(std::size_t band);
    // Gives a band up: sent if changed, its memory given back, once FinishGivingUp has run
    // (before anything else is asked of the server).
    void GiveUp(std::size_t band);
    void FinishGivingUp();
    // Gives up the least recently used bands beyond the budget, except those in rows
    // [keepTop, keepBottom).
    void Shed(int keepTop, int keepBottom);

    Surface* surface_;
    FarPicture& far_;
    const int bandPixels_;
    const int budgetRows_;
    std::size_t budget_ = 1; // bands
    int bandRows_ = 1;
    std::vector<Band> bands_;
    std::size_t kept_ = 0;
    struct GivingUp {
        std::size_t first = 0, last = 0;
        bool any = false;
        IntRect store; // what they changed
    };
    GivingUp givingUp_;
    std::uint64_t clock_ = 0;
};

} // namespace platform
