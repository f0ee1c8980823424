// The one drag of the program: which cards are carried, from where, and the pictures that
// move. Only one drag can be in progress, so there is one CardDrag, CurrentDrag, and one
// call clears it.
#pragma once

#include <cstdint>
#include <memory>

#include "cards/pile_of_cards.h"
#include "platform/types.h"
#include "table/table_forward.h"

// A run list holds this many cards.
inline constexpr std::uint16_t DraggedRunCapacity = 52;

class CardDrag {
public:
    // The carried cards follow the pointer; from tracking start to button release.
    bool DragActive = false;
    // A run (not a single card) is carried; foundations read it to refuse runs.
    bool RunDragActive = false;
    // The card picked up, or the bottom card of the run.
    TCard DraggedCard = NO_CARD;
    // The pile the cards came from.
    GenPileOfCards* DragSource = nullptr;
    // The run, bottom card first; none for a single card.
    std::unique_ptr<PileOfCards> DraggedRun;
    // The picture that moves (the carried cards over the table colour) and what the window
    // shows under it at its starting place.
    HBITMAP DragImage;
    HBITMAP DragBackground;
    // The pointer's offset inside the grabbed card.
    std::int32_t GrabX = 0;
    std::int32_t GrabY = 0;
    // The view point the picture flies from when it lands.
    std::int32_t DragOriginX = 0;
    std::int32_t DragOriginY = 0;

    // Tracking: DragImage over DragBackground follows the pointer from BeginTracking at
    // (x, y) until EndTracking.
    void BeginTracking(int x, int y);
    void EndTracking();
    // The release over bare table during a drag: the cards go back to where they came from.
    // Answers whether a drag was in progress.
    bool DropOnBareTable(std::int16_t x, std::int16_t y);
    // A pointer move during a drag: the picture follows.
    void TrackDrag(std::int16_t x, std::int16_t y);
    // The view lost the mouse (another window took it, the desktop took the focus) while the
    // cards followed the pointer: no release will come, so they go back as if let go over bare
    // table where the picture was last. Answers whether a drag was in progress.
    bool DropOnCaptureLoss();
    // Where the picture that follows the pointer was drawn last (its top-left corner).
    int PictureX() const { return pictureX; }
    int PictureY() const { return pictureY; }
    // Deletes the two pictures.
    void ReleasePictures();
    // No drag at all, as at start: nothing carried, no source, the pictures deleted. Whatever
    // was lifted stays where it is; this is for starting over, not for ending a drag.
    void Reset();

private:
    // Whether the picture follows the pointer, and where it was drawn last.
    bool tracking = false;
    int pictureX = 0;
    int pictureY = 0;
};

extern constinit CardDrag CurrentDrag;
