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

bool DropOnBareTable(std::int16_t x, std::int16_t y) {
    if (!DragActive || !DragSource) return false;
    EndDrag();
    DragSource->DropAt(std::int16_t(x - GrabX), std::int16_t(y - GrabY));
    DragActive = false;
    return true;
}

void TrackDrag(std::int16_t x, std::int16_t y) {
    if (DragActive) DragTo(x - GrabX, y - GrabY);
}

void ReleaseDragPictures() {
    if (DragImage) DeleteObject(DragImage);
    if (DragBackground) DeleteObject(DragBackground);
    DragImage = HBITMAP();
    DragBackground = HBITMAP();
}
