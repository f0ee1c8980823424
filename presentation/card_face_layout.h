// Where the pieces of a card face go: corner indices, corner suits, the pips by rank, the
// court and special pictures. Each piece is combined with the card body by AND, so its white
// parts leave the card unchanged.
#pragma once

#include "cards/card_value.h"
#include "platform/types.h"
#include "presentation/card_metrics.h"
#include "presentation/card_pieces.h"

// Draws every piece of `card` onto the body already composed in `cardDC` (a W x H card at its
// origin). `pieceDC` is a spare memory context the pieces are selected into.
void DrawFacePieces(HDC cardDC, HDC pieceDC, const TPieceSet& pieces, const TCardMetrics& m,
                    TCard card);
