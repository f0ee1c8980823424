// The dialog template reader against arbitrary text: templates are read as the program runs,
// from resources that may be damaged. It must never crash or hang, and a template it accepts
// must stay inside the limits that keep a damaged one from asking for absurd windows.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/ui/dialog_template.h"

using namespace platform::ui;

namespace {
bool WithinUnits(int v) { return v >= -kMaxDialogUnits && v <= kMaxDialogUnits; }
bool SizeWithinUnits(int v) { return v >= 0 && v <= kMaxDialogUnits; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TemplateParseResult result = ParseDialogTemplate(text);
    if (!result.dialog) {
        // A refusal always says why.
        if (result.error.empty()) std::abort();
        return 0;
    }
    const DialogTemplate& d = *result.dialog;
    if (!WithinUnits(d.x) || !WithinUnits(d.y) || !SizeWithinUnits(d.width) ||
        !SizeWithinUnits(d.height)) {
        std::abort();
    }
    if (d.controls.size() > kMaxControls) std::abort();
    if (d.caption.size() > kMaxTextLength || d.name.size() > kMaxTextLength) std::abort();
    for (const ControlTemplate& c : d.controls) {
        if (c.text.size() > kMaxTextLength) std::abort();
        if (!WithinUnits(c.x) || !WithinUnits(c.y) || !SizeWithinUnits(c.width) ||
            !SizeWithinUnits(c.height)) {
            std::abort();
        }
    }
    // The same text reads the same way again.
    const TemplateParseResult again = ParseDialogTemplate(text);
    if (!again.dialog || again.dialog->controls.size() != d.controls.size() ||
        again.dialog->caption != d.caption) {
        std::abort();
    }
    return 0;
}
