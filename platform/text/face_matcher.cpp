// Finding a face file for a requested face name through fontconfig. The program asks for the
// platform's usual faces; each is mapped to an installed face of the same kind and metrics
// first, and anything unknown falls back to a plain sans serif.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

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

bool EnsureFontconfig() {
    static const bool ready = FcInit() == FcTrue;
    return ready;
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
    if (EnsureFontconfig()) {
        FcPattern* pattern = FcPatternCreate();
        for (const std::string& family : Substitutes(logical))
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(logical.weight));
        FcPatternAddInteger(pattern, FC_SLANT, logical.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* file = nullptr;
            int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                choice.path = reinterpret_cast<const char*>(file);
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
                FcPatternGetInteger(match, FC_SLANT, 0, &slant);
                choice.index = index;
                choice.emboldened = wantBold && FcWeightToOpenType(weight) < 600;
                choice.slanted = logical.italic && slant == FC_SLANT_ROMAN;
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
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

} // namespace platform::text
