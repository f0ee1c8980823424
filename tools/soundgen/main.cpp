// pellix_soundgen OUTDIR: writes Card_Flick.wav and Deck_Shuffle.wav.
#include <cstdio>
#include <filesystem>

#include "tools/soundgen/card_sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out(argv[1]);
    std::error_code error;
    // The error_code overload reports failure without throwing. The code is not tested here
    // because a directory that could not be made shows up as a failed write below.
    std::filesystem::create_directories(out, error);
    // The && stops at the first failure, so the shuffle is not even synthesised if the flick could
    // not be written.
    const bool written =
        soundgen::WriteWaveFile((out / "Card_Flick.wav").string(), soundgen::SynthesiseCardFlick()) &&
        soundgen::WriteWaveFile((out / "Deck_Shuffle.wav").string(),
                                soundgen::SynthesiseDeckShuffle());
    if (!written) {
        std::fprintf(stderr, "pellix_soundgen: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
