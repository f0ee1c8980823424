// Face choices kept between runs. Starting fontconfig reads its whole configuration and the
// caches of every font folder, which costs more than anything else before the first frame,
// while the program asks it only a few questions whose answers rarely change. So each
// answer is kept in a file with what it rests on: the state of fontconfig's configuration
// files and font folders, the chosen font files and the environment fontconfig reads. A
// start that finds all of that as it was uses the kept answers and never starts fontconfig;
// anything else (a changed folder, a damaged file) sends every question to fontconfig again.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform::text {

// What fontconfig answered: the face file and the style of the face found there.
struct FontconfigAnswer {
    std::string path;
    int index = 0;
    int weight = 0; // fontconfig's weight scale
    int slant = 0;  // fontconfig's slant values
    bool operator==(const FontconfigAnswer&) const = default;
};

// A file or folder as it is now: its modification time and size, or that it is missing.
struct PathStamp {
    std::string path;
    bool present = false;
    std::int64_t modifiedNs = 0;
    std::int64_t size = 0;
    bool operator==(const PathStamp&) const = default;
};
PathStamp StampOf(const std::string& path);

class FaceChoiceStore {
public:
    // The answers kept in `file` when the file is whole, was written for `context` (the
    // environment and library version the answers depend on) and every stamp in it still
    // holds; otherwise an empty store. Never fails otherwise: a missing or damaged file is
    // only a store without answers.
    static FaceChoiceStore Load(const std::string& file, const std::string& context);

    const FontconfigAnswer* Find(const std::string& question) const;
    void Keep(const std::string& question, const FontconfigAnswer& answer);
    bool Empty() const { return answers_.empty(); }

    // Writes the answers for `context`, resting on the paths of `basis` and on each answer's
    // file, stamped as they are now; replaces the file whole, or leaves it as it was.
    bool Save(const std::string& file, const std::string& context,
              const std::vector<std::string>& basis) const;

private:
    std::map<std::string, FontconfigAnswer> answers_;
};

// ${XDG_CACHE_HOME:-$HOME/.cache}/quorvel/face-choices; empty when neither names a folder.
std::string FaceChoicesFilePath();

// From now on MatchFace takes its answers from `file` where they still hold and keeps new
// ones there (an empty name keeps nothing). The file is read on a thread of its own, which
// also starts fontconfig when the file holds nothing, so that both are done by the time the
// first text is measured; new answers are written on one too, finished by the next call.
void UseKeptFaceChoices(const std::string& file);

} // namespace platform::text
