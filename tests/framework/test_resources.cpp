#include "test_resources.h"

#include <string_view>

#include "platform/kernel.h"
#include "platform/services/resource_table.h"

namespace {

constexpr std::string_view testDialog = R"(dialog "FRAMEWORK_TEST"
position 10 10
size 120 60
style 0x80C800C0
caption "Framework Test"
font 9 "Arial"
control 1    DEFPUSHBUTTON "OK"      70 40 40 14
control 2    PUSHBUTTON    "Cancel"  20 40 40 14
control 105  PUSHBUTTON    "Other"   20 10 40 14
)";

// The table-top dialog as the program's resources describe it.
constexpr std::string_view tableTopDialog = R"(dialog "TABLETOP"
position 10 43
size 219 117
style 0x80C800C0
caption "Table Top Options"
font 9 "Arial"
control 1    DEFPUSHBUTTON "OK"         173 96 40 15
control 2    PUSHBUTTON    "Cancel"     128 96 40 15
control 188  OWNERDRAW     ""           146 16 60 63
control -1   GROUPBOX      "Color"        6  5 126 80
control -1   GROUPBOX      "Sample"     139  5 74 80
control 101  HSCROLL       "ScrollBar1"  45 20 66 10 0x00010000
control 102  HSCROLL       "ScrollBar2"  45 41 66 10 0x00010000
control 103  HSCROLL       "ScrollBar3"  45 61 66 10 0x00010000
control -1   CTEXT         "Red"         13 21 20 8
control -1   CTEXT         "Green"       13 41 20 8
control -1   CTEXT         "Blue"        13 62 20 8
control -1   RTEXT         "-"           34 20 8 8
control -1   RTEXT         "-"           34 41 8 8
control -1   RTEXT         "-"           34 61 8 8
control -1   LTEXT         "+"          115 21 8 8
control -1   LTEXT         "+"          115 42 8 8
control -1   LTEXT         "+"          115 62 8 8
)";

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

platform::EmbeddedResource String(WORD id, std::string_view text) {
    return {RT_STRING, nullptr, id, nullptr, Bytes(text), text.size()};
}

platform::EmbeddedResource Dialog(const char* name, std::string_view text) {
    return {RT_DIALOG, nullptr, 0, name, Bytes(text), text.size()};
}

const platform::EmbeddedResource resources[] = {
    String(19100, "&Game"),
    String(19101, "&New"),
    String(19105, "E&xit"),
    String(19900, "&Help"),
    String(19909, "&About"),
    Dialog("FRAMEWORK_TEST", testDialog),
    Dialog("TABLETOP", tableTopDialog),
};

} // namespace

void RegisterFrameworkTestResources() {
    platform::RegisterResources(resources, std::size(resources));
}
