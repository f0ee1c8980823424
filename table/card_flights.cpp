/*
 * Reports card flights to a single registered recorder and replays recorded ones. TellFlight reads
 * the flight from CurrentDrag, while CanFlyTopCards and FlyTopCards work on the piles alone and
 * leave both the drag and the recorder untouched. A replay lifts the cards off one pile, animates
 * them as one bitmap and adds them to the other, so a caller should ask CanFlyTopCards first:
 * FlyTopCards checks neither the card values nor the room.
 */
#include "table/card_flights.h"

#include "framework/gdi_guards.h"
#include "presentation/card_animation.h"
#include "presentation/card_images.h"
#include "table/card_drag.h"
#include "table/table_colour.h"
#include "table/table_pile.h"
#include "table/table_view.h"

namespace {

FlightRecorder* recorder = nullptr;

} // namespace

void SetFlightRecorder(FlightRecorder* newRecorder) { recorder = newRecorder; }

FlightRecorder* CurrentFlightRecorder() { return recorder; }

void TellFlight(GenPileOfCards& target) {
    const CardDrag& drag = CurrentDrag;
    if (!recorder || !drag.DragSource || drag.DragSource == &target) return;
    std::vector<TCard> cards;
    if (drag.DraggedRun) {
        // Card positions count from 1, bottom card first, which gives the order OnFlight promises.
        for (std::uint16_t k = 1; k <= drag.DraggedRun->Count(); ++k) {
            cards.push_back(drag.DraggedRun->CardAt(k));
        }
    } else {
        cards.push_back(drag.DraggedCard);
    }
    recorder->OnFlight(*drag.DragSource, target, cards);
}

bool CanFlyTopCards(GenPileOfCards& from, const std::vector<TCard>& cards, GenPileOfCards& to) {
    const auto count = std::uint16_t(cards.size());
    if (&from == &to || count == 0 || !from.Cards || !to.Cards || from.Count() < count) {
        return false;
    }
    if (!to.HasRoomFor(count)) return false;
    // With 10 cards lying and 3 to fly, the first is card 8, and the loop compares cards 8, 9 and
    // 10.
    const std::uint16_t first = std::uint16_t(from.Count() - count + 1);
    for (std::uint16_t k = 0; k < count; ++k) {
        const TCard lying = from.Cards->CardAt(std::uint16_t(first + k));
        // Both sides are turned face down before comparing, so a card turned over since the
        // recording still matches.
        if (lying == NO_CARD || TurnedFaceDown(lying) != TurnedFaceDown(cards[k])) return false;
    }
    return true;
}

void FlyTopCards(GenPileOfCards& from, std::uint16_t count, GenPileOfCards& to) {
    if (count == 0 || count > from.Count() || !from.Cards || !to.Cards) return;
    const HWND window = from.WindowHandle();
    const auto first = std::uint16_t(from.Count() - count + 1);
    const std::uint16_t last = from.Count();
    // The bitmap spans from the first card's corner to the last card's far edge: offsets 40 and
    // 100 with cards 71 wide give 131.
    const int width = from.CardDX(last) - from.CardDX(first) + CardWidth();
    const int height = from.CardDY(last) - from.CardDY(first) + CardHeight();
    const RECT start = from.CardRect(first);
    const RECT place{start.left, start.top, start.left + width, start.top + height};
    // The picture: the cards as they lie on the pile, over the table colour.
    const HBITMAP image = CreateCompatibleBitmap(WindowContext(window), width, height);
    {
        // The block ends this context before the bitmap is selected into another one below; GDI
        // allows a bitmap in only one memory context at a time.
        const MemoryContext picture(HDC(), image);
        const RECT all{0, 0, width, height};
        FillRect(picture, &all, EnsureTableBrush());
        for (std::uint16_t i = first; i <= last; ++i) {
            DrawCardImage(picture, from.Cards->CardAt(i), std::int16_t(from.CardDX(i) - from.CardDX(first)),
                          std::int16_t(from.CardDY(i) - from.CardDY(first)));
        }
    }
    std::vector<TCard> cards;
    // Copied before the discards, because the pile no longer holds these values when they are
    // added to the target.
    for (std::uint16_t i = first; i <= last; ++i) cards.push_back(from.Cards->CardAt(i));
    while (from.Count() >= first) from.Cards->DiscardTop();
    // What the table shows where the cards lay once they are gone, piles beneath included,
    // is what the picture leaves behind as it goes.
    if (from.OwnerView) from.OwnerView->RefreshArea(place);
    const HBITMAP background = CreateCompatibleBitmap(WindowContext(window), width, height);
    {
        // The bare table is captured first and the picture then drawn back over it, so the
        // animation starts with the cards where they lay.
        const WindowContext shown(window);
        const MemoryContext under(shown, background);
        BitBlt(under, 0, 0, width, height, shown, place.left, place.top, SRCCOPY);
        const MemoryContext picture(shown, image);
        BitBlt(shown, place.left, place.top, width, height, picture, 0, 0, SRCCOPY);
    }
    // Asked while the target still lacks the cards, so it is the position the lowest flying card
    // will take.
    const std::uint16_t landing = to.FirstHole();
    AnimateMove(place.left, place.top, to.X + to.CardDX(landing), to.Y + to.CardDY(landing), image,
                background);
    DeleteObject(image);
    DeleteObject(background);
    for (TCard card : cards) to.Cards->Add(card);
    // The picture is square-cornered and lies over the piles around; the pile paints itself
    // in its place among them.
    to.Redraw();
}
