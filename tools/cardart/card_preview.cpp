/*
 * Builds whole card images by looking up numbered pieces in a map and placing them on a blank
 * body, then lays the results out on one sheet. ComposeCard makes a fresh Composer for each face,
 * which gathers corners, symbols and pictures into its single card image. ComposeBack needs no
 * Composer and centres one piece on the same kind of body. DrawCardPreview walks the series twice,
 * first to size the sheet and then to fill it, so both passes must keep the same spacing sums.
 */
#include "tools/cardart/card_preview.h"

#include <algorithm>

#include "tools/cardart/piece_table.h"

namespace cardart {

namespace {

// Also fills the cut corners of each card body, so a card pasted as a full rectangle matches the
// sheet around it.
constexpr Colour kTableGreen = 0xFF008000;
constexpr Colour kOutlineGrey = 0xFF808080;

struct Metrics {
    int w, h, corner, pl, pt, margin;
};

Metrics MetricsOf(Series series) {
    switch (series) {
    case Series::Small: return {37, 51, 6, 8, 6, 2};
    case Series::Medium: return {49, 69, 6, 9, 8, 3};
    case Series::Large: return {75, 105, 9, 12, 11, 3};
    }
    return {75, 105, 9, 12, 11, 3};
}

// An id that is not in the map yields one shared default-built Image, so callers can use the
// reference without checking.
const Image& Piece(const PieceImages& pieces, int id) {
    static const Image kNone;
    auto found = pieces.find(id);
    return found == pieces.end() ? kNone : found->second;
}

// The white body with a grey outline and corners cut on an ellipse of the corner size.
Image CardBody(const Metrics& m) {
    Image card(m.w, m.h, kTableGreen);
    const double r = m.corner / 2.0;
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
            // Clamping the pixel centre to the box inset by r makes the distance zero inside and
            // measures it from the edge band or corner centre elsewhere. With corner 6, r is 3:
            // pixel (0, 0) gives 12.5, above 9, and stays green; (1, 0) gives 8.5 and turns grey.
            const double cx = x + 0.5 < r ? r : (x + 0.5 > m.w - r ? m.w - r : x + 0.5);
            const double cy = y + 0.5 < r ? r : (y + 0.5 > m.h - r ? m.h - r : y + 0.5);
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d2 = dx * dx + dy * dy;
            if (d2 <= (r - 1) * (r - 1)) card.Set(x, y, kWhite);
            else if (d2 <= r * r) card.Set(x, y, kOutlineGrey);
        }
    }
    return card;
}

// Good for one Face call, since card_ is never reset and a second call would draw over the first
// card. The piece map is held by reference and must outlive the object.
class Composer {
public:
    Composer(const PieceImages& pieces, Series series)
        : pieces_(pieces), series_(series), m_(MetricsOf(series)), base_(SeriesBase(series)),
          card_(CardBody(m_)) {}

    Image Face(int pip, int suit) {
        if (pip == 13) {
            Centre(Piece(pieces_, base_ + 90));
            Corner(Piece(pieces_, base_ + 59), Piece(pieces_, base_ + 159), 0);
            return card_;
        }
        const bool red = suit == 1 || suit == 2;
        // Rotated ranks sit 100 above the upright ones: a red King, pip 12, uses base_ + 33 and
        // base_ + 133.
        Corner(Piece(pieces_, base_ + (red ? 21 : 1) + pip),
               Piece(pieces_, base_ + (red ? 121 : 101) + pip), 0);
        const int g = Piece(pieces_, base_ + 1).Height();
        Corner(CornerSymbol(suit, false), CornerSymbol(suit, true), g + 2);
        Pips(pip, suit);
        return card_;
    }

private:
    const Image& CornerSymbol(int suit, bool rotated) const {
        if (suit == 1) rotated = false;
        const int b = series_ == Series::Small ? 8100 : base_;
        return Piece(pieces_, b + (rotated ? 151 : 51) + suit);
    }

    const Image& PipSymbol(int suit, bool rotated) const {
        if (!rotated || suit == 1) return Piece(pieces_, base_ + 55 + suit);
        // This one symbol has an id outside the base_ + 155 + suit pattern.
        if (suit == 2 && series_ == Series::Large) return Piece(pieces_, kLargeRotatedHeartId);
        return Piece(pieces_, base_ + 155 + suit);
    }

    void At(const Image& piece, int x, int y) { card_.AndPaste(piece, x, y); }
    void Centre(const Image& piece) {
        At(piece, m_.w / 2 - piece.Width() / 2, m_.h / 2 - piece.Height() / 2);
    }
    void Corner(const Image& up, const Image& down, int dy) {
        At(up, m_.margin, m_.margin + dy);
        // Mirrors the upper position through the card's centre. On a Medium card, 49 wide with
        // margin 3, a piece 7 wide starts at 39 and leaves 3 columns free.
        At(down, m_.w - m_.margin - down.Width(), m_.h - (m_.margin + dy) - down.Height());
    }

    // The branches add up to the rank, which is pip + 1: pip 7 gets four corners, two at the
    // sides, one above and one below, making eight. Rotated symbols are placed by the upright
    // one's size, so the two must match.
    void Pips(int pip, int suit) {
        const Image& u = PipSymbol(suit, false);
        const Image& d = PipSymbol(suit, true);
        const int w = u.Width(), h = u.Height();
        const int cx = m_.w / 2 - w / 2, cy = m_.h / 2 - h / 2;
        const int left = m_.pl, right = m_.w - w - m_.pl, top = m_.pt, bottom = m_.h - m_.pt - h;
        if (pip == 1 || pip == 2) {
            At(u, cx, top);
            At(d, cx, bottom);
        }
        if (pip >= 3 && pip <= 9) {
            At(u, left, top);
            At(u, right, top);
            At(d, left, bottom);
            At(d, right, bottom);
        }
        if (pip >= 5 && pip <= 7) {
            At(u, left, cy);
            At(u, right, cy);
        }
        if (pip == 6 || pip == 7) At(u, cx, m_.h / 3 - h / 2);
        if (pip == 7) At(d, cx, m_.h - (m_.h / 3 - h / 2) - h);
        if (pip == 8 || pip == 9) {
            // On a Large card, 105 high, a symbol 20 high starts at 31 and its mirror at 54,
            // leaving three rows between them.
            const int y = m_.h / 2 - h - 1;
            At(u, left, y);
            At(u, right, y);
            At(d, left, m_.h - y - h);
            At(d, right, m_.h - y - h);
        }
        if (pip == 9) {
            const int y = m_.h / 2 - h - 1 - h / 2 - 1;
            At(u, cx, y);
            At(d, cx, m_.h - y - h);
        }
        if (pip == 0 || pip == 2 || pip == 4 || pip == 8) {
            if (pip == 0 && suit == 3) Centre(Piece(pieces_, base_));
            else At(u, cx, cy);
        }
        if (pip >= 10) {
            // Court ids run by suit within rank, so the Queen of Hearts (pip 11, suit 2) is base_
            // + 84.
            const Image& court = Piece(pieces_, base_ + 78 + 4 * (pip - 10) + suit);
            Centre(court);
            // The first court picture's size places the pips for all twelve, so they must share
            // one size.
            const Image& first = Piece(pieces_, base_ + 78);
            const int wc = first.Width(), hc = first.Height();
            At(u, m_.w / 2 - wc / 2 + 2, m_.h / 2 - hc / 2 + 2);
            At(d, m_.w - (m_.w / 2 - wc / 2) - w - 2, m_.h - (m_.h / 2 - hc / 2) - h - 2);
        }
    }

    const PieceImages& pieces_;
    Series series_;
    // Must stay declared before card_, because members are initialised in declaration order and
    // CardBody reads it.
    Metrics m_;
    int base_;
    Image card_;
};

} // namespace

Image ComposeCard(const PieceImages& pieces, Series series, int pip, int suit) {
    return Composer(pieces, series).Face(pip, suit);
}

Image ComposeBack(const PieceImages& pieces, Series series, int design) {
    const Metrics m = MetricsOf(series);
    Image card = CardBody(m);
    const Image& back = Piece(pieces, SeriesBase(series) + (design == 2 ? 92 : 91));
    card.Paste(back, m.w / 2 - back.Width() / 2, m.h / 2 - back.Height() / 2);
    return card;
}

Image DrawCardPreview(const PieceImages& pieces, int magnification) {
    constexpr int gap = 4;
    int sheetWidth = 0, sheetHeight = gap;
    for (Series series : kAllSeries) {
        const Metrics m = MetricsOf(series);
        sheetWidth = std::max(sheetWidth, gap + 14 * (m.w + gap));
        sheetHeight += 4 * (m.h + gap) + gap;
    }
    Image sheet(sheetWidth, sheetHeight, kTableGreen);
    int y = gap;
    for (Series series : kAllSeries) {
        const Metrics m = MetricsOf(series);
        for (int suit = 0; suit < 4; ++suit) {
            for (int pip = 0; pip < 13; ++pip) {
                sheet.Paste(ComposeCard(pieces, series, pip, suit), gap + pip * (m.w + gap), y);
            }
            const int extraX = gap + 13 * (m.w + gap);
            if (suit == 0) sheet.Paste(ComposeCard(pieces, series, 13, 0), extraX, y);
            if (suit == 1) sheet.Paste(ComposeBack(pieces, series, 1), extraX, y);
            if (suit == 2) sheet.Paste(ComposeBack(pieces, series, 2), extraX, y);
            y += m.h + gap;
        }
        y += gap;
    }
    return sheet.Magnified(magnification);
}

} // namespace cardart
