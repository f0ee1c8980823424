// The dialog template text format (resources/dialogs/FORMAT.md) read into a plain record the
// dialog manager builds windows from. Template text comes from embedded resources and can be
// damaged, so the reader checks everything and answers a failure with a reason, never more.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform::ui {

enum class ControlKind {
    PushButton,
    DefPushButton,
    AutoRadio,
    CheckBox,
    GroupBox,
    OwnerDraw,
    LeftText,
    CentreText,
    RightText,
    Icon,
    SunkenLine,
    EtchedLine,
    HScroll,
    EditText,
};

// One `control` statement; positions and sizes in dialog units.
struct ControlTemplate {
    int id = -1;
    ControlKind kind = ControlKind::LeftText;
    std::string text;
    int x = 0, y = 0, width = 0, height = 0;
    DWORD extraStyle = 0; // OR-ed into the kind's own style
};

struct DialogTemplate {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    DWORD style = 0;
    std::string caption;
    int fontPoints = 8;
    std::string fontFace;
    std::vector<ControlTemplate> controls;
};

struct TemplateParseResult {
    std::optional<DialogTemplate> dialog; // empty on failure
    std::string error;                    // why, with the line number
};

TemplateParseResult ParseDialogTemplate(std::string_view text);

// Limits that keep a damaged template from asking for absurd windows.
inline constexpr int kMaxDialogUnits = 4096;
inline constexpr std::size_t kMaxControls = 256;
inline constexpr std::size_t kMaxTextLength = 4096;

} // namespace platform::ui
