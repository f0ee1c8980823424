/*
 * Pins down the one-byte card format and the pip arithmetic used with it. Literal bytes fix the
 * layout, while loops over pips and suits check that making, turning and decoding a card agree
 * with each other. Separate cases cover steps that wrap round the ranks, the lookup tables and the
 * order of the pack. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>

#include "cards/card_value.h"
#include "tests/support/case_name.h"

namespace {

// A card byte and what must be read from it. 0x9A has pip 9 in its high four bits, then the
// face-up bit 0x08 and suit 2: a Ten of Hearts lying face up.
struct Encoding {
    const char* name;
    TCard card;
    TPip pip;
    TSuit suit;
    bool faceDown;
    SuitColorType color;
};

class CardEncoding : public testing::TestWithParam<Encoding> {};

TEST_P(CardEncoding, DecodesPipSuitFaceAndColour) {
    const Encoding& e = GetParam();
    EXPECT_EQ(PipOf(e.card), e.pip);
    EXPECT_EQ(SuitOf(e.card), e.suit);
    EXPECT_EQ(IsCardFaceDown(e.card), e.faceDown);
    EXPECT_EQ(SuitColor(e.card), e.color);
}

// Suits count from 0 as clubs, diamonds, hearts, spades, so 1 and 2 are red. The joker is pip 13
// with suit 3 and therefore counts as black.
INSTANTIATE_TEST_SUITE_P(Cards, CardEncoding,
                         testing::Values(Encoding{"AceOfClubs", 0x00, 0, 0, true, Black_Suit},
                                         Encoding{"DeuceOfDiamonds", 0x11, 1, 1, true, Red_Suit},
                                         Encoding{"ThreeOfHearts", 0x22, 2, 2, true, Red_Suit},
                                         Encoding{"KingOfSpades", 0xC3, 12, 3, true, Black_Suit},
                                         Encoding{"TenOfHeartsUp", 0x9A, 9, 2, false, Red_Suit},
                                         Encoding{"KingOfSpadesUp", 0xCB, 12, 3, false, Black_Suit},
                                         Encoding{"Joker", 0xD3, 13, 3, true, Black_Suit},
                                         Encoding{"JokerUp", 0xDB, 13, 3, false, Black_Suit}),
                         CaseName<Encoding>);

TEST(MakeCard, MakesFaceDownCardsWithTheKnownBytes) {
    EXPECT_EQ(MakeCard(0, 0), 0x00);
    // 12 * 16 + 3 is 0xC3; the face-up bit stays clear until the card is turned.
    EXPECT_EQ(MakeCard(12, 3), 0xC3);
    EXPECT_EQ(TurnedFaceUp(MakeCard(9, 2)), 0x9A);
    EXPECT_EQ(JOKER_CARD, 0xD3);
    EXPECT_EQ(TurnedFaceUp(JOKER_CARD), 0xDB);
}

TEST(MakeCard, EveryCardRoundTripsAndIsNeverTheNoCardByte) {
    for (TPip pip = 0; pip <= JOKER_PIP; ++pip) {
        for (TSuit suit = 0; suit < SUITS; ++suit) {
            const TCard down = MakeCard(pip, suit);
            const TCard up = TurnedFaceUp(down);
            EXPECT_EQ(PipOf(up), pip);
            EXPECT_EQ(SuitOf(up), suit);
            EXPECT_EQ(SuitColor(up), SuitColor(down));
            // If a face-up card could equal NO_CARD, a pile would take a real card for a hole.
            EXPECT_NE(up, NO_CARD);
            EXPECT_TRUE(IsCardFaceDown(down));
            EXPECT_FALSE(IsCardFaceDown(up));
        }
    }
}

// Turning 0x9A over clears 0x08 and gives 0x92. NO_CARD must come back unchanged, or a hole would
// turn into some other byte.
TEST(TurningCards, TogglesOnlyTheFaceUpBitAndLeavesHolesAlone) {
    EXPECT_EQ(TurnedOver(0x00), 0x08);
    EXPECT_EQ(TurnedOver(0x9A), 0x92);
    EXPECT_EQ(TurnedFaceDown(0x9A), 0x92);
    EXPECT_EQ(TurnedFaceUp(0x9A), 0x9A);
    EXPECT_EQ(TurnedOver(NO_CARD), NO_CARD);
    EXPECT_EQ(TurnedFaceDown(NO_CARD), NO_CARD);
}

struct PipStep {
    const char* what;
    TPip result;
    TPip expected;
};

class PipArithmetic : public testing::TestWithParam<PipStep> {};

TEST_P(PipArithmetic, WrapsOverAceToKing) { EXPECT_EQ(GetParam().result, GetParam().expected); }

// The step count comes first and the pip second: two steps up from 11 make 13, which wraps to 0.
// For 36 steps, 36 % 13 is 10, so going down from 0 ends on 3. With 65535 steps from 4 the result
// is 6; a sum cut to 16 bits before the remainder would give 3. The single steps do not wrap at
// the joker: 13 goes to 14 or 12.
INSTANTIATE_TEST_SUITE_P(
    Pips, PipArithmetic,
    testing::Values(PipStep{"NextPip(0)", NextPip(0), 1}, PipStep{"NextPip(12)", NextPip(12), 0},
                    PipStep{"PrevPip(0)", PrevPip(0), 12}, PipStep{"PrevPip(5)", PrevPip(5), 4},
                    PipStep{"NextPipBy(13,5)", NextPipBy(13, 5), 5},
                    PipStep{"NextPipBy(0,7)", NextPipBy(0, 7), 7},
                    PipStep{"PrevPipBy(0,7)", PrevPipBy(0, 7), 7},
                    PipStep{"NextPipBy(2,11)", NextPipBy(2, 11), 0},
                    PipStep{"PrevPipBy(2,1)", PrevPipBy(2, 1), 12},
                    // A foundation built up by threes from an Ace ends on a Ten.
                    PipStep{"NextPipBy(36,0)", NextPipBy(36, 0), 10},
                    PipStep{"PrevPipBy(36,0)", PrevPipBy(36, 0), 3},
                    PipStep{"NextPipBy(65535,4)", NextPipBy(65535, 4), (4 + 65535 % 13) % 13},
                    PipStep{"NextPip(Joker)", NextPip(13), 14},
                    PipStep{"PrevPip(Joker)", PrevPip(13), 12}),
    [](const auto& info) {
        // GoogleTest names cannot hold brackets or commas, so NextPipBy(13,5) becomes
        // NextPipBy135. The stripped names must still differ from each other.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

TEST(PipArithmetic, StepByStepAgreesWithTheShortcut) {
    for (TPip pip = 0; pip <= KING_PIP; ++pip) {
        TPip up = pip, down = pip;
        // Counts 0 to 39 pass round the 13 pips three times. The running pips advance after the
        // checks, so n = 0 expects the starting pip itself.
        for (std::uint16_t n = 0; n < 40; ++n) {
            EXPECT_EQ(NextPipBy(n, pip), up) << int(pip) << " + " << n;
            EXPECT_EQ(PrevPipBy(n, pip), down) << int(pip) << " - " << n;
            up = NextPip(up);
            down = PrevPip(down);
        }
    }
}

TEST(CardTables, HoldTheNamesAndGlyphs) {
    // The pip is the index into the string: 0 gives A, 9 gives T and 13 gives the joker's #.
    EXPECT_EQ(PipLetters, "A23456789TJQK#");
    EXPECT_EQ(SuitLetters, "CDHS");
    EXPECT_EQ(PipNames[0], "Ace");
    EXPECT_EQ(PipNames[1], "Deuce");
    EXPECT_EQ(PipNames[12], "King");
    EXPECT_EQ(PipNames[13], "Joker");
    EXPECT_EQ(SuitSymbols, (std::array<std::uint8_t, 4>{5, 4, 3, 6}));
}

// The index is pip * 4 + suit, so 51 = 12 * 4 + 3 is the King of Spades, and 52 is the single
// joker after the suited cards.
TEST(PackOrder, RunsByPipThenSuitWithTheJokerLast) {
    EXPECT_EQ(PackCard(0), MakeCard(0, 0));
    EXPECT_EQ(PackCard(1), MakeCard(0, 1));
    EXPECT_EQ(PackCard(4), MakeCard(1, 0));
    EXPECT_EQ(PackCard(51), MakeCard(12, 3));
    EXPECT_EQ(PackCard(52), JOKER_CARD);
}

} // namespace
