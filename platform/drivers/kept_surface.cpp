#include "platform/drivers/kept_surface.h"

#include <algorithm>

namespace platform {

KeptSurface::KeptSurface(Surface& surface, FarPicture& far, int bandPixels,
                         int budgetRows, const IntRect& unsent)
    : surface_(&surface), far_(far), bandPixels_(std::max(bandPixels, 1)),
      budgetRows_(std::max(budgetRows, 1)) {
    Lay(surface.width, surface.height, true);
    for (std::size_t b = 0; b < bands_.size(); ++b) bands_[b].changed = Intersect(unsent, BandArea(b));
    surface.keeper = this;
}

void KeptSurface::Unlink() {
    if (surface_->keeper == this) surface_->keeper = nullptr;
}

void KeptSurface::Lay(int width, int height, bool kept) {
    bandRows_ = std::max(1, bandPixels_ / std::max(width, 1));
    budget_ = static_cast<std::size_t>((budgetRows_ + bandRows_ - 1) / bandRows_);
    bands_.assign(static_cast<std::size_t>((std::max(height, 0) + bandRows_ - 1) / bandRows_), Band{});
    kept_ = 0;
    for (std::size_t b = 0; b < bands_.size(); ++b) {
        bands_[b].kept = kept;
        bands_[b].valid = BandArea(b);
    }
    kept_ = kept ? bands_.size() : 0;
}

IntRect KeptSurface::BandArea(std::size_t band) const {
    const int top = static_cast<int>(band) * bandRows_;
    return IntRect{0, top, surface_->width, std::min(surface_->height, top + bandRows_)};
}

namespace {

long Area(const IntRect& r) { return r.Empty() ? 0 : static_cast<long>(r.Width()) * r.Height(); }

bool Inside(const IntRect& inner, const IntRect& outer) {
    if (inner.Empty()) return true;
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

} // namespace

void KeptSurface::Ready(Surface& surface, const IntRect& wanted, Use use) {
    if (&surface != surface_ || surface.keeper != this) return;
    const IntRect area = Intersect(wanted, IntRect{0, 0, surface.width, surface.height});
    if (area.Empty()) return;
    const std::size_t first = static_cast<std::size_t>(area.top / bandRows_);
    const std::size_t last = static_cast<std::size_t>((area.bottom - 1) / bandRows_);
    // What the bands need from the server, in as few requests as the shapes allow: bands
    // below one another that need the same columns whole are fetched together.
    Fetching pending;
    for (std::size_t b = first; b <= last && b < bands_.size(); ++b) {
        Band& band = bands_[b];
        const IntRect part = Intersect(area, BandArea(b));
        if (!band.kept) {
            band.kept = true;
            ++kept_;
            band.valid = IntRect{};
        }
        const Fetching needed = Extend(b, part, use == Use::Replace);
        if (!needed.area.Empty()) {
            const bool joins = !pending.area.Empty() && pending.keep.Empty() && needed.keep.Empty() &&
                               needed.area.left == pending.area.left &&
                               needed.area.right == pending.area.right &&
                               needed.area.top == pending.area.bottom;
            if (joins) {
                pending.area.bottom = needed.area.bottom;
            } else {
                if (!pending.area.Empty()) far_.Fetch(surface, pending.area, pending.keep);
                pending = needed;
            }
        }
        band.used = ++clock_;
        if (use != Use::Read) band.changed = Union(band.changed, part);
    }
    if (!pending.area.Empty()) far_.Fetch(surface, pending.area, pending.keep);
    Shed(area.top, area.bottom);
}

KeptSurface::Fetching KeptSurface::Extend(std::size_t b, const IntRect& part, bool replaced) {
    IntRect& valid = bands_[b].valid;
    if (Inside(part, valid)) return {};
    // A part replaced whole needs nothing from the server, as long as what the band holds
    // stays one rectangle (a repaint in bands of rows, a pile after another along the same
    // rows); anything else brings the rest of the band at once, for what is drawn next.
    if (replaced) {
        const IntRect grown = Union(valid, part);
        if (Area(grown) == Area(valid) + Area(part) - Area(Intersect(valid, part))) {
            valid = grown;
            return {};
        }
    }
    const Fetching needed{BandArea(b), valid};
    valid = BandArea(b);
    return needed;
}

void KeptSurface::Complete(std::size_t b) {
    const Fetching needed = Extend(b, BandArea(b), false);
    if (!needed.area.Empty()) far_.Fetch(*surface_, needed.area, needed.keep);
}

void KeptSurface::GiveUp(std::size_t b) {
    Band& band = bands_[b];
    if (!band.kept) return;
    // Bands given up one below another, their changes in the same columns, go as one.
    const IntRect& c = band.changed;
    IntRect& store = givingUp_.store;
    const bool joins = givingUp_.any && b == givingUp_.last + 1 &&
                       (c.Empty() || store.Empty() ||
                        (c.left == store.left && c.right == store.right && c.top == store.bottom));
    if (!joins) FinishGivingUp();
    if (!givingUp_.any) givingUp_ = GivingUp{b, b, true, IntRect{}};
    givingUp_.last = b;
    store = Union(store, c);
    band.changed = IntRect{};
    band.kept = false;
    --kept_;
}

void KeptSurface::FinishGivingUp() {
    if (!givingUp_.any) return;
    if (!givingUp_.store.Empty()) far_.Store(*surface_, givingUp_.store);
    // With the bands given up around them: the pages across their borders go too.
    std::size_t first = givingUp_.first, last = givingUp_.last;
    while (first > 0 && !bands_[first - 1].kept) --first;
    while (last + 1 < bands_.size() && !bands_[last + 1].kept) ++last;
    far_.Release(*surface_, BandArea(first).top, BandArea(last).bottom);
    givingUp_ = GivingUp{};
}

void KeptSurface::Shed(int keepTop, int keepBottom) {
    if (kept_ <= budget_) return;
    // Some way below it, so that bands go several at a time, and together.
    const std::size_t target = budget_ - budget_ / 6;
    while (kept_ > target) {
        std::size_t oldest = bands_.size();
        for (std::size_t b = 0; b < bands_.size(); ++b) {
            const IntRect whole = BandArea(b);
            if (!bands_[b].kept || (whole.bottom > keepTop && whole.top < keepBottom)) continue;
            if (oldest == bands_.size() || bands_[b].used < bands_[oldest].used) oldest = b;
        }
        if (oldest == bands_.size()) break; // every kept band is in use
        GiveUp(oldest);
    }
    FinishGivingUp();
}

void KeptSurface::SendChanged(const IntRect& wanted) {
    if (surface_->keeper != this) return;
    const IntRect area = Intersect(wanted, IntRect{0, 0, surface_->width, surface_->height});
    // Parts of bands one below the other in the same columns go as one.
    IntRect sending;
    for (std::size_t b = 0; b < bands_.size() && !area.Empty(); ++b) {
        Band& band = bands_[b];
        if (!band.kept || band.changed.Empty()) continue;
        const IntRect part = Intersect(band.changed, area);
        if (part.Empty()) continue;
        if (!sending.Empty() && (part.left != sending.left || part.right != sending.right ||
                                 part.top != sending.bottom)) {
            far_.Store(*surface_, sending);
            sending = IntRect{};
        }
        sending = Union(sending, part);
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
    if (!sending.Empty()) far_.Store(*surface_, sending);
    Shed(0, 0);
}

void KeptSurface::LetGoOfAll() {
    if (surface_->keeper != this) return;
    for (std::size_t b = 0; b < bands_.size(); ++b) GiveUp(b);
    FinishGivingUp();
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
    Lay(width, height, false);
    if (far_.Resize(width, height)) {
        far_.Release(surface, 0, surface.height);
        return;
    }
    // The server keeps its old picture only: the surface takes back what it holds and is
    // shown another way from now on.
    TakeBackAll();
}

void KeptSurface::TakeBackAll() {
    if (surface_->keeper != this) return;
    // Every band is fetched back: the surface holds its pixels on its own again.
    for (std::size_t b = 0; b < bands_.size(); ++b) {
        if (!bands_[b].kept) {
            bands_[b].kept = true;
            ++kept_;
            bands_[b].valid = IntRect{};
        }
        Complete(b);
    }
    surface_->keeper = nullptr;
}

} // namespace platform
