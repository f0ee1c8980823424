// The resource compiler's accelerator tables: the key words it reads and the bytes it writes.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"
#include "tools/rescomp/accelerators.h"

namespace {

using rescomp::CommandIds;
using rescomp::CompileAccelerators;
using rescomp::ParseShortcutKey;
using rescomp::ReadCommandIds;

// One word and the accelerator it should parse to. The flags add up the Windows bits: 1 for a
// virtual key, 4 for Shift, 8 for Ctrl and 16 for Alt. Ctrl+N is therefore 1 + 8 = 0x09, and all
// three modifiers give 0x1D.
struct KeyWord {
    const char* name;
    const char* word;
    int flags;      // -1: not a key
    int virtualKey;
};

class KeyWords : public ::testing::TestWithParam<KeyWord> {};

TEST_P(KeyWords, ReadAsTheirVirtualKeyAndModifiers) {
    const KeyWord& c = GetParam();
    const auto key = ParseShortcutKey(c.word);
    // A refused word yields no key, so there is nothing further to compare.
    if (c.flags < 0) {
        EXPECT_FALSE(key) << c.word;
        return;
    }
    // This must be an ASSERT, since the lines below dereference key.
    ASSERT_TRUE(key) << c.word;
    EXPECT_EQ(key->flags, c.flags);
    EXPECT_EQ(key->virtualKey, c.virtualKey);
}

// Function keys count up from F1 at 0x70, so F12 is 0x70 + 11 = 0x7B; F0 and F13 fall outside the
// accepted range. Letters come out as upper case however they are typed, and modifiers may stand
// in any order but only once each.
INSTANTIATE_TEST_SUITE_P(
    Words, KeyWords,
    ::testing::Values(KeyWord{"F1", "F1", 0x01, 0x70}, KeyWord{"F2", "F2", 0x01, 0x71},
                      KeyWord{"F12", "F12", 0x01, 0x7B}, KeyWord{"Letter", "Ctrl+N", 0x09, 'N'},
                      KeyWord{"LowerCase", "ctrl+z", 0x09, 'Z'},
                      KeyWord{"Digit", "Alt+1", 0x11, '1'},
                      KeyWord{"AllModifiers", "Shift+Alt+Ctrl+Delete", 0x1D, 0x2E},
                      KeyWord{"Named", "PageDown", 0x01, 0x22},
                      KeyWord{"F13", "F13", -1, 0}, KeyWord{"F0", "F0", -1, 0},
                      KeyWord{"LeadingZero", "F01", -1, 0},
                      KeyWord{"ModifierTwice", "Ctrl+Ctrl+N", -1, 0},
                      KeyWord{"ModifierAlone", "Ctrl+", -1, 0},
                      KeyWord{"UnknownName", "Ctrl+Enter", -1, 0},
                      KeyWord{"Punctuation", "Ctrl+?", -1, 0}),
    CaseName<KeyWord>);

// Each entry is a flags byte and a zero, then the key and the command as two bytes each, low byte
// first, then two zero bytes. The last entry also carries 0x80 in its flags, so Ctrl+Q changes
// from 0x09 to 0x89. Comments and blank lines add no entries, even ahead of the accelerators
// statement.
TEST(AcceleratorTables, EntriesBecomeEightByteWordsWithTheLastMarked) {
    const auto table = CompileAccelerators("# shortcuts\n"
                                           "accelerators \"KEYS\"\n"
                                           "\n"
                                           "F2 247\n"
                                           "# Quit\n"
                                           "Ctrl+Q 246\n",
                                           "keys.txt");
    ASSERT_EQ(table.error, "");
    // Type 9 is RT_ACCELERATOR, the Windows resource type for these tables.
    EXPECT_EQ(table.item.type, 9);
    EXPECT_EQ(table.item.name, "KEYS");
    EXPECT_EQ(table.item.data, (std::vector<std::uint8_t>{0x01, 0, 0x71, 0, 247, 0, 0, 0,  //
                                                          0x89, 0, 'Q', 0, 246, 0, 0, 0}));
}

// Only the std::uint16_t constants become ids: the CM_TEXT string is passed over without an error.
// Indentation, a trailing comment and missing spaces around the equals sign make no difference.
TEST(AcceleratorTables, CommandsAreNamedAsTheHeaderOfCommandIdsSaysThem) {
    const auto header = ReadCommandIds("// The commands.\n"
                                       "#include <cstdint>\n"
                                       "inline constexpr std::uint16_t CM_EXIT = 246;\n"
                                       "inline constexpr std::uint16_t CM_NEW = 247; // New\n"
                                       "inline constexpr const char* CM_TEXT = \"x\";\n"
                                       "  inline constexpr std::uint16_t CM_ABOUT=909;\n",
                                       "ids.h");
    ASSERT_EQ(header.error, "");
    EXPECT_EQ(header.ids, (CommandIds{{"CM_EXIT", 246}, {"CM_NEW", 247}, {"CM_ABOUT", 909}}));
    // With the ids passed in, names stand where numbers did, and the bytes match those of the
    // table written with 247 and 246.
    const auto table = CompileAccelerators("accelerators \"KEYS\"\nF2 CM_NEW\nCtrl+Q CM_EXIT\n",
                                           "keys.txt", header.ids);
    ASSERT_EQ(table.error, "");
    EXPECT_EQ(table.item.data, (std::vector<std::uint8_t>{0x01, 0, 0x71, 0, 247, 0, 0, 0,  //
                                                          0x89, 0, 'Q', 0, 246, 0, 0, 0}));
    // Names must match whole: CM_NEWS is refused although CM_NEW is known.
    EXPECT_EQ(CompileAccelerators("accelerators \"KEYS\"\nF2 CM_NEWS\n", "keys.txt", header.ids)
                  .error,
              "keys.txt:2: CM_NEWS is no command of the command ids");
}

// A repeated name is reported at its second line. An id has to fit the two bytes an entry gives
// its command, so 70000 is over the limit of 65535.
TEST(AcceleratorTables, AHeaderOfCommandIdsThatSaysANameTwiceOrAnIdOutOfRangeIsRefused) {
    EXPECT_EQ(ReadCommandIds("inline constexpr std::uint16_t CM_NEW = 247;\n"
                             "inline constexpr std::uint16_t CM_NEW = 248;\n",
                             "ids.h")
                  .error,
              "ids.h:2: CM_NEW is given a second time");
    EXPECT_EQ(ReadCommandIds("inline constexpr std::uint16_t CM_BIG = 70000;\n", "ids.h").error,
              "ids.h:1: CM_BIG is no command id from 1 to 65535");
}

// A table that must fail, with the exact message expected. An empty error means success elsewhere
// in these tests, so each text here is a full message.
struct BadTable {
    const char* name;
    const char* text;
    const char* error;
};

class BadTables : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadTables, StopTheBuildSayingWhere) {
    const auto table = CompileAccelerators(GetParam().text, "keys.txt");
    EXPECT_EQ(table.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadTables,
    ::testing::Values(
        BadTable{"NoName", "F2 247\n",
                 "keys.txt:1: the first statement must be accelerators \"NAME\""},
        BadTable{"NothingAtAll", "# only a comment\n", "keys.txt: no accelerators statement"},
        BadTable{"NoShortcuts", "accelerators \"KEYS\"\n", "keys.txt: a table of no shortcuts"},
        BadTable{"UnknownKey", "accelerators \"KEYS\"\nCtrl+Enter 247\n",
                 "keys.txt:2: expected KEY COMMAND, such as Ctrl+N 247"},
        BadTable{"NoCommand", "accelerators \"KEYS\"\nF2\n",
                 "keys.txt:2: expected KEY COMMAND, such as Ctrl+N 247"},
        BadTable{"CommandZero", "accelerators \"KEYS\"\nF2 0\n",
                 "keys.txt:2: expected KEY COMMAND, such as Ctrl+N 247"},
        BadTable{"KeyTwice", "accelerators \"KEYS\"\nF2 247\nF2 246\n",
                 "keys.txt:3: F2 is given a second time"}),
    CaseName<BadTable>);

} // namespace
