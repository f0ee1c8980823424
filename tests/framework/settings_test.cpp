// The settings store: key layout, defaults for anything missing or damaged, range checks.
#include <cstring>

#include "framework/settings.h"
#include "framework_test_support.h"
#include "platform/registry.h"

namespace {

class SettingsTest : public FrameworkTest {
  protected:
    // An application that is never started: the store without any window.
    TestApp app;

    // Writes straight to the registry, past the application's own methods, so a test can store
    // types and sizes that WriteInteger would not produce.
    void StoreRaw(const char* section, const char* name, DWORD type, const void* data, DWORD size) {
        HKEY key;
        const std::string path = SettingsKeyPath(TestAppName, section);
        ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, path.c_str(), &key), ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueEx(key, name, 0, type, static_cast<const BYTE*>(data), size),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    bool KeyExists(const char* section) {
        HKEY key;
        const std::string path = SettingsKeyPath(TestAppName, section);
        // RegOpenKey fails on a missing key, where RegCreateKey would make it. The question itself
        // therefore does not change the answer.
        if (RegOpenKey(HKEY_CURRENT_USER, path.c_str(), &key) != ERROR_SUCCESS) return false;
        RegCloseKey(key);
        return true;
    }
};

TEST_F(SettingsTest, KeyPathJoinsCompanyApplicationAndSection) {
    EXPECT_EQ(SettingsKeyPath("Pellix Solitaire", "Frame"),
              "Software\\Quorvel\\Pellix Solitaire\\Frame");
    // An empty section still leaves the trailing backslash, so the path then names the
    // application's own key.
    EXPECT_EQ(SettingsKeyPath("Pellix Solitaire", ""), "Software\\Quorvel\\Pellix Solitaire\\");
}

TEST_F(SettingsTest, FirstReadGivesTheDefaultAndCreatesTheSectionKey) {
    // This has to come before the read, because reading a missing value creates the section's key.
    EXPECT_FALSE(KeyExists("Tabletop"));
    EXPECT_EQ(app.ReadInteger("Tabletop", "ColorG", 127), 127);
    EXPECT_TRUE(KeyExists("Tabletop"));
    EXPECT_TRUE(app.ReadBool("", "Sound", true));
    EXPECT_FALSE(app.ReadBool("Frame", "Maximized", false));
}

TEST_F(SettingsTest, WrittenNumbersReadBackWhole) {
    // The default of 12345 is not among the values written, so a failed read cannot pass for a
    // good one. The two limits show that no bits or sign are lost.
    for (const std::int32_t value : {0, 1, -1, 63, INT32_MIN, INT32_MAX}) {
        app.WriteInteger("Frame", "X", value);
        EXPECT_EQ(app.ReadInteger("Frame", "X", 12345), value);
        EXPECT_EQ(StoredInteger(TestAppName, "Frame", "X"), value);
    }
}

TEST_F(SettingsTest, FlagsAreStoredAsZeroOrOneAndAnyNonzeroNumberReadsTrue) {
    app.WriteBool("Frame", "Maximized", true);
    EXPECT_EQ(StoredInteger(TestAppName, "Frame", "Maximized"), 1);
    app.WriteBool("Frame", "Maximized", false);
    EXPECT_EQ(StoredInteger(TestAppName, "Frame", "Maximized"), 0);
    // The defaults here are the opposite of the expected answers: false must come from the stored
    // 0, and true below from the stored 5.
    EXPECT_FALSE(app.ReadBool("Frame", "Maximized", true));
    app.WriteInteger("Frame", "Maximized", 5);
    EXPECT_TRUE(app.ReadBool("Frame", "Maximized", false));
}

TEST_F(SettingsTest, ValuesThatAreNotFourByteNumbersReadAsTheDefault) {
    const char text[] = "3";
    // Each case stores some form of 3 and reads with a default of 0, so a 3 would mean that the
    // damaged value had been accepted. The text takes two bytes with its terminator.
    StoreRaw("", "GameId", REG_SZ, text, sizeof text);
    EXPECT_EQ(app.ReadInteger("", "GameId", 0), 0);

    const std::uint64_t wide = 3;
    StoreRaw("", "GameId", REG_QWORD, &wide, sizeof wide);
    EXPECT_EQ(app.ReadInteger("", "GameId", 0), 0);

    const BYTE shortNumber[2] = {3, 0};
    // The type is right but there are two bytes instead of four, so the size has to be checked as
    // well.
    StoreRaw("", "GameId", REG_DWORD, shortNumber, sizeof shortNumber);
    EXPECT_EQ(app.ReadInteger("", "GameId", 0), 0);

    const BYTE binary[4] = {3, 0, 0, 0};
    // Here the size is right and the bytes would make a valid 3; the type alone rules it out.
    StoreRaw("", "GameId", REG_BINARY, binary, sizeof binary);
    EXPECT_EQ(app.ReadInteger("", "GameId", 0), 0);
}

TEST_F(SettingsTest, NumbersOutsideTheRangeGiveTheDefault) {
    struct Case {
        std::int32_t stored;
        std::int32_t expected;
    };
    // Both ends, 0 and 4, belong to the range. A stored 5 gives the default of 9 and is not
    // clamped to 4, and the default may itself lie outside the range.
    const Case cases[] = {{0, 0}, {4, 4}, {5, 9}, {-1, 9}, {INT32_MIN, 9}};
    for (const Case& c : cases) {
        app.WriteInteger("", "GameId", c.stored);
        EXPECT_EQ(app.ReadIntegerInRange("", "GameId", 0, 4, 9), c.expected) << c.stored;
    }
}

TEST_F(SettingsTest, EmptySectionUsesTheApplicationKeyItself) {
    app.WriteInteger("", "GameId", 3);
    EXPECT_EQ(StoredInteger(TestAppName, "", "GameId"), 3);
    EXPECT_FALSE(StoredInteger(TestAppName, "Frame", "GameId"));
}

TEST_F(SettingsTest, SectionNamesAreTakenLiterally) {
    app.WriteInteger("Game-3", "Variation", 1);
    // The two names would be equal if the number were parsed. The write to Game-3 must leave
    // Game-03 at its default.
    EXPECT_EQ(app.ReadInteger("Game-03", "Variation", 0), 0);
    EXPECT_EQ(app.ReadInteger("Game-3", "Variation", 0), 1);
}

TEST_F(SettingsTest, ScreenPropertiesReportTheDesktopSize) {
    EXPECT_EQ(ScreenProperties::Width(), 1024);
    EXPECT_EQ(Screen.Height(), 768);
}

} // namespace
