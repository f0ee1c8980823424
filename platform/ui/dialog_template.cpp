/*
 * Turns the text of a dialog template into a DialogTemplate record, one statement per line. Each
 * line is checked for control bytes, split into tokens and handed by its first word to a handler,
 * which checks its tokens and fills in the record being built. The first failure stops the run,
 * and its reason goes back with the line number while the dialog stays empty, so a half-filled
 * record never reaches the caller. The dialog statement has to come before the others; it and a
 * size are required, while position, style, caption, font and controls may be left out.
 */
#include "platform/ui/dialog_template.h"

#include <array>
#include <cstdint>

#include "platform/user.h"

namespace platform::ui {
namespace {

// A statement split into words; quoted texts are unescaped and marked so that a number where
// a text belongs (or the other way round) is caught.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits one line; answers false with a reason for an unterminated or overlong text.
bool Tokenise(std::string_view line, std::vector<Token>& out, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        Token token;
        if (c == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    // A backslash as the last character leaves the text unclosed, so it is
                    // reported as unterminated.
                    if (i >= line.size()) break;
                    char e = line[i++];
                    if (e != '"' && e != '\\') {
                        error = "unknown escape in text";
                        return false;
                    }
                    d = e;
                }
                token.text.push_back(d);
                // Checked after each character, so a text of exactly kMaxTextLength characters
                // passes and the next one fails. Escapes count as the one character they stand
                // for.
                if (token.text.size() > kMaxTextLength) {
                    error = "text too long";
                    return false;
                }
            }
            if (!closed) {
                error = "unterminated text";
                return false;
            }
            // A closing quote must be followed by a blank or the end of the line, so "OK"5 is an
            // error rather than two tokens.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                error = "text runs into the next word";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                if (line[i] == '"') {
                    error = "quote inside a word";
                    return false;
                }
                token.text.push_back(line[i++]);
            }
        }
        out.push_back(std::move(token));
    }
    return true;
}

// Decimal with an optional minus sign, or 0x hexadecimal; within [low, high].
bool ParseNumber(const Token& token, std::int64_t low, std::int64_t high, std::int64_t& out) {
    // The limit of 12 characters keeps the sum below from overflowing: twelve decimal digits stay
    // under 10^12 and ten hexadecimal digits under 2^40, both well inside 64 bits. The range check
    // can therefore wait until the end.
    if (token.quoted || token.text.empty() || token.text.size() > 12) return false;
    std::string_view s = token.text;
    bool negative = false;
    int base = 10;
    if (s[0] == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    // A bare 0x is too short for this branch and then fails as decimal at the x. A minus sign
    // before a hexadecimal number is refused.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        if (negative) return false;
        base = 16;
        s.remove_prefix(2);
    }
    // Catches a lone minus sign, which would otherwise read as zero.
    if (s.empty()) return false;
    std::int64_t value = 0;
    for (char c : s) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return false;
        // For 0x1F the value goes 0, 1, then 1 * 16 + 15 = 31.
        value = value * base + digit;
    }
    if (negative) value = -value;
    if (value < low || value > high) return false;
    out = value;
    return true;
}

// The bounds are ints, so a value that passed them fits the cast. On failure `out` keeps what it
// had, which lets defaults survive.
bool ParseInt(const Token& token, int low, int high, int& out) {
    std::int64_t value;
    if (!ParseNumber(token, low, high, value)) return false;
    out = static_cast<int>(value);
    return true;
}

struct KindName {
    std::string_view name;
    ControlKind kind;
};
// The words are matched exactly, in capitals. A new kind needs its row here and a larger array
// size.
constexpr std::array<KindName, 14> kKinds{{
    {"PUSHBUTTON", ControlKind::PushButton},
    {"DEFPUSHBUTTON", ControlKind::DefPushButton},
    {"AUTORADIO", ControlKind::AutoRadio},
    {"CHECKBOX", ControlKind::CheckBox},
    {"GROUPBOX", ControlKind::GroupBox},
    {"OWNERDRAW", ControlKind::OwnerDraw},
    {"LTEXT", ControlKind::LeftText},
    {"CTEXT", ControlKind::CentreText},
    {"RTEXT", ControlKind::RightText},
    {"ICON", ControlKind::Icon},
    {"SUNKENLINE", ControlKind::SunkenLine},
    {"ETCHEDLINE", ControlKind::EtchedLine},
    {"HSCROLL", ControlKind::HScroll},
    {"EDITTEXT", ControlKind::EditText},
}};

bool ParseKind(const Token& token, ControlKind& out) {
    if (token.quoted) return false;
    for (const KindName& k : kKinds) {
        if (token.text == k.name) {
            out = k.kind;
            return true;
        }
    }
    return false;
}

// Positions may reach a little to the left of or above the owner; sizes are never negative.
bool ParsePosition(const Token& token, int& out) {
    return ParseInt(token, -kMaxDialogUnits, kMaxDialogUnits, out);
}
bool ParseSize(const Token& token, int& out) { return ParseInt(token, 0, kMaxDialogUnits, out); }

// A template without a style statement is an ordinary modal dialog with a caption.
DialogTemplate DefaultDialog() {
    DialogTemplate d;
    d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    return d;
}

class Parser {
public:
    // Splits at line feeds; a carriage return before one counts as a blank. A parser serves one
    // run, since the record is moved out at the end and the seen flags are not reset.
    TemplateParseResult Run(std::string_view text) {
        TemplateParseResult result;
        int lineNumber = 0;
        std::size_t start = 0;
        // With <= the empty piece after a final line feed is still visited, and empty text counts
        // as one blank line. Stepping to end + 1 passes the size after the last line and ends the
        // loop.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            ++lineNumber;
            std::string error;
            if (!Statement(text.substr(start, end - start), error)) {
                result.error = "line " + std::to_string(lineNumber) + ": " + error;
                return result;
            }
            start = end + 1;
        }
        if (!sawDialog_) {
            result.error = "no dialog statement";
            return result;
        }
        if (!sawSize_) {
            result.error = "no size statement";
            return result;
        }
        result.dialog = std::move(dialog_);
        return result;
    }

private:
    bool Statement(std::string_view line, std::string& error) {
        for (char c : line) {
            // A zero or other control byte means the text is not a template at all.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r') {
                error = "control character";
                return false;
            }
        }
        std::size_t first = line.find_first_not_of(" \t\r");
        // A # starts a comment when it is the first non-blank character; further along the line it
        // is part of a word or text. Past this point the line holds at least one token, so t[0]
        // exists.
        if (first == std::string_view::npos || line[first] == '#') return true;
        std::vector<Token> t;
        if (!Tokenise(line, t, error)) return false;
        if (t[0].quoted) {
            error = "statement starts with a text";
            return false;
        }
        const std::string& word = t[0].text;
        if (!sawDialog_ && word != "dialog") {
            error = "the first statement must be dialog";
            return false;
        }
        if (word == "dialog") return DialogName(t, error);
        if (word == "position") return Pair(t, seenPosition_, dialog_.x, dialog_.y, true, error);
        if (word == "size") {
            if (!Pair(t, sawSize_, dialog_.width, dialog_.height, false, error)) return false;
            return true;
        }
        if (word == "style") return Style(t, error);
        if (word == "caption") return Caption(t, error);
        if (word == "font") return Font(t, error);
        if (word == "control") return Control(t, error);
        // Unquoted words have no length limit, so the message quotes at most 32 characters.
        error = "unknown statement '" + word.substr(0, 32) + "'";
        return false;
    }

    bool DialogName(const std::vector<Token>& t, std::string& error) {
        if (sawDialog_) {
            error = "second dialog statement";
            return false;
        }
        if (t.size() != 2 || !t[1].quoted || t[1].text.empty()) {
            error = "dialog needs one non-empty name in quotes";
            return false;
        }
        dialog_.name = t[1].text;
        sawDialog_ = true;
        return true;
    }

    // Shared by position and size, each of which may appear once. The numbers go straight into the
    // record, even when the second one then fails; that does no harm because a failed run returns
    // no dialog.
    bool Pair(const std::vector<Token>& t, bool& seen, int& a, int& b, bool isPosition,
              std::string& error) {
        if (seen) {
            error = "repeated " + t[0].text;
            return false;
        }
        bool ok = t.size() == 3 && (isPosition ? ParsePosition(t[1], a) && ParsePosition(t[2], b)
                                               : ParseSize(t[1], a) && ParseSize(t[2], b));
        if (!ok) {
            error = t[0].text + " needs two numbers in range";
            return false;
        }
        // Zero is within ParseSize's range, since controls may have it, but a dialog needs both a
        // width and a height.
        if (!isPosition && (a == 0 || b == 0)) {
            error = "size must not be empty";
            return false;
        }
        seen = true;
        return true;
    }

    // The number replaces the default style as a whole, so a template that wants a caption or
    // frame must include those bits itself. Unlike position and size this may be repeated, and the
    // last one counts, as it does for caption and font.
    bool Style(const std::vector<Token>& t, std::string& error) {
        std::int64_t value;
        if (t.size() != 2 || !ParseNumber(t[1], 0, 0xFFFFFFFFll, value)) {
            error = "style needs one number";
            return false;
        }
        dialog_.style = static_cast<DWORD>(value);
        return true;
    }

    bool Caption(const std::vector<Token>& t, std::string& error) {
        if (t.size() != 2 || !t[1].quoted) {
            error = "caption needs one text in quotes";
            return false;
        }
        dialog_.caption = t[1].text;
        return true;
    }

    bool Font(const std::vector<Token>& t, std::string& error) {
        if (t.size() != 3 || !ParseInt(t[1], 1, 72, dialog_.fontPoints) || !t[2].quoted ||
            t[2].text.empty()) {
            error = "font needs a point size from 1 to 72 and a face name in quotes";
            return false;
        }
        dialog_.fontFace = t[2].text;
        return true;
    }

    bool Control(const std::vector<Token>& t, std::string& error) {
        // Tested before adding, so control number 256 is accepted and number 257 fails.
        if (dialog_.controls.size() >= kMaxControls) {
            error = "too many controls";
            return false;
        }
        ControlTemplate c;
        std::int64_t style = 0;
        // The token count is tested first because the later tests index up to t[7], or t[8] when a
        // style is given. An id runs from -1 to 65535. The text must be quoted but may be empty,
        // so a kind without text still writes "" to keep the columns in place.
        bool ok = (t.size() == 8 || t.size() == 9) && ParseInt(t[1], -1, 0xFFFF, c.id) &&
                  ParseKind(t[2], c.kind) && t[3].quoted && ParsePosition(t[4], c.x) &&
                  ParsePosition(t[5], c.y) && ParseSize(t[6], c.width) &&
                  ParseSize(t[7], c.height) &&
                  (t.size() == 8 || ParseNumber(t[8], 0, 0xFFFFFFFFll, style));
        if (!ok) {
            error = "control needs ID KIND \"TEXT\" X Y W H [STYLE]";
            return false;
        }
        c.text = t[3].text;
        c.extraStyle = static_cast<DWORD>(style);
        dialog_.controls.push_back(std::move(c));
        return true;
    }

    DialogTemplate dialog_ = DefaultDialog();
    bool sawDialog_ = false;
    bool sawSize_ = false;
    bool seenPosition_ = false;
};

} // namespace

TemplateParseResult ParseDialogTemplate(std::string_view text) { return Parser().Run(text); }

} // namespace platform::ui
