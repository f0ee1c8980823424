/*
 * Follows one card drag from its first picture to its landing. BeginTracking shows the picture,
 * TrackDrag moves it, and both drops end tracking before the source pile's DropAt takes the cards
 * back.
 */
#include "table/card_drag.h"

#include "platform/gdi.h"
#include "presentation/card_animation.h"
#include "table/table_pile.h"

constinit CardDrag CurrentDrag;

void CardDrag::BeginTracking(int x, int y) {
    tracking = true;
    pictureX = x;
    pictureY = y;
    BeginDrag(x, y, DragImage, DragBackground);
}

void CardDrag::EndTracking() {
    if (!tracking) return;
    tracking = false;
    EndDrag();
}

bool CardDrag::DropOnBareTable(std::int16_t x, std::int16_t y) {
    if (!DragActive || !DragSource) return false;
    EndTracking();
    DragSource->DropAt(std::int16_t(x - GrabX), std::int16_t(y - GrabY));
    DragActive = false;
    return true;
}

bool CardDrag::DropOnCaptureLoss() {
    // The landing itself gives the mouse back; by then tracking has ended.
    if (!tracking || !DragActive || !DragSource) return false;
    EndTracking();
    DragSource->DropAt(std::int16_t(pictureX), std::int16_t(pictureY));
    DragActive = false;
    return true;
}

void CardDrag::TrackDrag(std::int16_t x, std::int16_t y) {
    if (!DragActive) return;
    // The picture's corner is the pointer less the grab offset: pointer x 200 with GrabX 15 draws
    // at 185.
    pictureX = x - GrabX;
    pictureY = y - GrabY;
    DragTo(pictureX, pictureY);
}

void CardDrag::ReleasePictures() {
    if (DragImage) DeleteObject(DragImage);
    if (DragBackground) DeleteObject(DragBackground);
    // Empty handles let this run again without deleting a bitmap twice.
    DragImage = HBITMAP();
    DragBackground = HBITMAP();
}

void CardDrag::Reset() {
    // Must come first, as the assignment below overwrites the handles without deleting their
    // bitmaps.
    ReleasePictures();
    *this = CardDrag();
}
