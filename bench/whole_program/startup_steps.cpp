// Where the time to the first window goes: the program's own start-up steps, run in their
// order with the clock read between them, up to the first frame of the main window; then it
// leaves, before the About box. Run it on a desktop (DISPLAY set, desktop driver). The
// clock is the monotonic one, so a launcher reading the same clock before it starts this
// program learns the time spent before main (loading the shared libraries).
#include <chrono>
#include <cstdio>

#include "cards/card_module.h"
#include "framework/window_helpers.h"
#include "framework/window_object.h"
#include "games/register_all_games.h"
#include "presentation/card_images.h"
#include "resources/pellix_resources.h"
#include "solitaire/game_catalogue.h"
#include "solitaire/solitaire_app.h"
#include "solitaire/solitaire_frame.h"
#include "table/product_frame.h"

namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point last;

double MsSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

void Step(const char* what) {
    std::printf("%8.2f ms  %s\n", MsSince(last), what);
    last = Clock::now();
}

// The solitaire application with the clock read between its start-up steps; it stops
// where the About box would open.
class TimedSolApp : public TSolApp {
public:
    void InitMainWindow() override {
        Step("application object built (settings read)");
        TSolApp::InitMainWindow();
        Step("main frame created, not shown yet");
    }
    void InitInstance() override {
        PellixApp::InitInstance();
        Step("main window shown, table view and status bar created, common settings read");
        const HWND main = MainWindowHandle();
        DrawMenuBar(main);
        UpdateWindow(main);
        Step("menu bar drawn and first frame presented");
    }
};

} // namespace

int main() {
    const auto entered = Clock::now();
    std::printf("main entered at monotonic %.3f ms\n",
                std::chrono::duration<double, std::milli>(entered.time_since_epoch()).count());
    last = entered;
    RegisterPellixResources();
    Step("resources registered");
    // The card module seeds its generator from the clock, and the first call that needs the
    // clock starts the driver: SDL's video with the display and its input method.
    InitCardModule();
    Step("card module started, and with it the driver (SDL video, display opened)");
    InitWindowFramework();
    Step("window framework started");
    InitCardImages();
    Step("card images started (each piece loads when a card first needs it)");
    LoadGameNames();
    RegisterAllGames();
    Step("game names loaded, games registered");
    {
        auto app = MakeApplication<TimedSolApp>();
        std::printf("%8.2f ms  from main to the first frame\n", MsSince(entered));
    }
    return 0;
}
