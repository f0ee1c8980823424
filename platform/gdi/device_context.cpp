// The context table, creating and dropping memory contexts, selecting objects, saved states.
#include "platform/gdi/device_context.h"

#include "platform/base/handle_table.h"
#include "platform/gdi/gdi_object.h"

namespace platform::gdi {

namespace {

// Outlives every static object that may still release a handle at exit.
HandleTable<DeviceContext>& Table() { return LastingHandleTable<DeviceContext>(); }

} // namespace

// The surface is looked up afresh on each call, so deleting the selected bitmap leaves no dangling
// pointer: the lookup fails and the default bitmap steps in.
Surface& DeviceContext::Target() {
    if (isWindow) {
        // Window contexts without a surface share this one default-constructed surface, so callers
        // get a usable reference.
        static Surface nothing;
        return windowSurface ? *windowSurface : nothing;
    }
    if (BitmapObject* bitmap = FindBitmap(state.bitmap)) return bitmap->surface;
    return FindBitmap(DefaultBitmap())->surface;
}

// Builds the clip list on demand and keeps it until InvalidateClip is called or the target's
// address or size changes. The returned reference shows the new contents after a rebuild, so do
// not hold it across changes to the context.
const std::vector<IntRect>& DeviceContext::Clip() {
    const Surface& surface = Target();
    // A selected bitmap or a resized window changes the bounds under us.
    if (clipValid_ && clipSurface_ == &surface && clipWidth_ == surface.width &&
        clipHeight_ == surface.height)
        return clip_;
    clip_.clear();
    const IntRect bounds{0, 0, surface.width, surface.height};
    // Each rectangle is cut to the surface and then to the program's own clip. Empty results are
    // dropped, so an empty list means nothing may be drawn.
    auto add = [&](const IntRect& r) {
        IntRect part = Intersect(r, bounds);
        if (state.userClip) part = Intersect(part, *state.userClip);
        if (!part.Empty()) clip_.push_back(part);
    };
    if (isWindow) {
        // The cache test does not look at visible, so code that changes it must call
        // InvalidateClip.
        for (const IntRect& r : visible) add(r);
    } else {
        add(bounds);
    }
    clipValid_ = true;
    clipSurface_ = &surface;
    clipWidth_ = surface.width;
    clipHeight_ = surface.height;
    return clip_;
}

DeviceContext* FindDC(HDC dc) { return Table().Get(dc.value); }

// Takes ownership and selects the default objects, overwriting any the caller had put in state.
// The remaining settings keep the values they came with.
HDC AddDC(std::unique_ptr<DeviceContext> dc) {
    dc->state.bitmap = DefaultBitmap();
    dc->state.brush = HBRUSH(GetStockObject(WHITE_BRUSH));
    dc->state.pen = HPEN(GetStockObject(BLACK_PEN));
    dc->state.font = DefaultFont();
    return HDC(Table().Add(std::move(dc)));
}

// Ownership goes back to the caller. Dropping the result destroys the context, which is how
// DeleteDC uses it.
std::unique_ptr<DeviceContext> RemoveDC(HDC dc) { return Table().Remove(dc.value); }

const BrushObject& CurrentBrush(DeviceContext& dc) {
    if (BrushObject* brush = FindBrush(dc.state.brush)) return *brush;
    return *FindBrush(HBRUSH(GetStockObject(WHITE_BRUSH)));
}

const PenObject& CurrentPen(DeviceContext& dc) {
    if (PenObject* pen = FindPen(dc.state.pen)) return *pen;
    return *FindPen(HPEN(GetStockObject(BLACK_PEN)));
}

} // namespace platform::gdi

using namespace platform;
using namespace platform::gdi;

HDC CreateCompatibleDC(HDC reference) {
    // The reference is merely checked for being live; nothing is copied from it, and a null handle
    // is accepted.
    if (reference && !FindDC(reference)) return HDC();
    return AddDC(std::make_unique<DeviceContext>());
}

BOOL DeleteDC(HDC dc) {
    DeviceContext* context = FindDC(dc);
    if (!context || context->isWindow) return FALSE; // window contexts are released
    RemoveDC(dc);
    return TRUE;
}

// The kind of the object decides which slot it goes into, and the handle it replaces is returned
// so that the caller can select it back. A null result means nothing changed.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DeviceContext* context = FindDC(dc);
    GdiObject* found = FindObject(object);
    if (!context || !found) return HGDIOBJ();
    DcState& s = context->state;
    // The slots have different handle types, so the generic handle is converted to the slot's own
    // type on the way in.
    auto swap = [](auto& slot, HGDIOBJ value) {
        HGDIOBJ previous = slot;
        slot = std::remove_reference_t<decltype(slot)>(value);
        return previous;
    };
    if (std::holds_alternative<BitmapObject>(found->data)) {
        // A window context draws on the window's surface, so a bitmap cannot be selected into it.
        if (context->isWindow) return HGDIOBJ();
        HGDIOBJ previous = swap(s.bitmap, object);
        context->InvalidateClip();
        return previous;
    }
    if (std::holds_alternative<BrushObject>(found->data)) return swap(s.brush, object);
    if (std::holds_alternative<PenObject>(found->data)) return swap(s.pen, object);
    // Whatever is not a bitmap, brush or pen is treated as a font, so a new kind of object needs
    // its own test above this line.
    return swap(s.font, object);
}

int SaveDC(HDC dc) {
    DeviceContext* context = FindDC(dc);
    if (!context) return 0;
    context->saved.push_back(context->state);
    // The returned level counts from 1 and is the number RestoreDC expects.
    return static_cast<int>(context->saved.size());
}

BOOL RestoreDC(HDC dc, int savedState) {
    DeviceContext* context = FindDC(dc);
    if (!context) return FALSE;
    const int count = static_cast<int>(context->saved.size());
    // Negative values count back from the newest state: with 3 saved, -1 gives 3 + 1 - 1 = level 3
    // and -3 gives level 1. Zero fails the check below.
    const int level = savedState < 0 ? count + 1 + savedState : savedState;
    if (level < 1 || level > count) return FALSE;
    HBITMAP keptBitmap = context->state.bitmap;
    context->state = context->saved[level - 1];
    if (context->isWindow) context->state.bitmap = keptBitmap;
    // The restored level goes away together with those saved after it, so each can be restored
    // once.
    context->saved.resize(level - 1);
    // The restored state may bring another bitmap or user clip, and the cache test does not notice
    // a changed user clip.
    context->InvalidateClip();
    return TRUE;
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* context = FindDC(dc);
    if (!context) return ERROR_REGION;
    IntRect r{left + context->originX, top + context->originY, right + context->originX,
              bottom + context->originY};
    // A rectangle with no area becomes the all-zero one, so the clip ends up empty.
    if (r.Empty()) r = IntRect{};
    DcState& s = context->state;
    // The clip can only shrink here; RestoreDC can bring back a wider one. It is held in surface
    // coordinates, which is why the origin was added above.
    s.userClip = s.userClip ? Intersect(*s.userClip, r) : r;
    context->InvalidateClip();
    const std::size_t parts = context->Clip().size();
    return parts == 0 ? NULLREGION : parts == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int GetClipBox(HDC dc, RECT* rect) {
    DeviceContext* context = FindDC(dc);
    if (!context || !rect) return ERROR_REGION;
    IntRect box;
    for (const IntRect& r : context->Clip()) box = Union(box, r);
    *rect = RECT{box.left - context->originX, box.top - context->originY,
                 box.right - context->originX, box.bottom - context->originY};
    // With nothing visible, the subtraction above would leave the negated origin in the corners,
    // so the answer is reset to zeros.
    if (box.Empty()) *rect = RECT{};
    // The region kind comes from the number of clip pieces: none, one, or several.
    const std::size_t parts = context->Clip().size();
    return parts == 0 ? NULLREGION : parts == 1 ? SIMPLEREGION : COMPLEXREGION;
}
