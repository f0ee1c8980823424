// Finding a face file for a requested face name through fontconfig. The program asks for the
// platform's usual faces; each is mapped to an installed face of the same kind and metrics
// first, and anything unknown falls back to a plain sans serif. Answers kept from an earlier
// run (face_choice_store.h) spare starting fontconfig at all while they hold.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <system_error>

#include "platform/base/display_opening.h"
#include "platform/text/face_choice_store.h"
#include "platform/text/sized_face.h"

namespace platform::text {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Installed faces that stand in for the platform's faces, best first.
std::vector<std::string> Substitutes(const LogicalFont& logical) {
    const std::string name = Lower(logical.faceName);
    if (name == "arial" || name == "helvetica" || name == "ms sans serif" ||
        name == "ms shell dlg" || name == "ms shell dlg 2" || name == "tahoma" ||
        name == "microsoft sans serif" || name.empty())
        return {"Liberation Sans", "Arimo", "DejaVu Sans"};
    if (name == "times new roman" || name == "times") return {"Liberation Serif", "Tinos", "DejaVu Serif"};
    if (name == "courier new" || name == "courier") return {"Liberation Mono", "Cousine", "DejaVu Sans Mono"};
    if (name == "century gothic") return {"URW Gothic", "TeX Gyre Adventor", "DejaVu Sans", "Liberation Sans"};
    if ((logical.pitchAndFamily & 0xF0) == 0x10) return {logical.faceName, "Liberation Serif", "DejaVu Serif"};
    return {logical.faceName, "Liberation Sans", "DejaVu Sans"};
}

struct KeptChoices {
    std::string file; // empty: nothing is kept
    std::string context;
    FaceChoiceStore store;
    // The store being read, and fontconfig started when it holds nothing, on a thread of
    // their own while the program's thread goes on; later the store being written.
    std::future<FaceChoiceStore> loading;
    std::future<void> saving;
};

KeptChoices& Kept() {
    static KeptChoices kept;
    return kept;
}

// Takes what the thread started by UseKeptFaceChoices found, once it is done.
KeptChoices& Settled() {
    KeptChoices& kept = Kept();
    if (kept.loading.valid()) kept.store = kept.loading.get();
    return kept;
}

bool EnsureFontconfig() {
    static const bool ready = [] {
        Settled();
        return FcInit() == FcTrue; // at once when the thread has done it
    }();
    return ready;
}

// The question fontconfig is asked for a logical font, as a line of the kept choices.
struct FaceQuestion {
    std::vector<std::string> families;
    int weight = FW_NORMAL; // OpenType scale
    bool italic = false;

    std::string Key() const {
        std::string key;
        for (const std::string& family : families) key += family + ",";
        return key + "|" + std::to_string(weight) + "|" + (italic ? "italic" : "roman");
    }
};

std::optional<FontconfigAnswer> AskFontconfig(const FaceQuestion& question) {
    if (!EnsureFontconfig()) return std::nullopt;
    std::optional<FontconfigAnswer> answer;
    FcPattern* pattern = FcPatternCreate();
    for (const std::string& family : question.families)
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(question.weight));
    FcPatternAddInteger(pattern, FC_SLANT, question.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FontconfigAnswer found;
            found.path = reinterpret_cast<const char*>(file);
            found.weight = FC_WEIGHT_REGULAR;
            found.slant = FC_SLANT_ROMAN;
            FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
            FcPatternGetInteger(match, FC_WEIGHT, 0, &found.weight);
            FcPatternGetInteger(match, FC_SLANT, 0, &found.slant);
            answer = found;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return answer;
}

// What fontconfig's answers rest on besides the environment: every configuration file it
// read and the folders holding them, the font folders it scanned, and the places where a
// user's own configuration would appear.
std::vector<std::string> FontconfigBasis() {
    std::vector<std::string> paths;
    const auto take = [&paths](FcStrList* list, bool withFolders) {
        if (!list) return;
        while (FcChar8* item = FcStrListNext(list)) {
            const std::string path = reinterpret_cast<const char*>(item);
            paths.push_back(path);
            const std::size_t slash = path.rfind('/');
            if (withFolders && slash != std::string::npos && slash > 0)
                paths.push_back(path.substr(0, slash));
        }
        FcStrListDone(list);
    };
    take(FcConfigGetConfigFiles(nullptr), true);
    take(FcConfigGetConfigDirs(nullptr), false);
    take(FcConfigGetFontDirs(nullptr), false);
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') {
        paths.push_back(std::string(config) + "/fontconfig");
    } else if (home && home[0] == '/') {
        paths.push_back(std::string(home) + "/.config/fontconfig");
    }
    if (home && home[0] == '/') {
        for (const char* name : {"/.fonts.conf", "/.fonts.conf.d", "/.fonts"})
            paths.push_back(std::string(home) + name);
    }
    return paths;
}

// The environment fontconfig reads and its version: kept answers hold only under the same.
std::string FontconfigContext() {
    std::string context = "fontconfig " + std::to_string(FcGetVersion());
    for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "HOME",
                             "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "FC_LANG",
                             "LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        context += std::string(" ") + name + (value ? std::string("=") + value : std::string());
    }
    return context;
}

std::optional<FontconfigAnswer> Answer(const FaceQuestion& question) {
    KeptChoices& kept = Settled();
    const std::string key = question.Key();
    if (const FontconfigAnswer* known = kept.store.Find(key)) return *known;
    std::optional<FontconfigAnswer> answer = AskFontconfig(question);
    if (answer && !kept.file.empty()) {
        kept.store.Keep(key, *answer);
        // Written meanwhile: stamping what the answers rest on reads as many files again.
        if (kept.saving.valid()) kept.saving.get();
        auto save = [store = kept.store, file = kept.file, context = kept.context] {
            store.Save(file, context, FontconfigBasis());
        };
        try {
            kept.saving = std::async(std::launch::async, save);
        } catch (const std::system_error&) {
            save(); // no thread to be had: written here and now
        }
    }
    return answer;
}

bool FileReadable(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

} // namespace

FaceChoice MatchFace(const LogicalFont& logical) {
    FaceChoice choice;
    const bool wantBold = logical.weight >= 600;
    const FaceQuestion question{Substitutes(logical), logical.weight, logical.italic};
    if (const std::optional<FontconfigAnswer> answer = Answer(question)) {
        choice.path = answer->path;
        choice.index = answer->index;
        choice.emboldened = wantBold && FcWeightToOpenType(answer->weight) < 600;
        choice.slanted = logical.italic && answer->slant == FC_SLANT_ROMAN;
    }
    if (choice.path.empty() || !FileReadable(choice.path)) {
        // Without fontconfig's answer, the faces this system is set up with.
        choice = FaceChoice{};
        for (const char* path : {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                                 "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
            if (FileReadable(path)) {
                choice.path = path;
                choice.emboldened = wantBold;
                choice.slanted = logical.italic;
                break;
            }
        }
    }
    return choice;
}

// A real display's start finds the faces meanwhile, from the user's cache; the headless
// driver never asks, so tests keep nothing there.
[[maybe_unused]] const bool findsFacesWhileTheDisplayOpens =
    (WhileTheDisplayOpens = [] { UseKeptFaceChoices(FaceChoicesFilePath()); }, true);

void UseKeptFaceChoices(const std::string& file) {
    KeptChoices& kept = Settled();
    if (kept.saving.valid()) kept.saving.get();
    kept.file = file;
    kept.context = FontconfigContext();
    kept.store = FaceChoiceStore{};
    if (file.empty()) return;
    auto load = [file, context = kept.context] {
        FaceChoiceStore store = FaceChoiceStore::Load(file, context);
        if (store.Empty()) FcInit();
        return store;
    };
    try {
        kept.loading = std::async(std::launch::async, load);
    } catch (const std::system_error&) {
        kept.loading = std::async(std::launch::deferred, load); // at first use, then
    }
}

} // namespace platform::text
