// The player's keys on the table: each key pressed through the program's own loop, and the
// focus steered to a card by arrow keys alone.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/user.h"
#include "table/table_keyboard.h"
#include "table/table_pile.h"

class TableKeys {
public:
    // `settle` runs the program's loop until it is idle.
    TableKeys(TableKeyboard& keyboard, std::function<void()> settle);

    // One key down and up, then the loop runs.
    void Press(UINT virtualKey);
    // Arrow keys until the focus is on card i of the pile (the top card when i is 0); while
    // carrying, until the carried cards hang over the pile. Answers false if the arrows could
    // not get there.
    bool FocusOn(GenPileOfCards& pile, std::uint16_t i = 0);
    // Focus on card i, Space to lift it, the arrows to the target and Space to let go.
    bool Carry(GenPileOfCards& from, std::uint16_t i, GenPileOfCards& to);
    bool CarryTop(GenPileOfCards& from, GenPileOfCards& to) { return Carry(from, 0, to); }
    // Focus on the pile's top card and press the key.
    bool PressOn(GenPileOfCards& pile, UINT virtualKey);

    // Keys pressed so far.
    int Presses() const { return presses; }

private:
    TableKeyboard& keyboard;
    std::function<void()> settle;
    int presses = 0;
};
