// pellix_golf_deal: the Golf game a seed deals, and where its piles lie, for scripts that
// drive the real window (the play test).
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "tools/golf_deal/golf_deal_report.h"

namespace {

constexpr const char* Usage =
    "usage: pellix_golf_deal SEED [DEALS-BEFORE [WIDTHxHEIGHT]]\n"
    "  SEED          the number PELLIX_SEED gives the program\n"
    "  DEALS-BEFORE  the deals of the first game (Solitaire) made before Golf; 1 by default,\n"
    "                as a program started on fresh settings deals it before Golf is chosen\n"
    "  WIDTHxHEIGHT  the main window's client area below the menu bar, in the program's\n"
    "                pixels: the card lines then carry their rectangles\n";

// Succeeds only when the whole text is the number: from_chars must report no error and stop at the
// end, so an empty text or "12x" is refused.
template <class Number> bool ReadNumber(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && last == end;
}

// Splits at the first x, so "800x600" gives 800 and 600, while "800x600x2" fails because "600x2"
// is not wholly a number. The INT16_MAX bound matters because the report narrows the table's width
// and height to 16 bits.
std::optional<ClientSize> ReadSize(std::string_view text) {
    const std::size_t x = text.find('x');
    ClientSize size;
    if (x == std::string_view::npos || !ReadNumber(text.substr(0, x), size.width) ||
        !ReadNumber(text.substr(x + 1), size.height) || size.width <= 0 || size.height <= 0 ||
        size.width > INT16_MAX || size.height > INT16_MAX)
        return std::nullopt;
    return size;
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 0;
    int dealsBefore = 1;
    std::optional<ClientSize> client;
    // The argc test comes first in each clause, so an argument is read only when it was given. The
    // last clause also stores the size in client while checking it.
    const bool understood =
        argc >= 2 && argc <= 4 && ReadNumber(std::string_view(argv[1]), seed) &&
        (argc < 3 || (ReadNumber(std::string_view(argv[2]), dealsBefore) && dealsBefore >= 0)) &&
        (argc < 4 || (client = ReadSize(argv[3])).has_value());
    if (!understood) {
        // Going to stderr keeps stdout for the report alone.
        std::fputs(Usage, stderr);
        return 2;
    }
    StartGameModules();
    std::fputs(GolfDealReport(seed, dealsBefore, client).c_str(), stdout);
    return 0;
}
