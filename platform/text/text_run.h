// One line of text: decoding, measuring, and drawing it onto a context.
#pragma once

#include <string>

#include "platform/gdi/device_context.h"
#include "platform/text/font.h"
#include "platform/text/sized_face.h"

namespace platform::text {

// UTF-8 to code points; a broken sequence becomes U+FFFD rather than stopping the text.
std::u32string DecodeUtf8(const char* text, int length);

int RunWidth(SizedFace& face, const std::u32string& run);

// Draws `run` with its cell's top-left at surface position (left, top), in the context's text
// colour, over its background colour when the mode is opaque, with the font's underline and
// strike-out. The character at `mnemonic` (if not -1) is underlined as a keyboard mnemonic.
void DrawRun(gdi::DeviceContext& dc, Font& font, int left, int top, const std::u32string& run,
             int mnemonic = -1);

} // namespace platform::text
