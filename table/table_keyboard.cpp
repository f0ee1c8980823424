#include "table/table_keyboard.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/gdi.h"
#include "platform/user.h"
#include "presentation/card_images.h"
#include "table/card_drag.h"
#include "table/table_pile.h"
#include "table/table_view.h"

namespace {

POINT CentreOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

RECT RectOf(Hotspot& h) {
    RECT r;
    h.GetRect(r);
    return r;
}

bool Intersect(const RECT& a, const RECT& b) {
    RECT both;
    return IntersectRect(&both, &a, &b) != FALSE;
}

bool Horizontal(FocusStep step) { return step == FocusStep::Left || step == FocusStep::Right; }

// How far the carried cards hang above and left of the place they would land on.
POINT Lift() { return POINT{CardWidth() / 12, CardHeight() / 12}; }

} // namespace

TableKeyboard::TableKeyboard(TTableView& owner) : view(owner) {}

bool TableKeyboard::Carrying() const { return carrying && CurrentDrag.DragActive; }

GenPileOfCards* TableKeyboard::PileAt(std::int16_t index) {
    if (index < 0 || index >= view.Hotspots.Count()) return nullptr;
    Hotspot* h = view.Hotspots.At(index);
    return h && h->IsPile() ? static_cast<GenPileOfCards*>(h) : nullptr;
}

std::int16_t TableKeyboard::IndexOf(const GenPileOfCards& p) {
    const std::int16_t count = view.Hotspots.Count();
    for (std::int16_t k = 0; k < count; ++k) {
        if (PileAt(k) == &p) return k;
    }
    return -1;
}

bool TableKeyboard::PlayMove(GenPileOfCards& from, std::uint16_t at, GenPileOfCards& to) {
    const std::int16_t fromIndex = IndexOf(from), toIndex = IndexOf(to);
    if (fromIndex < 0 || toIndex < 0 || Carrying()) return false;
    const bool wasShown = shown;
    Hide();
    pile = fromIndex;
    card = at == 0 || at > from.Count() ? from.Count() : at;
    Press();
    if (Carrying()) {
        pile = toIndex;
        HoverCarried();
        Drop();
    }
    shown = wasShown;
    Validate();
    Repaint();
    return true;
}

GenPileOfCards* TableKeyboard::FocusedPile() {
    Validate();
    return PileAt(pile);
}

// A pile under a later pile that holds cards takes no presses; an empty pile that lies over
// or under another (an emptied place of an overlapping layout) shows nothing to act on.
bool TableKeyboard::TakesFocus(std::int16_t index) {
    GenPileOfCards* p = PileAt(index);
    if (!p || !p->IsShown()) return false;
    const bool carried = Carrying();
    if (carried && p == CurrentDrag.DragSource) return true;
    if (!carried && !p->IsEnabled()) return false;
    const RECT r = RectOf(*p);
    const std::int16_t count = view.Hotspots.Count();
    for (std::int16_t k = 0; k < count; ++k) {
        GenPileOfCards* other = PileAt(k);
        if (!other || other == p || !other->IsShown()) continue;
        if (!Intersect(r, RectOf(*other))) continue;
        if (p->IsEmpty() || (k > index && !other->IsEmpty())) return false;
    }
    return true;
}

// In reading order: row by row from the top, left to right in a row; a row is a band of half
// a card's height, which piles laid out in a row share.
std::vector<std::int16_t> TableKeyboard::Reachable() {
    std::vector<std::int16_t> piles;
    const std::int16_t count = view.Hotspots.Count();
    for (std::int16_t k = 0; k < count; ++k) {
        if (TakesFocus(k)) piles.push_back(k);
    }
    const int rowHeight = std::max(1, CardHeight() / 2);
    std::stable_sort(piles.begin(), piles.end(), [this, rowHeight](std::int16_t a, std::int16_t b) {
        const RECT ra = RectOf(*PileAt(a)), rb = RectOf(*PileAt(b));
        const int rowA = ra.top / rowHeight, rowB = rb.top / rowHeight;
        return rowA != rowB ? rowA < rowB : ra.left < rb.left;
    });
    return piles;
}

std::vector<std::uint16_t> TableKeyboard::CardPlaces(GenPileOfCards& p) {
    const std::uint16_t count = p.Count();
    if (Carrying() || count == 0) return {0};
    std::vector<std::uint16_t> places;
    for (std::uint16_t i = 1; i < count; ++i) {
        const TCard c = p.Cards->CardAt(i);
        if (c != NO_CARD && (c & FACE_UP_BIT) && p.CanDragRun(i)) places.push_back(i);
    }
    places.push_back(count);
    return places;
}

RECT TableKeyboard::PlaceRect(const Place& place) {
    GenPileOfCards* p = PileAt(place.pile);
    if (!p) return RECT{};
    if (Carrying()) return p->CardRect(p->FirstHole());
    if (place.card == 0) return p->CardRect(1);
    RECT r = p->CardRect(place.card);
    for (std::uint16_t i = place.card; i <= p->Count(); ++i) {
        const RECT c = p->CardRect(i);
        UnionRect(&r, &r, &c);
    }
    return r;
}

POINT TableKeyboard::PressPoint(const Place& place) {
    GenPileOfCards* p = PileAt(place.pile);
    if (!p) return POINT{};
    const std::uint16_t i = place.card;
    if (i == 0 || i >= p->Count()) return CentreOf(p->CardRect(i == 0 ? 1 : i));
    // Below the top only the strip the next card leaves uncovered shows.
    const RECT r = p->CardRect(i);
    const RECT above = p->CardRect(std::uint16_t(i + 1));
    const int x = above.left > r.left ? (r.left + above.left) / 2 : (r.left + r.right) / 2;
    const int y = above.top > r.top ? (r.top + above.top) / 2 : (r.top + r.bottom) / 2;
    return POINT{x, y};
}

RECT TableKeyboard::OutlineRect() {
    if (!shown || Carrying()) return RECT{};
    Validate();
    if (pile < 0) return RECT{};
    return OutlineAround(PlaceRect(Place{pile, card}), view.Handle);
}

void TableKeyboard::Validate() {
    GenPileOfCards* p = PileAt(pile);
    if (p && TakesFocus(pile)) {
        const std::vector<std::uint16_t> places = CardPlaces(*p);
        bool found = false;
        for (std::uint16_t c : places) found = found || c == card;
        if (!found) card = places.back();
        return;
    }
    // The nearest pile that still takes the focus, from where the outline was.
    const std::vector<std::int16_t> piles = Reachable();
    if (piles.empty()) {
        pile = -1;
        card = 0;
        return;
    }
    const POINT from = CentreOf(drawn);
    const bool anywhere = IsRectEmpty(&drawn);
    std::int16_t best = piles.front();
    long bestDistance = std::numeric_limits<long>::max();
    for (std::int16_t k : piles) {
        if (anywhere) break;
        const POINT c = CentreOf(RectOf(*PileAt(k)));
        const long dx = c.x - from.x, dy = c.y - from.y;
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = k;
        }
    }
    pile = best;
    card = CardPlaces(*PileAt(best)).back();
}

bool TableKeyboard::StepInsidePile(FocusStep step) {
    if (Carrying() || (step != FocusStep::Up && step != FocusStep::Down)) return false;
    GenPileOfCards* p = PileAt(pile);
    if (!p || p->FanY <= 0) return false;
    const std::vector<std::uint16_t> places = CardPlaces(*p);
    for (std::size_t k = 0; k < places.size(); ++k) {
        if (places[k] != card) continue;
        if (step == FocusStep::Up && k > 0) {
            card = places[k - 1];
            return true;
        }
        if (step == FocusStep::Down && k + 1 < places.size()) {
            card = places[k + 1];
            return true;
        }
        return false;
    }
    return false;
}

// The nearest pile the way of the key: the piles level with this one (sharing its rows for
// Left and Right, its columns for Up and Down) come first, nearest first; failing those, the
// nearest in that direction, a sideways distance counting twice.
std::int16_t TableKeyboard::Neighbour(FocusStep step) {
    GenPileOfCards* here = PileAt(pile);
    if (!here) return -1;
    const RECT own = RectOf(*here);
    const POINT from = CentreOf(PlaceRect(Place{pile, card}));
    std::int16_t bestLevel = -1, bestOther = -1;
    long levelCost = std::numeric_limits<long>::max(), otherCost = levelCost;
    for (std::int16_t k : Reachable()) {
        if (k == pile) continue;
        const RECT r = RectOf(*PileAt(k));
        const POINT c = CentreOf(r);
        long ahead = 0, aside = 0;
        bool level = false;
        switch (step) {
        case FocusStep::Right: ahead = c.x - from.x; break;
        case FocusStep::Left: ahead = from.x - c.x; break;
        case FocusStep::Down: ahead = c.y - from.y; break;
        case FocusStep::Up: ahead = from.y - c.y; break;
        default: return -1;
        }
        if (ahead <= 0) continue;
        if (Horizontal(step)) {
            aside = std::labs(c.y - from.y);
            level = r.top < own.bottom && own.top < r.bottom;
        } else {
            aside = std::labs(c.x - from.x);
            level = r.left < own.right && own.left < r.right;
        }
        if (level && ahead * 4 + aside < levelCost) {
            levelCost = ahead * 4 + aside;
            bestLevel = k;
        }
        if (ahead + 2 * aside < otherCost) {
            otherCost = ahead + 2 * aside;
            bestOther = k;
        }
    }
    return bestLevel >= 0 ? bestLevel : bestOther;
}

std::uint16_t TableKeyboard::EntryCard(std::int16_t index, FocusStep step, const RECT& from) {
    GenPileOfCards* p = PileAt(index);
    if (!p) return 0;
    const std::vector<std::uint16_t> places = CardPlaces(*p);
    if (step == FocusStep::Down) return places.front();
    if (!Horizontal(step)) return places.back();
    // Sideways into a fanned pile: the card level with the one left.
    const int y = CentreOf(from).y;
    std::uint16_t best = places.back();
    int bestDistance = std::numeric_limits<int>::max();
    for (std::uint16_t c : places) {
        const int distance = std::abs(PressPoint(Place{index, c}).y - y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = c;
        }
    }
    return best;
}

void TableKeyboard::Step(FocusStep step) {
    Validate();
    if (pile < 0) return;
    if (step == FocusStep::First || step == FocusStep::Last) {
        const std::vector<std::int16_t> piles = Reachable();
        if (piles.empty()) return;
        pile = step == FocusStep::First ? piles.front() : piles.back();
        card = CardPlaces(*PileAt(pile)).back();
        return;
    }
    if (StepInsidePile(step)) return;
    const std::int16_t next = Neighbour(step);
    if (next < 0) return;
    const RECT from = PlaceRect(Place{pile, card});
    card = EntryCard(next, step, from);
    pile = next;
}

bool TableKeyboard::OnKey(UINT key) {
    if (carrying && !CurrentDrag.DragActive) carrying = false;
    // The mouse is carrying cards: the keys leave them alone.
    if (CurrentDrag.DragActive && !carrying) return false;
    FocusStep step = FocusStep::Left;
    bool moves = true;
    switch (key) {
    case VK_LEFT: step = FocusStep::Left; break;
    case VK_RIGHT: step = FocusStep::Right; break;
    case VK_UP: step = FocusStep::Up; break;
    case VK_DOWN: step = FocusStep::Down; break;
    case VK_HOME: step = FocusStep::First; break;
    case VK_END: step = FocusStep::Last; break;
    case VK_SPACE:
    case VK_RETURN:
    case VK_ESCAPE:
    case 'F':
    case 'I': moves = false; break;
    default: return false;
    }
    if (Carrying()) {
        if (moves) {
            Step(step);
            HoverCarried();
        } else if (key == VK_ESCAPE) {
            PutBack();
        } else if (key != 'F' && key != 'I') {
            Drop();
        }
        // Once the cards have landed the outline shows where the focus is.
        Repaint();
        return true;
    }
    if (key == VK_ESCAPE) return false;
    // The first key only shows where the focus is.
    if (!shown) {
        shown = true;
        Validate();
        Repaint();
        return true;
    }
    if (moves) {
        Step(step);
    } else if (key == 'F') {
        DoubleClickAction();
    } else if (key == 'I') {
        Explain();
    } else {
        Press();
    }
    Repaint();
    return true;
}

// As the mouse presses and releases on the card: a card that may be carried is lifted, and
// anything else is a click.
void TableKeyboard::Press() {
    GenPileOfCards* p = FocusedPile();
    if (!p) return;
    view.OnKeyGesture();
    // The outline must not be in what the lifted cards leave behind or cover.
    const bool wasShown = shown;
    shown = false;
    Repaint();
    const POINT at = PressPoint(Place{pile, card});
    const auto x = std::int16_t(at.x - p->Left()), y = std::int16_t(at.y - p->Top());
    if (p->IsEnabled()) p->OnLButtonDown(x, y);
    if (CurrentDrag.DragActive) {
        carrying = true;
        pointer = at;
        source = pile;
        HoverCarried();
    } else {
        p->OnLButtonUp(x, y);
        view.ForgetPress();
    }
    shown = wasShown;
    Validate();
}

// The second click of a double click: no card lifts, the pile is clicked.
void TableKeyboard::DoubleClickAction() {
    GenPileOfCards* p = FocusedPile();
    if (!p) return;
    view.OnKeyGesture();
    const bool wasShown = shown;
    shown = false;
    Repaint();
    const POINT at = PressPoint(Place{pile, card});
    p->OnLButtonUp(std::int16_t(at.x - p->Left()), std::int16_t(at.y - p->Top()));
    view.ForgetPress();
    shown = wasShown;
    Validate();
}

// As the right button: the pile's rules.
void TableKeyboard::Explain() {
    GenPileOfCards* p = FocusedPile();
    if (!p || !p->IsEnabled()) return;
    const POINT at = PressPoint(Place{pile, card});
    p->OnRButtonDown(std::int16_t(at.x - p->Left()), std::int16_t(at.y - p->Top()));
}

void TableKeyboard::HoverCarried() {
    if (!Carrying()) return;
    const RECT landing = PlaceRect(Place{pile, 0});
    const POINT lift = Lift();
    pointer = POINT{landing.left - lift.x + CurrentDrag.GrabX, landing.top - lift.y + CurrentDrag.GrabY};
    CurrentDrag.TrackDrag(std::int16_t(pointer.x), std::int16_t(pointer.y));
}

// The mouse may have moved the carried cards since the keys last did: they are let go from
// where they show.
POINT TableKeyboard::CarriedPointer() const {
    return POINT{CurrentDrag.PictureX() + CurrentDrag.GrabX, CurrentDrag.PictureY() + CurrentDrag.GrabY};
}

// As the mouse lets go over the pile: it takes the cards if its rules do, or they fly back.
void TableKeyboard::Drop() {
    pointer = CarriedPointer();
    GenPileOfCards* target = FocusedPile();
    if (!target || target == CurrentDrag.DragSource) {
        PutBack();
        return;
    }
    target->OnLButtonUp(std::int16_t(pointer.x - target->Left()), std::int16_t(pointer.y - target->Top()));
    view.ForgetPress();
    carrying = false;
    Validate();
}

void TableKeyboard::PutBack() {
    pointer = CarriedPointer();
    CurrentDrag.DropOnBareTable(std::int16_t(pointer.x), std::int16_t(pointer.y));
    view.ForgetPress();
    carrying = false;
    pile = source;
    Validate();
}

void TableKeyboard::Hide() {
    if (!shown) return;
    shown = false;
    Repaint();
}

void TableKeyboard::Follow() {
    if (!shown || CurrentDrag.DragActive) return;
    Repaint();
}

void TableKeyboard::Repaint() {
    const RECT now = OutlineRect();
    if (EqualRect(&now, &drawn)) return;
    const RECT old = drawn;
    drawn = now;
    if (!IsRectEmpty(&old)) view.RefreshArea(old);
    if (!IsRectEmpty(&now)) view.RefreshArea(now);
}

void TableKeyboard::PaintOutline(HDC dc, const RECT& r) {
    if (IsRectEmpty(&drawn) || !Intersect(drawn, r)) return;
    RECT frame = drawn;
    OffsetRect(&frame, -r.left, -r.top);
    DrawTableOutline(dc, frame);
}

RECT OutlineAround(RECT r, HWND view) {
    InflateRect(&r, TableKeyboard::OutlineMargin, TableKeyboard::OutlineMargin);
    RECT client{};
    if (!view || !GetClientRect(view, &client)) return r;
    r.left = std::max(r.left, client.left);
    r.top = std::max(r.top, client.top);
    r.right = std::min(r.right, client.right);
    r.bottom = std::min(r.bottom, client.bottom);
    return r;
}

// Two lines, dark outside and light inside, so the outline shows on any table colour and
// against any card.
void DrawTableOutline(HDC dc, RECT frame) {
    const auto dark = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    const auto light = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    for (int line = 0; line < TableKeyboard::DarkLine + TableKeyboard::LightLine; ++line) {
        FrameRect(dc, &frame, line < TableKeyboard::DarkLine ? dark : light);
        InflateRect(&frame, -1, -1);
    }
}
