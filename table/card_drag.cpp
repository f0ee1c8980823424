#include "table/card_drag.h"

#include "platform/gdi.h"
#include "presentation/card_animation.h"
#include "table/gen_pile_of_cards.h"

bool DragActive = false;
bool RunDragActive = false;
TCard DraggedCard = NO_CARD;
GenPileOfCards* DragSource = nullptr;
std::unique_ptr<PileOfCards> DraggedRun;
HBITMAP DragImage;
HBITMAP DragBackground;
std::int32_t GrabX = 0;
std::int32_t GrabY = 0;
std::int32_t DragOriginX = 0;
std::int32_t DragOriginY = 0;

namespace {
// Whether the picture follows the pointer, and where it was drawn last.
bool tracking = false;
int pictureX = 0;
int pictureY = 0;
} // namespace

void BeginTracking(int x, int y, HBITMAP image, HBITMAP background) {
    tracking = true;
    pictureX = x;
    pictureY = y;
    BeginDrag(x, y, image, background);
}

void EndTracking() {
    if (!tracking) return;
    tracking = false;
    EndDrag();
}

bool DropOnBareTable(std::int16_t x, std::int16_t y) {
    if (!DragActive || !DragSource) return false;
    EndTracking();
    DragSource->DropAt(std::int16_t(x - GrabX), std::int16_t(y - GrabY));
    DragActive = false;
    return true;
}

bool DropOnCaptureLoss() {
    // The landing itself gives the mouse back; by then tracking has ended.
    if (!tracking || !DragActive || !DragSource) return false;
    EndTracking();
    DragSource->DropAt(std::int16_t(pictureX), std::int16_t(pictureY));
    DragActive = false;
    return true;
}

void TrackDrag(std::int16_t x, std::int16_t y) {
    if (!DragActive) return;
    pictureX = x - GrabX;
    pictureY = y - GrabY;
    DragTo(pictureX, pictureY);
}

void ReleaseDragPictures() {
    if (DragImage) DeleteObject(DragImage);
    if (DragBackground) DeleteObject(DragBackground);
    DragImage = HBITMAP();
    DragBackground = HBITMAP();
}
