// The solitaire program's main window: the Game menu with one item per game, the title that
// names the game, the score box, and the messages that start, end and replace games.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/command_ids.h"
#include "framework/status_bar.h"
#include "solitaire/background_work.h"
#include "solitaire/game_catalogue.h"
#include "solitaire/game_statistics.h"
#include "solitaire/kept_game.h"
#include "solitaire/winnable_deal_search.h"
#include "solitaire/winnable_pane.h"
#include "table/product_frame.h"

class TSolApp;
class SolGame;
class SolverPlay;

inline constexpr const char* VariationsItemText = "Variations...";
inline constexpr const char* UndoItemText = "&Undo\tCtrl+Z";
inline constexpr const char* RedoItemText = "&Redo\tCtrl+Y";
inline constexpr const char* RestartItemText = "&Restart\tCtrl+R";
inline constexpr const char* SelectDealItemText = "Select Deal...";
inline constexpr const char* HintItemText = "&Hint\tH";
inline constexpr const char* FinishItemText = "&Finish\tCtrl+F";
inline constexpr const char* StatisticsItemText = "&Statistics...";
inline constexpr std::size_t TitleMaxLength = 255;
// The Options menu's switches for the deal in play (CM_KEEP_GAME, CM_QUICK_DEAL): kept when
// the program ends and dealt again at the next start, and deals laid out at once. Both off at
// first, stored beside "Sound".
inline constexpr const char* KeepGameItemText = "&Continue the last game at start";
inline constexpr const char* QuickDealItemText = "&Quick deals";
inline constexpr const char* KeepGameSetting = "KeepGame";
inline constexpr const char* QuickDealSetting = "QuickDeal";
// New deals, of New, F2, another game or variation and the first at start, only when the solver
// proves them winnable (CM_WINNABLE_DEALS); off at first, stored beside "Sound".
inline constexpr const char* WinnableDealsItemText = "&Winnable deals only";
inline constexpr const char* WinnableDealsSetting = "WinnableDeals";
// Posted to the frame when a winnable deal is drawn; the first parameter is the draw's ticket.
inline constexpr UINT WM_WINNABLE_DEAL_DRAWN = WM_USER + 110;
// The Options menu's switch (CM_SHOW_WINNABLE) for the status bar's pane that says whether
// the table in play can still be won; off at first, stored beside "Sound".
inline constexpr const char* ShowWinnableItemText = "S&how if winnable";
inline constexpr const char* ShowWinnableSetting = "ShowWinnable";

// "Pellix Solitaire - Golf (Single Pack)"; just the application title without a game.
std::string GameTitle(const std::string& appTitle, SolGame* game);

class TSolFrm : public TPellixFrm {
public:
    // Builds the Game menu: New, Undo, Redo, Restart; the registered games in id order;
    // Variations...; Statistics...; Quit.
    explicit TSolFrm(TSolApp* app);
    ~TSolFrm() override;

    // Variations, Statistics, New (a new deal), Undo, Redo, Restart and the game commands;
    // the rest is inherited.
    LRESULT OnCommand(std::uint16_t commandId) override;
    // The Game menu's checks as it opens, and the won, blocked and start-up messages; then,
    // after whatever may have changed the table, the winnable pane looks at it again.
    LRESULT WndProc(UINT message, WPARAM first, LPARAM second) override;
    // The winnable pane stays at the status bar's right end.
    LRESULT OnSize(WPARAM sizeType, std::int16_t width, std::int16_t height) override;

    // The solitaire frame operation, behind the common frame's.
    virtual void UpdateTitle();

    // When "KeepGame" is on, the deal in play goes to the kept-game file (and an ended one,
    // or the option off, takes the file away), unless another copy of the program holds it.
    void KeepGameForNextRun();

    // Which game each game command picks.
    CmdIdToGameIdMap CmdIdToGameId;
    // Made by the start-up message.
    std::unique_ptr<TBarTextBox> ScoreBox;
    // Made while "ShowWinnable" is on, after the score box.
    std::unique_ptr<WinnablePane> WinnableBox;
    // The record of the deals played.
    GameStatistics Statistics;

    // Hint and Finish, made at first use.
    SolverPlay& Solver();
    // The player started something on the table: a search under way stops.
    void OnPlayerAction();
    // A winnable deal is being drawn: no game is on the table until it is dealt.
    bool DrawingDeal() const { return draw.has_value(); }
    // Whether the deal in play was proved winnable before it was dealt (a restart keeps it).
    DealKind DealInPlayKind() const { return dealKind; }
    // Tests: returns once the draw under way has finished (its message is then queued).
    void WaitForDraw() {
        if (drawing) drawing->WaitUntilDone();
    }
    // The table may have changed: the winnable pane, when there is one, says what is known
    // of it, and a search starts when nothing is.
    void ShowWinnable();

private:
    void BuildGameMenu();
    LRESULT FrameMessage(UINT message, WPARAM first, LPARAM second);
    // The pane made or taken away as the option says.
    void FollowWinnableOption();
    LRESULT OnMenuOpening(HMENU popup, std::uint16_t index, bool systemMenu);
    void SelectGame(eGameId wanted);
    void NewDeal();
    void SelectDeal();
    // A new game when the card size the table calls for is not the one dealt; answers whether
    // it dealt.
    bool DealAtTheSizeWanted();
    void RestartDeal();
    void ChooseVariation();
    void ShowStatistics();
    // The deal on the table is complete: the record of its kind follows it from here.
    void NoteDeal(DealKind kind = DealKind::Shuffled);
    // The deal on the table ends without a win: counted, and the game told it is left.
    void AbandonDeal();
    // Only the count: a deal that ends blocked, which the game itself closes.
    void CountAbandonedDeal();
    // With "WinnableDeals" on, for a game the solver knows and unless a deal was chosen: the
    // game closed, the draw started, and the wait and the shuffle sound had while it runs.
    // True when it started; the game is dealt when the draw answers.
    bool StartWinnableDraw(eGameId id, std::uint16_t variation);
    void OnWinnableDealDrawn(WPARAM ticket);
    void CancelDraw();
    void OnStartUp();
    void BuildOptionItems();
    void ToggleOption(std::uint16_t commandId, const char* setting);
    bool OptionOn(const char* setting) const;
    // The kept game the start-up found, trusted as far as its file goes; resumed by the
    // first game to be set up.
    std::optional<KeptGame> LoadKeptGame();
    bool ResumeKeptGame(SolGame& game);
    void OnGameWon();
    void OnGameBlocked();

    TSolApp* SolApplication;
    std::optional<KeptGame> pendingKept;
    std::unique_ptr<SolverPlay> solving;
    // The kind of the deal on the table, which a restart keeps.
    DealKind dealKind = DealKind::Shuffled;
    struct WinnableDraw {
        eGameId game;
        std::uint16_t variation;
        std::uint32_t ticket;
        std::uint64_t firstNumber;
    };
    std::optional<WinnableDraw> draw;
    std::unique_ptr<BackgroundWork<WinnableDealOutcome>> drawing;
};
