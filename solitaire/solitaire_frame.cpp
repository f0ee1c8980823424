#include "solitaire/solitaire_frame.h"

#include <cstdio>
#include <utility>

#include "cards/random.h"
#include "framework/card_program.h"
#include "framework/quick_dealing.h"
#include "framework/window_helpers.h"
#include "platform/state_files.h"
#include "presentation/card_images.h"
#include "presentation/card_sounds.h"
#include "solitaire/card_size_choice.h"
#include "solitaire/game_factory.h"
#include "solitaire/deal_number.h"
#include "solitaire/score_box.h"
#include "solitaire/select_deal_dialog.h"
#include "solitaire/solitaire_app.h"
#include "solitaire/solitaire_game.h"
#include "solitaire/solitaire_pile.h"
#include "solitaire/solver_play.h"
#include "solitaire/statistics_dialog.h"
#include "solitaire/variation_dialog.h"
#include "solver/solve_game.h"

namespace {

// Where the game items go in the common frame's Game menu (after New, Redeal, separator).
constexpr UINT GameItemsPosition = 3;
constexpr UINT RedealPosition = 1;
// Right below New, once Redeal is gone.
constexpr UINT UndoPosition = 1;
constexpr std::uint16_t GameMenuIndex = 0;

UINT EnabledIf(bool on) { return MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED); }

} // namespace

std::string GameTitle(const std::string& appTitle, SolGame* game) {
    std::string title = appTitle;
    if (game) {
        title += " - " + game->Name();
        if (game->MaxVariation() > 0 && game->Variation() > 0) {
            title += "/" + game->VariationName(game->Variation());
        }
        title += game->Packs() == 1 ? " (Single" : " (Double";
        title += " Pack)";
    }
    if (title.size() > TitleMaxLength) title.resize(TitleMaxLength);
    return title;
}

TSolFrm::TSolFrm(TSolApp* app) : TPellixFrm(app), Statistics(*app), SolApplication(app) {
    BuildGameMenu();
    BuildOptionItems();
}

// A search or draw under way ends before the frame goes.
TSolFrm::~TSolFrm() { CancelDraw(); }

SolverPlay& TSolFrm::Solver() {
    if (!solving) solving = std::make_unique<SolverPlay>(*SolApplication, Handle);
    return *solving;
}

void TSolFrm::OnPlayerAction() {
    if (solving) solving->OnPlayerAction();
}

void TSolFrm::ShowWinnable() {
    if (!WinnableBox) return;
    if (const std::optional<Winnability> known = Solver().Watch()) WinnableBox->Show(*known);
}

void TSolFrm::FollowWinnableOption() {
    if (!OptionOn(ShowWinnableSetting)) {
        if (solving) solving->StopWatching();
        WinnableBox.reset();
        return;
    }
    if (WinnableBox || !StatusBar || !StatusBar->Handle) return;
    WinnableBox = std::make_unique<WinnablePane>(*StatusBar);
    ShowWinnable();
}

namespace {

// After these the table may be another (after Quit it is of no more interest).
bool MayChangeTheTable(UINT message, WPARAM first) {
    if (message == WM_COMMAND) return LOWORD(first) != CM_EXIT;
    return message == WM_KEYDOWN || message >= WM_USER;
}

// Commands that change the table or leave it: a search of it is of no more use.
bool LeavesTheTable(std::uint16_t commandId) {
    return commandId == CM_NEW || commandId == CM_UNDO || commandId == CM_REDO ||
           commandId == CM_RESTART || commandId == CM_SELECT_DEAL || commandId == CM_VARIATIONS ||
           commandId == CM_EXIT || commandId == CM_LARGE_CARDS || IsGameCommand(commandId);
}

} // namespace

void TSolFrm::BuildOptionItems() {
    AppendMenu(OptionsMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(OptionsMenu, MF_STRING, CM_KEEP_GAME, KeepGameItemText);
    AppendMenu(OptionsMenu, MF_STRING, CM_QUICK_DEAL, QuickDealItemText);
    AppendMenu(OptionsMenu, MF_STRING, CM_WINNABLE_DEALS, WinnableDealsItemText);
    AppendMenu(OptionsMenu, MF_STRING, CM_SHOW_WINNABLE, ShowWinnableItemText);
    // The common frame switches it; it comes last, after every other option.
    AppendMenu(OptionsMenu, MF_STRING, CM_LARGE_CARDS, LargeCardsItemText);
    CheckMenuCommand(OptionsMenu, CM_KEEP_GAME, OptionOn(KeepGameSetting));
    CheckMenuCommand(OptionsMenu, CM_QUICK_DEAL, OptionOn(QuickDealSetting));
    CheckMenuCommand(OptionsMenu, CM_WINNABLE_DEALS, OptionOn(WinnableDealsSetting));
    CheckMenuCommand(OptionsMenu, CM_SHOW_WINNABLE, OptionOn(ShowWinnableSetting));
}

bool TSolFrm::OptionOn(const char* setting) const {
    return SolApplication->ReadBool("", setting, false);
}

void TSolFrm::ToggleOption(std::uint16_t commandId, const char* setting) {
    const bool on = !OptionOn(setting);
    SolApplication->WriteBool("", setting, on);
    CheckMenuCommand(OptionsMenu, commandId, on);
}

// Only the games this build registered get an item, so each game module adds its own.
void TSolFrm::BuildGameMenu() {
    InsertMenu(GameMenu, CM_EXIT, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
    for (int id = GameCount - 1; id >= 0; --id) {
        const auto game = eGameId(id);
        if (!IsGameRegistered(game)) continue;
        InsertMenu(GameMenu, GameItemsPosition, MF_BYPOSITION | MF_STRING, GameCommandOf(game),
                   NameOf(game).c_str());
        CmdIdToGameId[GameCommandOf(game)] = game;
    }
    InsertMenu(GameMenu, CM_EXIT, MF_BYCOMMAND | MF_STRING, CM_VARIATIONS, VariationsItemText);
    InsertMenu(GameMenu, CM_EXIT, MF_BYCOMMAND | MF_STRING, CM_STATISTICS, StatisticsItemText);
    InsertMenu(GameMenu, CM_EXIT, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
    DeleteMenu(GameMenu, RedealPosition, MF_BYPOSITION);
    InsertMenu(GameMenu, UndoPosition, MF_BYPOSITION | MF_STRING, CM_UNDO, UndoItemText);
    InsertMenu(GameMenu, UndoPosition + 1, MF_BYPOSITION | MF_STRING, CM_REDO, RedoItemText);
    InsertMenu(GameMenu, UndoPosition + 2, MF_BYPOSITION | MF_STRING, CM_RESTART, RestartItemText);
    InsertMenu(GameMenu, UndoPosition + 3, MF_BYPOSITION | MF_STRING, CM_HINT, HintItemText);
    InsertMenu(GameMenu, UndoPosition + 4, MF_BYPOSITION | MF_STRING, CM_FINISH, FinishItemText);
    InsertMenu(GameMenu, UndoPosition + 5, MF_BYPOSITION | MF_STRING, CM_SELECT_DEAL, SelectDealItemText);
}

LRESULT TSolFrm::OnCommand(std::uint16_t commandId) {
    if (solving && LeavesTheTable(commandId)) solving->Cancel();
    // While a deal is drawn there is no table to play on: only another deal or quitting is
    // heard, and each stops the draw at once. New asks for another deal than the one coming,
    // so the next draw starts from the deal after the one this draw started from, as a second
    // New without the option would deal it.
    if (draw && (commandId == CM_NEW || commandId == CM_EXIT || IsGameCommand(commandId))) {
        const eGameId game = draw->game;
        const std::uint64_t first = draw->firstNumber;
        CancelDraw();
        if (commandId == CM_NEW) {
            PassOverDeal(first);
            SelectGame(game);
            return 0;
        }
    }
    if (commandId == CM_HINT) {
        Solver().Hint();
        return 0;
    }
    if (commandId == CM_FINISH) {
        Solver().Finish();
        return 0;
    }
    if (commandId == CM_VARIATIONS) {
        ChooseVariation();
        return 0;
    }
    if (commandId == CM_STATISTICS) {
        ShowStatistics();
        return 0;
    }
    if (commandId == CM_NEW) {
        NewDeal();
        return 0;
    }
    if (commandId == CM_SELECT_DEAL) {
        SelectDeal();
        return 0;
    }
    if (commandId == CM_UNDO || commandId == CM_REDO) {
        if (SolGame* game = SolApplication->Game()) {
            if (commandId == CM_UNDO) {
                game->Undo();
            } else {
                game->Redo();
            }
        }
        return 0;
    }
    if (commandId == CM_RESTART) {
        RestartDeal();
        return 0;
    }
    if (commandId == CM_KEEP_GAME) {
        ToggleOption(CM_KEEP_GAME, KeepGameSetting);
        return 0;
    }
    if (commandId == CM_QUICK_DEAL) {
        ToggleOption(CM_QUICK_DEAL, QuickDealSetting);
        return 0;
    }
    if (commandId == CM_WINNABLE_DEALS) {
        ToggleOption(CM_WINNABLE_DEALS, WinnableDealsSetting);
        return 0;
    }
    if (commandId == CM_SHOW_WINNABLE) {
        ToggleOption(CM_SHOW_WINNABLE, ShowWinnableSetting);
        FollowWinnableOption();
        return 0;
    }
    if (commandId == CM_LARGE_CARDS) {
        const LRESULT result = TPellixFrm::OnCommand(commandId);
        DealAtTheSizeWanted();
        return result;
    }
    if (IsGameCommand(commandId)) {
        SelectGame(CmdIdToGameId[commandId]);
        return 0;
    }
    return TPellixFrm::OnCommand(commandId);
}

LRESULT TSolFrm::WndProc(UINT message, WPARAM first, LPARAM second) {
    const LRESULT result = FrameMessage(message, first, second);
    if (MayChangeTheTable(message, first)) ShowWinnable();
    return result;
}

LRESULT TSolFrm::OnSize(WPARAM sizeType, std::int16_t width, std::int16_t height) {
    const LRESULT result = TPellixFrm::OnSize(sizeType, width, height);
    if (WinnableBox) WinnableBox->Place();
    return result;
}

LRESULT TSolFrm::FrameMessage(UINT message, WPARAM first, LPARAM second) {
    switch (message) {
    case WM_INITMENUPOPUP:
        return OnMenuOpening(HandleFromParam<HMENU>(first), LOWORD(second), HIWORD(second) != 0);
    case WM_GAME_BLOCKED: OnGameBlocked(); return 0;
    case WM_GAME_WON: OnGameWon(); return 0;
    case WM_STARTUP: OnStartUp(); return 0;
    case WM_SEARCH_DONE:
        if (solving) solving->OnSearchDone(first);
        return 0;
    case WM_CLASSIC_END: Solver().FinishAtTheEnd(); return 0;
    case WM_WINNABLE_DEAL_DRAWN: OnWinnableDealDrawn(first); return 0;
    default: return TPellixFrm::WndProc(message, first, second);
    }
}

LRESULT TSolFrm::OnMenuOpening(HMENU, std::uint16_t index, bool systemMenu) {
    if (index != GameMenuIndex || systemMenu) return 1;
    for (GameCmdId command = FirstGameCmd; command <= LastGameCmd; ++command) {
        CheckMenuItem(GameMenu, command, MF_BYCOMMAND | MF_UNCHECKED);
    }
    CheckMenuItem(GameMenu, GameCommandOf(SolApplication->CurrentGameId),
                  MF_BYCOMMAND | MF_CHECKED);
    SolGame* game = SolApplication->Game();
    const bool hasVariations = game && game->MaxVariation() > 0;
    EnableMenuItem(GameMenu, CM_VARIATIONS, MF_BYCOMMAND | (hasVariations ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(GameMenu, CM_UNDO, EnabledIf(game && game->CanUndo()));
    EnableMenuItem(GameMenu, CM_REDO, EnabledIf(game && game->CanRedo()));
    EnableMenuItem(GameMenu, CM_RESTART, EnabledIf(game != nullptr));
    EnableMenuItem(GameMenu, CM_HINT, EnabledIf(game != nullptr));
    EnableMenuItem(GameMenu, CM_FINISH, EnabledIf(solving && solving->WinKnown()));
    EnableMenuItem(GameMenu, CM_SELECT_DEAL, EnabledIf(game != nullptr));
    return 0;
}

void TSolFrm::SelectGame(eGameId wanted) {
    CancelDraw();
    const eGameId id = PlayableGame(wanted);
    AbandonDeal();
    SolApplication->CloseGame();
    const auto variation = std::uint16_t(
        SolApplication->ReadIntegerInRange(GameSection(id).c_str(), VariationSetting, 0, 0xFFFF, 0));
    // A kept game of another game or variation than the settings name is left alone.
    std::optional<KeptGame> kept = std::exchange(pendingKept, std::nullopt);
    if (kept && (kept->game != id || kept->variation != variation)) kept.reset();
    if (!kept && StartWinnableDraw(id, variation)) return;
    {
        // A kept game's deal is only a stand-in for the table it brings back.
        const QuickDealing quick(kept || OptionOn(QuickDealSetting));
        SolApplication->InstallGame(CreateGame(id, variation));
    }
    NoteDeal(kept ? kept->kind : DealKind::Shuffled);
    if (kept) {
        if (SolGame* game = SolApplication->Game(); game && !game->ResumeDeal(*kept)) {
            std::fprintf(stderr, "pellix: the kept game in %s does not fit the game; a new deal "
                                 "is dealt and the file is kept beside as %s%s\n",
                         StateFilePath(KeptGameFile).c_str(), KeptGameFile, RefusedKeptGameSuffix);
            SetStateFileAside(KeptGameFile, RefusedKeptGameSuffix);
            const QuickDealing quick(OptionOn(QuickDealSetting));
            game->NewGame();
            game->Deal();
            NoteDeal();
        }
    }
    UpdateTitle();
}

void TSolFrm::NewDeal() {
    SolGame* game = SolApplication->Game();
    if (!game) return;
    if (DealAtTheSizeWanted()) return;
    AbandonDeal();
    WipeAllPiles();
    if (StartWinnableDraw(game->GameId(), game->Variation())) return;
    const QuickDealing quick(OptionOn(QuickDealSetting));
    game->NewGame();
    game->Deal();
    NoteDeal();
}

bool TSolFrm::StartWinnableDraw(eGameId id, std::uint16_t variation) {
    if (!OptionOn(WinnableDealsSetting) || NextDealChosen() || !CanSolve(int(id), variation)) {
        return false;
    }
    CancelDraw();
    // Nothing is played while the deal is drawn; the game it will be is the one in play.
    SolApplication->CloseGame();
    SolApplication->CurrentGameId = id;
    WinnableDealJob job;
    job.game = id;
    job.variation = variation;
    // From the deal the shuffle would have given.
    const std::uint64_t first = SeedOfNow();
    job.candidates = DealsNumberedFrom(first, WinnableDealCandidates);
    job.threads = WinnableDealThreads();
    if (!drawing) {
        drawing = std::make_unique<BackgroundWork<WinnableDealOutcome>>(Handle,
                                                                        WM_WINNABLE_DEAL_DRAWN);
    }
    const std::uint32_t ticket =
        drawing->Start([job = std::move(job)](const std::atomic<bool>& cancel) {
            return FindWinnableDeal(job, cancel);
        });
    draw = WinnableDraw{id, variation, ticket, first};
    // What comes before a deal's cards, as it always came: the table seen cleared, then the
    // shuffle heard. The draw runs meanwhile, and mostly has its deal by the end.
    const QuickDealing quick(OptionOn(QuickDealSetting));
    Delay(PreShuffleDelayMs);
    PlayShuffleSound(ShuffleSoundTimes);
    return true;
}

// The drawn deal, or when none was proved winnable in time the last one tried, dealt as the
// game would deal it, without the wait and the shuffle had already.
void TSolFrm::OnWinnableDealDrawn(WPARAM ticket) {
    if (!draw || !drawing || draw->ticket != std::uint32_t(ticket)) return;
    std::optional<WinnableDealOutcome> outcome = drawing->Take(std::uint32_t(ticket));
    if (!outcome) return;
    const WinnableDraw drawn = *draw;
    draw.reset();
    const bool proved = outcome->winnable.has_value();
    ChooseNextDeal(proved ? *outcome->winnable
                          : outcome->tried > 0 ? outcome->lastTried : drawn.firstNumber);
    ShuffleHeardForNextDeal();
    {
        const QuickDealing quick(OptionOn(QuickDealSetting));
        SolApplication->InstallGame(CreateGame(drawn.game, drawn.variation));
    }
    NoteDeal(proved ? DealKind::Winnable : DealKind::Shuffled);
    if (proved) Solver().KnowDealtWin(std::move(outcome->line));
    UpdateTitle();
}

// Its thread stops at once and its memory goes with it.
void TSolFrm::CancelDraw() {
    if (drawing) drawing->Cancel();
    draw.reset();
}

void TSolFrm::SelectDeal() {
    SolGame* game = SolApplication->Game();
    if (!game || game->TableBusy()) return;
    SelectDealDialog dialog(Handle, game->DealNumber());
    if (dialog.Execute() != IDOK) return;
    ChooseNextDeal(dialog.Chosen);
    NewDeal();
}

// The piles are laid out and fanned for one card size, so another size takes the game made
// anew, as another variation does.
bool TSolFrm::DealAtTheSizeWanted() {
    SolGame* game = SolApplication->Game();
    if (!game || game->TableBusy() || DealtCardSize(*game) == CurrentCardSize()) return false;
    SelectGame(game->GameId());
    return true;
}

// As a new deal, with the cards of this one.
void TSolFrm::RestartDeal() {
    SolGame* game = SolApplication->Game();
    if (!game || game->TableBusy()) return;
    AbandonDeal();
    WipeAllPiles();
    game->DealSameCardsNext();
    const QuickDealing quick(OptionOn(QuickDealSetting));
    game->NewGame();
    game->Deal();
    NoteDeal(dealKind);
}

void TSolFrm::ChooseVariation() {
    SolGame* game = SolApplication->Game();
    if (!game) return;
    VariationDialog dialog(Handle, *game);
    const std::uint16_t chosen = dialog.Execute() == IDOK ? dialog.Chosen : game->Variation();
    if (chosen == game->Variation()) return;
    game->SetVariation(chosen);
    SolApplication->WriteInteger(GameSection(game->GameId()).c_str(), VariationSetting, chosen);
    SelectGame(game->GameId());
}

// The stored game id is read within the catalogue's range, so any value outside it (a
// negative one too) starts the default game instead of picking a command past the games.
void TSolFrm::OnStartUp() {
    const auto stored = SolApplication->ReadIntegerInRange("", GameIdSetting, 0, GameCount - 1,
                                                           GID_STANDARD);
    SolApplication->CurrentGameId = PlayableGame(eGameId(stored));
    SolApplication->GameIdRead = true;
    if (OptionOn(KeepGameSetting)) pendingKept = LoadKeptGame();
    SolApplication->NewGame();
    if (StatusBar && !ScoreBox) {
        ScoreBox = CreateScoreBox(*StatusBar);
        // The new box leaves the bar to repaint under it; the bar paints first, so it cannot
        // cover the score the deal is about to write.
        UpdateWindow(StatusBar->Handle);
    }
    FollowWinnableOption();
}

void TSolFrm::OnGameWon() {
    SolGame* game = SolApplication->Game();
    if (!game) return;
    game->EndNoticeHandled();
    // Counted before the announcement, which the player may leave by quitting.
    Statistics.NoteWin(game->CardsPlayed());
    game->OnWon();
}

// A block that brings a redeal ends nothing: the deal counts when it ends later. The news is
// taken first, so a block brought by the player's very first move finds that move.
void TSolFrm::OnGameBlocked() {
    if (SolGame* game = SolApplication->Game()) {
        game->EndNoticeHandled();
        if (game->BlockEndsDeal()) CountAbandonedDeal();
        game->OnBlocked();
    }
    SolApplication->GameOver = true;
}

void TSolFrm::ShowStatistics() {
    SolGame* game = SolApplication->Game();
    StatisticsDialog dialog(Handle, Statistics, game ? game->DealNumber() : std::nullopt);
    dialog.Execute();
}

void TSolFrm::NoteDeal(DealKind kind) {
    SolGame* game = SolApplication->Game();
    dealKind = kind;
    Statistics.NoteDeal(game ? StatisticsRowOf(game->GameId(), game->Variation()) : std::nullopt,
                        kind);
}

// A deal that ended already (won, blocked) counts nothing more: the new deal that follows
// its announcement abandons nothing.
void TSolFrm::AbandonDeal() {
    CountAbandonedDeal();
    if (SolGame* game = SolApplication->Game()) game->LeaveDeal();
}

void TSolFrm::CountAbandonedDeal() {
    SolGame* game = SolApplication->Game();
    if (!game) return;
    Statistics.NoteAbandoned(game->CardsPlayed(), game->PlayerHasMoved());
}

// ---- The kept game ----

std::optional<KeptGame> TSolFrm::LoadKeptGame() {
    // A second copy of the program leaves the first one's kept game alone.
    if (!ClaimStateFile(KeptGameFile)) return std::nullopt;
    std::string text;
    const StateFileRead read = ReadStateFile(KeptGameFile, text, KeptGameMaxBytes);
    if (read == StateFileRead::Missing) return std::nullopt;
    std::string why = "not a file the program can read";
    std::optional<KeptGame> kept;
    if (read == StateFileRead::Read) kept = DecodeKeptGame(text, why);
    if (!kept) {
        std::fprintf(stderr, "pellix: the kept game in %s is %s; a new deal is dealt and the "
                             "file is kept beside as %s%s\n",
                     StateFilePath(KeptGameFile).c_str(), why.c_str(), KeptGameFile,
                     RefusedKeptGameSuffix);
        SetStateFileAside(KeptGameFile, RefusedKeptGameSuffix);
    }
    return kept;
}

void TSolFrm::KeepGameForNextRun() {
    if (!SolApplication->GameIdRead) return;
    // Switched off, the option takes a game kept before away, so that it does not come
    // back long after when it is switched on again.
    const bool keep = OptionOn(KeepGameSetting);
    if (!keep && !StateFileExists(KeptGameFile)) return;
    if (!ClaimStateFile(KeptGameFile)) return;
    if (!keep) {
        DeleteStateFile(KeptGameFile);
        return;
    }
    SolGame* game = SolApplication->Game();
    std::optional<KeptGame> kept = game ? game->KeepDeal() : std::nullopt;
    if (kept) kept->kind = dealKind;
    if (!kept) {
        DeleteStateFile(KeptGameFile);
    } else if (!WriteStateFile(KeptGameFile, EncodeKeptGame(*kept))) {
        std::fprintf(stderr, "pellix: the game in play could not be kept in %s\n",
                     StateFilePath(KeptGameFile).c_str());
    }
}

void TSolFrm::UpdateTitle() {
    SetWindowText(Handle, GameTitle(SolApplication->Title(), SolApplication->Game()).c_str());
}
