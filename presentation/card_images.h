// The card-image module: one current card size, its bitmap pieces, and the drawing of card
// faces and backs composed from them. Every part of the program that shows a card calls it.
#pragma once

#include <cstdint>

#include "cards/card_value.h"
#include "platform/types.h"
#include "presentation/card_metrics.h"

// Starts the module: Large cards, the regular format, back 1, the card-flick sound held in
// memory, the outline pen, the Large pieces. Called once at program start, before the main
// program; DoneCardImages releases everything again.
void InitCardImages();
void DoneCardImages();

// Selects a card size: releases the pieces and the scratch bitmap, forgets the generated back
// and loads the pieces again (even when the size is the one in use).
void SetCardSize(TCardSize size);
void LoadPieces(TCardSize size);

// Draws the face of `card` with its top-left corner at (x, y); the rounded corners keep
// whatever the destination showed there.
void DrawCardFace(HDC dc, TCard card, std::int16_t x, std::int16_t y);
// Draws a card back at (x, y): the back generated for the current size, or back design 1 or 2
// (any other index counts as 1) when generating it failed.
void DrawCardBack(HDC dc, std::int16_t backIndex, std::int16_t x, std::int16_t y);

TCardSize CurrentCardSize();
TCardFormat CurrentCardFormat();
const TCardMetrics& CurrentCardMetrics();
std::int16_t CardWidth();
std::int16_t CardHeight();
std::int16_t CornerSize();
std::int16_t IndexOffsetX();
std::int16_t IndexOffsetY();
std::int16_t BackIndex();
