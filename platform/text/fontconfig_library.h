// fontconfig, loaded when a face must be found through it. A start that finds every face in
// the choices kept from an earlier run (face_choice_store.h) never loads it: a library less
// to map at start and less of its code resident.
#pragma once

#include <fontconfig/fontconfig.h>

#include <string>

namespace platform::text {

// The calls of fontconfig the face matcher makes.
struct FontconfigCalls {
    decltype(&::FcInit) Init;
    decltype(&::FcPatternCreate) PatternCreate;
    decltype(&::FcPatternDestroy) PatternDestroy;
    decltype(&::FcPatternAddString) PatternAddString;
    decltype(&::FcPatternAddInteger) PatternAddInteger;
    decltype(&::FcPatternAddBool) PatternAddBool;
    decltype(&::FcPatternGetString) PatternGetString;
    decltype(&::FcPatternGetInteger) PatternGetInteger;
    decltype(&::FcConfigSubstitute) ConfigSubstitute;
    decltype(&::FcDefaultSubstitute) DefaultSubstitute;
    decltype(&::FcFontMatch) FontMatch;
    decltype(&::FcConfigGetConfigFiles) ConfigGetConfigFiles;
    decltype(&::FcConfigGetConfigDirs) ConfigGetConfigDirs;
    decltype(&::FcConfigGetFontDirs) ConfigGetFontDirs;
    decltype(&::FcStrListNext) StrListNext;
    decltype(&::FcStrListDone) StrListDone;
    decltype(&::FcWeightFromOpenType) WeightFromOpenType;
    decltype(&::FcWeightToOpenType) WeightToOpenType;
};

// The calls, the library loaded at the first call (from any thread); null when it cannot be
// loaded or lacks one of them, and faces are then found without it.
const FontconfigCalls* Fontconfig();
// The file the library was loaded from, once loaded (empty before or when unknown): what the
// kept choices rest on, so that another version of it asks again.
std::string FontconfigLibraryFile();

} // namespace platform::text
