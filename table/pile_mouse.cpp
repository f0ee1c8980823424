// The mouse side of a pile: pressing on a card lifts it (or the run above it) when the pile's
// rules allow, the picture follows the pointer, and the release drops it on the pile under
// the pointer or sends it back. A press and release with no drag is a click.
#include "presentation/card_animation.h"
#include "presentation/card_images.h"
#include "table/card_drag.h"
#include "table/gen_pile_of_cards.h"
#include "table/table_colour.h"
#include "table/table_view.h"

namespace {

// A memory context over a new bitmap of the given size, compatible with the view's window.
struct OffscreenPicture {
    OffscreenPicture(HWND window, int width, int height) {
        const HDC windowDc = GetDC(window);
        dc = CreateCompatibleDC(windowDc);
        bitmap = CreateCompatibleBitmap(windowDc, width, height);
        ReleaseDC(window, windowDc);
        old = SelectObject(dc, bitmap);
    }
    ~OffscreenPicture() {
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    // Hands the bitmap over; the context goes with this object.
    HBITMAP Take() { return bitmap; }

    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

void FillWithTable(HDC dc, int width, int height) {
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, EnsureTableBrush());
}

} // namespace

void GenPileOfCards::OnLButtonDown(std::int16_t x, std::int16_t y) {
    const std::int16_t w = CardWidth();
    const std::int16_t h = CardHeight();
    const std::int16_t left = Left();
    const std::int16_t top = Top();
    // The topmost card under the point wins; holes are places like any other.
    for (std::uint16_t i = Count(); i >= 1; --i) {
        const int cardLeft = X - left + CardDX(i);
        const int cardTop = Y - top + CardDY(i);
        if (x >= cardLeft && x < cardLeft + w && y >= cardTop && y < cardTop + h) {
            OnCardMouseDown(std::int16_t(x - cardLeft), std::int16_t(y - cardTop), i);
            return;
        }
    }
}

void GenPileOfCards::OnCardMouseDown(std::int16_t dx, std::int16_t dy, std::uint16_t i) {
    if (CanDragRun(i)) {
        PickUpRun(i);
        StartTracking(dx, dy, i);
    } else if (CanDragCard(i)) {
        PickUpCard(i);
        StartTracking(dx, dy, i);
    }
}

void GenPileOfCards::OnLButtonUp(std::int16_t x, std::int16_t y) {
    if (!DragActive) {
        if (IsEmpty()) {
            OnEmptyClick();
        } else {
            OnClick();
        }
        return;
    }
    EndTracking();
    const auto qx = std::int16_t(x + Left() - GrabX);
    const auto qy = std::int16_t(y + Top() - GrabY);
    // The source never asks itself: a card let go over its own pile simply goes back.
    if (this != DragSource && CanAccept(TCard(DraggedCard & ~FACE_UP_BIT))) {
        DropAt(qx, qy);
    } else if (DragSource) {
        DragSource->DropAt(qx, qy);
    }
    DragActive = false;
}

void GenPileOfCards::OnRButtonDown(std::int16_t, std::int16_t) {
    if (!DragActive) OnRightClick();
}

void GenPileOfCards::PickUpCard(std::uint16_t i) {
    const HWND window = WindowHandle();
    const std::int16_t w = CardWidth();
    const std::int16_t h = CardHeight();
    DraggedCard = Cards->CardAt(i);
    DragSource = this;
    DraggedRun.reset();
    ReleaseDragPictures();
    {
        OffscreenPicture image(window, w, h);
        FillWithTable(image.dc, w, h);
        DrawCardImage(image.dc, DraggedCard, 0, 0);
        DragImage = image.Take();
    }
    // The card leaves a hole that keeps its place until the drop decides.
    *Cards->CardPtr(i) = NO_CARD;
    const RECT place = CardRect(i);
    if (OwnerView) OwnerView->RefreshArea(place);
    DragOriginX = place.left;
    DragOriginY = place.top;
    {
        OffscreenPicture background(window, w, h);
        const HDC windowDc = GetDC(window);
        BitBlt(background.dc, 0, 0, w, h, windowDc, place.left, place.top, SRCCOPY);
        ReleaseDC(window, windowDc);
        DragBackground = background.Take();
    }
    SetCapture(window);
}

void GenPileOfCards::PickUpRun(std::uint16_t i) {
    const HWND window = WindowHandle();
    const std::int16_t w = CardWidth();
    const std::uint16_t count = Count();
    DraggedCard = Cards->CardAt(i);
    DragSource = this;
    const int height = Bottom() - (Y + CardDY(i));
    DraggedRun = std::make_unique<PileOfCards>(DraggedRunCapacity);
    for (std::uint16_t k = i; k <= count; ++k) DraggedRun->Add(Cards->CardAt(k));
    ReleaseDragPictures();
    {
        OffscreenPicture image(window, w, height);
        FillWithTable(image.dc, w, height);
        for (std::uint16_t k = 1; k <= DraggedRun->Count(); ++k) {
            DrawCardImage(image.dc, DraggedRun->CardAt(k), 0,
                          std::int16_t(CardDY(std::uint16_t(i + k - 1)) - CardDY(i)));
        }
        DragImage = image.Take();
    }
    // The window still shows the run; the picture covers it until it lands.
    while (Count() >= i) Cards->DiscardTop();
    DragOriginX = X + CardDX(i);
    DragOriginY = Y + CardDY(i);
    {
        OffscreenPicture background(window, w, height);
        if (OwnerView) {
            OwnerView->PaintBackground(background.dc, std::int16_t(-DragOriginX),
                                       std::int16_t(-DragOriginY));
        }
        // The pile without the run, placed as it lies under the picture.
        Draw(background.dc, std::int16_t(X - DragOriginX), std::int16_t(Y - DragOriginY));
        DragBackground = background.Take();
    }
    RunDragActive = true;
    SetCapture(window);
}

void GenPileOfCards::StartTracking(std::int16_t dx, std::int16_t dy, std::uint16_t i) {
    DragActive = true;
    const int px = X + CardDX(i);
    const int py = Y + CardDY(i);
    GrabX = dx;
    GrabY = dy;
    const HWND window = WindowHandle();
    BITMAP size;
    GetObject(DragImage, sizeof size, &size);
    const HDC windowDc = GetDC(window);
    const HDC imageDc = CreateCompatibleDC(windowDc);
    const HGDIOBJ old = SelectObject(imageDc, DragImage);
    BitBlt(windowDc, px, py, size.bmWidth, size.bmHeight, imageDc, 0, 0, SRCCOPY);
    SelectObject(imageDc, old);
    DeleteDC(imageDc);
    ReleaseDC(window, windowDc);
    BeginTracking(px, py, DragImage, DragBackground);
}

void GenPileOfCards::DropAt(std::int16_t x, std::int16_t y) {
    DragOriginX = x;
    DragOriginY = y;
    CompleteDrop(*this);
}

void GenPileOfCards::CompleteDrop(GenPileOfCards& target) {
    const std::uint16_t hole = target.FirstHole();
    AnimateMove(DragOriginX, DragOriginY, target.X + target.CardDX(hole),
                target.Y + target.CardDY(hole), DragImage, DragBackground);
    ReleaseDragPictures();
    if (DraggedRun) {
        // The last frame of the flight already shows the cards: no repaint, no hook.
        for (std::uint16_t k = 1; k <= DraggedRun->Count(); ++k) {
            if (target.Cards) target.Cards->Add(DraggedRun->CardAt(k));
        }
        DraggedRun.reset();
        RunDragActive = false;
    } else if (hole > target.Count()) {
        if (DragSource) DragSource->RemoveFirstHole();
        target.AddCard(DraggedCard);
    } else {
        target.PutIntoHole(hole, DraggedCard);
    }
    ReleaseCapture();
}

void GenPileOfCards::MoveCardTo(std::uint16_t i, GenPileOfCards& target) {
    if (i < 1 || i > Count()) return;
    PickUpCard(i);
    CompleteDrop(target);
}

void GenPileOfCards::CancelDrag() {
    CompleteDrop(*this);
    RunDragActive = false;
}

void GenPileOfCards::PickUpTopCard() { PickUpCard(Count()); }
