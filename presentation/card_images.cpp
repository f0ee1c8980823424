/*
 * Draws card faces and backs at one current size, from a single state object that all the
 * functions here share. Loading a size fixes the metrics, and from them come the scratch bitmap
 * and the kept stamps. A draw first tries to stamp a kept card; if that is refused, it composes
 * the card in the scratch bitmap over a copy of the destination and copies the result back.
 * InitCardImages has to run before any drawing, since without a scratch context the draw functions
 * return at once.
 */
#include "presentation/card_images.h"

#include <memory>

#include "framework/gdi_guards.h"
#include "framework/tabletop_dialog.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "presentation/card_face_layout.h"
#include "presentation/card_pieces.h"
#include "presentation/card_sounds.h"
#include "presentation/card_stamps.h"

namespace {

constexpr COLORREF kBackColour = RGB(255, 0, 0);
constexpr COLORREF kOutlineColour = RGB(128, 128, 128);

struct CardImageState {
    TCardSize size = LargeCards;
    TCardFormat format = RegularFormat;
    TCardMetrics metrics;
    std::int16_t backIndex = 1;
    HPEN outlinePen;
    TPieceSet pieces;
    HBITMAP scratch;         // one card, composed here before it reaches the destination
    MemoryContext scratchDC; // draws into scratch
    MemoryContext pieceDC;   // a piece is selected here while it is combined with the card
    HBITMAP generatedBack;
    // Remembers a failed attempt, so that generating is not tried again at every draw; DiscardBack
    // clears it.
    bool backFailed = false;
    TCardStamps stamps;  // every card drawn at this size, kept composed
};

// Stamp keys: the faces by pip and suit, then the backs.
constexpr int kBackKeys = (JOKER_PIP + 1) * 4;
// Backs use design numbers 0 to 2, so the highest key is kBackKeys + 2.
static_assert(kBackKeys + 3 <= TCardStamps::KeyCount);

// Four keys for each pip, with suits numbered 0 to 3: pip 12 of suit 3 gives 51, and pip 13 of
// suit 0 gives 52.
int FaceKey(TCard card) { return PipOf(card) * 4 + SuitOf(card); }

CardImageState& State() {
    static CardImageState state;
    return state;
}

void ReleaseScratch(CardImageState& s) {
    s.stamps.Release();
    // The contexts go before the bitmap, because a bitmap should not be deleted while a context
    // has it selected.
    s.scratchDC.Delete();
    s.pieceDC.Delete();
    if (s.scratch) DeleteObject(s.scratch);
    s.scratch = HBITMAP();
}

void DiscardBack(CardImageState& s) {
    if (s.generatedBack) DeleteObject(s.generatedBack);
    s.generatedBack = HBITMAP();
    s.backFailed = false;
}

// Steps 1 and 2 of every card: what lies behind the card, then the white rounded body.
void ComposeCardBody(CardImageState& s, HDC dc, int x, int y) {
    const int w = s.metrics.width, h = s.metrics.height;
    BitBlt(s.scratchDC, 0, 0, w, h, dc, x, y, SRCCOPY);
    const SelectedObject pen(s.scratchDC, s.outlinePen);
    const SelectedObject brush(s.scratchDC, GetStockObject(WHITE_BRUSH));
    // RoundRect leaves the pixels beyond its corners alone, so the copied destination still shows
    // there.
    RoundRect(s.scratchDC, 0, 0, w, h, s.metrics.cornerSize, s.metrics.cornerSize);
}

// The back for the current size: a red frame, a white border and a checkered field.
HBITMAP GenerateBack(const TCardMetrics& m) {
    // A card 71 wide gets a margin of 4 and a back 63 wide.
    const int margin = m.width / 15;
    const int bw = m.width - 2 * margin, bh = m.height - 2 * margin;
    HBITMAP patternBitmap = LoadBitmap(GetModuleHandle(nullptr), "BACK_PATTERN");
    if (!patternBitmap) return HBITMAP();
    HBITMAP back = CreateCompatibleBitmap(HDC(), bw, bh);
    const MemoryContext dc{HDC()};
    HBRUSH red = CreateSolidBrush(kBackColour);
    HBRUSH pattern = CreatePatternBrush(patternBitmap);
    HPEN pen = CreatePen(PS_SOLID, 1, kBackColour);
    // Checked once for everything, so that success and failure share the clean-up below.
    bool made = back && dc && red && pattern && pen;
    if (made) {
        const SelectedObject picture(dc, back);
        RECT all{0, 0, bw, bh};
        FillRect(dc, &all, red);
        // Layers from the edge inwards: two red pixels, one white, then the one-pixel red line
        // that Rectangle draws around the field. For a width of 63 the white columns are 2 and 60.
        RECT inner{2, 2, bw - 2, bh - 2};
        FillRect(dc, &inner, HBRUSH(GetStockObject(WHITE_BRUSH)));
        const SelectedObject framePen(dc, pen);
        const SelectedObject fieldBrush(dc, pattern);
        Rectangle(dc, 3, 3, bw - 3, bh - 3);
    }
    if (pen) DeleteObject(pen);
    if (pattern) DeleteObject(pattern);
    if (red) DeleteObject(red);
    DeleteObject(patternBitmap);
    if (!made && back) {
        DeleteObject(back);
        back = HBITMAP();
    }
    return back;
}

// The table-top dialog's sample shows the back the table deals with.
void DrawBackCentred(HDC dc, std::int16_t centreX, std::int16_t centreY) {
    DrawCardBack(dc, BackIndex(), static_cast<std::int16_t>(centreX - CardWidth() / 2),
                 static_cast<std::int16_t>(centreY - CardHeight() / 2));
}

} // namespace

void InitCardImages() {
    CardImageState& s = State();
    s.size = LargeCards;
    s.format = RegularFormat;
    s.backIndex = 1;
    HoldFlickSound();
    // Made before LoadPieces, which hands the pen to the stamps to draw the card body with.
    if (!s.outlinePen) s.outlinePen = CreatePen(PS_SOLID, 1, kOutlineColour);
    LoadPieces(s.size);
    DrawSampleCardBack = DrawBackCentred;
}

void DoneCardImages() {
    CardImageState& s = State();
    DrawSampleCardBack = nullptr;
    if (s.outlinePen) DeleteObject(s.outlinePen);
    s.outlinePen = HPEN();
    s.pieces.Release();
    ReleaseScratch(s);
    ReleaseFlickSound();
    DiscardBack(s);
}

void SetCardSize(TCardSize size) {
    CardImageState& s = State();
    s.pieces.Release();
    ReleaseScratch(s);
    // LoadPieces does not touch the generated back, so the one made for the old measurements is
    // dropped here and the next back drawn makes a new one.
    DiscardBack(s);
    LoadPieces(size);
}

void LoadPieces(TCardSize size) {
    CardImageState& s = State();
    s.size = size;
    s.pieces.Load(size);
    // The pieces have to be taken first: the metrics depend on the Ace glyph, and the scratch
    // bitmap and stamps on the metrics.
    const TPiece& ace = s.pieces.IndexGlyph(ACE_PIP, false, false);
    s.metrics = ComputeCardMetrics(size, ace.width, ace.height);
    ReleaseScratch(s);
    s.scratch = CreateCompatibleBitmap(HDC(), s.metrics.width, s.metrics.height);
    s.scratchDC = MemoryContext(HDC(), s.scratch);
    s.pieceDC = MemoryContext(HDC());
    s.stamps.Prepare(s.metrics, s.outlinePen);
}

void DrawCardFace(HDC dc, TCard card, std::int16_t x, std::int16_t y) {
    CardImageState& s = State();
    if (card == NO_CARD || !s.scratchDC) return;
    bool composed = false;
    // Runs only when the stamps have to compose this card; composed then tells the code below that
    // the pieces were just used.
    const auto drawPieces = [&](HDC cardDC) {
        DrawFacePieces(cardDC, s.pieceDC, s.pieces, s.metrics, card);
        composed = true;
    };
    if (s.stamps.Stamp(dc, FaceKey(card), x, y, drawPieces)) {
        const TPip pip = PipOf(card);
        // The kept stamp now replaces the picture, so its memory can go. Pip 10, the Jack, is rank
        // 0.
        if (composed && pip >= 10 && pip <= KING_PIP) s.pieces.ForgetCourtPicture(pip - 10, SuitOf(card));
        return;
    }
    ComposeCardBody(s, dc, x, y);
    DrawFacePieces(s.scratchDC, s.pieceDC, s.pieces, s.metrics, card);
    BitBlt(dc, x, y, s.metrics.width, s.metrics.height, s.scratchDC, 0, 0, SRCCOPY);
}

void DrawCardBack(HDC dc, std::int16_t backIndex, std::int16_t x, std::int16_t y) {
    CardImageState& s = State();
    if (!s.scratchDC) return;
    if (!s.generatedBack && !s.backFailed) {
        s.generatedBack = GenerateBack(s.metrics);
        s.backFailed = !s.generatedBack;
    }
    HBITMAP back = s.generatedBack;
    // Each design has its own stamp key, so a generated back and a fallback are not mistaken for
    // each other.
    const int design = back ? 0 : backIndex == 2 ? 2 : 1;
    TPiece fallback;
    if (!back) {
        fallback = s.pieces.BackDesign(design);
        back = fallback.bitmap;
    }
    // With no bitmap at all the sizes stay zero and drawBack does nothing, which leaves a plain
    // white card.
    BITMAP info{};
    if (back) GetObject(back, sizeof info, &info);
    // Halving each size separately centres the back: 71 and 63 give 35 - 31 = 4.
    const int left = s.metrics.width / 2 - info.bmWidth / 2;
    const int top = s.metrics.height / 2 - info.bmHeight / 2;
    const auto drawBack = [&](HDC cardDC) {
        if (!back) return;
        const SelectedObject selected(s.pieceDC, back);
        BitBlt(cardDC, left, top, info.bmWidth, info.bmHeight, s.pieceDC, 0, 0, SRCCOPY);
    };
    // The back is copied, not combined, so it is kept only while it stays off the corners.
    const RECT backArea{left, top, left + int(info.bmWidth), top + int(info.bmHeight)};
    if (s.stamps.ClearOfCorners(backArea) &&
        s.stamps.Stamp(dc, kBackKeys + design, x, y, drawBack, TCardStamps::KeptAs::Pixels))
        return;
    ComposeCardBody(s, dc, x, y);
    drawBack(s.scratchDC);
    BitBlt(dc, x, y, s.metrics.width, s.metrics.height, s.scratchDC, 0, 0, SRCCOPY);
}

TCardSize CurrentCardSize() { return State().size; }
TCardFormat CurrentCardFormat() { return State().format; }
// The reference is to the live state, so a later size change shows through it; copy the metrics to
// keep the old ones.
const TCardMetrics& CurrentCardMetrics() { return State().metrics; }
std::int16_t CardWidth() { return State().metrics.width; }
std::int16_t CardHeight() { return State().metrics.height; }
std::int16_t CornerSize() { return State().metrics.cornerSize; }
std::int16_t IndexOffsetX() { return State().metrics.indexOffsetX; }
std::int16_t IndexOffsetY() { return State().metrics.indexOffsetY; }
std::int16_t BackIndex() { return State().backIndex; }
