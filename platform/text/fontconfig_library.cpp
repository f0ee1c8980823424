/*
 * Loads fontconfig at run time and hands out its functions as a table of pointers, so the program
 * can run without the library. The first call of Fontconfig does the loading, and later calls,
 * from whatever thread, get the same result. The table is given out only if every function was
 * found. FontconfigLibraryFile reports the file it came from but never starts the loading itself.
 */
#include "platform/text/fontconfig_library.h"

#include <dlfcn.h>

#include <atomic>

namespace platform::text {

namespace {

struct Loaded {
    FontconfigCalls calls{};
    bool complete = false;
    std::string file;
};

template <class Call> bool Find(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

Loaded Load() {
    Loaded loaded;
    // Kept for the rest of the run: its configuration and caches live in it.
    void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) return loaded;
    FontconfigCalls& c = loaded.calls;
    // The chain stops at the first name not found, leaving the later pointers null; complete
    // guards against using such a table.
    loaded.complete =
        Find(library, "FcInit", c.Init) && Find(library, "FcPatternCreate", c.PatternCreate) &&
        Find(library, "FcPatternDestroy", c.PatternDestroy) &&
        Find(library, "FcPatternAddString", c.PatternAddString) &&
        Find(library, "FcPatternAddInteger", c.PatternAddInteger) &&
        Find(library, "FcPatternAddBool", c.PatternAddBool) &&
        Find(library, "FcPatternGetString", c.PatternGetString) &&
        Find(library, "FcPatternGetInteger", c.PatternGetInteger) &&
        Find(library, "FcConfigSubstitute", c.ConfigSubstitute) &&
        Find(library, "FcDefaultSubstitute", c.DefaultSubstitute) &&
        Find(library, "FcFontMatch", c.FontMatch) &&
        Find(library, "FcConfigGetConfigFiles", c.ConfigGetConfigFiles) &&
        Find(library, "FcConfigGetConfigDirs", c.ConfigGetConfigDirs) &&
        Find(library, "FcConfigGetFontDirs", c.ConfigGetFontDirs) &&
        Find(library, "FcStrListNext", c.StrListNext) &&
        Find(library, "FcStrListDone", c.StrListDone) &&
        Find(library, "FcWeightFromOpenType", c.WeightFromOpenType) &&
        Find(library, "FcWeightToOpenType", c.WeightToOpenType);
    // Asks which file holds one of the functions found, since the name given to dlopen carries no
    // folder.
    Dl_info info{};
    if (loaded.complete && dladdr(reinterpret_cast<void*>(c.Init), &info) && info.dli_fname)
        loaded.file = info.dli_fname;
    return loaded;
}

std::atomic<const Loaded*> loadedSoFar{nullptr};

// Without load this only reads the pointer, which is null until a loading has finished.
const Loaded* Library(bool load) {
    if (load) {
        static const Loaded once = Load(); // made once, whichever thread asks first
        loadedSoFar = &once;
    }
    return loadedSoFar;
}

} // namespace

const FontconfigCalls* Fontconfig() {
    const Loaded* loaded = Library(true);
    return loaded->complete ? &loaded->calls : nullptr;
}

std::string FontconfigLibraryFile() {
    const Loaded* loaded = Library(false);
    return loaded ? loaded->file : std::string();
}

} // namespace platform::text
