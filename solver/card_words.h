// Cards as a player names them in a move ("7 of Clubs", "Jack of Diamonds") and as a deal is
// listed (rank and suit letters: "7C", "JD", "TH" for the 10 of Hearts).
#pragma once

#include <string>

#include "cards/card_value.h"

std::string CardWords(TCard card);
std::string CardLetters(TCard card);
