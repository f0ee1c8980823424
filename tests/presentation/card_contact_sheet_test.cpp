// Draws every face and the back in each size onto one sheet and keeps it as a picture to look
// at; the test itself only checks that every card drew something.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "card_canvas.h"
#include "cards/card_value.h"
#include "platform/base/surface.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/window_dc.h"

namespace {

TEST_F(CardImagesTest, ContactSheetOfEveryCardInEverySize) {
    constexpr int kColumns = 14;
    constexpr int kSheetW = kColumns * 125 + 10;
    constexpr int kSheetH = 4 * 4 * 175 + 10;
    CardCanvas sheet(kSheetW, kSheetH);
    int top = 5;
    for (int size = SmallCards; size <= XLargeCards; ++size) {
        SetCardSize(TCardSize(size));
        const int w = CardWidth(), h = CardHeight();
        for (int n = 0; n <= PACK_SIZE; ++n) {
            // One row per suit: Ace to King, then the Joker or the back at the end of a row.
            const int row = n < PACK_SIZE ? n % 4 : 3;
            const int column = n < PACK_SIZE ? n / 4 : 13;
            const int x = 5 + column * (w + 6), y = top + row * (h + 6);
            const TCard card = TCard(PackCard(n) | FACE_UP_BIT);
            DrawCardFace(sheet.dc(), card, x, y);
            EXPECT_EQ(sheet.At(x + w / 2, y + 1), RGB(255, 255, 255)) << int(card);
        }
        DrawCardBack(sheet.dc(), BackIndex(), 5 + 13 * (w + 6), top);
        top += 4 * (h + 6) + 6;
    }
    std::filesystem::create_directories(PELLIX_ARTEFACT_DIR);
    if (const platform::Surface* pixels = platform::BitmapSurface(sheet.bitmap())) {
        EXPECT_TRUE(platform::WritePng(std::string(PELLIX_ARTEFACT_DIR) + "/card_contact_sheet.png",
                                       *pixels));
    }
}

} // namespace
