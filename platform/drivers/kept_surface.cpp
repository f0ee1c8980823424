#include "platform/drivers/kept_surface.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace platform {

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

KeptSurface::KeptSurface(Surface& surface, FarPicture& far, int bandPixels,
                         std::size_t budgetBands)
    : surface_(&surface), far_(far), bandPixels_(std::max(bandPixels, 1)),
      budget_(std::max<std::size_t>(budgetBands, 1)) {
    Lay(surface.width, surface.height, true);
    surface.keeper = this;
}

void KeptSurface::Unlink() {
    if (surface_->keeper == this) surface_->keeper = nullptr;
}

void KeptSurface::Lay(int width, int height, bool kept) {
    bandRows_ = std::max(1, bandPixels_ / std::max(width, 1));
    bands_.assign(static_cast<std::size_t>((std::max(height, 0) + bandRows_ - 1) / bandRows_), Band{});
    kept_ = 0;
    for (std::size_t b = 0; b < bands_.size(); ++b) {
        bands_[b].kept = kept;
        if (kept) {
            bands_[b].changed = BandArea(b);
            ++kept_;
        }
    }
}

IntRect KeptSurface::BandArea(std::size_t band) const {
    const int top = static_cast<int>(band) * bandRows_;
    return IntRect{0, top, surface_->width, std::min(surface_->height, top + bandRows_)};
}

void KeptSurface::Ready(Surface& surface, const IntRect& wanted, Use use) {
    if (&surface != surface_ || surface.keeper != this) return;
    const IntRect area = Intersect(wanted, IntRect{0, 0, surface.width, surface.height});
    if (area.Empty()) return;
    const std::size_t first = static_cast<std::size_t>(area.top / bandRows_);
    const std::size_t last = static_cast<std::size_t>((area.bottom - 1) / bandRows_);
    for (std::size_t b = first; b <= last && b < bands_.size(); ++b) {
        Band& band = bands_[b];
        const IntRect whole = BandArea(b);
        if (!band.kept) {
            const bool covered = use == Use::Replace && area.left <= whole.left &&
                                 area.right >= whole.right && area.top <= whole.top &&
                                 area.bottom >= whole.bottom;
            if (!covered) far_.Fetch(surface, whole);
            band.kept = true;
            ++kept_;
        }
        band.used = ++clock_;
        if (use != Use::Read) band.changed = Union(band.changed, Intersect(area, whole));
    }
    Shed(area.top, area.bottom);
}

void KeptSurface::GiveUp(std::size_t b) {
    Band& band = bands_[b];
    if (!band.kept) return;
    if (!band.changed.Empty()) far_.Store(*surface_, band.changed);
    band.changed = IntRect{};
    const IntRect whole = BandArea(b);
    far_.Release(*surface_, whole.top, whole.bottom);
    band.kept = false;
    --kept_;
}

void KeptSurface::Shed(int keepTop, int keepBottom) {
    while (kept_ > budget_) {
        std::size_t oldest = bands_.size();
        for (std::size_t b = 0; b < bands_.size(); ++b) {
            const IntRect whole = BandArea(b);
            if (!bands_[b].kept || (whole.bottom > keepTop && whole.top < keepBottom)) continue;
            if (oldest == bands_.size() || bands_[b].used < bands_[oldest].used) oldest = b;
        }
        if (oldest == bands_.size()) return; // every kept band is in use
        GiveUp(oldest);
    }
}

void KeptSurface::SendChanged(const IntRect& wanted) {
    if (surface_->keeper != this) return;
    const IntRect area = Intersect(wanted, IntRect{0, 0, surface_->width, surface_->height});
    for (std::size_t b = 0; b < bands_.size() && !area.Empty(); ++b) {
        Band& band = bands_[b];
        if (!band.kept || band.changed.Empty()) continue;
        const IntRect part = Intersect(band.changed, area);
        if (part.Empty()) continue;
        far_.Store(*surface_, part);
        const IntRect& c = band.changed;
        // Sent whole, or from one side to the other: what is left is still one rectangle.
        if (part.left <= c.left && part.right >= c.right) {
            if (part.top <= c.top && part.bottom >= c.bottom) band.changed = IntRect{};
            else if (part.top <= c.top) band.changed.top = part.bottom;
            else if (part.bottom >= c.bottom) band.changed.bottom = part.top;
        } else if (part.top <= c.top && part.bottom >= c.bottom) {
            if (part.left <= c.left) band.changed.left = part.right;
            else if (part.right >= c.right) band.changed.right = part.left;
        }
    }
    Shed(0, 0);
}

void KeptSurface::LetGoOfAll() {
    if (surface_->keeper != this) return;
    for (std::size_t b = 0; b < bands_.size(); ++b) GiveUp(b);
}

void KeptSurface::Resize(Surface& surface, int width, int height) {
    if (&surface != surface_ || surface.keeper != this) return;
    // The server's picture is to be the whole truth before it changes size.
    for (std::size_t b = 0; b < bands_.size(); ++b) {
        Band& band = bands_[b];
        if (band.kept && !band.changed.Empty()) far_.Store(surface, band.changed);
        band.changed = IntRect{};
    }
    Surface resized(width, height);
    resized.keeper = this;
    surface = std::move(resized);
    if (far_.Resize(width, height)) {
        Lay(width, height, false);
        GiveBackRows(surface, 0, surface.height);
        return;
    }
    // The server keeps its old picture only: the surface takes back what it holds and is
    // shown another way from now on.
    Lay(width, height, false);
    TakeBackAll();
}

void KeptSurface::TakeBackAll() {
    if (surface_->keeper != this) return;
    // Every band is fetched back: the surface holds its pixels on its own again.
    for (std::size_t b = 0; b < bands_.size(); ++b) {
        if (bands_[b].kept) continue;
        far_.Fetch(*surface_, BandArea(b));
        bands_[b].kept = true;
        ++kept_;
    }
    surface_->keeper = nullptr;
}

} // namespace platform
