// TextOut and the measuring calls.
#include <cstring>

#include "platform/text/text_run.h"

using namespace platform;
using namespace platform::text;

// Draws and measures text with the font of a device context. The calls check the context first,
// then take the sized face of its font, and both drawing and measuring add up the same whole-pixel
// advances. TextOut turns the alignment into the top-left corner that DrawRun expects and adds the
// context's origin only at that last step.
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length) {
    gdi::DeviceContext* context = gdi::FindDC(dc);
    if (!context || !text) return FALSE;
    Font& font = FontOf(dc);
    SizedFace& face = font.Sized();
    const std::u32string run = DecodeUtf8(text, length);
    const int width = RunWidth(face, run);
    const UINT align = context->state.textAlign;
    const bool fromCurrent = (align & TA_UPDATECP) != 0;
    // In this mode the x and y passed in are ignored.
    if (fromCurrent) {
        x = context->state.position.x;
        y = context->state.position.y;
    }
    int left = x;
    // The alignment values share bits, so the masked field is compared as a whole. With x = 100
    // and a width of 40, centred text starts at 80 and right-aligned text at 60.
    switch (align & (TA_CENTER | TA_RIGHT)) {
    case TA_CENTER: left = x - width / 2; break;
    case TA_RIGHT: left = x - width; break;
    default: break;
    }
    int top = y;
    switch (align & TA_BASELINE) {
    case TA_BASELINE: top = y - face.Metrics().ascent; break;
    case TA_BOTTOM: top = y - face.Metrics().height; break;
    default: break;
    }
    DrawRun(*context, font, left + context->originX, top + context->originY, run);
    if (fromCurrent) {
        // The current position moves past the text, or stays for centred text.
        const UINT horizontal = align & (TA_CENTER | TA_RIGHT);
        // Counted from x without the origin, so the next call can start from it: 100 becomes 140.
        if (horizontal == TA_LEFT) context->state.position.x = x + width;
        if (horizontal == TA_RIGHT) context->state.position.x = x - width;
    }
    return TRUE;
}

BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, SIZE* size) {
    // Null text is accepted with a length of 0 and measures as zero wide but a full line high.
    if (!gdi::FindDC(dc) || !size || (!text && length != 0)) return FALSE;
    SizedFace& face = FontOf(dc).Sized();
    size->cx = text ? RunWidth(face, DecodeUtf8(text, length)) : 0;
    size->cy = face.Metrics().height;
    return TRUE;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
    if (!gdi::FindDC(dc) || !metrics) return FALSE;
    Font& font = FontOf(dc);
    const FaceMetrics& m = font.Sized().Metrics();
    const LogicalFont& logical = font.Logical();
    TEXTMETRIC out;
    out.tmHeight = m.height;
    out.tmAscent = m.ascent;
    out.tmDescent = m.descent;
    out.tmInternalLeading = m.internalLeading;
    out.tmExternalLeading = m.externalLeading;
    out.tmAveCharWidth = m.averageWidth;
    out.tmMaxCharWidth = m.maximumWidth;
    // Weight and style repeat what was requested, whatever the file found provides.
    out.tmWeight = logical.weight;
    out.tmItalic = logical.italic;
    out.tmUnderlined = logical.underline;
    out.tmStruckOut = logical.strikeOut;
    // The platform's flag here means "variable pitch", the reverse of its name.
    out.tmPitchAndFamily = static_cast<BYTE>((logical.pitchAndFamily & 0xF0) | 0x06);
    out.tmCharSet = ANSI_CHARSET;
    *metrics = out;
    return TRUE;
}
