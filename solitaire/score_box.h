// The score box in the status bar, which the game writes after every scoring move.
#pragma once

#include <memory>
#include <string>

#include "framework/status_bar.h"

inline constexpr const char* ScoreBoxCaption = "Score";
// A gap before the box.
inline constexpr std::uint16_t ScoreBoxFlags = 17;
inline constexpr std::int16_t ScoreBoxWidth = 130;

// Makes the box at the bar's next place; the caller keeps it. The box is the one the game
// writes to until it goes.
std::unique_ptr<TBarTextBox> CreateScoreBox(TToolBar& bar);
// Writes the text into the box; nothing while there is none.
void SetScoreText(const std::string& text);
// The box's current text; empty while there is none.
std::string ScoreText();
// "Score: 12/52".
std::string ScoreLine(std::uint16_t played, std::uint16_t total);
