// The common card-game application: the product's name and version, the table-top colour and
// sound switch from the settings, the table window and status bar, and the About dialog at
// start-up.
#pragma once

#include <cstdint>
#include <string>

#include "framework/card_program.h"
#include "table/table_forward.h"

// The Options menu item of CM_LARGE_CARDS.
inline constexpr const char* LargeCardsItemText = "&Large cards on a large table";

// Posted to the main window once the About dialog has closed; the game starts there.
inline constexpr UINT WM_STARTUP = WM_USER + 101;

// Settings of the common application.
inline constexpr const char* SoundSetting = "Sound";
inline constexpr const char* LargeCardsSetting = "LargeCards";
inline constexpr const char* TabletopSection = "Tabletop";
inline constexpr const char* ColorRSetting = "ColorR";
inline constexpr const char* ColorGSetting = "ColorG";
inline constexpr const char* ColorBSetting = "ColorB";

// The status bar's share of the frame's client area, along its bottom.
inline constexpr std::int16_t StatusBarHeight = 32;

// The player wants the extra-large cards where the table has room for them; off at first.
extern bool LargeCardsOn;

// "Version 3.0", with ".build" only when build is above 0.
std::string VersionText(std::uint8_t major, std::uint8_t minor, std::uint8_t build);

class TCmnApp : public BaseApp {
public:
    // Names the application titleWord + " " + product (at most 40 characters) and seeds the
    // random generator again. The windows come in the start-up step (InitInstance).
    TCmnApp(const char* titleWord, const char* product, std::uint8_t major, std::uint8_t minor,
            std::uint8_t build);
    // Releases the card images and the table brush.
    ~TCmnApp() override;

    // After the inherited start-up has made and shown the main window: the table window,
    // the status bar, the animation window, the sound switch and the table colour.
    void InitInstance() override;
    const char* Title() override;

    // The common application operations, behind the card-game application's.
    virtual std::string HomePageUrl() = 0;
    // Once the main window is shown: paints it, shows the About dialog, then posts
    // WM_STARTUP so the game starts after the dialog has closed.
    virtual void StartUp();

    // The main frame as a common frame; none before it exists.
    TCmnFrm* CommonFrame() const;

    std::string TitleWord;
    std::uint8_t Major;
    std::uint8_t Minor;
    std::uint8_t Build;
    std::string Product;
    std::string AppName;

    static constexpr std::size_t AppNameMaxLength = 40;

private:
    void CreateTableWindows();
    void LoadCommonSettings();
};
