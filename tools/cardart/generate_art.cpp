/*
 * Draws every piece of the table once, then writes the pieces, the back pattern, the icons and two
 * summary pictures into an output folder. WriteArtwork creates the folders first and stops if that
 * fails, then sends each file through one local writer. The drawn pieces stay in memory because
 * the contact sheet and the card preview are built from them.
 */
#include "tools/cardart/generate_art.h"

#include <filesystem>

#include "tools/cardart/bmp_writer.h"
#include "tools/cardart/card_backs.h"
#include "tools/cardart/card_icon.h"
#include "tools/cardart/card_preview.h"
#include "tools/cardart/png_writer.h"

namespace cardart {

namespace {

constexpr int kSheetMagnification = 3;
constexpr int kPreviewMagnification = 2;
constexpr int kDesktopIconSizes[] = {16, 32, 48, 256};

} // namespace

std::vector<DrawnPiece> DrawAllPieces() {
    std::vector<DrawnPiece> drawn;
    for (const PieceSpec& entry : PieceTable()) drawn.push_back({entry, DrawPiece(entry)});
    return drawn;
}

std::string WriteArtwork(const std::string& outputDirectory) {
    namespace fs = std::filesystem;
    const fs::path out(outputDirectory);
    std::error_code error;
    // Making the icons folder makes the output folder as well, and the error_code overload reports
    // failure without throwing.
    fs::create_directories(out / "icons", error);
    if (error) return "cannot create " + (out / "icons").string();

    std::string failed;
    auto write = [&](const fs::path& path, const std::vector<std::uint8_t>& bytes) {
        // Only the first failing path is kept and later files are still tried; WriteFile must stay
        // left of the && so that it runs every time.
        if (!WriteFile(path.string(), bytes) && failed.empty()) failed = path.string();
    };

    const std::vector<DrawnPiece> pieces = DrawAllPieces();
    PieceImages byId;
    for (const DrawnPiece& piece : pieces) {
        // The id alone names the file, so two pieces sharing an id would overwrite each other.
        write(out / ("bitmap_" + std::to_string(piece.entry.id) + ".bmp"), EncodeBmpIndexed(piece.image));
        byId[piece.entry.id] = piece.image;
    }
    write(out / "BACK_PATTERN.bmp", EncodeBmp24(DrawBackPattern()));
    write(out / "icon_101.bmp", EncodeBmp32(DrawCardIcon(32)));
    write(out / "icon_101_16.bmp", EncodeBmp32(DrawCardIcon(16)));
    for (int size : kDesktopIconSizes) {
        write(out / "icons" / ("pellix_" + std::to_string(size) + ".png"),
              EncodePng(DrawCardIcon(size)));
    }
    write(out / "contact_sheet.png", EncodePng(DrawContactSheet(pieces, kSheetMagnification)));
    write(out / "card_preview.png", EncodePng(DrawCardPreview(byId, kPreviewMagnification)));
    return failed.empty() ? std::string() : "cannot write " + failed;
}

} // namespace cardart
