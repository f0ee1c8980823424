// The table as the player sees it and as the game will go on from it: every pile's cards with
// their faces, which cards lift as a run, the rings, the hands' redeals, the score, and the
// table window's pixels. Two looks are equal only when nothing tells the tables apart.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

struct TableLook {
    std::vector<std::vector<unsigned char>> cards;
    std::vector<std::vector<bool>> runs;
    std::vector<bool> rings;
    std::vector<int> redealsLeft;
    std::string score;
    std::vector<COLORREF> pixels;

    bool operator==(const TableLook&) const = default;
};

TableLook LookAtTable(HWND table);
// The first difference, in words, for a failing comparison.
std::string Difference(const TableLook& expected, const TableLook& seen);
