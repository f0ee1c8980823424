/*
 * Places the pictures that make up a card face. DrawFacePieces draws the corner marks and leaves
 * the middle of the card to DrawPips, except for a joker, which gets only its picture and marks.
 * FaceComposer turns card metrics and piece sizes into positions, many of them in mirrored pairs.
 * Pieces are ANDed on, so the order in which they are drawn does not change the result.
 */
#include "presentation/card_face_layout.h"

#include "framework/gdi_guards.h"
#include "platform/gdi.h"

namespace {

class FaceComposer {
public:
    FaceComposer(HDC cardDC, HDC pieceDC, const TCardMetrics& m)
        : cardDC_(cardDC), pieceDC_(pieceDC), w_(m.width), h_(m.height), pl_(m.pipLeft),
          pt_(m.pipTop), mx_(m.marginX), my_(m.marginY) {}

    void Put(const TPiece& piece, int x, int y) const {
        // A piece that tests false is skipped, and the rest of the face is still drawn.
        if (!piece) return;
        const SelectedObject selected(pieceDC_, piece.bitmap);
        BitBlt(cardDC_, x, y, piece.width, piece.height, pieceDC_, 0, 0, SRCAND);
    }

    // The named positions of a piece of its own size.
    int CentreX(const TPiece& p) const { return w_ / 2 - p.width / 2; }
    int CentreY(const TPiece& p) const { return h_ / 2 - p.height / 2; }
    int LeftColumn() const { return pl_; }
    int RightColumn(const TPiece& p) const { return w_ - p.width - pl_; }
    int TopRow() const { return pt_; }
    int BottomRow(const TPiece& p) const { return h_ - pt_ - p.height; }
    // A piece placed at y in the top half has its rotated twin at the mirrored place.
    int MirrorY(const TPiece& p, int y) const { return h_ - y - p.height; }

    // An upright piece at the top-left margin and its rotated twin at the bottom-right.
    void PutCornerPair(const TPiece& up, const TPiece& down, int upY) const {
        Put(up, mx_, upY);
        Put(down, w_ - mx_ - down.width, h_ - upY - down.height);
    }

    int Width() const { return w_; }
    int Height() const { return h_; }
    int MarginY() const { return my_; }

private:
    HDC cardDC_, pieceDC_;
    int w_, h_, pl_, pt_, mx_, my_;
};

// The pip number is the rank less one: 0 is drawn with one symbol and 9 with ten. The blocks below
// add up, so 8 gets four corner symbols, four inner ones and one in the centre.
void DrawPips(const FaceComposer& f, const TPieceSet& pieces, TCard card) {
    const TPip pip = PipOf(card);
    const TSuit suit = SuitOf(card);
    const TPiece& up = pieces.PipSymbol(suit, false);
    const TPiece& down = pieces.PipSymbol(suit, true);
    const int h = up.height, H = f.Height();

    if (pip == 1 || pip == 2) {
        f.Put(up, f.CentreX(up), f.TopRow());
        f.Put(down, f.CentreX(down), f.BottomRow(down));
    }
    if (pip >= 3 && pip <= 9) {
        f.Put(up, f.LeftColumn(), f.TopRow());
        f.Put(up, f.RightColumn(up), f.TopRow());
        f.Put(down, f.LeftColumn(), f.BottomRow(down));
        f.Put(down, f.RightColumn(down), f.BottomRow(down));
    }
    if (pip >= 5 && pip <= 7) {
        f.Put(up, f.LeftColumn(), f.CentreY(up));
        f.Put(up, f.RightColumn(up), f.CentreY(up));
    }
    // For card height 96 and symbol height 15 this is 32 - 7 = 25, and the twin sits at 96 - 25 -
    // 15 = 56.
    if (pip == 6 || pip == 7) f.Put(up, f.CentreX(up), H / 3 - h / 2);
    if (pip == 7) f.Put(down, f.CentreX(down), f.MirrorY(down, H / 3 - h / 2));
    if (pip == 8 || pip == 9) {
        // The inner rows leave one pixel free on each side of the middle: height 96 and symbol 15
        // give y = 32, ending at 46, and the mirrored row starts at 49.
        const int y = H / 2 - h - 1;
        f.Put(up, f.LeftColumn(), y);
        f.Put(up, f.RightColumn(up), y);
        f.Put(down, f.LeftColumn(), f.MirrorY(down, y));
        f.Put(down, f.RightColumn(down), f.MirrorY(down, y));
    }
    if (pip == 9) {
        // Half a symbol and one pixel above the inner row, 32 - 7 - 1 = 24 with the same numbers.
        const int y = H / 2 - h - 1 - h / 2 - 1;
        f.Put(up, f.CentreX(up), y);
        f.Put(down, f.CentreX(down), f.MirrorY(down, y));
    }
    if (pip == 0 || pip == 2 || pip == 4 || pip == 8) {
        if (pip == ACE_PIP && suit == 3) {
            const TPiece& picture = pieces.AceOfSpades();
            f.Put(picture, f.CentreX(picture), f.CentreY(picture));
        } else {
            f.Put(up, f.CentreX(up), f.CentreY(up));
        }
    }
    if (pip >= 10 && pip <= 12) {
        const TPiece& picture = pieces.CourtPicture(pip - 10, suit);
        f.Put(picture, f.CentreX(picture), f.CentreY(picture));
        // The pips sit inside the picture's corners, measured on the first court picture.
        const TPiece& first = pieces.CourtPicture(0, 0);
        // Measuring one picture keeps the pips in the same place on every court card. With width
        // 71 and a picture 47 wide, left is 35 - 23 = 12 and the upper pip starts at 14.
        const int left = f.Width() / 2 - first.width / 2;
        const int top = H / 2 - first.height / 2;
        f.Put(up, left + 2, top + 2);
        f.Put(down, f.Width() - left - down.width - 2, H - top - down.height - 2);
    }
}

} // namespace

void DrawFacePieces(HDC cardDC, HDC pieceDC, const TPieceSet& pieces, const TCardMetrics& m,
                    TCard card) {
    const FaceComposer f(cardDC, pieceDC, m);
    const TPip pip = PipOf(card);
    if (pip == JOKER_PIP) {
        const TPiece& picture = pieces.JokerPicture();
        f.Put(picture, f.CentreX(picture), f.CentreY(picture));
        f.PutCornerPair(pieces.JokerMark(false), pieces.JokerMark(true), f.MarginY());
        return;
    }
    const bool red = SuitColor(card) == Red_Suit;
    f.PutCornerPair(pieces.IndexGlyph(pip, red, false), pieces.IndexGlyph(pip, red, true),
                    f.MarginY());
    // One glyph's height serves for every rank, so the corner suit stands equally high whatever
    // the index; a margin of 4 and a height of 12 put it at 18.
    const int glyphHeight = pieces.IndexGlyph(ACE_PIP, false, false).height;
    f.PutCornerPair(pieces.CornerSuit(SuitOf(card), false), pieces.CornerSuit(SuitOf(card), true),
                    f.MarginY() + glyphHeight + 2);
    DrawPips(f, pieces, card);
}
