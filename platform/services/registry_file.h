// The settings file on disk: `${XDG_CONFIG_HOME:-$HOME/.config}/quorvel/user.reg`. Nothing is
// cached: every read takes the file as it is now, so two running copies share their values.
// Every change is a locked read-modify-write that replaces the file atomically.
#pragma once

#include <functional>
#include <string>

#include "platform/services/registry_text.h"

namespace platform::registry {

// Where the store lives for the current environment; empty when neither XDG_CONFIG_HOME nor
// HOME names a folder.
std::string StoreFolder();
std::string StoreFilePath();

enum class ReadStatus {
    Missing,    // no file yet: an empty store
    Read,       // read; dropped lines are counted in the parsed text
    Unreadable, // there is a file but it cannot be read: it must not be replaced
};

struct StoreContents {
    ReadStatus status = ReadStatus::Missing;
    ParsedText parsed;
    std::string originalText;
};

StoreContents ReadStore();

// Runs `change` on the current contents while holding the store's lock, and writes the result
// when `change` answers true. Before a file with unreadable lines is replaced, its text is kept
// beside it as user.reg.bad. False when the folder, the lock or the file cannot be used; the
// file on disk is then as it was.
// A failure is also said once per run on standard error, with the path and the reason.
bool ModifyStore(const std::function<bool(Document&)>& change);

// Lets the next failure be said again (for tests, which run many stores in one process).
void ForgetReportedWriteFailure();

} // namespace platform::registry
