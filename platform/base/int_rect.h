// A plain integer rectangle, right and bottom exclusive: what surfaces, clips, dirty areas and
// the screens are measured in.
#pragma once

namespace platform {

struct IntRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};
inline IntRect Intersect(const IntRect& a, const IntRect& b) {
    IntRect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
              a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    if (r.Empty()) return IntRect{};
    return r;
}
inline IntRect Union(const IntRect& a, const IntRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
            a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

} // namespace platform
