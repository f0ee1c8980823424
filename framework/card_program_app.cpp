/*
 * Bounds the application name and gives default start-up and new-game steps that a game's class
 * can override.
 */
#include <string>

#include "framework/card_program.h"

namespace {

// The base keeps names of up to this many characters.
constexpr std::size_t BaseAppNameLength = 64;

std::string BoundedName(const char* name) {
    std::string text = name ? name : "";
    if (text.size() > BaseAppNameLength) text.resize(BaseAppNameLength);
    return text;
}

} // namespace

// The temporary from BoundedName lives until the base constructor has copied it, so the pointer
// stays valid.
BaseApp::BaseApp(const char* name, std::int32_t unused)
    : OApplication(BoundedName(name).c_str(), unused) {}

void BaseApp::InitMainWindow() {
    MainWindow = std::make_unique<BaseFrame>(this, Name.c_str());
}

void BaseApp::PrepareNewGame() {}

void BaseApp::NewGame() {
    GameOver = false;
}
