// The mouse side of a pile: pressing on a card lifts it (or the run above it) when the pile's
// rules allow, the picture follows the pointer, and the release drops it on the pile under
// the pointer or sends it back. A press and release with no drag is a click.
#include "framework/gdi_guards.h"
#include "presentation/card_animation.h"
#include "presentation/card_images.h"
#include "table/card_drag.h"
#include "table/card_flights.h"
#include "table/table_colour.h"
#include "table/table_pile.h"
#include "table/table_view.h"

namespace {

// A new bitmap of the given size, compatible with the view's window.
HBITMAP NewPicture(HWND window, int width, int height) {
    return CreateCompatibleBitmap(WindowContext(window), width, height);
}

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
    CardDrag& drag = CurrentDrag;
    if (!drag.DragActive) {
        if (IsEmpty()) {
            OnEmptyClick();
        } else {
            OnClick();
        }
        return;
    }
    drag.EndTracking();
    const auto qx = std::int16_t(x + Left() - drag.GrabX);
    const auto qy = std::int16_t(y + Top() - drag.GrabY);
    // The source never asks itself: a card let go over its own pile simply goes back.
    if (this != drag.DragSource && CanAccept(TCard(drag.DraggedCard & ~FACE_UP_BIT))) {
        DropAt(qx, qy);
    } else if (drag.DragSource) {
        drag.DragSource->DropAt(qx, qy);
    }
    drag.DragActive = false;
}

void GenPileOfCards::OnRButtonDown(std::int16_t, std::int16_t) {
    if (!CurrentDrag.DragActive) OnRightClick();
}

void GenPileOfCards::PickUpCard(std::uint16_t i) {
    CardDrag& drag = CurrentDrag;
    const HWND window = WindowHandle();
    const std::int16_t w = CardWidth();
    const std::int16_t h = CardHeight();
    drag.DraggedCard = Cards->CardAt(i);
    drag.DragSource = this;
    drag.DraggedRun.reset();
    drag.ReleasePictures();
    drag.DragImage = NewPicture(window, w, h);
    {
        const MemoryContext image(HDC(), drag.DragImage);
        FillWithTable(image, w, h);
        DrawCardImage(image, drag.DraggedCard, 0, 0);
    }
    // The card leaves a hole that keeps its place until the drop decides.
    *Cards->CardPtr(i) = NO_CARD;
    const RECT place = CardRect(i);
    if (OwnerView) OwnerView->RefreshArea(place);
    drag.DragOriginX = place.left;
    drag.DragOriginY = place.top;
    drag.DragBackground = NewPicture(window, w, h);
    {
        const MemoryContext background(HDC(), drag.DragBackground);
        BitBlt(background, 0, 0, w, h, WindowContext(window), place.left, place.top, SRCCOPY);
    }
    SetCapture(window);
}

void GenPileOfCards::PickUpRun(std::uint16_t i) {
    CardDrag& drag = CurrentDrag;
    const HWND window = WindowHandle();
    const std::int16_t w = CardWidth();
    const std::uint16_t count = Count();
    drag.DraggedCard = Cards->CardAt(i);
    drag.DragSource = this;
    const int height = Bottom() - (Y + CardDY(i));
    drag.DraggedRun = std::make_unique<PileOfCards>(DraggedRunCapacity);
    for (std::uint16_t k = i; k <= count; ++k) drag.DraggedRun->Add(Cards->CardAt(k));
    drag.ReleasePictures();
    drag.DragImage = NewPicture(window, w, height);
    {
        const MemoryContext image(HDC(), drag.DragImage);
        FillWithTable(image, w, height);
        for (std::uint16_t k = 1; k <= drag.DraggedRun->Count(); ++k) {
            DrawCardImage(image, drag.DraggedRun->CardAt(k), 0,
                          std::int16_t(CardDY(std::uint16_t(i + k - 1)) - CardDY(i)));
        }
    }
    // The window still shows the run; the picture covers it until it lands.
    while (Count() >= i) Cards->DiscardTop();
    drag.DragOriginX = X + CardDX(i);
    drag.DragOriginY = Y + CardDY(i);
    drag.DragBackground = NewPicture(window, w, height);
    {
        const MemoryContext background(HDC(), drag.DragBackground);
        if (OwnerView) {
            OwnerView->PaintBackground(background, std::int16_t(-drag.DragOriginX),
                                       std::int16_t(-drag.DragOriginY));
        }
        // The pile without the run, placed as it lies under the picture.
        Draw(background, std::int16_t(X - drag.DragOriginX), std::int16_t(Y - drag.DragOriginY));
    }
    drag.RunDragActive = true;
    SetCapture(window);
}

void GenPileOfCards::StartTracking(std::int16_t dx, std::int16_t dy, std::uint16_t i) {
    CardDrag& drag = CurrentDrag;
    drag.DragActive = true;
    const int px = X + CardDX(i);
    const int py = Y + CardDY(i);
    drag.GrabX = dx;
    drag.GrabY = dy;
    const HWND window = WindowHandle();
    BITMAP size;
    GetObject(drag.DragImage, sizeof size, &size);
    {
        const WindowContext shown(window);
        const MemoryContext image(shown, drag.DragImage);
        BitBlt(shown, px, py, size.bmWidth, size.bmHeight, image, 0, 0, SRCCOPY);
    }
    drag.BeginTracking(px, py);
}

void GenPileOfCards::DropAt(std::int16_t x, std::int16_t y) {
    CurrentDrag.DragOriginX = x;
    CurrentDrag.DragOriginY = y;
    CompleteDrop(*this);
}

void GenPileOfCards::CompleteDrop(GenPileOfCards& target) {
    CardDrag& drag = CurrentDrag;
    TellFlight(target);
    const std::uint16_t hole = target.FirstHole();
    const int landX = target.X + target.CardDX(hole);
    const int landY = target.Y + target.CardDY(hole);
    BITMAP picture{};
    GetObject(drag.DragImage, sizeof picture, &picture);
    AnimateMove(drag.DragOriginX, drag.DragOriginY, landX, landY, drag.DragImage,
                drag.DragBackground);
    drag.ReleasePictures();
    if (drag.DraggedRun) {
        // No hook. The last frame of the flight shows the cards, but with the table colour in
        // the rounded corners of the run's first card, over whatever card lies beneath: the
        // pile paints its place again, now holding the run.
        for (std::uint16_t k = 1; k <= drag.DraggedRun->Count(); ++k) {
            if (target.Cards) target.Cards->Add(drag.DraggedRun->CardAt(k));
        }
        drag.DraggedRun.reset();
        drag.RunDragActive = false;
        const RECT landing{landX, landY, landX + picture.bmWidth, landY + picture.bmHeight};
        if (target.OwnerView) target.OwnerView->RefreshArea(landing);
    } else if (hole > target.Count()) {
        if (drag.DragSource) drag.DragSource->RemoveFirstHole();
        target.AddCard(drag.DraggedCard);
    } else {
        target.PutIntoHole(hole, drag.DraggedCard);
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
    CurrentDrag.RunDragActive = false;
}

void GenPileOfCards::PickUpTopCard() { PickUpCard(Count()); }
