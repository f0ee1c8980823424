// The one drag of the program: which cards are carried, from where, and the pictures that
// move. Only one drag can be in progress, so the state is module-wide.
#pragma once

#include <cstdint>
#include <memory>

#include "cards/pile_of_cards.h"
#include "platform/types.h"
#include "table/table_fwd.h"

// The carried cards follow the pointer; from tracking start to button release.
extern bool DragActive;
// A run (not a single card) is carried; foundations read it to refuse runs.
extern bool RunDragActive;
// The card picked up, or the bottom card of the run.
extern TCard DraggedCard;
// The pile the cards came from.
extern GenPileOfCards* DragSource;
// The run, bottom card first; none for a single card.
extern std::unique_ptr<PileOfCards> DraggedRun;
// The picture that moves (the carried cards over the table colour) and what the window shows
// under it at its starting place.
extern HBITMAP DragImage;
extern HBITMAP DragBackground;
// The pointer's offset inside the grabbed card.
extern std::int32_t GrabX;
extern std::int32_t GrabY;
// The view point the picture flies from when it lands.
extern std::int32_t DragOriginX;
extern std::int32_t DragOriginY;

// A run list holds this many cards.
inline constexpr std::uint16_t DraggedRunCapacity = 52;

// Tracking: the picture follows the pointer from BeginTracking at (x, y) until EndTracking.
void BeginTracking(int x, int y, HBITMAP image, HBITMAP background);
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
// Deletes the two pictures.
void ReleaseDragPictures();
