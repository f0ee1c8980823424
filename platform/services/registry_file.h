// The settings file on disk: `${XDG_CONFIG_HOME:-$HOME/.config}/quorvel/user.reg`, read whole
// with a limit, and replaced whole: a temporary file beside it, flushed, renamed over it. The
// store in memory (registry_store.h) decides when.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/services/registry_text.h"

namespace platform::registry {

// Where the store lives for the current environment; empty when neither XDG_CONFIG_HOME nor
// HOME names a folder.
std::string StoreFolder();
std::string StoreFilePath();

// A settings file larger than this is not the program's (a store of every value it keeps is a
// few kilobytes); it is not read into memory.
inline constexpr std::size_t LargestStoreFile = 16u << 20;

enum class ReadStatus {
    Missing,    // no file yet: an empty store
    Read,       // read; dropped lines are counted in the parsed text
    Unreadable, // there is a file but it cannot be read: it must not be replaced
    NotRegular, // a FIFO, a device, a folder: not read, and never replaced
    TooLarge,   // over LargestStoreFile: not read, and never replaced
};

// What one stat tells of the file: enough to know that it is the file read before, untouched.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0, modifiedNanoseconds = 0, changed = 0, changedNanoseconds = 0;
    std::uint32_t mode = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp StampOf(const std::string& path);

struct StoreContents {
    ReadStatus status = ReadStatus::Missing;
    ParsedText parsed;
    std::string originalText;
    FileStamp stamp; // of what was read
};

StoreContents ReadStoreAt(const std::string& path);

// The lock two copies of the program take around a write: a file of its own beside the store,
// since the store itself is replaced on every write. Opening it (and the folders above it)
// tells whether the store can be written at all.
class StoreLock {
public:
    StoreLock() = default;
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Makes the folder and opens the lock file; false, with errno, when either cannot be done.
    bool Open(const std::string& folder);
    bool IsOpen() const { return fd_ >= 0; }
    // Waits for the lock; false, with errno, when it cannot be taken.
    bool Take();
    // Lets go of the lock and closes the file.
    void Close();

private:
    int fd_ = -1;
};

// Writes `text` over the file at `path`; through a symbolic link, over the file the link names,
// in that file's folder and with its mode. Without `durable` nothing is flushed to disk: for a
// file that can lose nothing in a crash. False, with errno, when the file is as it was.
bool ReplaceFileAtomically(const std::string& path, const std::string& text, bool durable = true);

// Removes what writes killed half-way left in the folder: the temporary files of this store,
// and nothing else. Called with the lock held, so no running copy's write is cut.
void RemoveLeftTemporaryFiles(const std::string& folder);
// Whether the folder holds such files, looked for without the lock.
bool HoldsLeftTemporaryFiles(const std::string& folder);

// For tests: called at each step of a write with the step's name, so a test can end the
// process there and see what the file holds.
using WriteStepHook = void (*)(const char* step);
void SetWriteStepHook(WriteStepHook hook);

} // namespace platform::registry
