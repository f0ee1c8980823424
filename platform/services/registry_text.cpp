/*
 * Converts between REGEDIT4 text and a Document, in both directions. Reading goes line by line: a
 * bracketed line picks the current section, any other non-blank line passes through ParseName and
 * ParseData into it, and what cannot be used is counted rather than stopping the read. Writing
 * walks the keys and gives each value a readable form if that keeps its bytes, and hex otherwise.
 * Whatever AppendValue emits must be accepted by ParseName and ParseData, so a change to one side
 * needs its match on the other.
 */
#include "platform/services/registry_text.h"

#include <optional>

namespace platform::registry {
namespace {

constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::uint32_t kTypeString = 1;
constexpr std::uint32_t kTypeBinary = 3;
constexpr std::uint32_t kTypeDword = 4;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // The carriage return is cut here because SplitLines cuts at the line feed alone; without
    // this, files with CRLF endings would fail the header and bracket checks.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// 1 to maxDigits hexadecimal digits and nothing else.
std::optional<std::uint32_t> ParseHex(std::string_view s, std::size_t maxDigits) {
    if (s.empty() || s.size() > maxDigits) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : s) {
        int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        // Callers allow at most 8 digits, so the shift never pushes a digit out of the 32 bits.
        // "1f" gives 1, then 1 * 16 + 15 = 31.
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
}

// A quoted text starting at s[pos]; `\\` and `\"` are the only escapes. Leaves pos after the
// closing quote.
std::optional<std::string> ReadQuoted(std::string_view s, std::size_t& pos) {
    if (pos >= s.size() || s[pos] != '"') return std::nullopt;
    std::string text;
    for (std::size_t i = pos + 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            pos = i + 1;
            return text;
        }
        if (c == '\\') {
            // Any other escape fails the whole text, as does a backslash at the end: a hand-typed
            // "C:\Games" is refused and must be "C:\\Games".
            if (++i >= s.size() || (s[i] != '\\' && s[i] != '"')) return std::nullopt;
            c = s[i];
        }
        text.push_back(c);
    }
    return std::nullopt;
}

// `hex:` or `hex(N):` followed by comma-separated bytes (continuations already joined).
std::optional<Value> ParseHexData(std::string_view data) {
    Value value;
    // The caller has already checked for the leading "hex"; without that, removing three
    // characters could run past the end.
    data.remove_prefix(3);
    if (!data.empty() && data.front() == '(') {
        std::size_t close = data.find(')');
        if (close == std::string_view::npos) return std::nullopt;
        std::optional<std::uint32_t> type = ParseHex(data.substr(1, close - 1), 8);
        if (!type) return std::nullopt;
        value.type = *type;
        data.remove_prefix(close + 1);
    } else {
        value.type = kTypeBinary;
    }
    if (data.empty() || data.front() != ':') return std::nullopt;
    // Nothing after the colon is valid and gives a value with no bytes, which is how AppendValue
    // writes empty data.
    data = Trim(data.substr(1));
    while (!data.empty()) {
        std::size_t comma = data.find(',');
        std::optional<std::uint32_t> byte = ParseHex(Trim(data.substr(0, comma)), 2);
        if (!byte) return std::nullopt;
        value.data.push_back(static_cast<std::uint8_t>(*byte));
        if (comma == std::string_view::npos) break;
        data = data.substr(comma + 1);
        if (Trim(data).empty()) return std::nullopt; // a trailing comma
    }
    return value;
}

std::optional<Value> ParseData(std::string_view data) {
    if (data.starts_with('"')) {
        std::size_t pos = 0;
        std::optional<std::string> text = ReadQuoted(data, pos);
        // Text after the closing quote makes the whole value unusable, instead of being silently
        // ignored.
        if (!text || pos != data.size()) return std::nullopt;
        Value value{"", kTypeString, std::vector<std::uint8_t>(text->begin(), text->end())};
        // The quoted form leaves out the terminating zero, so it is put back here; AppendValue
        // takes it off again when writing.
        value.data.push_back(0);
        return value;
    }
    if (data.starts_with("dword:")) {
        std::optional<std::uint32_t> number = ParseHex(data.substr(6), 8);
        if (!number) return std::nullopt;
        Value value{"", kTypeDword, {}};
        for (int shift = 0; shift < 32; shift += 8) {
            // Bytes are stored lowest first: dword:00000102 becomes 02 01 00 00. AppendValue
            // therefore prints them from index 3 down.
            value.data.push_back(static_cast<std::uint8_t>(*number >> shift));
        }
        return value;
    }
    if (data.starts_with("hex")) return ParseHexData(data);
    return std::nullopt;
}

// `"name"=` or `@=`; answers the name and leaves pos at the data.
std::optional<std::string> ParseName(std::string_view line, std::size_t& pos) {
    std::string name;
    pos = 0;
    if (line.starts_with('@')) {
        pos = 1;
    } else {
        std::optional<std::string> quoted = ReadQuoted(line, pos);
        if (!quoted || !IsValidValueName(*quoted)) return std::nullopt;
        name = std::move(*quoted);
    }
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    if (pos >= line.size() || line[pos] != '=') return std::nullopt;
    ++pos;
    return name;
}

// The lines are views into `text`, which must outlive them. A final line feed adds no empty line:
// "a\nb\n" gives two lines.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

void AppendHexBytes(std::string& out, const std::vector<std::uint8_t>& data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The comma goes before each byte but the first, since ParseHexData refuses a trailing
        // one.
        if (i) out.push_back(',');
        out.push_back(kDigits[data[i] >> 4]);
        out.push_back(kDigits[data[i] & 15]);
    }
}

void AppendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    for (char c : text) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
}

// A string value is written as readable text only when reading it back gives the same bytes:
// one terminating zero and no line breaks or other control characters inside.
bool IsPlainText(const std::vector<std::uint8_t>& data) {
    if (data.empty() || data.back() != 0) return false;
    // The last byte, already known to be zero, is left out of the loop; a zero before it fails as
    // a control character. Bytes from 0x80 up pass unchanged.
    for (std::size_t i = 0; i + 1 < data.size(); ++i) {
        if ((data[i] < 0x20 && data[i] != '\t') || data[i] == 0x7F) return false;
    }
    return true;
}

void AppendValue(std::string& out, const Value& value) {
    if (value.name.empty()) {
        out.push_back('@');
    } else {
        AppendQuoted(out, value.name);
    }
    out.push_back('=');
    // The short forms are used only when they can hold the data. A string with a line break falls
    // through to hex(1):, and a dword that is not four bytes long to hex(4):, so type and bytes
    // survive.
    if (value.type == kTypeString && IsPlainText(value.data)) {
        AppendQuoted(out, std::string_view(reinterpret_cast<const char*>(value.data.data()),
                                           value.data.size() - 1));
    } else if (value.type == kTypeDword && value.data.size() == 4) {
        static constexpr char kDigits[] = "0123456789abcdef";
        out += "dword:";
        for (int i = 3; i >= 0; --i) {
            out.push_back(kDigits[value.data[i] >> 4]);
            out.push_back(kDigits[value.data[i] & 15]);
        }
    } else {
        if (value.type == kTypeBinary) {
            out += "hex:";
        } else {
            static constexpr char kDigits[] = "0123456789abcdef";
            std::string type;
            // Digits are taken from the low end and put in front, so 0x12 builds "2", then "12".
            // Type 0 never enters the loop and needs the explicit "0", as ParseHex refuses empty
            // parentheses.
            for (std::uint32_t t = value.type; t; t >>= 4) type.insert(type.begin(), kDigits[t & 15]);
            out += "hex(" + (type.empty() ? std::string("0") : type) + "):";
        }
        AppendHexBytes(out, value.data);
    }
    out.push_back('\n');
}

} // namespace

ParsedText ParseRegistryText(std::string_view text) {
    ParsedText result;
    // A UTF-8 byte order mark, which some editors add, would otherwise keep the first line from
    // matching the header.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> lines = SplitLines(text);
    // Null before the first section and after an unusable one, so the values there are counted as
    // dropped instead of landing in the previous key.
    Key* section = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = Trim(lines[i]);
        if (i == 0 && line == kHeader) continue;
        // Only the first line can be the header. A blank line followed by REGEDIT4 counts two
        // dropped lines: one here, and one when the late header fails as a value.
        if (i == 0) ++result.droppedLines; // the header is missing; read what follows anyway
        if (line.empty()) continue;
        if (line.front() == '[') {
            std::string_view path = line.substr(1);
            bool usable = path.ends_with(']');
            if (usable) path.remove_suffix(1);
            // "[-key]" is the editor's deletion form, which a settings file has no use for.
            usable = usable && !path.starts_with('-') && IsValidKeyPath(path);
            section = usable ? &result.document.Ensure(path) : nullptr;
            if (!usable) ++result.droppedLines;
            continue;
        }
        std::size_t pos = 0;
        std::optional<std::string> name = section ? ParseName(line, pos) : std::nullopt;
        if (!name) {
            ++result.droppedLines;
            continue;
        }
        // Long binary values are wrapped over several lines, each ending in a backslash.
        std::string_view data = Trim(line.substr(pos));
        std::string joined;
        std::size_t consumed = 1;
        if (data.starts_with("hex") && data.ends_with('\\')) {
            joined = data;
            // A backslash on the file's last line has nothing to join, so it stays in the data and
            // ParseHexData rejects the value.
            while (joined.ends_with('\\') && i + 1 < lines.size()) {
                joined.pop_back();
                joined += Trim(lines[++i]);
                ++consumed;
            }
            data = joined;
        }
        std::optional<Value> value = ParseData(data);
        if (!value) {
            // Every physical line of a wrapped value is counted: one bad byte in a value spread
            // over three lines adds 3.
            result.droppedLines += consumed;
            continue;
        }
        value->name = std::move(*name);
        // A second value of the same name replaces the first, which the rewrite then loses.
        bool existed = false;
        section->Set(std::move(*value), &existed);
        if (existed) ++result.droppedLines;
    }
    return result;
}

std::string FormatRegistryText(const Document& document) {
    std::string out(kHeader);
    out.push_back('\n');
    // Keys without values are written too, so an empty section survives the round trip.
    for (const auto& [order, key] : document.Keys()) {
        out += "\n[" + key.path + "]\n";
        for (const Value& value : key.values) AppendValue(out, value);
    }
    out.push_back('\n');
    return out;
}

} // namespace platform::registry
