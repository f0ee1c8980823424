// Reading the settings file: parsing its text, and a program's first read of a store on disk
// (open, read, parse, one look-up). Both grow with the file's size and no faster (target: a
// store of 100,000 values read in well under 100 ms, so a start with it is not held up).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/registry.h"
#include "platform/services/registry_text.h"
#include "tests/support/test_folders.h"

namespace {

// One section of `values` numbers, as a program version with many more settings, or a hand,
// might leave it.
std::string StoreText(long values) {
    std::string text = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire\\Many]\n";
    char line[64];
    for (long i = 0; i < values; ++i) {
        std::snprintf(line, sizeof line, "\"Value%ld\"=dword:%08lx\n", i, i);
        text += line;
    }
    return text;
}

void BM_ParseValues(benchmark::State& state) {
    const std::string text = StoreText(state.range(0));
    for (auto _ : state) {
        auto parsed = platform::registry::ParseRegistryText(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_ParseValues)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Two folders holding the same store, read in turn, so that each read is a first read.
void BM_FirstReadOfStore(benchmark::State& state) {
    testing_folders::ScratchFolder folders[2] = {testing_folders::ScratchFolder("pellix-bench"),
                                                 testing_folders::ScratchFolder("pellix-bench")};
    const std::string text = StoreText(state.range(0));
    for (auto& folder : folders) {
        std::filesystem::create_directories(folder.Path() / "quorvel");
        std::ofstream(folder.Path() / "quorvel" / "user.reg", std::ios::binary) << text;
    }
    int turn = 0;
    for (auto _ : state) {
        setenv("XDG_CONFIG_HOME", folders[turn].Path().c_str(), 1);
        turn ^= 1;
        HKEY key;
        DWORD number = 0, type = 0, size = 4;
        if (RegOpenKey(HKEY_CURRENT_USER, "Software\\Quorvel\\Pellix Solitaire\\Many", &key) ==
            ERROR_SUCCESS) {
            RegQueryValueEx(key, "Value7", nullptr, &type, reinterpret_cast<BYTE*>(&number),
                            &size);
            RegCloseKey(key);
        }
        benchmark::DoNotOptimize(number);
    }
    unsetenv("XDG_CONFIG_HOME");
}
BENCHMARK(BM_FirstReadOfStore)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
