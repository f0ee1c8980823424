// The solitaire application: which game is played, the game object itself, and the stored
// last game.
#pragma once

#include <memory>
#include <string>

#include "solitaire/game_catalogue.h"
#include "table/product_frame.h"

class SolGame;
class TSolFrm;

inline constexpr const char* SolProduct = "Solitaire";
inline constexpr std::uint8_t SolMajor = 3;
inline constexpr std::uint8_t SolMinor = 0;
inline constexpr std::uint8_t SolBuild = 0;

// The last game played, in the application's own section.
inline constexpr const char* GameIdSetting = "GameId";
// Each game's variation, in the section "Game-" + its id.
inline constexpr const char* VariationSetting = "Variation";
std::string GameSection(eGameId id);

class TSolApp : public PellixApp {
public:
    TSolApp();
    // Keeps the game in play when the player asked for it, writes "GameId", then takes the
    // game off the table.
    ~TSolApp() override;

    // After the inherited start-up: the menu bar drawn, the window painted, then StartUp
    // (the About dialog, then the start-up message that deals the stored game).
    void InitInstance() override;
    // The solitaire frame with its table view.
    void InitMainWindow() override;
    // Closes the game and has the frame create the current game anew.
    void NewGame() override;
    // Writes "GameId", once the stored one has been read: until then the store holds the
    // game in play; and the kept game, when that option is on.
    void SaveOnExit() override;

    TSolFrm* SolFrame() const;
    SolGame* Game() const { return CurrentGame.get(); }
    // The game becomes the current one; the previous one must have been closed.
    void InstallGame(std::unique_ptr<SolGame> game);
    // Takes the current game's piles off the table and releases it.
    void CloseGame();

    eGameId CurrentGameId = GID_STANDARD;
    bool GameIdRead = false; // by the start-up message
    std::unique_ptr<SolGame> CurrentGame;
};

// The one application as the solitaire application; none when it is not one.
TSolApp* SolApp();
