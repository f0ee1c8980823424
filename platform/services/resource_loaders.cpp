// user32's resource loaders: strings, bitmaps and icons out of the embedded tables. String
// resources hold one text each under its own number (the data is the text, without a zero).
#include <cstring>

#include "platform/gdi/bitmaps.h"
#include "platform/kernel.h"
#include "platform/services/resource_lookup.h"
#include "platform/user.h"

using namespace platform;

int LoadString(HINSTANCE, UINT id, LPSTR buffer, int bufferSize) {
    if (!buffer || bufferSize <= 0) return 0;
    buffer[0] = '\0';
    if (id > 0xFFFF) return 0;
    const EmbeddedResource* entry = FindEmbeddedResource(ResName(static_cast<int>(id)), RT_STRING);
    if (!entry || !entry->data) return 0;
    std::size_t length = entry->size;
    if (length > static_cast<std::size_t>(bufferSize - 1)) length = bufferSize - 1;
    std::memcpy(buffer, entry->data, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

HBITMAP LoadBitmap(HINSTANCE, ResName name) {
    const EmbeddedResource* entry = FindEmbeddedResource(name, RT_BITMAP);
    if (!entry) return HBITMAP();
    Surface pixels;
    if (!DecodeBmp(entry->data, entry->size, pixels)) return HBITMAP();
    return MakeBitmapHandle(std::move(pixels));
}

HICON LoadIcon(HINSTANCE, ResName name) {
    const EmbeddedResource* entry = FindEmbeddedResource(name, RT_ICON);
    if (!entry) return HICON();
    Surface pixels;
    std::vector<std::uint8_t> alpha;
    if (!DecodeBmp(entry->data, entry->size, pixels, &alpha)) return HICON();
    return MakeIconHandle(std::move(pixels), std::move(alpha));
}
