#include "platform/services/shell_address.h"

namespace platform {

namespace {

constexpr std::size_t kLongestAddress = 2048;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool IsAlphaNumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Letters, digits and the punctuation of addresses. Quotes, parentheses, '$', '*' and the
// backtick are left out as well: the opener is a script and browsers are launched through
// command lines, so nothing that some parser might take for its own gets through.
bool IsAddressCharacter(char c) {
    if (IsAlphaNumeric(c)) return true;
    switch (c) {
    case '-': case '.': case '_': case '~': case ':': case '/': case '?': case '#':
    case '[': case ']': case '@': case '!': case '&': case '+': case ',': case ';':
    case '=': case '%':
        return true;
    default:
        return false;
    }
}

} // namespace

bool IsOpenableWebAddress(std::string_view address) {
    if (address.empty() || address.size() > kLongestAddress) return false;
    std::string_view rest;
    if (StartsWithNoCase(address, "https://")) rest = address.substr(8);
    else if (StartsWithNoCase(address, "http://")) rest = address.substr(7);
    else return false;
    if (rest.empty() || !(IsAlphaNumeric(rest.front()) || rest.front() == '[')) return false;
    for (char c : rest) {
        if (!IsAddressCharacter(c)) return false;
    }
    return true;
}

} // namespace platform
