// The kept face choices' file: one record a line, fields split by tabs, a last line that
// says the file is whole.
//
//   pellix face choices 1
//   context  <context>
//   stamp    <path> <present 0/1> <modified, ns> <size>
//   answer   <question> <path> <index> <weight> <slant>
//   end
#include "platform/text/face_choice_store.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace platform::text {

namespace {

constexpr std::string_view kHeader = "pellix face choices 1";
constexpr std::string_view kEnd = "end";
// Far more than a few answers and a few hundred stamps take; anything larger is not ours.
constexpr std::uintmax_t kLargestFile = 1 << 20;

// Gives at least one field, even for an empty line, so callers may read the first unchecked. Two
// tabs in a row enclose an empty field. The views point into the caller's text and must not
// outlive it.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

// The whole field must be the number: "12x" stops early and fails, and so do an empty field and a
// value too large for the type.
template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end && !text.empty();
}

// A field must not hold what separates fields and records.
bool Writable(std::string_view field) {
    return field.find_first_of("\t\n\r") == std::string_view::npos;
}

// The size is checked before any memory is taken for the text. A file that shrinks or grows
// meanwhile fails, though text may then hold part of it.
bool ReadWholeFile(const std::string& file, std::string& text) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kLargestFile) return false;
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) return false;
    text.resize(static_cast<std::size_t>(size));
    const std::size_t read = std::fread(text.data(), 1, text.size(), stream);
    // One byte more would mean the file grew while it was read.
    const bool whole = read == text.size() && std::fgetc(stream) == EOF;
    std::fclose(stream);
    return whole;
}

// Writes to a temporary file beside the target and renames it over the old one. Being in the same
// folder keeps both on one file system, which the rename needs.
bool WriteWholeFile(const std::string& file, const std::string& text) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    std::string temp = file + ".XXXXXX";
    // Fills in the X's within temp itself, so temp names the real file from here on.
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    std::size_t done = 0;
    // One write may take fewer bytes than asked, so the rest is offered again; an error leaves
    // done short, which the check below notices.
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // The close comes first in the condition so that it runs even after a short write; it can also
    // report an error of its own.
    const bool written = close(fd) == 0 && done == text.size();
    // A reader sees the old file or the new one whole; a torn one after a crash only fails
    // to load. No fsync: losing the file costs one slower start.
    if (!written || std::rename(temp.c_str(), file.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    return true;
}

} // namespace

// A path that can't be examined for whatever reason counts as missing, with zero time and size, so
// two stamps of a missing path compare equal.
PathStamp StampOf(const std::string& path) {
    PathStamp stamp;
    stamp.path = path;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return stamp;
    stamp.present = true;
    // Widened before multiplying: 5 s and 7 ns give 5000000007, beyond 32 bits.
    stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                       info.st_mtim.tv_nsec;
    stamp.size = static_cast<std::int64_t>(info.st_size);
    return stamp;
}

// One bad line drops everything, since answers hold only together with all their stamps. The order
// is fixed: header, context, stamps before the answers that need them, then the end line with
// nothing after it.
FaceChoiceStore FaceChoiceStore::Load(const std::string& file, const std::string& context) {
    FaceChoiceStore none;
    std::string text;
    if (file.empty() || !ReadWholeFile(file, text)) return none;
    FaceChoiceStore store;
    std::set<std::string> stamped;
    bool contextSeen = false, ended = false;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start < text.size(); ++lineNumber) {
        const std::size_t newline = text.find('\n', start);
        if (newline == std::string::npos || ended) return none; // a last line cut short
        const std::string_view line(text.data() + start, newline - start);
        start = newline + 1;
        if (lineNumber == 0) {
            if (line != kHeader) return none;
            continue;
        }
        const std::vector<std::string_view> f = Fields(line);
        if (f[0] == "context" && f.size() == 2 && !contextSeen) {
            if (f[1] != context) return none;
            contextSeen = true;
        } else if (f[0] == "stamp" && f.size() == 5 && contextSeen) {
            PathStamp kept;
            kept.path = std::string(f[1]);
            int present = 0;
            if (!ParseNumber(f[2], present) || present < 0 || present > 1 ||
                !ParseNumber(f[3], kept.modifiedNs) || !ParseNumber(f[4], kept.size))
                return none;
            kept.present = present == 1;
            // Path, presence, time and size must all agree. A path that was missing when saved
            // must still be missing, so a newly made configuration file also voids the answers.
            if (!(StampOf(kept.path) == kept)) return none; // changed since
            if (kept.present) stamped.insert(kept.path);
        } else if (f[0] == "answer" && f.size() == 6 && contextSeen) {
            FontconfigAnswer answer;
            answer.path = std::string(f[2]);
            // The answer's file must have been stamped as present further up, so an answer without
            // a checked font file is refused.
            if (f[1].empty() || !stamped.count(answer.path) || !ParseNumber(f[3], answer.index) ||
                !ParseNumber(f[4], answer.weight) || !ParseNumber(f[5], answer.slant))
                return none;
            store.answers_[std::string(f[1])] = answer;
        } else if (line == kEnd && contextSeen) {
            ended = true;
        } else {
            return none;
        }
    }
    // Without the end line the file counts as cut short, even if every line read well.
    return ended ? store : none;
}

// The pointer leads into the map: it survives adding other questions, but not replacing or
// destroying the store.
const FontconfigAnswer* FaceChoiceStore::Find(const std::string& question) const {
    const auto found = answers_.find(question);
    return found == answers_.end() ? nullptr : &found->second;
}

void FaceChoiceStore::Keep(const std::string& question, const FontconfigAnswer& answer) {
    answers_[question] = answer;
}

// The text is built in full before the disk is touched, so a field that can't be written returns
// false and leaves the old file alone.
bool FaceChoiceStore::Save(const std::string& file, const std::string& context,
                           const std::vector<std::string>& basis) const {
    if (file.empty() || !Writable(context)) return false;
    // The set drops duplicates, so each path is stamped once, in sorted order. Adding the answers'
    // own files gives Load the stamps it demands, and has their paths checked for separators too.
    std::set<std::string> paths(basis.begin(), basis.end());
    for (const auto& [question, answer] : answers_) paths.insert(answer.path);
    std::string text = std::string(kHeader) + "\n";
    text += "context\t" + context + "\n";
    for (const std::string& path : paths) {
        if (path.empty() || !Writable(path)) return false;
        const PathStamp stamp = StampOf(path);
        text += "stamp\t" + path + "\t" + (stamp.present ? "1" : "0") + "\t" +
                std::to_string(stamp.modifiedNs) + "\t" + std::to_string(stamp.size) + "\n";
    }
    for (const auto& [question, answer] : answers_) {
        if (question.empty() || !Writable(question)) return false;
        text += "answer\t" + question + "\t" + answer.path + "\t" + std::to_string(answer.index) +
                "\t" + std::to_string(answer.weight) + "\t" + std::to_string(answer.slant) + "\n";
    }
    text += std::string(kEnd) + "\n";
    return WriteWholeFile(file, text);
}

// An empty result is a valid file name for Load and Save: the one then gives an empty store, the
// other returns false.
std::string FaceChoicesFilePath() {
    // The base directory rules ignore a relative folder.
    const char* cache = std::getenv("XDG_CACHE_HOME");
    std::string folder;
    if (cache && cache[0] == '/') {
        folder = cache;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        folder = std::string(home) + "/.cache";
    } else {
        return "";
    }
    return folder + "/quorvel/face-choices";
}

} // namespace platform::text
