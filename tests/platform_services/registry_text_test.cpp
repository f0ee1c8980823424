// The settings file's text: what the registry editor writes is read, and what we write reads
// back unchanged.
#include "platform/services/registry_text.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

namespace platform::registry {
namespace {

// Checks the conversion between settings text and the Document in memory, without touching a file.
// ParseRegistryText gives back a document together with a count of lines it could not use, so
// damaged input costs lines rather than the whole text. One test reads text in the registry
// editor's form, a table of cases pins down the count, and the last test formats a document and
// parses it again, expecting an equal document and no dropped lines.
TEST(RegistryText, ReadsWhatTheRegistryEditorWrites) {
    ParsedText parsed = ParseRegistryText(
        "\xEF\xBB\xBFREGEDIT4\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire\\Tabletop]\r\n"
        "\"ColorR\"=dword:0000003F\r\n"
        "@=\"default \\\"quoted\\\" \\\\ text\"\r\n"
        "\"Blob\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\r\n"
        "  16,17\r\n"
        "\"Big\" = hex(b):ff,00,00,00,00,00,00,00\r\n");
    EXPECT_EQ(parsed.droppedLines, 0u);
    // Found by a lower-case path, while the key keeps the spelling of the file.
    const Key* key = parsed.document.Find("hkey_current_user\\software\\quorvel\\pellix "
                                          "solitaire\\tabletop");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->path, "HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire\\Tabletop");
    ASSERT_NE(key->Find("colorr"), nullptr);
    // The digits 0000003F run from high to low, but the bytes are stored lowest first.
    EXPECT_EQ(key->Find("ColorR")->data, (std::vector<std::uint8_t>{0x3F, 0, 0, 0}));
    ASSERT_NE(key->Find(""), nullptr);
    std::string text = "default \"quoted\" \\ text";
    std::vector<std::uint8_t> withZero(text.begin(), text.end());
    // Stored text includes its terminating zero, which the quoted form in the file does not show.
    withZero.push_back(0);
    EXPECT_EQ(key->Find("")->data, withZero);
    ASSERT_NE(key->Find("Blob"), nullptr);
    // The first line holds 00 to 15 in hexadecimal, 22 bytes, and the line after the backslash
    // adds 16 and 17.
    EXPECT_EQ(key->Find("Blob")->data.size(), 24u);
    EXPECT_EQ(key->Find("Blob")->data.back(), 0x17);
    ASSERT_NE(key->Find("Big"), nullptr);
    // The type in brackets is hexadecimal, so b is 11.
    EXPECT_EQ(key->Find("Big")->type, 11u);
    // Parents exist once a child does.
    EXPECT_NE(parsed.document.Find("HKEY_CURRENT_USER\\Software"), nullptr);
}

struct DroppedCase {
    const char* name;
    const char* text;
    std::size_t dropped;
};

class RegistryTextDropped : public ::testing::TestWithParam<DroppedCase> {};

TEST_P(RegistryTextDropped, CountsTheLinesItCannotUse) {
    EXPECT_EQ(ParseRegistryText(GetParam().text).droppedLines, GetParam().dropped)
        << GetParam().text;
}

// The count is of lines, not of mistakes. A deleted section gives 2, because the value below it is
// left without a section; a bad continuation gives 2, because both lines of the value are lost. In
// SameNameTwice the second name differs only in letter case and counts as a repeat. Nine digits
// are more than a 32-bit number can take.
INSTANTIATE_TEST_SUITE_P(
    Lines, RegistryTextDropped,
    ::testing::Values(DroppedCase{"Empty", "", 0}, DroppedCase{"BlankLines", "REGEDIT4\n\n\n", 0},
                      DroppedCase{"NoHeader", "[HKEY_CURRENT_USER\\A]\n", 1},
                      DroppedCase{"ValueBeforeAnySection", "REGEDIT4\n\"X\"=dword:1\n", 1},
                      DroppedCase{"DwordTooLong", "REGEDIT4\n[A]\n\"X\"=dword:123456789\n", 1},
                      DroppedCase{"DwordMissing", "REGEDIT4\n[A]\n\"X\"=dword:\n", 1},
                      DroppedCase{"HexTrailingComma", "REGEDIT4\n[A]\n\"X\"=hex:1,2,\n", 1},
                      DroppedCase{"HexBadType", "REGEDIT4\n[A]\n\"X\"=hex(zz):01\n", 1},
                      DroppedCase{"UnclosedText", "REGEDIT4\n[A]\n\"X\"=\"open\n", 1},
                      DroppedCase{"UnknownEscape", "REGEDIT4\n[A]\n\"X\"=\"a\\n\"\n", 1},
                      DroppedCase{"DeletedValue", "REGEDIT4\n[A]\n\"X\"=-\n", 1},
                      DroppedCase{"DeletedSection", "REGEDIT4\n[-A]\n\"X\"=dword:1\n", 2},
                      DroppedCase{"EmptyKeyName", "REGEDIT4\n[A\\\\B]\n", 1},
                      DroppedCase{"SameNameTwice", "REGEDIT4\n[A]\n\"X\"=dword:1\n\"x\"=dword:2\n", 1},
                      DroppedCase{"BadContinuation", "REGEDIT4\n[A]\n\"X\"=hex:01,\\\n  zz\n", 2}),
    CaseName<DroppedCase>);

TEST(RegistryText, FormattedTextReadsBackTheSameDocument) {
    Document document;
    Key& app = document.Ensure("HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire");
    app.Set({"GameId", 4, {3, 0, 0, 0}});
    // The empty name is the key's default value.
    app.Set({"", 1, {'a', 0}});
    Key& game = document.Ensure("HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire\\Game-3");
    game.Set({"Odd \"name\" \\", 4, {1, 2}});        // a short number stays as bytes
    game.Set({"NoZero", 1, {'a', 'b'}});              // text without its terminating zero
    game.Set({"Inner", 1, {'a', 0, 'b', 0}});         // text with a zero inside
    // A type number without a known meaning must come back as it was, not be turned into binary.
    game.Set({"Type", 0x12345678, {9}});
    game.Set({"None", 0, {}});
    // A key without values must survive too, and Game-03 must stay apart from Game-3: names are
    // compared as text, not as numbers.
    document.Ensure("HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire\\Game-03");

    std::string text = FormatRegistryText(document);
    ParsedText again = ParseRegistryText(text);
    EXPECT_EQ(again.droppedLines, 0u) << text;
    EXPECT_EQ(again.document, document) << text;
    // Parents come before their children, so the file reads as a tree.
    EXPECT_LT(text.find("[HKEY_CURRENT_USER\\Software]"),
              text.find("[HKEY_CURRENT_USER\\Software\\Quorvel]"));
    // The closing bracket makes the first search find the parent's own heading, since in a child's
    // heading a backslash follows that name.
    EXPECT_LT(text.find("Pellix Solitaire]"), text.find("Game-03]"));
}

} // namespace
} // namespace platform::registry
