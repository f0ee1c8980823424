/*
 * Gives each deal its number: a chosen one reseeds the generator and is used up, otherwise
 * SeedOfNow supplies it.
 */
#include "solitaire/deal_number.h"

#include <charconv>

#include "cards/random.h"

namespace {

std::optional<std::uint64_t> chosen;

} // namespace

void ChooseNextDeal(std::uint64_t number) { chosen = number; }

bool NextDealChosen() { return chosen.has_value(); }

std::uint64_t NumberTheDeal() {
    if (chosen) {
        const std::uint64_t number = *chosen;
        chosen.reset();
        SeedRandom(number);
        return number;
    }
    return SeedOfNow();
}

std::optional<std::uint64_t> ReadDealNumber(const std::string& text) {
    // 18446744073709551615, the largest number, has 20 digits; leading zeros count too.
    if (text.empty() || text.size() > 20) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // Twenty digits can still overflow: 99999999999999999999 ends here as an error.
    if (error != std::errc() || last != end) return std::nullopt;
    return value;
}
