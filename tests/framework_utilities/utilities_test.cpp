/*
 * Pins down the results of small helpers for number text, centring, arithmetic, short strings,
 * sorting and rectangles, with many inputs at the ends of their 16-bit or 32-bit ranges. Number
 * text, centring and sorting run from tables: an empty fixture class carries the case type, the
 * TEST_P body reads one row through GetParam, and the instantiation supplies the rows and their
 * names. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "framework/utilities.h"
#include "tests/support/case_name.h"

namespace {

class IntTexts : public testing::TestWithParam<std::pair<std::int16_t, const char*>> {};

TEST_P(IntTexts, AreDigitsWithASignAndNoPadding) {
    const auto [value, text] = GetParam();
    EXPECT_EQ(IntToText(value), text);
    char buffer[IntTextBufferSize];
    // Filling with 'x' first exposes a missing terminator: for 7, the buffer would hold "7x..."
    // and fail the comparison with "7".
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(IntToPChar(value, buffer), buffer);
    EXPECT_STREQ(buffer, text);
}

INSTANTIATE_TEST_SUITE_P(Values, IntTexts,
                         testing::Values(std::pair<std::int16_t, const char*>{0, "0"},
                                         std::pair<std::int16_t, const char*>{7, "7"},
                                         std::pair<std::int16_t, const char*>{-1, "-1"},
                                         std::pair<std::int16_t, const char*>{32767, "32767"},
                                         std::pair<std::int16_t, const char*>{-32768, "-32768"}),
                         [](const testing::TestParamInfo<std::pair<std::int16_t, const char*>>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the sign becomes a word: -1 yields ValueMinus1 and 7
                             // yields Value7.
                             const std::string text = info.param.second;
                             return "Value" + (text[0] == '-' ? "Minus" + text.substr(1) : text);
                         });

struct CentreCase {
    const char* name;
    std::int16_t extent, low, high, start;
};

class Centring : public testing::TestWithParam<CentreCase> {};

// The rows follow low + (high - low + 1 - extent) / 2, where low and high both belong to the
// range. In Fits, 33 places less 25 leave 8, and half of that is the start, 4.
TEST_P(Centring, StartsTheExtentMidwayAndTruncatesTowardZero) {
    const CentreCase& c = GetParam();
    EXPECT_EQ(Centre(c.extent, c.low, c.high), c.start);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, Centring,
    testing::Values(CentreCase{"Fits", 25, 0, 32, 4}, CentreCase{"OneWider", 10, 0, 9, 0},
                    CentreCase{"ThreeWider", 12, 0, 9, -1},
                    // -3 / 2 truncates to -1, not -2.
                    CentreCase{"FiveWider", 14, 0, 9, -2}, CentreCase{"FourWider", 13, 0, 9, -1},
                    CentreCase{"Offset", 10, 100, 119, 105},
                    // The sum overflows 16 bits but not 32: 30000 + (30000 + 1 - 2) / 2.
                    CentreCase{"SumPast16Bits", 2, 30000, 30000 + 2767, 31383},
                    CentreCase{"WholeRange", 0, -32768, 32767, 0},
                    // A start outside 16 bits keeps its low 16 bits.
                    CentreCase{"StartPast16Bits", -32768, 32767, 32767, std::int16_t(32767 + 16384)}),
    CaseName<CentreCase>);

TEST(Arithmetic, SignedMinMaxChooseToggle) {
    EXPECT_EQ(Min(-1, 1), -1);
    EXPECT_EQ(Max(-1, 1), 1);
    // Read as unsigned, -32768 would be 32768 and lose to 32767.
    EXPECT_EQ(Min(-32768, 32767), -32768);
    EXPECT_EQ(Choose(false, 1, 0), 0);
    EXPECT_EQ(Choose(true, 1, 0), 1);
    bool flag = false;
    Toggle(flag);
    EXPECT_TRUE(flag);
    Toggle(flag);
    EXPECT_FALSE(flag);
}

TEST(Arithmetic, ProductsAndQuotients) {
    EXPECT_EQ(MulToLong(-32768, -32768), 1073741824);
    EXPECT_EQ(MulToLong(300, 300), 90000);
    EXPECT_EQ(DivToShort(90000, 300), 300);
    EXPECT_EQ(DivToShort(-7, 2), -3);
    EXPECT_EQ(DivToShort(7, -2), -3);
    // 100000 does not fit 16 bits: 100000 - 65536 * 2 = -31072.
    EXPECT_EQ(DivToShort(100000, 1), -31072);
    // The dividend is written as a subtraction because 2147483648 does not fit an int literal. The
    // quotient is that same 2147483648, one past the signed 32-bit maximum, and its low 16 bits
    // are zero.
    EXPECT_EQ(DivToShort(-2147483647 - 1, -1), 0);
}

// 12! is the last factorial that fits 32 bits. 13! is 6227020800, and taking off 4294967296 leaves
// 1932053504.
TEST(Arithmetic, FactorialWrapsPastTwelve) {
    const std::vector<std::pair<std::uint16_t, std::uint32_t>> cases = {
        {0, 1}, {1, 1}, {2, 2}, {5, 120}, {12, 479001600}, {13, 1932053504}};
    for (const auto& [n, product] : cases) EXPECT_EQ(Factorial(n), product) << n;
}

TEST(Texts, ShortTextsSpacesAndLastChar) {
    EXPECT_TRUE(NewShortText("").empty());
    EXPECT_EQ(NewShortText("Ace"), "Ace");
    EXPECT_EQ(NewShortText(std::string(300, 'k')).size(), ShortTextMaxLength);
    EXPECT_EQ(Spaces(0), "");
    EXPECT_EQ(Spaces(3), "   ");
    EXPECT_STREQ(Spaces(3).c_str(), "   ");
    EXPECT_EQ(LastChar("Score: 12"), '2');
    EXPECT_EQ(LastChar("x"), 'x');
}

// The bytes promote to int before the subtraction, so the sign survives: 0 against 255 gives -255,
// and a negative result puts a first.
std::int16_t Ascending(std::uint8_t a, std::uint8_t b) { return std::int16_t(a - b); }
std::int16_t Descending(std::uint8_t a, std::uint8_t b) { return std::int16_t(b - a); }
// Compares by the high four bits only, so the low ones show which of two ties came first.
std::int16_t ByHighNibble(std::uint8_t a, std::uint8_t b) { return std::int16_t((a >> 4) - (b >> 4)); }

struct SortCase {
    const char* name;
    std::vector<std::uint8_t> items;
    ByteCompare compare;
    std::vector<std::uint8_t> sorted;
};

class Sorting : public testing::TestWithParam<SortCase> {};

TEST_P(Sorting, OrdersByTheComparison) {
    // SelectionSort reorders the vector it is given, and GetParam returns a const reference, so
    // the test sorts a copy.
    std::vector<std::uint8_t> items = GetParam().items;
    SelectionSort(items, GetParam().compare);
    EXPECT_EQ(items, GetParam().sorted);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Sorting,
    testing::Values(SortCase{"Ascending", {3, 1, 2}, Ascending, {1, 2, 3}},
                    SortCase{"Empty", {}, Ascending, {}}, SortCase{"One", {9}, Ascending, {9}},
                    SortCase{"Descending", {3, 1, 2}, Descending, {3, 2, 1}},
                    SortCase{"Repeats", {255, 0, 128, 0}, Ascending, {0, 0, 128, 255}},
                    // A tie keeps the earlier best: 0x12 stays ahead of 0x11.
                    SortCase{"TieKeepsEarlierBest", {0x12, 0x31, 0x11}, ByHighNibble, {0x12, 0x11, 0x31}},
                    // The swap that brings 0x11 forward sends 0x21 behind its tie 0x22.
                    SortCase{"SwapReordersTies", {0x21, 0x22, 0x11}, ByHighNibble, {0x11, 0x22, 0x21}}),
    CaseName<SortCase>);

// The right and bottom edges lie outside the rectangle, so no 1 is added as it is in Centre: 110 -
// 10 is 100.
TEST(Rectangles, MeasureRightMinusLeftAndBottomMinusTop) {
    const RECT rect{10, 20, 110, 70};
    EXPECT_EQ(RectangleWidth(rect), 100);
    EXPECT_EQ(RectangleHeight(rect), 50);
    EXPECT_EQ(RectangleWidth(RECT{-5, 0, 5, 0}), 10);
    EXPECT_EQ(RectangleHeight(RECT{}), 0);
}

} // namespace
