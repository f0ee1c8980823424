// The product title: the application and frame of Pellix, on which the solitaire program
// builds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "table/card_game_app.h"
#include "table/card_game_frame.h"

inline constexpr const char* PellixTitleWord = "Pellix";
// The home page address: a text setting in the application's own key, with our default.
inline constexpr const char* HomePageSetting = "HomePage";
inline constexpr const char* DefaultHomePage = "https://quorvel.example/pellix-solitaire";
// The colour a new table view starts with; the stored colour replaces it at start-up.
inline constexpr COLORREF InitialViewColor = RGB(0, 127, 0);
// The main window's text until the first game names it.
inline constexpr const char* MainFrameText = "MainFrame";

class PellixApp : public TCmnApp {
public:
    PellixApp(const char* product, std::uint8_t major, std::uint8_t minor, std::uint8_t build);

    // A plain Pellix frame with a table view; the solitaire program puts its own.
    void InitMainWindow() override;
    // The stored "HomePage" text, or our default.
    std::string HomePageUrl() override;

    TCmnFrm* Frame() const { return CommonFrame(); }

    // Makes the frame the main window and creates its window: overlapped with caption,
    // system menu, sizing border and minimise and maximise boxes, at the frame's placement,
    // with its menu bar.
    void InstallMainFrame(std::unique_ptr<TCmnFrm> frame);
};

class TPellixFrm : public TCmnFrm {
public:
    explicit TPellixFrm(PellixApp* app) : TCmnFrm(app) {}
};
