// Resource look-ups and the string loader over small tables of the test's own.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/kernel.h"
#include "platform/services/resource_table.h"
#include "platform/user.h"

namespace {

using platform::EmbeddedResource;

// Registers small resource tables and reads them back through the Windows-style calls.
// FindResource turns a name and a type into a handle, LoadResource and LockResource turn that into
// bytes, and the string, bitmap and icon loaders are tried over the same tables. Registration is
// shared by the whole process, so the fixture clears it before and after each test.
const unsigned char kNumbered[] = "numbered";
const unsigned char kNamed[] = "named";
const unsigned char kWave[] = "wave";
const unsigned char kText[] = "Klondike";
const unsigned char kOverride[] = "override";

// An entry is known by a number or by a name, and so is its type. The sizes count letters without
// the terminating zero, 8 for "numbered", so a reader must go by the size.
const EmbeddedResource kTable[] = {
    {RT_BITMAP, nullptr, 8101, nullptr, kNumbered, 8},
    {RT_BITMAP, nullptr, 0, "Back_Pattern", kNamed, 5},
    {0, "WAVE", 0, "Card_Flick", kWave, 4},
    {RT_STRING, nullptr, 613, nullptr, kText, 8},
};
// Same type and number as the first entry of kTable but other bytes, so a look-up shows which
// table won.
const EmbeddedResource kLater[] = {
    {RT_BITMAP, nullptr, 8101, nullptr, kOverride, 8},
};

class ResourceTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ClearRegisteredResources();
        platform::RegisterResources(kTable, std::size(kTable));
    }
    void TearDown() override { platform::ClearRegisteredResources(); }

    static std::string Contents(ResName name, ResName type) {
        HRSRC found = FindResource(HMODULE(), name, type);
        if (!found) return "(none)";
        const void* data = LockResource(LoadResource(HMODULE(), found));
        // The length is passed explicitly because the size leaves out the terminating zero. It is
        // asked of the found handle, not of the loaded one.
        return std::string(static_cast<const char*>(data), SizeofResource(HMODULE(), found));
    }
};

TEST_F(ResourceTableTest, FindsByNumberAndByNameWithoutRegardToCase) {
    struct Case {
        ResName name;
        ResName type;
        const char* expected;
    };
    const Case cases[] = {
        {8101, RT_BITMAP, "numbered"},
        {"BACK_PATTERN", RT_BITMAP, "named"},
        {"back_pattern", RT_BITMAP, "named"},
        {"card_FLICK", "wave", "wave"},
        {8101, RT_ICON, "(none)"},          // the type must match too
        {"Card_Flick", RT_BITMAP, "(none)"},
        {"Winner_1", "WAVE", "(none)"},
        {8102, RT_BITMAP, "(none)"},
        {"8101", RT_BITMAP, "(none)"},      // a name is not a number
        {static_cast<const char*>(nullptr), RT_BITMAP, "(none)"},
    };
    // The null name is cast in the table so that it counts as a name and not as the number 0; it
    // must find nothing.
    for (const Case& c : cases) {
        EXPECT_EQ(Contents(c.name, c.type), c.expected)
            << (c.name.IsNumber() ? std::to_string(c.name.id) : c.name.name ? c.name.name : "null");
    }
}

TEST_F(ResourceTableTest, LaterTablesStandInForEarlierOnes) {
    platform::RegisterResources(kLater, std::size(kLater));
    // If registering again moved kTable to the end, 8101 would read "numbered".
    platform::RegisterResources(kTable, std::size(kTable)); // already there: no change
    EXPECT_EQ(Contents(8101, RT_BITMAP), "override");
    // kLater has no such name, so the search goes on to the earlier table.
    EXPECT_EQ(Contents("back_pattern", RT_BITMAP), "named");
}

TEST_F(ResourceTableTest, HandlesAreStableAndGoStaleWhenTablesAreCleared) {
    HRSRC first = FindResource(HMODULE(), "Card_Flick", "WAVE");
    // Another letter case must give the very same handle, not just equal contents.
    EXPECT_EQ(FindResource(HMODULE(), "CARD_FLICK", "WAVE"), first);
    HGLOBAL loaded = LoadResource(HMODULE(), first);
    ASSERT_TRUE(loaded);
    platform::ClearRegisteredResources();
    // The handles outlive their tables here, so each call has to notice this and return null or 0.
    EXPECT_EQ(LockResource(loaded), nullptr);
    EXPECT_EQ(SizeofResource(HMODULE(), first), 0u);
    EXPECT_FALSE(LoadResource(HMODULE(), first));
    EXPECT_EQ(LockResource(HGLOBAL(0x4242)), nullptr);
}

TEST_F(ResourceTableTest, LoadStringCopiesWhatFitsAndAlwaysTerminates) {
    struct Case {
        int bufferSize;
        int length;
        const char* text;
    };
    // The buffer size includes the terminating zero: 9 holds all eight letters, 8 leaves room for
    // seven, and 1 only for the zero.
    for (Case c : {Case{80, 8, "Klondike"}, Case{9, 8, "Klondike"}, Case{8, 7, "Klondik"},
                   Case{1, 0, ""}}) {
        char buffer[80];
        // Filled with letters so that a missing terminating zero would show in the comparison.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(LoadString(HINSTANCE(), 613, buffer, c.bufferSize), c.length);
        EXPECT_STREQ(buffer, c.text);
    }
    char buffer[8] = "keep";
    // With no room even for a zero, the buffer must stay untouched; a missing string with room
    // available empties it instead.
    EXPECT_EQ(LoadString(HINSTANCE(), 613, buffer, 0), 0);
    EXPECT_STREQ(buffer, "keep");
    EXPECT_EQ(LoadString(HINSTANCE(), 614, buffer, 8), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(ResourceTableTest, LoadersRefuseDataThatIsNoImage) {
    // 8101 exists but holds plain letters, while 9999 is not in the table; both must give a null
    // handle.
    EXPECT_FALSE(LoadBitmap(HINSTANCE(), 8101));
    EXPECT_FALSE(LoadBitmap(HINSTANCE(), 9999));
    EXPECT_FALSE(LoadIcon(HINSTANCE(), 101));
}

} // namespace
