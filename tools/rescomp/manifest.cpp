/*
 * Turns a line-based manifest into a list of resource items, loading the bytes behind them on the
 * way. ReadManifest splits a line into words, fills in the variables, then picks a branch by the
 * first word and the word count. The branches append to one item vector, so manifest order is
 * kept. Helpers report trouble by throwing Failure, which ReadManifest catches and turns into the
 * result's error text. The check for duplicates runs last, once the list is complete.
 */
#include "tools/rescomp/manifest.h"

#include "tools/rescomp/accelerators.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

namespace rescomp {
namespace {

namespace fs = std::filesystem;

// Carries a finished message up to ReadManifest, so the helpers need no error return of their own.
struct Failure {
    std::string message;
};

// Binary mode keeps the bytes as they are on disk, which matters because they can go straight into
// item.data. A \r before a newline therefore survives, and Words treats it as a blank.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure{"cannot read " + path.string()};
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Words separated by blanks; a double-quoted word may hold blanks, with \" and \\ escaped.
std::vector<std::string> Words(const std::string& line, const std::string& where) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
        } else if (line[i] == '"') {
            std::string word;
            for (++i;; ++i) {
                if (i >= line.size()) throw Failure{where + ": unterminated text"};
                if (line[i] == '"') break;
                // The backslash is dropped and the next character taken literally, whatever it is:
                // "\n" gives the letter n, and \" does not end the word.
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                word.push_back(line[i]);
            }
            ++i;
            words.push_back(word);
        } else {
            // A quote counts only at the start of a word, so a"b stays one word, and backslashes
            // in unquoted paths are left alone.
            std::size_t end = line.find_first_of(" \t\r", i);
            words.push_back(line.substr(i, end == std::string::npos ? end : end - i));
            i = end == std::string::npos ? line.size() : end;
        }
    }
    return words;
}

// Accepts decimal ids from 1 to 65535. Zero is refused because an id of 0 means the item goes by
// name. Leading zeros pass within the five digits, so 00007 gives 7.
std::optional<std::uint16_t> Number(const std::string& text) {
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), ::isdigit)) {
        return std::nullopt;
    }
    // Five digits at most keep stoul far from overflow; 70000 gets this far and is turned down by
    // the range test.
    unsigned long value = std::stoul(text);
    if (value == 0 || value > 0xFFFF) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

void SetType(ResourceItem& item, const std::string& word) {
    static const std::map<std::string, std::uint16_t> kNumbered = {
        {"BITMAP", 2}, {"ICON", 3}, {"DIALOG", 5}, {"STRING", 6}, {"ACCELERATOR", 9},
        {"RCDATA", 10}};
    auto it = kNumbered.find(word);
    if (it != kNumbered.end()) {
        item.type = it->second;
    } else {
        item.typeName = word;
    }
}

// Text that Number refuses becomes a name instead of an error, so 70000 is stored as the name
// "70000".
void SetKey(ResourceItem& item, const std::string& word) {
    if (std::optional<std::uint16_t> id = Number(word)) {
        item.id = *id;
    } else {
        item.name = word;
    }
}

// Replaces ${NAME}; answers nothing when a name was not given.
std::optional<std::string> Expand(const std::string& text,
                                  const std::map<std::string, std::string>& variables,
                                  std::string& missing) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "${") == 0) {
            std::size_t close = text.find('}', i);
            if (close == std::string::npos) throw Failure{"unclosed ${ in " + text};
            std::string name = text.substr(i + 2, close - i - 2);
            auto it = variables.find(name);
            if (it == variables.end()) {
                missing = name;
                return std::nullopt;
            }
            out += it->second;
            // Jumps to the closing brace, and the loop steps past it. The inserted value is not
            // scanned again, so a ${ inside it stays as text.
            i = close;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

void AddFolder(std::vector<ResourceItem>& items, const std::string& type, const fs::path& dir,
               const std::string& pattern) {
    std::size_t hash = pattern.find('#');
    if (hash == std::string::npos) throw Failure{"folder pattern without #: " + pattern};
    std::string prefix = pattern.substr(0, hash), suffix = pattern.substr(hash + 1);
    std::vector<std::pair<std::uint16_t, fs::path>> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        std::string file = entry.path().filename().string();
        // The size test demands at least one character for the number and stops prefix and suffix
        // from overlapping. With card#.bmp, card12.bmp leaves 12, while card.bmp is passed over.
        if (file.size() <= prefix.size() + suffix.size() || !file.starts_with(prefix) ||
            !file.ends_with(suffix)) {
            continue;
        }
        std::string digits = file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
        if (std::optional<std::uint16_t> id = Number(digits)) found.emplace_back(*id, entry.path());
    }
    // Directory order is unspecified, so sorting by id, then path, makes the item order
    // repeatable.
    std::sort(found.begin(), found.end());
    for (const auto& [id, path] : found) {
        ResourceItem item;
        SetType(item, type);
        item.id = id;
        std::string bytes = ReadFile(path);
        item.data.assign(bytes.begin(), bytes.end());
        item.origin = path.string();
        items.push_back(std::move(item));
    }
}

// Reads only as far as the dialog line to learn the name, yet stores the whole source text,
// comments included, as the item's data.
ResourceItem Dialog(const fs::path& path) {
    ResourceItem item;
    item.type = 5;
    item.origin = path.string();
    std::string text = ReadFile(path);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> words = Words(line, item.origin);
        if (words.empty() || words[0].starts_with('#')) continue;
        if (words.size() != 2 || words[0] != "dialog") {
            throw Failure{item.origin + ": the first statement must be dialog \"NAME\""};
        }
        item.name = words[1];
        break;
    }
    // Catches both a file with nothing but blanks and comments and a dialog line whose name is "".
    if (item.name.empty()) throw Failure{item.origin + ": no dialog statement"};
    item.data.assign(text.begin(), text.end());
    return item;
}

// Makes one item per string, holding the unquoted text without a terminating zero. The origin
// includes the line number, so a duplicate id can be traced to its line.
void AddStrings(std::vector<ResourceItem>& items, const fs::path& path) {
    std::istringstream lines(ReadFile(path));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        std::string where = path.string() + ":" + std::to_string(++number);
        std::vector<std::string> words = Words(line, where);
        if (words.empty() || words[0].starts_with('#')) continue;
        // A wrong word count and a bad id both end up as an empty optional, so one test below
        // covers them.
        std::optional<std::uint16_t> id = words.size() == 2 ? Number(words[0]) : std::nullopt;
        if (!id) throw Failure{where + ": expected ID \"TEXT\""};
        ResourceItem item;
        item.type = 6;
        item.id = *id;
        item.data.assign(words[1].begin(), words[1].end());
        item.origin = where;
        items.push_back(std::move(item));
    }
}

// Two items clash when type and key match, ignoring case in names. String 12 gives the key
// "6//12/", so a second string 12 fails, while an RCDATA 12, "10//12/", does not. The message
// names the later item.
void CheckUnique(const std::vector<ResourceItem>& items) {
    auto fold = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::set<std::string> seen;
    for (const ResourceItem& item : items) {
        std::string key = std::to_string(item.type) + "/" + fold(item.typeName) + "/" +
                          std::to_string(item.id) + "/" + fold(item.name);
        if (!seen.insert(key).second) throw Failure{"a second resource like " + item.origin};
    }
}

} // namespace

// Does not throw Failure or filesystem_error to the caller. Items gathered before an error stay in
// the result, so check error before using them.
ManifestResult ReadManifest(const std::string& path,
                            const std::map<std::string, std::string>& variables) {
    ManifestResult result;
    try {
        fs::path base = fs::path(path).parent_path();
        std::istringstream lines(ReadFile(path));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            std::string where = path + ":" + std::to_string(++number);
            std::vector<std::string> words = Words(line, where);
            if (words.empty() || words[0].starts_with('#')) continue;
            std::string missing;
            // Expansion comes after splitting, so a value with blanks in it remains a single word
            // and cannot change the word count.
            for (std::string& word : words) {
                std::optional<std::string> expanded = Expand(word, variables, missing);
                if (!expanded) break;
                word = *expanded;
            }
            if (!missing.empty()) {
                result.notes.push_back(where + ": skipped, " + missing + " not given");
                continue;
            }
            const std::string& kind = words[0];
            // An absolute path replaces base altogether, following the rules of the / operator.
            auto at = [&](const std::string& p) { return base / p; };
            if (kind == "file" && words.size() == 4) {
                ResourceItem item;
                SetType(item, words[1]);
                SetKey(item, words[2]);
                std::string bytes = ReadFile(at(words[3]));
                item.data.assign(bytes.begin(), bytes.end());
                item.origin = where;
                result.items.push_back(std::move(item));
            } else if (kind == "folder" && words.size() == 4) {
                AddFolder(result.items, words[1], at(words[2]), words[3]);
            } else if (kind == "dialog" && words.size() == 2) {
                result.items.push_back(Dialog(at(words[1])));
            } else if (kind == "strings" && words.size() == 2) {
                AddStrings(result.items, at(words[1]));
            } else if (kind == "accelerators" && (words.size() == 2 || words.size() == 3)) {
                // Stays empty when no header is named, and is passed to the compiler that way.
                CommandIds commands;
                if (words.size() == 3) {
                    CommandIdsResult read = ReadCommandIds(ReadFile(at(words[2])),
                                                           at(words[2]).string());
                    if (!read.error.empty()) throw Failure{read.error};
                    commands = std::move(read.ids);
                }
                AcceleratorResult table = CompileAccelerators(ReadFile(at(words[1])),
                                                              at(words[1]).string(), commands);
                if (!table.error.empty()) throw Failure{table.error};
                result.items.push_back(std::move(table.item));
            } else {
                // Also reached by a known statement with the wrong number of words.
                throw Failure{where + ": unknown statement"};
            }
        }
        // Needs the full list, since a folder or string table may repeat a key set by another
        // statement.
        CheckUnique(result.items);
    } catch (const Failure& failure) {
        result.error = failure.message;
    } catch (const fs::filesystem_error& failure) {
        result.error = failure.what();
    }
    return result;
}

} // namespace rescomp
