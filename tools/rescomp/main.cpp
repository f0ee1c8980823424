// pellix_rescomp MANIFEST OUTPUT.cpp [NAME=VALUE ...]
// Reads the manifest and writes a C++ source holding every resource it names.
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "tools/rescomp/emit_source.h"
#include "tools/rescomp/manifest.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pellix_rescomp MANIFEST OUTPUT.cpp [NAME=VALUE ...]\n");
        return 2;
    }
    std::map<std::string, std::string> variables;
    for (int i = 3; i < argc; ++i) {
        std::string assignment = argv[i];
        std::size_t equals = assignment.find('=');
        if (equals == std::string::npos || equals == 0) {
            std::fprintf(stderr, "pellix_rescomp: expected NAME=VALUE, got %s\n", argv[i]);
            return 2;
        }
        variables[assignment.substr(0, equals)] = assignment.substr(equals + 1);
    }

    rescomp::ManifestResult manifest = rescomp::ReadManifest(argv[1], variables);
    for (const std::string& note : manifest.notes) std::fprintf(stderr, "%s\n", note.c_str());
    if (!manifest.error.empty()) {
        std::fprintf(stderr, "pellix_rescomp: %s\n", manifest.error.c_str());
        return 1;
    }

    std::string source = rescomp::EmitSource(manifest.items, rescomp::EmitOptions{});
    // Written beside the target and renamed, so a failed run never leaves half a source that
    // a later build would take as up to date.
    std::string temp = std::string(argv[2]) + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary);
        out << source;
        if (!out.flush()) {
            std::fprintf(stderr, "pellix_rescomp: cannot write %s\n", temp.c_str());
            return 1;
        }
    }
    if (std::rename(temp.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "pellix_rescomp: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
