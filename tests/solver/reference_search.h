// Plain searches of Golf, Pyramid and Gaps to check the solvers against: every move the game allows
// tried in turn, the piles kept as the game keeps them, and nothing left out but positions
// already met. Written apart from the solvers and sharing none of their search code, only the
// game's rules.
#pragma once

#include <vector>

#include "cards/card_value.h"

enum class PlainAnswer { Won, Lost, TooBig };

// The deck bottom card first, as the game's deal takes it.
PlainAnswer PlainGolfSearch(const std::vector<TCard>& deck);
PlainAnswer PlainPyramidSearch(const std::vector<TCard>& deck);
// Gaps from any layout, its 52 cells row by row (NO_CARD for a gap), without a redeal; TooBig
// once more than `mostLayouts` layouts were met without a win.
PlainAnswer PlainGapsSearch(const std::vector<TCard>& cells, std::size_t mostLayouts);
