// Draws the whole set of card artwork and writes it into an output folder:
//   bitmap_<id>.bmp      every card piece, white background, in 4, 8 or 24 bits a pixel
//   BACK_PATTERN.bmp     the 8 x 8 back checkerboard
//   icon_101.bmp         the 32 x 32 program icon, 32-bit with alpha; icon_101_16.bmp at 16 x 16
//   icons/pellix_<n>.png the same icon for desktop menus, n = 16, 32, 48, 256
//   contact_sheet.png    every piece magnified with its id; card_preview.png, whole cards
#pragma once

#include <string>
#include <vector>

#include "tools/cardart/contact_sheet.h"

namespace cardart {

std::vector<DrawnPiece> DrawAllPieces();

// Returns an empty string on success, else what could not be written.
std::string WriteArtwork(const std::string& outputDirectory);

} // namespace cardart
