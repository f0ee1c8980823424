// The program's own state files: small files it keeps between runs apart from the settings,
// in `${XDG_STATE_HOME:-$HOME/.local/state}/quorvel/`. A file is read whole and written whole
// by an atomic replace, so a reader sees the old text or the new, never a part of either.
#pragma once

#include <cstddef>
#include <string>

// The file's path for telling the user; empty when neither XDG_STATE_HOME nor HOME names a
// folder.
std::string StateFilePath(const char* name);

enum class StateFileRead {
    Missing,  // no such file: nothing kept
    Read,     // the whole text is in `text`
    Unusable, // there is something at the path, but not a regular file of at most maxBytes
};

StateFileRead ReadStateFile(const char* name, std::string& text, std::size_t maxBytes);
// Replaces the file atomically, as the settings file is (a temporary file beside it, flushed,
// then renamed over it), making the folder first. False when it cannot; the file on disk is then as it was.
bool WriteStateFile(const char* name, const std::string& text);
// Renames the file to `name` + suffix, replacing an older one of that name.
bool SetStateFileAside(const char* name, const char* suffix);
bool DeleteStateFile(const char* name);
// Whether anything is at the file's path.
bool StateFileExists(const char* name);

// Claims the file for this process for as long as it runs, so that a second copy of the
// program leaves it alone: true for the first copy that asks, false for any other while the
// first lives (and when the folder cannot be used). Asking again in the same process answers
// as before. The claim ends with the process, however it ends.
bool ClaimStateFile(const char* name);
// Gives the claim back (tests run many program lifetimes in one process).
void ReleaseStateFile(const char* name);
