// Play by keys: a focus that the arrow keys move between the piles the player can act on, and
// the same gestures the mouse makes, pressed and released on the focused card. A carried card
// is the one drag of the program (CurrentDrag), lifted and dropped by the piles' own mouse
// operations, so every rule of a drop is the mouse's rule.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"
#include "table/table_forward.h"

class TTableView;

// The outline the focus is drawn with, its outer edge on `frame` (in dc's coordinates).
void DrawTableOutline(HDC dc, RECT frame);
// The outer edge of the outline around `r`, both in the client coordinates of the table view
// `view`: OutlineMargin outside it, but never past the view's edges. A pile on the first row
// lies closer to the top than the margin, and the part of an outline above the client area
// would be lost under the menu bar.
RECT OutlineAround(RECT r, HWND view);

// Where the focus moves in answer to a key.
enum class FocusStep : std::uint8_t { Left, Right, Up, Down, First, Last };

class TableKeyboard {
public:
    explicit TableKeyboard(TTableView& view);

    // A key pressed on the table; answers whether the table took it. The keys: the arrows,
    // Home, End, Space, Enter, Escape, F (a double click's move) and I (the pile's rules, as
    // the right button shows them).
    bool OnKey(UINT virtualKey);
    // A mouse press: the outline goes until a key is used again.
    void Hide();
    // The table changed under the focus (a command, a deal, a game ended): the outline follows
    // the card it is on, or the nearest pile the player can act on.
    void Follow();
    // A move made for the player (Finish) by the keys' own gestures, the focus not shown: a
    // press on card `card` of `from` (its top when 0), then the lifted cards over `to` and let
    // go there by its rules; a click when nothing lifts. Answers false when a pile is not on
    // the table.
    bool PlayMove(GenPileOfCards& from, std::uint16_t card, GenPileOfCards& to);
    // Draws the outline into dc, which shows the table region r, when it crosses r.
    void PaintOutline(HDC dc, const RECT& r);

    bool Shown() const { return shown; }
    bool Carrying() const;
    // The focused pile and card (0 on an empty pile); nullptr when no pile can take the focus.
    GenPileOfCards* FocusedPile();
    std::uint16_t FocusedCard() const { return card; }
    // The outline as drawn now, in view coordinates; empty while hidden.
    RECT OutlineRect();

    // How far the outline lies outside the card, and the widths of its dark and light lines.
    static constexpr int OutlineMargin = 5;
    static constexpr int DarkLine = 3;
    static constexpr int LightLine = 2;

private:
    struct Place {
        std::int16_t pile = -1;
        std::uint16_t card = 0;
    };

    // Piles that take the focus now: while carrying, every pile the cards could be let go on.
    std::vector<std::int16_t> Reachable();
    bool TakesFocus(std::int16_t index);
    // The places of the focus in a pile: its movable face-up cards and its top (0 if empty).
    std::vector<std::uint16_t> CardPlaces(GenPileOfCards& pile);
    GenPileOfCards* PileAt(std::int16_t index);
    std::int16_t IndexOf(const GenPileOfCards& p);
    // The rectangle of a focus place: the card and what lies on it; the landing place while
    // carrying.
    RECT PlaceRect(const Place& place);
    // The point a press on the place is made at: the part of the card the player sees.
    POINT PressPoint(const Place& place);

    void Step(FocusStep step);
    bool StepInsidePile(FocusStep step);
    // The nearest reachable pile in the direction of the step, or -1.
    std::int16_t Neighbour(FocusStep step);
    // A place on the pile entered by a step from `from`.
    std::uint16_t EntryCard(std::int16_t pile, FocusStep step, const RECT& from);
    // Keeps the focus on a place that exists; the nearest reachable pile otherwise.
    void Validate();

    void Press();
    void DoubleClickAction();
    void Explain();
    void Drop();
    POINT CarriedPointer() const;
    void PutBack();
    // The carried picture over the focused pile's landing place, lifted off it a little.
    void HoverCarried();

    // Repaints where the outline was drawn and where it is now.
    void Repaint();

    TTableView& view;
    std::int16_t pile = -1;
    std::uint16_t card = 0;
    bool shown = false;
    bool carrying = false;
    // The point the carried cards hang from, as the pointer would be, and where they came from.
    POINT pointer{};
    std::int16_t source = -1;
    RECT drawn{};
};
