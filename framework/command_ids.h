// The program's menu commands, every one, for the frames that handle them and for the resource
// compiler, which reads the names of resources/shortcuts.txt from this file: each command is
// one line `inline constexpr std::uint16_t CM_NAME = number;`. The games' own commands are a
// range by game id (FirstGameCmd in solitaire/game_catalogue.h).
#pragma once

#include <cstdint>

// The base frame's Game and Help menus.
inline constexpr std::uint16_t CM_EXIT = 246;
inline constexpr std::uint16_t CM_NEW = 247;
inline constexpr std::uint16_t CM_ABOUT = 909;

// The Options menu of the common card-game frame.
inline constexpr std::uint16_t CM_SOUND_EFFECTS = 205;
inline constexpr std::uint16_t CM_TABLE_TOP = 207;
// Large cards on a large table: the extra-large cards wherever the table has room for them.
inline constexpr std::uint16_t CM_LARGE_CARDS = 208;
// The Game menu's redeal command (handled by the solitaire frame).
inline constexpr std::uint16_t CM_REDEAL = 120;

// The solitaire frame's Game menu.
inline constexpr std::uint16_t CM_VARIATIONS = 100;
// Take back the last move, make it again, deal the same cards again.
inline constexpr std::uint16_t CM_UNDO = 130;
inline constexpr std::uint16_t CM_REDO = 131;
inline constexpr std::uint16_t CM_RESTART = 132;
// A deal by its number, a hint of the next winning move, the rest of a winning line played.
inline constexpr std::uint16_t CM_SELECT_DEAL = 133;
inline constexpr std::uint16_t CM_HINT = 134;
inline constexpr std::uint16_t CM_FINISH = 135;
inline constexpr std::uint16_t CM_STATISTICS = 140;
// The solitaire frame's Options items: the deal kept at the end, deals laid out at once,
// only deals the solver proves winnable.
inline constexpr std::uint16_t CM_KEEP_GAME = 220;
inline constexpr std::uint16_t CM_QUICK_DEAL = 221;
inline constexpr std::uint16_t CM_WINNABLE_DEALS = 222;
// A pane in the status bar says whether the table in play can still be won.
inline constexpr std::uint16_t CM_SHOW_WINNABLE = 223;
