#include "tools/golf_deal/golf_deal_report.h"

#include <memory>

#include "app/program_modules.h"
#include "cards/card_value.h"
#include "cards/random.h"
#include "games/golf/golf.h"
#include "platform/core/current_driver.h"
#include "solitaire/game_factory.h"
#include "table/card_game_app.h"

namespace {

std::string CardName(TCard card) {
    return {PipLetters[PipOf(card)], SuitLetters[SuitOf(card)]};
}

std::string RectText(const RECT& r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " +
           std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top);
}

// The top card of a pile, and where it lies once the piles are laid out.
std::string TopCardLine(const std::string& what, GenPileOfCards& pile, bool laidOut) {
    std::string line = what + " " + CardName(pile.TopCard());
    if (laidOut) line += " " + RectText(pile.CardRect(pile.Count()));
    return line + "\n";
}

} // namespace

WindowAreas AreasOf(ClientSize client) {
    const int tableHeight = client.height - StatusBarHeight;
    return {RECT{0, 0, client.width, tableHeight},
            RECT{0, tableHeight, client.width, client.height}};
}

void StartGameModules() {
    std::unique_ptr<platform::Driver> headless = platform::MakeHeadlessDriver();
    headless->Start();
    platform::InstallDriver(std::move(headless));
    StartProgramModules();
}

std::string GolfDealReport(std::uint64_t seed, int dealsBefore, std::optional<ClientSize> client) {
    SeedRandom(seed);
    for (int i = 0; i < dealsBefore; ++i) CreateGame(PlayableGame(GID_STANDARD), 0);
    const std::unique_ptr<SolGame> game = CreateGame(GID_GOLF, 0);
    auto* golf = dynamic_cast<GolfGame*>(game.get());
    if (!golf) return "";
    std::optional<WindowAreas> areas;
    if (client) {
        // With no table to register with, the piles are laid out as a resize lays them out:
        // on the table's size, in the order the game registered them.
        areas = AreasOf(*client);
        const auto width = std::int16_t(areas->table.right - areas->table.left);
        const auto height = std::int16_t(areas->table.bottom - areas->table.top);
        for (auto& column : golf->Tableau) column->OnViewResize(width, height);
        golf->Hand->OnViewResize(width, height);
        golf->Waste->OnViewResize(width, height);
    }
    return DescribeGolf(*golf, areas);
}

std::string DescribeGolf(GolfGame& golf, const std::optional<WindowAreas>& areas) {
    const bool laidOut = areas.has_value();
    std::string report = TopCardLine("waste", *golf.Waste, laidOut);
    int fits = 0;
    for (int i = 0; i < GolfGame::Columns; ++i) {
        GolfTabPile& column = *golf.Tableau[i];
        report += TopCardLine("column " + std::to_string(i + 1), column, laidOut);
        if (!fits && golf.Waste->CanAccept(column.TopCard())) fits = i + 1;
    }
    report += TopCardLine("hand", *golf.Hand, laidOut);
    report += "fits " + std::to_string(fits) + "\n";
    // Golf's place among the games of the Game menu, which lists them in id order.
    report += "menu " + std::to_string(GID_GOLF + 1) + " of " + std::to_string(GameCount) + "\n";
    if (laidOut) {
        report += "table " + RectText(areas->table) + "\nstatus " + RectText(areas->status) + "\n";
    }
    return report;
}
