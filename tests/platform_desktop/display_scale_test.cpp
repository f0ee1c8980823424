// The whole-number display scale: where it comes from, and how the driver maps the program's
// pixels and the pointer between the program and the screen.
#include <gtest/gtest.h>

#include "platform/drivers/desktop/display_scale.h"

namespace {

using platform::DriverEvent;
using platform::ScaleSources;

// One row of the table below. `sources` is filled by position: the texts of PELLIX_SCALE,
// GDK_SCALE and QT_SCALE_FACTOR (null when unset), the Xft dpi (0 for none), then the screen's
// width and height in real pixels. `name` becomes part of the test's name, so gtest needs it
// unique and free of spaces and punctuation.
struct ScaleCase {
    const char* name;
    ScaleSources sources;
    int expected;
};

class DisplayScaleChoice : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(DisplayScaleChoice, FollowsTheDesktop) {
    EXPECT_EQ(platform::ChooseDisplayScale(GetParam().sources), GetParam().expected);
}

// At this size 800 x 600 fits three times but not four: 4 * 600 = 2400 is more than 2160, while 3
// * 600 = 1800 is not. A request of 4 therefore ends at 3.
constexpr int kLarge = 3840, kLargeHigh = 2160;

// The rows fix the order of precedence: PELLIX_SCALE, GDK_SCALE, QT_SCALE_FACTOR, then the dpi. A
// value outside 1 to 8 or not a number is passed over in favour of the next source, and with none
// left the scale is 1. Fractions round down, and the dpi counts in multiples of 96, so 144 gives 1
// and 288 gives 3. The result is then lowered until 800 x 600 fits: at 1280 x 1024 a scale of 2
// would need 1600 x 1200, so 1 is used.
INSTANTIATE_TEST_SUITE_P(
    Sources, DisplayScaleChoice,
    ::testing::Values(
        ScaleCase{"Nothing", {nullptr, nullptr, nullptr, 0, kLarge, kLargeHigh}, 1},
        ScaleCase{"PellixScaleWins", {"3", "2", "2", 192, kLarge, kLargeHigh}, 3},
        ScaleCase{"PellixScaleLoweredOnASmallScreen", {"2", nullptr, nullptr, 0, 1024, 768}, 1},
        ScaleCase{"PellixScaleFourLoweredToThree", {"4", nullptr, nullptr, 0, kLarge, kLargeHigh}, 3},
        ScaleCase{"PellixScaleEightLoweredToTwo", {"8", nullptr, nullptr, 0, 2560, 1600}, 2},
        ScaleCase{"PellixScaleNineIsNone", {"9", "2", nullptr, 0, kLarge, kLargeHigh}, 2},
        ScaleCase{"PellixScaleNegativeIsNone", {"-1", nullptr, nullptr, 0, kLarge, kLargeHigh}, 1},
        ScaleCase{"AbsurdQtFactorIsNone", {nullptr, nullptr, "100", 0, kLarge, kLargeHigh}, 1},
        ScaleCase{"AbsurdGdkScaleFallsToQt", {nullptr, "9", "2", 0, kLarge, kLargeHigh}, 2},
        ScaleCase{"AbsurdXftDpiIsNone", {nullptr, nullptr, nullptr, 5000, kLarge, kLargeHigh}, 1},
        ScaleCase{"PellixScaleUnusableFallsThrough", {"two", "2", nullptr, 0, kLarge, kLargeHigh}, 2},
        ScaleCase{"PellixScaleOutOfRange", {"0", nullptr, nullptr, 0, kLarge, kLargeHigh}, 1},
        ScaleCase{"GdkScale", {nullptr, "2", nullptr, 0, kLarge, kLargeHigh}, 2},
        ScaleCase{"QtFactorRoundedDown", {nullptr, nullptr, "2.5", 0, kLarge, kLargeHigh}, 2},
        ScaleCase{"QtFactorBelowTwo", {nullptr, nullptr, "1.5", 0, kLarge, kLargeHigh}, 1},
        ScaleCase{"XftDpi192", {nullptr, nullptr, nullptr, 192, kLarge, kLargeHigh}, 2},
        ScaleCase{"XftDpi144", {nullptr, nullptr, nullptr, 144, kLarge, kLargeHigh}, 1},
        ScaleCase{"XftDpi288", {nullptr, nullptr, nullptr, 288, kLarge, kLargeHigh}, 3},
        ScaleCase{"DesktopScaleLoweredToFit800x600", {nullptr, "2", nullptr, 0, 1280, 1024}, 1},
        ScaleCase{"DesktopScaleThreeLoweredToTwo", {nullptr, "3", nullptr, 0, 2560, 1440}, 2}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

// What was asked and not used as asked is told, a line each; a scale used as asked is not.
TEST(DisplayScale, NotesSayWhatWasAskedAndWhatIsUsed) {
    // The third row has two unusable values and expects two lines, in the order in which the
    // sources are consulted.
    const struct {
        ScaleSources sources;
        const char* notes;
    } cases[] = {
        {{"4", nullptr, nullptr, 0, 3840, 2160},
         "pellix: PELLIX_SCALE=4 asks for scale 4; scale 3 is used, the largest at which 800 x 600 "
         "fits the 3840 x 2160 screen\n"},
        {{"abc", nullptr, nullptr, 0, 3840, 2160},
         "pellix: PELLIX_SCALE=\"abc\" is no scale (a number from 1 to 8): not used\n"},
        {{"0", nullptr, "9", 0, 3840, 2160},
         "pellix: PELLIX_SCALE=\"0\" is no scale (a number from 1 to 8): not used\n"
         "pellix: QT_SCALE_FACTOR=\"9\" is no scale (a number from 1 to 8): not used\n"},
        {{"2", nullptr, nullptr, 0, 3840, 2160}, ""},
        {{nullptr, "", nullptr, 0, 3840, 2160}, ""},
    };
    for (const auto& c : cases) {
        // A new string for each case, so no note from an earlier row can reach the comparison.
        std::string notes;
        platform::ChooseDisplayScale(c.sources, &notes);
        EXPECT_EQ(notes, c.notes);
    }
}

// Tab and space both separate name from value, and a fraction is cut off. A missing entry, a value
// that is no number and a null string all give 0, which the scale choice takes as no dpi.
TEST(DisplayScale, XftDpiIsReadFromTheResourceString) {
    EXPECT_EQ(platform::XftDpiFromResources("Xft.antialias:\t1\nXft.dpi:\t192\n"), 192);
    EXPECT_EQ(platform::XftDpiFromResources("Xft.dpi: 96.5"), 96);
    EXPECT_EQ(platform::XftDpiFromResources("Xcursor.size:\t24\n"), 0);
    EXPECT_EQ(platform::XftDpiFromResources("Xft.dpi:\tlarge\n"), 0);
    EXPECT_EQ(platform::XftDpiFromResources(nullptr), 0);
}

TEST(DisplayScale, PointerPositionsAreDividedRoundingTowardMinusInfinity) {
    // Plain C++ division truncates toward zero and would turn -1 into 0, putting a pointer just
    // outside the left or top edge on the first program pixel. Rounding down keeps each program
    // pixel two real ones wide on both sides of zero: -1 and -2 give -1, -3 gives -2.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {1599, 799}, {-1, -1}, {-2, -1}, {-3, -2}};
    for (const auto& [real, program] : cases) EXPECT_EQ(platform::ToProgram(real, 2), program) << real;
    EXPECT_EQ(platform::ToProgram(-7, 1), -7);
    EXPECT_EQ(platform::ToReal(400, 2), 800);

    DriverEvent press;
    press.type = DriverEvent::Type::ButtonDown;
    press.x = 301, press.y = 599;
    platform::EventToProgram(press, 2);
    EXPECT_EQ(press.x, 150);
    EXPECT_EQ(press.y, 299);
    DriverEvent resized;
    resized.type = DriverEvent::Type::Resized;
    // The odd real column cannot hold a whole program pixel, so 1601 gives 800.
    resized.width = 1601, resized.height = 1200;
    platform::EventToProgram(resized, 2);
    EXPECT_EQ(resized.width, 800);
    EXPECT_EQ(resized.height, 600);
    DriverEvent key;
    key.type = DriverEvent::Type::KeyDown;
    key.x = 9;
    platform::EventToProgram(key, 2);
    EXPECT_EQ(key.x, 9) << "only positions and sizes are scaled";

    // A frame pixel that covers part of a program pixel counts whole.
    const platform::FrameExtents frame = platform::FrameToProgram({1, 20, 1, 5}, 2);
    // Extents round up where positions round down: 1 real pixel stays 1 instead of vanishing, and
    // 5 become 3.
    EXPECT_EQ(frame.left, 1);
    EXPECT_EQ(frame.top, 10);
    EXPECT_EQ(frame.bottom, 3);
}

TEST(DisplayScale, PixelsBecomeBlocksWithNothingBlended) {
    platform::Surface source(3, 2);
    for (int y = 0; y < 2; ++y) {
        // Each pixel's value tells its row and column, and the + 1 keeps it from being 0, the
        // value the target is filled with. Any 0 left in the target is thus a pixel that was not
        // written.
        for (int x = 0; x < 3; ++x) source.Row(y)[x] = static_cast<std::uint32_t>(0x100 * y + x + 1);
    }
    constexpr int kWidth = 6, kHeight = 4;
    std::vector<std::uint32_t> target(kWidth * kHeight, 0);
    auto* bytes = reinterpret_cast<std::uint8_t*>(target.data());
    // Only the dirty part (the last two columns) is written.
    const platform::IntRect written =
        platform::ScalePixels(source, platform::IntRect{1, 0, 3, 2}, 2, bytes, kWidth, kHeight, kWidth * 4);
    // The answer is in target pixels with right and bottom exclusive: source columns 1 to 3 become
    // 2 to 6, and two rows become four.
    EXPECT_EQ(written.left, 2);
    EXPECT_EQ(written.right, 6);
    EXPECT_EQ(written.bottom, 4);
    const std::vector<std::uint32_t> expected = {
        0, 0, 0x002, 0x002, 0x003, 0x003,
        0, 0, 0x002, 0x002, 0x003, 0x003,
        0, 0, 0x102, 0x102, 0x103, 0x103,
        0, 0, 0x102, 0x102, 0x103, 0x103,
    };
    EXPECT_EQ(target, expected);
    // A target smaller than the scaled surface (a resize on its way) is clipped.
    std::vector<std::uint32_t> small(5 * 3, 0);
    // The full result would be 6 x 4, but the target has 5 columns and 3 rows. The last argument
    // is the row length in bytes, four for each pixel.
    const platform::IntRect clipped = platform::ScalePixels(
        source, platform::IntRect{0, 0, 3, 2}, 2, reinterpret_cast<std::uint8_t*>(small.data()), 5, 3, 5 * 4);
    EXPECT_EQ(clipped.right, 5);
    EXPECT_EQ(clipped.bottom, 3);
    // Row 2, column 4 of the target comes from source row 1, column 2, whose value is 0x100 + 2 +
    // 1. Only one pixel of that block's four lies inside the target, and it is still drawn.
    EXPECT_EQ(small[2 * 5 + 4], 0x103u);
}

} // namespace
