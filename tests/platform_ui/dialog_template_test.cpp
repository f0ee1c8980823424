/*
 * Checks the parser that turns the text of a dialog template into a DialogTemplate.
 * ParseDialogTemplate answers with either a dialog or a non-empty error, and the tests hold it to
 * that from three sides: good templates read field by field, hand-made damage with one case per
 * rule, and random edits of a good template. The sample kTableTop serves both as the full example
 * and as the seed for the random edits.
 */
#include "platform/ui/dialog_template.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/user.h"

namespace platform::ui {
namespace {

// Being a raw string, it hands its backslashes to the parser as they stand, so the last control
// tests the parser's own escapes. Id -1 appears twice, so ids need not be unique.
constexpr const char* kTableTop = R"(# colour chooser
dialog "TABLETOP"
position 10 43
size 219 117
style 0x80C800C0
caption "Table Top Options"
font 9 "Arial"
control 1    DEFPUSHBUTTON "OK"         173 96 40 15
control -1   GROUPBOX      "Color"        6  5 126 80
control 101  HSCROLL       "ScrollBar1"  45 20 66 10 0x00010000
control -1   RTEXT         "say \"hi\" \\" 34 20 8 8
)";

TEST(DialogTemplate, ReadsEveryStatement) {
    TemplateParseResult r = ParseDialogTemplate(kTableTop);
    ASSERT_TRUE(r.dialog) << r.error;
    const DialogTemplate& d = *r.dialog;
    EXPECT_EQ(d.name, "TABLETOP");
    EXPECT_EQ(d.x, 10);
    EXPECT_EQ(d.y, 43);
    EXPECT_EQ(d.width, 219);
    EXPECT_EQ(d.height, 117);
    EXPECT_EQ(d.style, 0x80C800C0u);
    EXPECT_EQ(d.caption, "Table Top Options");
    EXPECT_EQ(d.fontPoints, 9);
    EXPECT_EQ(d.fontFace, "Arial");
    ASSERT_EQ(d.controls.size(), 4u);
    EXPECT_EQ(d.controls[0].id, 1);
    EXPECT_EQ(d.controls[0].kind, ControlKind::DefPushButton);
    EXPECT_EQ(d.controls[0].x, 173);
    EXPECT_EQ(d.controls[0].height, 15);
    EXPECT_EQ(d.controls[1].id, -1);
    EXPECT_EQ(d.controls[1].kind, ControlKind::GroupBox);
    // The extra style is an optional last field; of these controls only the scroll bar has one.
    EXPECT_EQ(d.controls[2].extraStyle, 0x00010000u);
    EXPECT_EQ(d.controls[3].text, "say \"hi\" \\");
}

TEST(DialogTemplate, CarriageReturnLineEndsAndMissingOptionalStatements) {
    TemplateParseResult r = ParseDialogTemplate("dialog \"x\"\r\nsize 10 20\r\n");
    ASSERT_TRUE(r.dialog) << r.error;
    EXPECT_EQ(r.dialog->width, 10);
    EXPECT_TRUE(r.dialog->controls.empty());
    // With no style statement the parser supplies a style of its own, which includes WS_POPUP.
    EXPECT_NE(r.dialog->style & WS_POPUP, 0u);
}

// The text is a std::string and not a plain pointer because one case holds a zero byte, where a C
// string would end.
struct Damaged {
    const char* what;
    std::string text;
};

class DamagedTemplate : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedTemplate, IsRefusedWithAReason) {
    TemplateParseResult r = ParseDialogTemplate(GetParam().text);
    EXPECT_FALSE(r.dialog);
    EXPECT_FALSE(r.error.empty());
}

// A dialog name and a size are enough for a valid template, so in the cases built on this head the
// added line is what gets them refused.
const std::string kHead = "dialog \"D\"\nsize 50 50\n";

// The numeric cases sit at different limits: 99999999999999999999 does not fit 64 bits,
// 0x1FFFFFFFF needs 33 bits where a style has 32, and 99999 is a readable number but too large a
// size. The zero byte is appended as a char because inside a literal it would cut the string
// short.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTemplate,
    ::testing::Values(
        Damaged{"empty", ""}, Damaged{"no dialog", "size 10 10\n"},
        Damaged{"no size", "dialog \"D\"\n"}, Damaged{"unnamed", "dialog \"\"\nsize 1 1\n"},
        Damaged{"unterminated", "dialog \"D\nsize 1 1\n"},
        Damaged{"bad escape", "dialog \"\\n\"\nsize 1 1\n"},
        Damaged{"two dialogs", kHead + "dialog \"E\"\n"},
        Damaged{"size twice", kHead + "size 1 1\n"},
        Damaged{"empty size", "dialog \"D\"\nsize 0 5\n"},
        Damaged{"huge size", "dialog \"D\"\nsize 99999 5\n"},
        Damaged{"number overflow", "dialog \"D\"\nsize 99999999999999999999 5\n"},
        Damaged{"hex garbage", kHead + "style 0xZZ\n"},
        Damaged{"style too big", kHead + "style 0x1FFFFFFFF\n"},
        Damaged{"unknown statement", kHead + "menu \"x\"\n"},
        Damaged{"unknown kind", kHead + "control 1 LISTBOX \"\" 1 1 1 1\n"},
        Damaged{"short control", kHead + "control 1 LTEXT \"a\" 1 1 1\n"},
        Damaged{"unquoted text", kHead + "control 1 LTEXT a 1 1 1 1\n"},
        Damaged{"id out of range", kHead + "control 70000 LTEXT \"a\" 1 1 1 1\n"},
        Damaged{"negative size", kHead + "control 1 LTEXT \"a\" 1 1 -1 1\n"},
        Damaged{"font zero", kHead + "font 0 \"Arial\"\n"},
        Damaged{"font unquoted", kHead + "font 9 Arial\n"},
        Damaged{"zero byte", std::string("dialog \"D\"\nsize 5 5") + '\0' + "\n"},
        Damaged{"glued text", kHead + "caption \"a\"\"b\"\n"},
        Damaged{"quote in word", kHead + "caption x\"y\"\n"}),
    [](const ::testing::TestParamInfo<Damaged>& info) {
        std::string name = info.param.what;
        for (char& c : name) if (c == ' ') c = '_';
        return name;
    });

TEST(DialogTemplate, TooManyControlsIsRefused) {
    std::string text = kHead;
    // The loop runs from 0 up to and including kMaxControls, which gives one control more than the
    // limit.
    for (std::size_t i = 0; i <= kMaxControls; ++i) text += "control 1 LTEXT \"a\" 1 1 1 1\n";
    EXPECT_FALSE(ParseDialogTemplate(text).dialog);
}

// Random damage to a good template: every answer is either a template within the limits or
// a reason, and nothing crashes.
TEST(DialogTemplate, SurvivesRandomDamage) {
    // The fixed seed gives the same edits in each run, so a failing round can be repeated. Plain
    // remainders keep that true across standard libraries, whose distributions may differ.
    std::mt19937 random(20240607);
    const std::string good = kTableTop;
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            std::size_t at = random() % text.size();
            switch (random() % 3) {
            case 0: text[at] = static_cast<char>(random() % 256); break;
            // Erasing up to 8 characters near the end is fine, since erase stops at the end of the
            // string.
            case 1: text.erase(at, 1 + random() % 8); break;
            // The literal holds nine characters that matter to the syntax, so the remainder by 9
            // never picks its terminator.
            default: text.insert(at, 1, "\"\\ -0x9\n#"[random() % 9]); break;
            }
            // An erase can empty the text, and the next edit would then take a remainder by zero.
            if (text.empty()) text = "d";
        }
        TemplateParseResult r = ParseDialogTemplate(text);
        if (r.dialog) {
            EXPECT_GT(r.dialog->width, 0);
            EXPECT_LE(r.dialog->width, kMaxDialogUnits);
            EXPECT_LE(r.dialog->controls.size(), kMaxControls);
        } else {
            EXPECT_FALSE(r.error.empty());
        }
    }
}

} // namespace
} // namespace platform::ui
