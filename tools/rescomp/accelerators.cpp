/*
 * Turns lines of shortcut text into the byte entries of an accelerator resource. ReadCommandIds
 * first collects names and numbers from a header's text, and its map is what CompileAccelerators
 * looks command names up in. Each shortcut line is split into two words; ParseShortcutKey reads
 * the first into modifier flags and a virtual key, and the second is a name or a decimal number.
 * Reading stops at the first mistake, which is reported with its origin and line number.
 */
#include "tools/rescomp/accelerators.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "platform/accelerator_entry.h"
#include "tools/support/little_endian.h"

namespace rescomp {
namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Expects upper case, which ParseShortcutKey sees to before calling.
std::optional<std::uint16_t> NamedKey(const std::string& name) {
    static const std::map<std::string, std::uint16_t> kNamed = {
        {"BACKSPACE", 0x08}, {"TAB", 0x09},   {"RETURN", 0x0D}, {"ESCAPE", 0x1B},
        {"SPACE", 0x20},     {"PAGEUP", 0x21}, {"PAGEDOWN", 0x22}, {"END", 0x23},
        {"HOME", 0x24},      {"LEFT", 0x25},  {"UP", 0x26},     {"RIGHT", 0x27},
        {"DOWN", 0x28},      {"INSERT", 0x2D}, {"DELETE", 0x2E}};
    // Letters and digits have virtual-key codes equal to their ASCII codes, so the character
    // itself is the answer.
    if (name.size() == 1 && (std::isupper(static_cast<unsigned char>(name[0])) ||
                             std::isdigit(static_cast<unsigned char>(name[0])))) {
        return static_cast<std::uint16_t>(name[0]);
    }
    // F alone was already taken as a letter above. F12 gives 0x70 + 11 = 0x7B; F0, F13 and forms
    // with a leading zero such as F05 are refused.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' &&
        std::all_of(name.begin() + 1, name.end(), ::isdigit)) {
        const int number = std::stoi(name.substr(1));
        if (number >= 1 && number <= 12 && name[1] != '0') {
            return static_cast<std::uint16_t>(0x70 + number - 1);
        }
        return std::nullopt;
    }
    auto it = kNamed.find(name);
    if (it == kNamed.end()) return std::nullopt;
    return it->second;
}

std::optional<std::uint16_t> CommandNumber(const std::string& text) {
    // Five digits are enough for 65535 and keep stoul from overflowing; 70000 gets through here
    // and fails the range test below. Leading zeros are accepted, so 00247 is 247.
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), ::isdigit)) {
        return std::nullopt;
    }
    const unsigned long value = std::stoul(text);
    if (value == 0 || value > 0xFFFF) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// A leading digit is what tells a number from a name, so the two forms of a command cannot be
// confused.
bool IsName(const std::string& text) {
    return !text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
           });
}

// Splits at any run of blanks, which also drops a carriage return at the line's end. Quotes get no
// special care, so a table name cannot contain a blank.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

} // namespace

std::optional<ShortcutKey> ParseShortcutKey(const std::string& word) {
    static const std::pair<const char*, std::uint8_t> kModifiers[] = {
        {"CTRL+", FCONTROL}, {"SHIFT+", FSHIFT}, {"ALT+", FALT}};
    ShortcutKey key{FVIRTKEY, 0};
    std::string rest = Upper(word);
    // Strips modifiers from the front until a pass finds none, so they may stand in any order.
    // Shift+Ctrl+F5 loses SHIFT+ in the first pass and CTRL+ in the second, leaving F5, which is
    // 0x74.
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, flag] : kModifiers) {
            // The word must be longer than the prefix: a bare Ctrl+ keeps its text and then fails
            // as a key name.
            if (rest.size() > std::char_traits<char>::length(prefix) && rest.starts_with(prefix)) {
                if (key.flags & flag) return std::nullopt;
                key.flags |= flag;
                rest.erase(0, std::char_traits<char>::length(prefix));
                found = true;
            }
        }
    }
    const std::optional<std::uint16_t> virtualKey = NamedKey(rest);
    if (!virtualKey) return std::nullopt;
    key.virtualKey = *virtualKey;
    return key;
}

CommandIdsResult ReadCommandIds(const std::string& text, const std::string& origin) {
    static const std::regex kCommand(
        R"(^\s*inline\s+constexpr\s+std::uint16_t\s+([A-Za-z_][A-Za-z0-9_]*)\s*=\s*([0-9]+)\s*;.*$)");
    CommandIdsResult result;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::smatch match;
        // The whole line has to match, so a value in hexadecimal or a declaration split over two
        // lines is passed over in silence. Text after the semicolon is allowed.
        if (!std::regex_match(line, match, kCommand)) continue;
        const std::string where = origin + ":" + std::to_string(number);
        const std::optional<std::uint16_t> id = CommandNumber(match[2]);
        if (!id) {
            result.error = where + ": " + match[1].str() + " is no command id from 1 to 65535";
            return result;
        }
        // emplace leaves an existing name alone and reports that, which is how a repeat is found.
        // Two names may share one number.
        if (!result.ids.emplace(match[1], *id).second) {
            result.error = where + ": " + match[1].str() + " is given a second time";
            return result;
        }
    }
    return result;
}

// Works in two steps, because the last entry carries a flag of its own and which one is last is
// known just when the text has ended. On an error the item may be half filled, so callers must
// look at error first.
AcceleratorResult CompileAccelerators(const std::string& text, const std::string& origin,
                                      const CommandIds& commands) {
    AcceleratorResult result;
    result.item.type = AcceleratorResourceType;
    result.item.origin = origin;
    std::vector<std::pair<ShortcutKey, std::uint16_t>> entries;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines are counted too, so the number matches the line in an editor.
        const std::string where = origin + ":" + std::to_string(++number);
        const std::vector<std::string> words = Words(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        if (result.item.name.empty()) {
            const bool named = words.size() == 2 && words[0] == "accelerators" &&
                               words[1].size() > 2 && words[1].front() == '"' &&
                               words[1].back() == '"';
            if (!named) {
                result.error = where + ": the first statement must be accelerators \"NAME\"";
                return result;
            }
            result.item.name = words[1].substr(1, words[1].size() - 2);
            continue;
        }
        const std::optional<ShortcutKey> key = words.size() == 2 ? ParseShortcutKey(words[0])
                                                                 : std::nullopt;
        if (key && words.size() == 2 && IsName(words[1]) && !commands.contains(words[1])) {
            result.error = where + ": " + words[1] + " is no command of the command ids";
            return result;
        }
        std::optional<std::uint16_t> command;
        if (words.size() == 2) {
            command = IsName(words[1]) ? std::optional(commands.at(words[1]))
                                       : CommandNumber(words[1]);
        }
        if (!key || !command) {
            result.error = where + ": expected KEY COMMAND, such as Ctrl+N 247";
            return result;
        }
        // Compared after parsing, so ctrl+shift+a and Shift+Ctrl+A clash. Two different keys may
        // share a command.
        for (const auto& [seen, seenCommand] : entries) {
            if (seen.flags == key->flags && seen.virtualKey == key->virtualKey) {
                result.error = where + ": " + words[0] + " is given a second time";
                return result;
            }
        }
        entries.emplace_back(*key, *command);
    }
    if (result.item.name.empty()) {
        result.error = origin + ": no accelerators statement";
        return result;
    }
    if (entries.empty()) {
        result.error = origin + ": a table of no shortcuts";
        return result;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [key, command] = entries[i];
        std::uint8_t entry[AcceleratorEntryBytes] = {};
        // The last entry alone gets the end flag: with 3 entries that is i = 2. The refusal of an
        // empty table above means there is an entry to carry it.
        tools::Put16At(entry + AcceleratorFlagsAt,
                       key.flags | (i + 1 == entries.size() ? AcceleratorLastEntry : 0));
        tools::Put16At(entry + AcceleratorKeyAt, key.virtualKey);
        tools::Put16At(entry + AcceleratorCommandAt, command);
        result.item.data.insert(result.item.data.end(), std::begin(entry), std::end(entry));
    }
    return result;
}

} // namespace rescomp
