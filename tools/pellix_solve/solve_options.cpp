/*
 * Turns the command line's words into a SolveOptions record, or into a message about the first
 * mistake found. One pass takes the options and passes their numbers through strict readers that
 * refuse leftover characters. The checks that need the whole line follow: the game, seed against
 * batch, and whether a solver exists. Options can therefore come in any order. After an error the
 * record may be half filled, so the message must be looked at first.
 */
#include "tools/pellix_solve/solve_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "solver/solve_game.h"

namespace {

// from_chars stops at the first character it cannot use, so the text counts just when it stopped
// at the end: "12x" is refused, though value has then become 12. Leading blanks, a plus sign and
// numbers too large for the type are refused too.
template <typename Number>
bool ReadWhole(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && last == end;
}

bool ReadSeconds(const std::string& text, double& value) {
    // from_chars for doubles is not everywhere yet: digits with an optional fraction.
    std::size_t dot = text.find('.');
    std::uint64_t whole = 0;
    std::uint64_t fraction = 0;
    const std::string head = text.substr(0, dot);
    // Without a dot, dot + 1 would wrap to 0 and hand the whole text back as the fraction, hence
    // the test.
    const std::string tail = dot == std::string::npos ? "" : text.substr(dot + 1);
    if (head.empty() && tail.empty()) return false;
    if (!head.empty() && !ReadWhole(head, whole)) return false;
    if (!tail.empty() && (tail.size() > 9 || !ReadWhole(tail, fraction))) return false;
    // The tail's length gives the scale, which keeps leading zeros: "2.05" gives 2 + 5 / 100,
    // "2.5" gives 2 + 5 / 10. Either side may be missing, as in ".5" or "3.".
    value = double(whole) + double(fraction) / std::pow(10.0, double(tail.size()));
    return true;
}

// The -1 for an unknown name is also the value of a game not yet given, so the parser tests both
// with game < 0.
int GameNamed(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (name == "standard" || name == "solitaire") return solver_games::Standard;
    if (name == "klondike") return solver_games::Klondike;
    if (name == "pyramid") return solver_games::Pyramid;
    if (name == "golf") return solver_games::Golf;
    if (name == "gaps") return solver_games::Gaps;
    return -1;
}

} // namespace

std::string ParseSolveOptions(const std::vector<std::string>& arguments, SolveOptions& options) {
    options = SolveOptions();
    bool dealsGiven = false;
    // Needed because a given --first 1 looks the same as the default.
    bool firstGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves i past the value so that the loop does not take it for the next argument. The next
        // word is taken whatever it looks like: in "--seed --verify" the number reader then
        // refuses "--verify".
        const auto value = [&](std::string& text) {
            if (i + 1 >= arguments.size()) return false;
            text = arguments[++i];
            return true;
        };
        std::string text;
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--show-deal") {
            options.showDeal = true;
        } else if (argument == "--verify") {
            options.verify = true;
        } else if (argument == "--seed") {
            std::uint64_t seed = 0;
            if (!value(text) || !ReadWhole(text, seed)) return "--seed needs a number from 0 to 18446744073709551615";
            options.seed = seed;
        } else if (argument == "--variation") {
            if (!value(text) || !ReadWhole(text, options.variation)) return "--variation needs a number";
        } else if (argument == "--deals") {
            if (!value(text) || !ReadWhole(text, options.deals) || options.deals == 0) {
                return "--deals needs a number above 0";
            }
            dealsGiven = true;
        } else if (argument == "--first") {
            if (!value(text) || !ReadWhole(text, options.first)) return "--first needs a seed";
            firstGiven = true;
        } else if (argument == "--jobs") {
            if (!value(text) || !ReadWhole(text, options.jobs) || options.jobs == 0 || options.jobs > 1024) {
                return "--jobs needs a number from 1 to 1024";
            }
        } else if (argument == "--budget-s") {
            if (!value(text) || !ReadSeconds(text, options.budgetSeconds) || options.budgetSeconds <= 0) {
                return "--budget-s needs a number of seconds above 0";
            }
        } else if (argument == "--memory-mb") {
            if (!value(text) || !ReadWhole(text, options.memoryMegabytes) || options.memoryMegabytes == 0 ||
                options.memoryMegabytes > (std::uint64_t(1) << 24)) {
                return "--memory-mb needs a number of megabytes above 0";
            }
        } else if (!argument.empty() && argument[0] == '-') {
            return "unknown option " + argument;
        } else if (options.game < 0) {
            options.game = GameNamed(argument);
            if (options.game < 0) return "unknown game " + argument;
        } else {
            return "one game only: " + argument + " is one too many";
        }
    }
    // Help skips the checks below, so it works with no game named; a mistake found in the loop
    // still comes first.
    if (options.help) return "";
    if (options.game < 0) return "which game? standard, klondike, pyramid, golf or gaps";
    if (options.seed && dealsGiven) return "--seed and --deals do not go together";
    if (!options.seed && !dealsGiven) return "--seed or --deals is needed";
    if (firstGiven && !dealsGiven) return "--first goes with --deals";
    // Comes last because the variation may follow the game's name on the line, and both must be
    // final here.
    if (!CanSolve(options.game, options.variation)) {
        return "no solver for variation " + std::to_string(options.variation) + " of that game";
    }
    return "";
}
