// pellix_cardart OUTDIR: draws the card pieces, the back pattern and the program icon.
#include <cstdio>

#include "tools/cardart/generate_art.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::string problem = cardart::WriteArtwork(argv[1]);
    if (!problem.empty()) {
        std::fprintf(stderr, "pellix_cardart: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}
