/*
 * Brings the common application up in stages. The constructor composes the name and reseeds the
 * random generator; InitInstance then creates the child windows and loads the settings into the
 * globals that sound, card size and table colour are read from. StartUp shows the About dialog and
 * queues the message that starts the game. The steps that need the frame look it up through
 * CommonFrame and skip their work when there is none.
 */
#include "table/card_game_app.h"

#include "cards/random.h"
#include "framework/utilities.h"
#include "framework/window_helpers.h"
#include "presentation/card_animation.h"
#include "presentation/card_images.h"
#include "presentation/card_sounds.h"
#include "table/card_game_frame.h"
#include "table/table_colour.h"
#include "table/table_view.h"

namespace {

std::string ComposeAppName(const char* titleWord, const char* product) {
    std::string name = NewShortText(titleWord ? titleWord : "");
    name += ' ';
    name += product ? product : "";
    // The name lives in a buffer of 41 bytes.
    if (name.size() > TCmnApp::AppNameMaxLength) name.resize(TCmnApp::AppNameMaxLength);
    return name;
}

} // namespace

bool LargeCardsOn = false;

std::string VersionText(std::uint8_t major, std::uint8_t minor, std::uint8_t build) {
    std::string text = "Version " + std::to_string(major) + "." + std::to_string(minor);
    // Version 3, 0, 0 reads "Version 3.0", and 3, 0, 2 reads "Version 3.0.2".
    if (build > 0) text += "." + std::to_string(build);
    return text;
}

TCmnApp::TCmnApp(const char* titleWord, const char* product, std::uint8_t major,
                 std::uint8_t minor, std::uint8_t build)
    : BaseApp(ComposeAppName(titleWord, product).c_str()),
      TitleWord(NewShortText(titleWord ? titleWord : "")),
      Major(major),
      Minor(minor),
      Build(build),
      Product(product ? product : ""),
      AppName(ComposeAppName(titleWord, product)) {
    Randomize();
}

TCmnApp::~TCmnApp() {
    DoneCardImages();
    DeleteTableBrush();
}

const char* TCmnApp::Title() { return AppName.c_str(); }

// Null both before the main window exists and when it is some other kind of frame, so callers must
// check.
TCmnFrm* TCmnApp::CommonFrame() const { return dynamic_cast<TCmnFrm*>(MainWindow.get()); }

void TCmnApp::InitInstance() {
    BaseApp::InitInstance();
    // Needs the frame's window handle as parent, hence after the inherited start-up.
    CreateTableWindows();
    LoadCommonSettings();
}

void TCmnApp::CreateTableWindows() {
    TCmnFrm* frame = CommonFrame();
    if (!frame) return;
    const HWND main = frame->Handle;
    if (TTableView* view = frame->View()) {
        // The view takes the client area above the status bar: a client height of 600 leaves it
        // 568.
        view->Create(TableViewWindowName, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                     ClientWidth(main), std::int16_t(ClientHeight(main) - StatusBarHeight), main,
                     HMENU(std::uint32_t(TableViewChildId)), ModuleInstance, nullptr);
        SetAnimationWindow(view->Handle);
    }
    if (frame->StatusBar) frame->StatusBar->Create(*frame);
}

void TCmnApp::LoadCommonSettings() {
    SoundEffectsOn = ReadBool("", SoundSetting, true);
    if (TCmnFrm* frame = CommonFrame()) {
        CheckMenuCommand(GetMenu(frame->Handle), CM_SOUND_EFFECTS, SoundEffectsOn);
    }
    LargeCardsOn = ReadBool("", LargeCardsSetting, false);
    if (TCmnFrm* frame = CommonFrame()) {
        CheckMenuCommand(GetMenu(frame->Handle), CM_LARGE_CARDS, LargeCardsOn);
    }
    // Each channel is read on its own, so a store lacking one of them still yields a full colour
    // from the defaults.
    TableColor = RGB(ColourComponent(ReadInteger(TabletopSection, ColorRSetting, 63)),
                     ColourComponent(ReadInteger(TabletopSection, ColorGSetting, 127)),
                     ColourComponent(ReadInteger(TabletopSection, ColorBSetting, 63)));
    // The brush holds the old colour until it is made again, so this must follow the assignment.
    RecreateTableBrush();
}

void TCmnApp::StartUp() {
    const HWND main = MainWindowHandle();
    UpdateWindow(main);
    // The About dialog runs inside this call and returns when the player closes it.
    SendMessage(main, WM_COMMAND, MAKEWPARAM(CM_ABOUT, 0), 0);
    // Posted, not sent, so the game starts from the message loop after this call has returned.
    PostMessage(main, WM_STARTUP, 0, 0);
}
