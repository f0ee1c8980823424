// Finding a face file for a requested face name through fontconfig. The program asks for the
// platform's usual faces; each is mapped to an installed face of the same kind and metrics
// first, and anything unknown falls back to a plain sans serif. Answers kept from an earlier
// run (face_choice_store.h) spare starting fontconfig at all while they hold.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <system_error>

#include "platform/text/face_choice_store.h"
#include "platform/text/fontconfig_library.h"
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

// fontconfig loaded and started, or null.
const FontconfigCalls* StartedFontconfig() {
    static const FontconfigCalls* const ready = []() -> const FontconfigCalls* {
        Settled();
        const FontconfigCalls* fc = Fontconfig();
        return fc && fc->Init() == FcTrue ? fc : nullptr; // at once when the thread has done it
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
    const FontconfigCalls* fc = StartedFontconfig();
    if (!fc) return std::nullopt;
    std::optional<FontconfigAnswer> answer;
    FcPattern* pattern = fc->PatternCreate();
    for (const std::string& family : question.families)
        fc->PatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    fc->PatternAddInteger(pattern, FC_WEIGHT, fc->WeightFromOpenType(question.weight));
    fc->PatternAddInteger(pattern, FC_SLANT, question.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    fc->PatternAddBool(pattern, FC_OUTLINE, FcTrue);
    fc->ConfigSubstitute(nullptr, pattern, FcMatchPattern);
    fc->DefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = fc->FontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        if (fc->PatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FontconfigAnswer found;
            found.path = reinterpret_cast<const char*>(file);
            found.weight = FC_WEIGHT_REGULAR;
            found.slant = FC_SLANT_ROMAN;
            fc->PatternGetInteger(match, FC_INDEX, 0, &found.index);
            fc->PatternGetInteger(match, FC_WEIGHT, 0, &found.weight);
            fc->PatternGetInteger(match, FC_SLANT, 0, &found.slant);
            answer = found;
        }
        fc->PatternDestroy(match);
    }
    fc->PatternDestroy(pattern);
    return answer;
}

// What fontconfig's answers rest on besides the environment: the library itself, every
// configuration file it read and the folders holding them, the font folders it scanned, and
// the places where a user's own configuration would appear. Asked once fontconfig answered.
std::vector<std::string> FontconfigBasis() {
    std::vector<std::string> paths;
    const FontconfigCalls* fc = StartedFontconfig();
    const auto take = [&paths, fc](FcStrList* list, bool withFolders) {
        if (!list) return;
        while (FcChar8* item = fc->StrListNext(list)) {
            const std::string path = reinterpret_cast<const char*>(item);
            paths.push_back(path);
            const std::size_t slash = path.rfind('/');
            if (withFolders && slash != std::string::npos && slash > 0)
                paths.push_back(path.substr(0, slash));
        }
        fc->StrListDone(list);
    };
    if (const std::string library = FontconfigLibraryFile(); !library.empty()) paths.push_back(library);
    if (fc) {
        take(fc->ConfigGetConfigFiles(nullptr), true);
        take(fc->ConfigGetConfigDirs(nullptr), false);
        take(fc->ConfigGetFontDirs(nullptr), false);
    }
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

// The environment fontconfig reads and the version built against (the library's own file is
// among what the answers rest on): kept answers hold only under the same.
std::string FontconfigContext() {
    std::string context = "fontconfig " + std::to_string(FC_VERSION);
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
        // The answer's weight is on fontconfig's scale, where demibold (600 on the OpenType
        // scale) is 180; read here without fontconfig, which a kept answer does not load.
        choice.emboldened = wantBold && answer->weight < FC_WEIGHT_DEMIBOLD;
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

void UseKeptFaceChoices(const std::string& file) {
    KeptChoices& kept = Settled();
    if (kept.saving.valid()) kept.saving.get();
    kept.file = file;
    kept.context = FontconfigContext();
    kept.store = FaceChoiceStore{};
    if (file.empty()) return;
    auto load = [file, context = kept.context] {
        FaceChoiceStore store = FaceChoiceStore::Load(file, context);
        // Nothing kept: fontconfig reads its configuration meanwhile.
        if (store.Empty()) {
            if (const FontconfigCalls* fc = Fontconfig()) fc->Init();
        }
        return store;
    };
    try {
        kept.loading = std::async(std::launch::async, load);
    } catch (const std::system_error&) {
        kept.loading = std::async(std::launch::deferred, load); // at first use, then
    }
}

} // namespace platform::text
