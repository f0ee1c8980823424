// The dialog templates compiled into the program read back as the dialogs they describe.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/kernel.h"
#include "platform/ui/dialog_template.h"
#include "resources/pellix_resources.h"

namespace {

using platform::ui::ControlKind;
using platform::ui::DialogTemplate;

// What the dialog manager gets: the template resource found by name, parsed.
DialogTemplate Load(const char* name) {
    // There is no fixture here, so registration happens on the way to every template. The icon
    // lookup at the end of the About test relies on it as well.
    RegisterPellixResources();
    HRSRC found = FindResource(HMODULE(), name, RT_DIALOG);
    // ASSERT macros can only be used in functions returning void, so a failure is recorded with
    // EXPECT and an empty template returned. The caller's checks then fail on the empty dialog and
    // nothing null is dereferenced.
    EXPECT_TRUE(found) << name;
    if (!found) return {};
    // The view takes its length from the resource size, so the text needs no terminating null.
    std::string_view text(static_cast<const char*>(LockResource(LoadResource(HMODULE(), found))),
                          SizeofResource(HMODULE(), found));
    platform::ui::TemplateParseResult parsed = platform::ui::ParseDialogTemplate(text);
    EXPECT_TRUE(parsed.dialog) << name << ": " << parsed.error;
    return parsed.dialog ? *parsed.dialog : DialogTemplate{};
}

// One expected control. Ids of -1 may repeat within a dialog, so a control is matched by its
// position in the list.
struct Control {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, w, h;
};

// Compares the whole list in template order, so a control added, dropped or moved fails the test.
// The size check guards the indexing below; when it fails it leaves this function only, and the
// calling test goes on.
void ExpectControls(const DialogTemplate& dialog, std::initializer_list<Control> expected) {
    ASSERT_EQ(dialog.controls.size(), expected.size()) << dialog.name;
    std::size_t i = 0;
    for (const Control& c : expected) {
        const platform::ui::ControlTemplate& got = dialog.controls[i++];
        // The index has already moved on by now, so the trace counts controls from 1.
        SCOPED_TRACE(dialog.name + " control " + std::to_string(i));
        EXPECT_EQ(got.id, c.id);
        EXPECT_EQ(got.kind, c.kind);
        EXPECT_EQ(got.text, c.text);
        // Comparing the four numbers as one array shows the whole rectangle in a failure message.
        EXPECT_EQ((std::array{got.x, got.y, got.width, got.height}),
                  (std::array{c.x, c.y, c.w, c.h}));
    }
}

TEST(EmbeddedTemplates, TableTop) {
    DialogTemplate d = Load("Tabletop");
    // This name comes from the template text, and its case differs from that of the name asked
    // for.
    EXPECT_EQ(d.name, "TABLETOP");
    EXPECT_EQ((std::array{d.x, d.y, d.width, d.height}), (std::array{10, 43, 219, 117}));
    // The whole style is compared here, not a few bits through a mask as in the tests below. It is
    // the pop-up, caption, system menu and modal frame bits, 0x80C80080, plus 0x40, the bit for a
    // dialog that sets its own font.
    EXPECT_EQ(d.style, 0x80C800C0u);
    EXPECT_EQ(d.caption, "Table Top Options");
    EXPECT_EQ(d.fontPoints, 9);
    EXPECT_EQ(d.fontFace, "Arial");
    // Each scroll bar shares a row with its colour's label: 101 at 20 with Red at 21, 102 at 41
    // with Green at 41, 103 at 61 with Blue at 62.
    ExpectControls(d, {
        {1, ControlKind::DefPushButton, "OK", 173, 96, 40, 15},
        {2, ControlKind::PushButton, "Cancel", 128, 96, 40, 15},
        {188, ControlKind::OwnerDraw, "", 146, 16, 60, 63},
        {-1, ControlKind::GroupBox, "Color", 6, 5, 126, 80},
        {-1, ControlKind::GroupBox, "Sample", 139, 5, 74, 80},
        {101, ControlKind::HScroll, "ScrollBar1", 45, 20, 66, 10},
        {102, ControlKind::HScroll, "ScrollBar2", 45, 41, 66, 10},
        {103, ControlKind::HScroll, "ScrollBar3", 45, 61, 66, 10},
        {-1, ControlKind::CentreText, "Red", 13, 21, 20, 8},
        {-1, ControlKind::CentreText, "Green", 13, 41, 20, 8},
        {-1, ControlKind::CentreText, "Blue", 13, 62, 20, 8},
        {-1, ControlKind::RightText, "-", 34, 20, 8, 8},
        {-1, ControlKind::RightText, "-", 34, 41, 8, 8},
        {-1, ControlKind::RightText, "-", 34, 61, 8, 8},
        {-1, ControlKind::LeftText, "+", 115, 21, 8, 8},
        {-1, ControlKind::LeftText, "+", 115, 42, 8, 8},
        {-1, ControlKind::LeftText, "+", 115, 62, 8, 8},
    });
}

TEST(EmbeddedTemplates, Variations) {
    DialogTemplate d = Load("variation_1");
    EXPECT_EQ((std::array{d.width, d.height}), (std::array{117, 64}));
    EXPECT_EQ(d.caption, "Variations");
    EXPECT_EQ(d.fontPoints, 8);
    EXPECT_EQ(d.fontFace, "Arial");
    // The caption style is two bits, border and dialog frame. Comparing with the mask itself
    // demands both, where a test for non-zero would pass with one.
    EXPECT_EQ(d.style & 0x00C00000u, 0x00C00000u) << "has a caption";
    ExpectControls(d, {
        {1, ControlKind::DefPushButton, "OK", 60, 45, 50, 14},
        {2, ControlKind::PushButton, "Cancel", 5, 45, 50, 14},
        {201, ControlKind::AutoRadio, "&Standard (Deal Triples)", 10, 10, 94, 12},
        {202, ControlKind::AutoRadio, "&Deal Singles", 10, 25, 58, 11},
    });
}

// The statistics: the frame of the table (the dialog makes the header and a row of cells for
// each line of the record, where statistics_dialog_test checks them): the line under the
// header, the line, Reset and OK below the rows' place; in the Variations dialog's font.
TEST(EmbeddedTemplates, Statistics) {
    DialogTemplate d = Load("Statistics");
    EXPECT_EQ(d.caption, "Statistics");
    EXPECT_EQ(d.fontPoints, 8);
    EXPECT_EQ(d.fontFace, "Arial");
    EXPECT_EQ(d.style & 0x80C80080u, 0x80C80080u) << "pop-up, caption, system menu, modal frame";
    // Returns the first control with the id, or null. The pointer leads into d.controls and is
    // good only while d lives and its list is unchanged.
    auto find = [&](int id) -> const platform::ui::ControlTemplate* {
        for (const auto& c : d.controls) {
            if (c.id == id) return &c;
        }
        return nullptr;
    };
    // The width leaves equal margins: the lines start at 8 and end at 8 + 290 = 298, 8 short of
    // 306. OK ends at 298 too, 248 + 50.
    EXPECT_EQ((std::array{d.width, d.height}), (std::array{306, 52}));
    ExpectControls(d, {
        {-1, ControlKind::SunkenLine, "", 8, 19, 290, 1},
        {-1, ControlKind::SunkenLine, "", 8, 25, 290, 1},
        {301, ControlKind::PushButton, "&Reset", 8, 32, 50, 14},
        {302, ControlKind::LeftText, "", 66, 35, 170, 8},
        {1, ControlKind::DefPushButton, "OK", 248, 32, 50, 14},
    });
    // A failure inside ExpectControls does not stop this test, so the pointer is still checked
    // before it is used.
    ASSERT_NE(find(301), nullptr);
    EXPECT_EQ(find(301)->kind, ControlKind::PushButton);
    EXPECT_EQ(find(301)->text, "&Reset");
    ASSERT_NE(find(1), nullptr);
    EXPECT_EQ(find(1)->kind, ControlKind::DefPushButton);
    EXPECT_EQ(find(1)->text, "OK");
}

TEST(EmbeddedTemplates, PileHelp) {
    DialogTemplate d = Load("Pile_Help");
    EXPECT_EQ((std::array{d.x, d.y, d.width, d.height}), (std::array{40, 29, 120, 101}));
    EXPECT_EQ(d.fontPoints, 12);
    EXPECT_EQ(d.fontFace, "Times New Roman");
    // The mask leaves out 0x80, so the modal frame bit may be either way here.
    EXPECT_EQ(d.style & 0x80C80000u, 0x80C80000u) << "pop-up, caption, system menu";
    ExpectControls(d, {
        {101, ControlKind::LeftText, "# of cards in the pile", 4, 2, 106, 8},
        {-1, ControlKind::SunkenLine, "", 4, 12, 106, 1},
        {102, ControlKind::LeftText, "descrition of the pile", 4, 14, 112, 82},
    });
}

TEST(EmbeddedTemplates, About) {
    DialogTemplate d = Load("About");
    EXPECT_EQ((std::array{d.x, d.y, d.width, d.height}), (std::array{21, 28, 235, 96}));
    EXPECT_EQ(d.fontPoints, 9);
    EXPECT_EQ(d.fontFace, "Century Gothic");
    // The caption bits are in the mask but not in the expected value, so both must be clear.
    // Adding a caption would give 0x80C00080 and fail.
    EXPECT_EQ(d.style & 0x80C00080u, 0x80000080u) << "pop-up, modal frame, no caption";
    // Matches on kind as well as id, since the icon looked for below has the id -1, which other
    // controls may share. This test picks out single controls, so others in the dialog go
    // unchecked.
    auto find = [&](int id, ControlKind kind) -> const platform::ui::ControlTemplate* {
        for (const auto& c : d.controls) {
            if (c.id == id && c.kind == kind) return &c;
        }
        return nullptr;
    };
    const auto* close = find(1, ControlKind::PushButton);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text, "Close");
    EXPECT_EQ((std::array{close->x, close->y, close->width, close->height}),
              (std::array{177, 5, 51, 12}));
    const auto* home = find(101, ControlKind::DefPushButton);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->text, "Pellix Solitaire Home Page");
    EXPECT_EQ((std::array{home->x, home->y, home->width, home->height}),
              (std::array{54, 77, 127, 13}));
    // For this control and 202 only the place is checked, so their texts can change without
    // touching the test.
    const auto* name = find(204, ControlKind::LeftText);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ((std::array{name->x, name->y, name->width, name->height}),
              (std::array{33, 5, 139, 8}));
    const auto* version = find(202, ControlKind::LeftText);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ((std::array{version->x, version->y, version->width, version->height}),
              (std::array{33, 13, 105, 8}));
    const auto* icon = find(-1, ControlKind::Icon);
    ASSERT_NE(icon, nullptr);
    // An icon control's text names the icon resource it draws. This 101 is a resource number,
    // looked up again below, and has nothing to do with the button whose control id is 101.
    EXPECT_EQ(icon->text, "101");
    EXPECT_EQ((std::array{icon->x, icon->y}), (std::array{6, 5}));
    EXPECT_TRUE(FindResource(HMODULE(), 101, RT_ICON)) << "the icon it shows";
}

} // namespace
