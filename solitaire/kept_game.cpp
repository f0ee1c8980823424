/*
 * Turns a kept game into text and back, and checks that a set of cards is complete. EncodeKeptGame
 * writes the lines in a fixed order and closes them with a checksum; DecodeKeptGame tests the
 * heading, then the checksum, and only then lets ParseBody read the lines in that same order.
 * Parsing is strict: a wrong word, count or number gives no game at all, never a partly filled
 * one. The card checks stand apart from decoding, so a text that decodes has not yet had its cards
 * counted.
 */
#include "solitaire/kept_game.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

// The text, one item a line:
//   Pellix kept game 1           (2 for a deal proved winnable, which has the kind line)
//   game G variation V
//   kind winnable                (version 2 only)
//   piles N
//   pile CARDS RUNS LIT OWN      (N lines; CARDS and RUNS as hex bytes, "-" for none)
//   state S                      (the game's own play state)
//   dealt CARDS
//   history GESTURED MOVED ENDED
//   undo N, then N lines "move BYTES"; redo N, likewise
//   check HHHHHHHHHHHHHHHH       (FNV-1a of every byte before this line)

namespace {

// A shuffled deal is written as version 1, which programs before the kind line read too; a
// winnable one as version 2, which they refuse whole (their heading check) rather than count
// it with the shuffled deals.
constexpr std::string_view Heading = "Pellix kept game 1";
// Must stay as long as Heading, because the decoder cuts both out of the text with one length.
constexpr std::string_view KindHeading = "Pellix kept game 2";
constexpr std::string_view WinnableKind = "winnable";
constexpr std::size_t MaxPiles = 256;
// This limit and MaxPiles are tested before the lists are resized, so a huge count in the text is
// refused instead of allocating memory for it.
constexpr std::size_t MaxMoves = 100000;

std::uint64_t Checksum(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    // Read as unsigned char, so a byte above 127 is not sign-extended into the upper bits of the
    // hash.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    // An empty list still needs a visible word: the reader skips blanks, so writing nothing would
    // leave the line one word short.
    if (bytes.empty()) return "-";
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        text += Digits[b >> 4];
        text += Digits[b & 15];
    }
    return text;
}

// The text's lines, each taken apart into words.
class LineReader {
public:
    // The reader and the words it returns are views into this text, which must outlive them.
    explicit LineReader(std::string_view text) : rest(text) {}

    // The next line's words; false at the end.
    bool Next(std::vector<std::string_view>& words) {
        words.clear();
        if (rest.empty()) return false;
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        while (!line.empty()) {
            const std::size_t space = line.find(' ');
            // A blank at the front is skipped, so repeated blanks make no empty words. An empty
            // line gives true with no words, which then fails the callers' word counts.
            if (space != 0) words.push_back(line.substr(0, space));
            if (space == std::string_view::npos) break;
            line = line.substr(space + 1);
        }
        return true;
    }

private:
    std::string_view rest;
};

// Succeeds only when the whole word is a number that fits the type: "12x" stops early and fails,
// and 70000 fails for a 16-bit field.
template <class Number> bool ParseNumber(std::string_view word, Number& out) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size();
}

// Undoes Hex, taking lower-case digits only: "2f" becomes 2 * 16 + 15 = 47. An odd number of
// digits is refused, as the last byte would be incomplete.
bool ParseHex(std::string_view word, std::vector<std::uint8_t>& out) {
    out.clear();
    if (word == "-") return true;
    if (word.empty() || word.size() % 2 != 0) return false;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    out.reserve(word.size() / 2);
    for (std::size_t i = 0; i < word.size(); i += 2) {
        const int high = digit(word[i]), low = digit(word[i + 1]);
        if (high < 0 || low < 0) return false;
        out.push_back(std::uint8_t(high * 16 + low));
    }
    return true;
}

bool ParseFlag(std::string_view word, bool& out) {
    if (word != "0" && word != "1") return false;
    out = word == "1";
    return true;
}

// "move BYTES" lines after a "<name> N" line.
bool ParseMoves(LineReader& lines, std::string_view name,
                std::vector<std::vector<std::uint8_t>>& moves) {
    std::vector<std::string_view> words;
    std::size_t count = 0;
    if (!lines.Next(words) || words.size() != 2 || words[0] != name ||
        !ParseNumber(words[1], count) || count > MaxMoves) {
        return false;
    }
    moves.resize(count);
    for (auto& move : moves) {
        // A move must hold at least one byte, so the "-" that stands for an empty list elsewhere
        // is refused here.
        if (!lines.Next(words) || words.size() != 2 || words[0] != "move" ||
            !ParseHex(words[1], move) || move.empty()) {
            return false;
        }
    }
    return true;
}

// Reads the lines in the order EncodeKeptGame writes them; a line added or moved in one must be
// added or moved in the other. The kind line is expected exactly when the heading was the second
// version's.
std::optional<KeptGame> ParseBody(std::string_view body, bool withKind) {
    LineReader lines(body);
    std::vector<std::string_view> words;
    KeptGame kept;
    int game = 0;
    // The id is read as an int and tested against the catalogue before it is cast, so eGameId
    // receives only ids that have a row.
    if (!lines.Next(words) || words.size() != 4 || words[0] != "game" ||
        !ParseNumber(words[1], game) || game < 0 || game >= GameCount ||
        words[2] != "variation" || !ParseNumber(words[3], kept.variation)) {
        return std::nullopt;
    }
    kept.game = eGameId(game);
    if (withKind) {
        if (!lines.Next(words) || words.size() != 2 || words[0] != "kind" ||
            words[1] != WinnableKind) {
            return std::nullopt;
        }
        kept.kind = DealKind::Winnable;
    }
    std::size_t piles = 0;
    if (!lines.Next(words) || words.size() != 2 || words[0] != "piles" ||
        !ParseNumber(words[1], piles) || piles == 0 || piles > MaxPiles) {
        return std::nullopt;
    }
    kept.table.piles.resize(piles);
    for (PileState& pile : kept.table.piles) {
        if (!lines.Next(words) || words.size() != 5 || words[0] != "pile" ||
            !ParseHex(words[1], pile.cards) || !ParseHex(words[2], pile.runStarts) ||
            !ParseFlag(words[3], pile.markerLit) || !ParseNumber(words[4], pile.own)) {
            return std::nullopt;
        }
    }
    if (!lines.Next(words) || words.size() != 2 || words[0] != "state" ||
        !ParseNumber(words[1], kept.table.game)) {
        return std::nullopt;
    }
    if (!lines.Next(words) || words.size() != 2 || words[0] != "dealt" ||
        !ParseHex(words[1], kept.dealtOrder)) {
        return std::nullopt;
    }
    MoveHistory::Record& history = kept.history;
    if (!lines.Next(words) || words.size() != 4 || words[0] != "history" ||
        !ParseFlag(words[1], history.gestured) || !ParseFlag(words[2], history.moved) ||
        !ParseFlag(words[3], history.ended)) {
        return std::nullopt;
    }
    if (!ParseMoves(lines, "undo", history.undo) || !ParseMoves(lines, "redo", history.redo)) {
        return std::nullopt;
    }
    // Anything after the last redo move means the text is not in this format, even though its
    // checksum matched.
    if (lines.Next(words)) return std::nullopt;
    return kept;
}

} // namespace

// The fields go out separated by single blanks, one item a line, and the checksum is taken last,
// over everything written up to then, heading included.
std::string EncodeKeptGame(const KeptGame& kept) {
    const bool winnable = kept.kind == DealKind::Winnable;
    std::string text(winnable ? KindHeading : Heading);
    text += "\ngame " + std::to_string(int(kept.game)) + " variation " +
            std::to_string(kept.variation) + "\n";
    if (winnable) text += "kind " + std::string(WinnableKind) + "\n";
    text += "piles " + std::to_string(kept.table.piles.size()) + "\n";
    for (const PileState& pile : kept.table.piles) {
        text += "pile " + Hex(pile.cards) + " " + Hex(pile.runStarts) + " " +
                (pile.markerLit ? "1 " : "0 ") + std::to_string(pile.own) + "\n";
    }
    text += "state " + std::to_string(kept.table.game) + "\n";
    text += "dealt " + Hex(kept.dealtOrder) + "\n";
    const MoveHistory::Record& history = kept.history;
    text += std::string("history ") + (history.gestured ? "1 " : "0 ") +
            (history.moved ? "1 " : "0 ") + (history.ended ? "1\n" : "0\n");
    // Undo must come first, because ParseBody asks for the two lists by name in this order.
    for (const auto* list : {&history.undo, &history.redo}) {
        text += (list == &history.undo ? "undo " : "redo ") + std::to_string(list->size()) + "\n";
        for (const auto& move : *list) text += "move " + Hex(move) + "\n";
    }
    char check[32];
    // Padded with zeros to 16 lower-case digits, so the line is always 6 + 16 + 1 = 23 characters,
    // the length the decoder insists on.
    std::snprintf(check, sizeof check, "check %016llx\n",
                  static_cast<unsigned long long>(Checksum(text)));
    return text + check;
}

// Sets why only when it returns none; on success the caller's string is left as it was.
std::optional<KeptGame> DecodeKeptGame(std::string_view text, std::string& why) {
    static_assert(KindHeading.size() == Heading.size());
    // One character more than the heading takes in its newline, so a version 10 is not mistaken
    // for version 1.
    const std::string_view heading = text.substr(0, Heading.size() + 1);
    const bool withKind = heading == std::string(KindHeading) + "\n";
    if (heading != std::string(Heading) + "\n" && !withKind) {
        // The first 17 characters are the heading without its version number, which tells a kept
        // game of another version from some other text.
        why = text.substr(0, 17) == "Pellix kept game " ? "a version this program cannot read"
                                                         : "not a kept game";
        return std::nullopt;
    }
    // The checksum line closes the text; anything cut short or changed fails it.
    const std::size_t checkAt = text.rfind("check ");
    std::uint64_t stored = 0;
    const std::string_view checkLine =
        checkAt == std::string_view::npos ? std::string_view() : text.substr(checkAt);
    // The last "check " must start a line and be followed by exactly 16 hex digits and a newline.
    // The parse has to stop at offset 22, so a stray character among the digits is refused, and
    // the sum covers the bytes before the line, as it did when written.
    if (checkAt == std::string_view::npos || checkLine.size() != 23 || checkLine.back() != '\n' ||
        (checkAt > 0 && text[checkAt - 1] != '\n') ||
        std::from_chars(checkLine.data() + 6, checkLine.data() + 22, stored, 16).ptr !=
            checkLine.data() + 22 ||
        stored != Checksum(text.substr(0, checkAt))) {
        why = "damaged or cut short";
        return std::nullopt;
    }
    // The heading matched and holds no "check ", so checkAt is at least 19 and the subtraction
    // cannot go below zero.
    const std::string_view body =
        text.substr(Heading.size() + 1, checkAt - Heading.size() - 1);
    std::optional<KeptGame> kept =
        ParseBody(body.empty() ? body : body.substr(0, body.size() - 1), withKind);
    // Reached when the checksum agrees but the lines break the format, such as an unknown game id
    // or too many piles.
    if (!kept) why = "damaged";
    return kept;
}

bool HoldsEachCardOnce(const std::vector<TCard>& cards, std::uint16_t packs) {
    // Indexed by the whole card byte, so 256 counters cover every value it can take.
    std::array<std::uint16_t, 256> seen{};
    std::size_t count = 0;
    for (TCard card : cards) {
        if (card == NO_CARD) continue;
        const TCard faceDown = TurnedFaceDown(card);
        // Bit 2 is no part of a card, and there is no pip past the King in these games.
        if ((faceDown & 0x04) != 0 || PipOf(faceDown) > KING_PIP) return false;
        // Cards are counted face down, so the same card seen once from each side counts twice;
        // with one pack the second sight makes 2 > 1 and fails.
        if (++seen[faceDown] > packs) return false;
        ++count;
    }
    // No card is over its limit and the total is exactly that of the packs, so none can be
    // missing: a gap would need an extra copy elsewhere to make up the number.
    return count == std::size_t(packs) * PACK_SIZE;
}

std::vector<TCard> CardsOnTable(const TableState& table) {
    std::vector<TCard> cards;
    for (const PileState& pile : table.piles) {
        for (TCard card : pile.cards) {
            // Both sides of a card become one value here, so turning a card over does not change
            // the result.
            if (card != NO_CARD) cards.push_back(TurnedFaceDown(card));
        }
    }
    // Sorting removes the order of the piles but keeps duplicates, so a card held twice still
    // differs from one held once.
    std::sort(cards.begin(), cards.end());
    return cards;
}
