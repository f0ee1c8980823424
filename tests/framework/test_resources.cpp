/*
 * Supplies a small in-memory resource set: five menu strings and a dialog template written as
 * text. Helper functions wrap each text as a table entry that points at the literal itself, so the
 * texts must have static lifetime, and one call hands the whole table to the platform.
 */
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

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Strings are identified by number and dialogs by name; the field not used is 0 or null.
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
};

} // namespace

void RegisterFrameworkTestResources() {
    platform::RegisterResources(resources, std::size(resources));
}
