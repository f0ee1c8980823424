/*
 * Takes a snapshot of what the table holds and shows, and tells where two snapshots differ.
 * LookAtTable goes through the view's hotspots and adds one entry for each pile to four parallel
 * vectors, so one index means the same pile in them all; the score and the pixels follow.
 * Difference names the first mismatch it meets, piles before score before picture, or returns
 * "nothing".
 */
#include "table_look.h"

#include "platform/gdi.h"
#include "platform/user.h"
#include "solitaire/hand_pile.h"
#include "solitaire/score_box.h"
#include "table/current_view.h"
#include "table/table_view.h"

TableLook LookAtTable(HWND table) {
    TableLook look;
    if (TTableView* view = CurrentView()) {
        view->Hotspots.ForEach([&look](Hotspot& h) {
            auto* pile = dynamic_cast<GenPileOfCards*>(&h);
            // Hotspots that are no piles are passed over, so the pile numbers in Difference count
            // piles alone.
            if (!pile) return;
            std::vector<unsigned char> cards;
            std::vector<bool> runs;
            for (std::uint16_t i = 1; i <= pile->Count(); ++i) {
                cards.push_back(pile->Cards->CardAt(i));
                runs.push_back(pile->CanDragRun(i));
            }
            look.cards.push_back(cards);
            look.runs.push_back(runs);
            look.rings.push_back(pile->MarkerLit);
            auto* hand = dynamic_cast<GenericHandPile*>(pile);
            // Piles of other kinds get a 0 as well, which keeps this vector in step with the
            // others.
            look.redealsLeft.push_back(hand ? hand->RedealsLeft : 0);
        });
    }
    look.score = ScoreText();
    RECT client{};
    GetClientRect(table, &client);
    const HDC dc = GetDC(table);
    look.pixels.reserve(std::size_t(client.right) * std::size_t(client.bottom));
    // Stored row by row, so a pixel's index is y * width + x: on a table 640 wide, index 1285 is x
    // 5 in row 2.
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) look.pixels.push_back(GetPixel(dc, x, y));
    }
    ReleaseDC(table, dc);
    return look;
}

std::string Difference(const TableLook& expected, const TableLook& seen) {
    // Equal counts here make the index p valid for the other three vectors too, as they grow
    // together.
    if (expected.cards.size() != seen.cards.size()) return "a different number of piles";
    for (std::size_t p = 0; p < expected.cards.size(); ++p) {
        if (expected.cards[p] != seen.cards[p]) return "the cards of pile " + std::to_string(p);
        if (expected.runs[p] != seen.runs[p]) return "the runs of pile " + std::to_string(p);
        if (expected.rings[p] != seen.rings[p]) return "the ring of pile " + std::to_string(p);
        if (expected.redealsLeft[p] != seen.redealsLeft[p]) {
            return "the redeals left of pile " + std::to_string(p);
        }
    }
    if (expected.score != seen.score) return "the score: " + expected.score + " / " + seen.score;
    if (expected.pixels.size() != seen.pixels.size()) return "the size of the table";
    for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
        if (expected.pixels[i] != seen.pixels[i]) {
            return "the picture, first at pixel " + std::to_string(i);
        }
    }
    return "nothing";
}
