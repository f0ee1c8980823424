// DialogBoxParam: finds the template resource, builds the dialog and its controls in pixels
// from dialog units, initialises it and runs it modally.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/gdi/bitmaps.h"
#include "platform/kernel.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog_box.h"
#include "platform/ui/dialog_state.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/ui_draw.h"

namespace platform::ui {
namespace {

// Copies the resource into a string using its recorded size, since resource data need not end in a
// zero. No value means the resource is missing or cannot be read, which differs from an empty
// template.
std::optional<std::string> LoadTemplateText(HINSTANCE instance, ResName name) {
    const HRSRC resource = FindResource(instance, name, ResName(RT_DIALOG));
    if (!resource) return std::nullopt;
    const HGLOBAL loaded = LoadResource(instance, resource);
    const void* data = LockResource(loaded);
    const DWORD size = SizeofResource(instance, resource);
    if (!data) return std::nullopt;
    return std::string(static_cast<const char*>(data), size);
}

// Names a template in error messages: resource 101 gives "#101", a named one its name, and a null
// name an empty string.
std::string Describe(ResName name) {
    return name.IsNumber() ? "#" + std::to_string(name.id) : std::string(name.name ? name.name : "");
}

struct ControlClass {
    const char* className;
    DWORD style;
};

// Gives each template kind its window class and basic style. Kinds without WS_TABSTOP here can
// still get it from the template, whose extra style is added in CreateControls. The return after
// the switch covers values outside the enumeration.
ControlClass ClassFor(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton: return {kButtonClass, BS_PUSHBUTTON | WS_TABSTOP};
    case ControlKind::DefPushButton: return {kButtonClass, BS_DEFPUSHBUTTON | WS_TABSTOP};
    case ControlKind::AutoRadio: return {kButtonClass, BS_AUTORADIOBUTTON | WS_TABSTOP};
    case ControlKind::CheckBox: return {kButtonClass, BS_AUTOCHECKBOX | WS_TABSTOP};
    case ControlKind::GroupBox: return {kButtonClass, BS_GROUPBOX};
    case ControlKind::OwnerDraw: return {kButtonClass, BS_OWNERDRAW};
    case ControlKind::LeftText: return {kStaticClass, SS_LEFT};
    case ControlKind::CentreText: return {kStaticClass, SS_CENTER};
    case ControlKind::RightText: return {kStaticClass, SS_RIGHT};
    case ControlKind::Icon: return {kStaticClass, SS_ICON};
    case ControlKind::SunkenLine: return {kStaticClass, SS_BLACKFRAME | SS_SUNKEN};
    case ControlKind::EtchedLine: return {kStaticClass, SS_ETCHEDHORZ};
    case ControlKind::HScroll: return {kScrollBarClass, SBS_HORZ};
    case ControlKind::EditText: return {kEditClass, ES_LEFT | WS_TABSTOP};
    }
    return {kStaticClass, SS_LEFT};
}

// An icon's text is its resource number, or its name.
HICON LoadTemplateIcon(HINSTANCE instance, const std::string& text) {
    const std::string name = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    // Five digits at most keeps atoi from overflowing. "#101" and "101" both load resource 101,
    // while "70000" is above 0xFFFF and falls through to a lookup by name.
    if (!name.empty() && name.size() <= 5 &&
        std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int number = std::atoi(name.c_str());
        if (number > 0 && number <= 0xFFFF) return LoadIcon(instance, MAKEINTRESOURCE(number));
    }
    return LoadIcon(instance, ResName(name.c_str()));
}

// Creates the controls in template order and stops at the first failure. Those already made are
// not removed here; the caller destroys the dialog, which takes its children with it.
bool CreateControls(HWND dialog, HINSTANCE instance, const DialogTemplate& t,
                    const DialogUnits& units, HFONT font) {
    for (const ControlTemplate& c : t.controls) {
        const ControlClass cls = ClassFor(c.kind);
        RECT r = units.ToPixels(c.x, c.y, c.width, c.height);
        const bool isLine = c.kind == ControlKind::SunkenLine || c.kind == ControlKind::EtchedLine;
        // A groove needs two rows of pixels to show.
        if (isLine && r.bottom - r.top < 2) r.bottom = r.top + 2;
        HICON icon;
        if (c.kind == ControlKind::Icon) {
            icon = LoadTemplateIcon(instance, c.text);
            const Surface* pixels = IconSurface(icon);
            // If either dimension is missing, both come from the icon: a template size of 0 by 0
            // with a 48 by 48 icon gives 48 by 48 pixels, unscaled by dialog units. 32 is used
            // when the icon has no surface.
            if (c.width == 0 || c.height == 0) {
                r.right = r.left + (pixels ? pixels->width : 32);
                r.bottom = r.top + (pixels ? pixels->height : 32);
            }
        }
        const DWORD style = WS_CHILD | WS_VISIBLE | cls.style | c.extraStyle;
        // An icon's text names its resource, so it is not passed on as a caption.
        const char* text = c.kind == ControlKind::Icon ? "" : c.text.c_str();
        // The WORD cast keeps the id to 16 bits: -1 becomes 65535 and not 0xFFFFFFFF. WS_POPUP is
        // masked out because it contradicts WS_CHILD.
        const HWND control = CreateWindowEx(
            0, cls.className, text, style & ~(WS_POPUP | WS_CAPTION), r.left, r.top,
            r.right - r.left, r.bottom - r.top, dialog,
            HMENU(static_cast<std::uint32_t>(static_cast<WORD>(c.id))), instance, nullptr);
        if (!control) return false;
        // No redraw is asked for, as the dialog is still hidden.
        SendMessage(control, WM_SETFONT, HandleToWParam(font), FALSE);
        if (icon) SendMessage(control, STM_SETICON, HandleToWParam(icon), 0);
    }
    return true;
}

} // namespace

// Climbs from a child control to the window that can own a dialog. Null stays null, and the
// 64-step limit ends the walk even if the parent chain is unusually deep.
HWND TopLevelOwner(HWND owner) {
    for (int depth = 0; owner && depth < 64; ++depth) {
        if (!(GetWindowLong(owner, GWL_STYLE) & WS_CHILD)) return owner;
        owner = GetParent(owner);
    }
    return owner;
}

DialogUnits MeasureDialogUnits(HFONT font) {
    DialogUnits units;
    MeasuringDC dc;
    // Declared after `dc`, so it is destroyed first, while the context still exists.
    Selected keep(dc.Get(), font);
    TEXTMETRIC tm{};
    SIZE alphabet{};
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // When a measurement fails or gives zero, the default base unit stays in place.
    if (GetTextMetrics(dc.Get(), &tm) && tm.tmHeight > 0) units.baseY = tm.tmHeight;
    if (GetTextExtentPoint32(dc.Get(), kAlphabet, 52, &alphabet) && alphabet.cx > 0) {
        // The platform's average width: of the 52 letters, rounded half up.
        units.baseX = (alphabet.cx / 26 + 1) / 2;
    }
    return units;
}

// Four horizontal units make one baseX and eight vertical units one baseY. Results round to the
// nearest pixel, halves away from zero: with baseX 7, a width of 50 is 350 / 4 = 87.5, so 88, and
// -3 is -21 / 4 = -5.25, so -5. The product is 64-bit so that large values cannot overflow.
RECT DialogUnits::ToPixels(int x, int y, int width, int height) const {
    auto scale = [](int value, int unit, int divisor) {
        const long long scaled = static_cast<long long>(value) * unit;
        return static_cast<LONG>(scaled >= 0 ? (scaled + divisor / 2) / divisor
                                             : (scaled - divisor / 2) / divisor);
    };
    const LONG left = scale(x, baseX, 4), top = scale(y, baseY, 8);
    // Width and height are scaled on their own and added to the corner, so controls of equal size
    // stay equal in pixels wherever they sit.
    return RECT{left, top, left + scale(width, baseX, 4), top + scale(height, baseY, 8)};
}

// The offset counts from the owner's client area, or from the screen's corner without an owner.
// Centring ignores the offset and uses the owner's whole window, or else the screen.
POINT PlaceOnScreen(HWND owner, POINT offset, SIZE size, bool centre) {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    POINT at = offset;
    if (owner) {
        POINT origin{0, 0};
        ClientToScreen(owner, &origin);
        at = POINT{origin.x + offset.x, origin.y + offset.y};
        if (centre) GetWindowRect(owner, &area);
    }
    if (centre) {
        // For an owner spanning 100 to 500 and a dialog 200 wide: 100 + (400 - 200) / 2 = 200.
        at.x = area.left + ((area.right - area.left) - size.cx) / 2;
        at.y = area.top + ((area.bottom - area.top) - size.cy) / 2;
    }
    // Keep the whole dialog on the screen where it fits.
    const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    // On a screen 800 wide, a dialog 300 wide is held to 0 through 500. The size test is needed
    // because std::clamp is undefined when its upper bound is below its lower one, as it would be
    // for a dialog wider than the screen.
    if (screenW > 0 && size.cx <= screenW) at.x = std::clamp<LONG>(at.x, 0, screenW - size.cx);
    if (screenH > 0 && size.cy <= screenH) at.y = std::clamp<LONG>(at.y, 0, screenH - size.cy);
    return at;
}

HWND CreateDialogWindow(HINSTANCE instance, DWORD style, const std::string& caption, POINT at,
                        SIZE client, HWND owner, std::shared_ptr<DialogState> state) {
    EnsureControlClasses();
    EnsureDialogClass();
    // Created hidden whatever the template says, so that controls and WM_INITDIALOG are done
    // before ShowAndRun shows it.
    style = (style | WS_POPUP) & ~(WS_CHILD | WS_VISIBLE | WS_DISABLED);
    // Every dialog here runs modally, so the desktop is told it is one (typed a dialog, fixed
    // in size, given the keyboard) whether or not its template asks for the modal frame; a
    // caption-less one keeps the frame its template gives it, since we draw that frame.
    const bool captioned = (style & WS_CAPTION) == WS_CAPTION;
    const DWORD exStyle = (style & DS_MODALFRAME) || captioned ? WS_EX_DLGMODALFRAME : 0;
    const HWND dialog = CreateWindowEx(exStyle, kDialogClass, caption.c_str(), style, at.x, at.y,
                                       client.cx, client.cy, owner, HMENU(), instance, nullptr);
    if (!dialog) return HWND();
    // Attached only after creation, so messages sent while CreateWindowEx runs arrive before the
    // window has this state.
    AttachDialogState(dialog, std::move(state));
    // Should the window manager take room for decorations of its own, grow to keep the
    // client area the template asked for.
    RECT got{};
    GetClientRect(dialog, &got);
    if (got.right != client.cx || got.bottom != client.cy) {
        // Adds the shortfall to the requested size: asked for 300 by 200 and given a client area
        // of 294 by 175, the window becomes 306 by 225. Its position does not change.
        SetWindowPos(dialog, HWND(), 0, 0, client.cx + (client.cx - got.right),
                     client.cy + (client.cy - got.bottom), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return dialog;
}

INT_PTR ShowAndRun(HWND dialog, HWND owner, DialogState& state, BOOL focusDefault,
                   INT_PTR quitAnswer) {
    if (state.ended) return state.result; // ended from its own WM_INITDIALOG
    ShowWindow(dialog, SW_SHOW);
    SetActiveWindow(dialog);
    // A nonzero answer to WM_INITDIALOG leaves the focus to us; zero means the procedure has
    // placed it itself. The control is looked up again because initialisation may have changed
    // which one can take it.
    if (focusDefault) {
        if (HWND first = InitialFocus(dialog)) SetFocus(first);
    }
    // Paints now, before the modal loop starts to wait for messages.
    UpdateWindow(dialog);
    return RunModal(dialog, owner, state, quitAnswer);
}

} // namespace platform::ui

using namespace platform::ui;

// Answers the dialog's result, or -1 if it could not be built or its window was gone after
// WM_INITDIALOG. No owner is allowed, but a handle that is not a window fails.
INT_PTR DialogBoxParam(HINSTANCE instance, ResName templateName, HWND owner, DLGPROC procedure,
                       LPARAM param) {
    const std::optional<std::string> text = LoadTemplateText(instance, templateName);
    if (!text) return -1;
    const TemplateParseResult parsed = ParseDialogTemplate(*text);
    if (!parsed.dialog) {
        std::fprintf(stderr, "pellix: dialog template %s is damaged: %s\n",
                     Describe(templateName).c_str(), parsed.error.c_str());
        return -1;
    }
    const DialogTemplate& t = *parsed.dialog;
    if (owner && !IsWindow(owner)) return -1;
    owner = TopLevelOwner(owner);

    // The dialog and its controls hold only the raw handle, so this owner must last until the
    // dialog is destroyed; it lives to the end of the function.
    OwnedGdi<HFONT> font(CreatePointFont(t.fontPoints, t.fontFace.empty() ? "Liberation Sans"
                                                                          : t.fontFace));
    const DialogUnits units = MeasureDialogUnits(font.Get());
    const RECT frame = units.ToPixels(t.x, t.y, t.width, t.height);
    const SIZE client{frame.right - frame.left, frame.bottom - frame.top};
    const POINT at = PlaceOnScreen(owner, POINT{frame.left, frame.top}, client,
                                   (t.style & DS_CENTER) != 0);

    // Shared with the window, and this reference keeps the state valid for ShowAndRun even if the
    // dialog is destroyed meanwhile.
    std::shared_ptr<DialogState> state = NewDialogState();
    state->font = font.Get();
    state->baseUnitX = units.baseX;
    state->baseUnitY = units.baseY;
    for (const ControlTemplate& c : t.controls) {
        // The first default push button wins; later ones do not change defaultId.
        if (c.kind == ControlKind::DefPushButton && !state->hasDefaultButton) {
            state->defaultId = c.id;
            state->hasDefaultButton = true;
        }
    }
    const HWND dialog = CreateDialogWindow(instance, t.style, t.caption, at, client, owner, state);
    if (!dialog) return -1;
    // Set before the controls are made and before WM_INITDIALOG, which the procedure must be in
    // place to receive.
    state->procedure = procedure;
    SetWindowLongPtr(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(procedure));
    SendMessage(dialog, WM_SETFONT, HandleToWParam(font.Get()), FALSE);
    if (!CreateControls(dialog, instance, t, units, font.Get())) {
        std::fprintf(stderr, "pellix: dialog %s: a control could not be created\n",
                     Describe(templateName).c_str());
        DestroyWindow(dialog);
        return -1;
    }
    const HWND firstFocus = InitialFocus(dialog);
    const LRESULT focusDefault =
        SendMessage(dialog, WM_INITDIALOG, HandleToWParam(firstFocus), param);
    INT_PTR result = -1;
    // The procedure may have destroyed the dialog during WM_INITDIALOG; the result then stays -1.
    if (IsWindow(dialog)) {
        result = ShowAndRun(dialog, owner, *state, focusDefault != 0, IDCANCEL);
        DestroyWindow(dialog);
    }
    return result;
}
