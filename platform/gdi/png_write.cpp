// Writes surfaces as PNG files (screenshots and test pictures).
#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/gdi/bitmaps.h"

namespace platform {

bool WritePng(const std::string& path, const Surface& surface) {
    if (surface.width <= 0 || surface.height <= 0) return false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                        &std::fclose);
    // The file is closed by its owner on each return below, so the failure paths only have
    // libpng's structures to free.
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Rows are converted before libpng sees them, so nothing of ours needs unwinding here.
    std::vector<png_byte> row(static_cast<std::size_t>(surface.width) * 3);
    // With no error handlers given, libpng reports a failure by jumping back here, from any later
    // call on png. The file and the row buffer must therefore exist before this point, so that the
    // return releases them normally.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, surface.width, surface.height, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < surface.height; ++y) {
        const std::uint32_t* src = surface.Row(y);
        for (int x = 0; x < surface.width; ++x) {
            // Splits 0x00RRGGBB into the R, G, B byte order PNG wants: 0x123456 becomes 0x12,
            // 0x34, 0x56. The top byte is dropped.
            row[3 * x] = static_cast<png_byte>(src[x] >> 16);
            row[3 * x + 1] = static_cast<png_byte>(src[x] >> 8);
            row[3 * x + 2] = static_cast<png_byte>(src[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Flushing here lets a failed write of the last buffered bytes, such as on a full disk, reach
    // the caller, since the result of the automatic close is not seen.
    return std::fflush(file.get()) == 0;
}

} // namespace platform
