#include "platform/services/registry_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/core/pending_writes.h"

namespace platform::registry {
namespace {

struct StoreState {
    std::string path; // the file this state is of; the environment may name another
    std::string folder;
    bool loaded = false;
    ReadStatus status = ReadStatus::Missing;
    FileStamp stamp;
    // What the file held when it was read, for its next replacement.
    std::size_t droppedLines = 0;
    bool heldValues = false;
    // The file's document with `pending` made on it.
    Document view;
    std::vector<Change> pending;
    // Open while changes are pending: opening it is what tells that the store can be written.
    StoreLock lock;
    bool leftFilesLookedFor = false;
};

StoreState& State() {
    static StoreState state;
    return state;
}

// Said once per run on standard error: the player learns that nothing is being remembered,
// and the game plays on as before.
bool reported = false;

void ReportOnce(const std::string& path, const char* what) {
    if (reported) return;
    reported = true;
    std::fprintf(stderr, "pellix: the settings cannot be saved to %s: %s\n",
                 path.empty() ? "(no folder)" : path.c_str(), what);
}

// The same line for a path that is not a settings file at all, said as the store is read.
void ReportRefusedFile(const std::string& path, ReadStatus status) {
    if (status == ReadStatus::NotRegular) {
        ReportOnce(path, "it is not a regular file, so the defaults are used");
    } else if (status == ReadStatus::TooLarge) {
        ReportOnce(path, "it is larger than 16 MB, so it is left as it is and the defaults are "
                         "used");
    }
}

bool Refused(ReadStatus status) {
    return status == ReadStatus::Unreadable || status == ReadStatus::NotRegular ||
           status == ReadStatus::TooLarge;
}

bool HoldsValues(const Document& document) {
    for (const auto& [path, key] : document.Keys()) {
        if (!key.values.empty()) return true;
    }
    return false;
}

// The state of the store the environment names now; tests name a new folder for each case.
StoreState& Current() {
    StoreState& s = State();
    std::string path = StoreFilePath();
    if (path != s.path || !s.loaded) {
        if (path != s.path) {
            s.pending.clear();
            s.lock.Close();
            s.leftFilesLookedFor = false;
        }
        s.path = std::move(path);
        s.folder = StoreFolder();
        s.loaded = false;
    }
    return s;
}

// A start after a write that was killed half-way finds its temporary file; it is removed under
// the lock, so that a running copy's write in progress is left alone.
void RemoveLeftFiles(StoreState& s) {
    s.leftFilesLookedFor = true;
    if (s.folder.empty() || !HoldsLeftTemporaryFiles(s.folder)) return;
    StoreLock lock;
    if (lock.Open(s.folder) && lock.Take()) RemoveLeftTemporaryFiles(s.folder);
}

void Load(StoreState& s, const FileStamp& seen) {
    StoreContents contents = ReadStoreAt(s.path);
    s.status = contents.status;
    s.stamp = contents.stamp.exists ? contents.stamp : seen;
    s.droppedLines = contents.parsed.droppedLines;
    s.heldValues = HoldsValues(contents.parsed.document) || s.droppedLines > 0;
    s.view = std::move(contents.parsed.document);
    for (const Change& change : s.pending) change(s.view);
    s.loaded = true;
    ReportRefusedFile(s.path, s.status);
    if (!s.leftFilesLookedFor) RemoveLeftFiles(s);
}

const Document& Fresh(StoreState& s) {
    const FileStamp now = StampOf(s.path);
    if (!s.loaded || now != s.stamp) Load(s, now);
    return s.view;
}

bool Fail(const std::string& path) {
    ReportOnce(path, std::strerror(errno));
    return false;
}

// The file's next text, or none when the changes change nothing in it.
struct Replacement {
    Document document;
    bool heldValues = false; // before the changes
    bool changed = false;
};

// The pending changes made on the file as it is now, under the lock, in one replacement.
bool Write(StoreState& s) {
    if (!s.lock.Take()) return Fail(s.path);
    Replacement next;
    std::string damagedText;
    const bool readable = s.status == ReadStatus::Read || s.status == ReadStatus::Missing;
    if (readable && s.droppedLines == 0 && StampOf(s.path) == s.stamp) {
        // Nobody wrote since this copy read the file: its changes are made on it already.
        next.document = std::move(s.view);
        next.heldValues = s.heldValues;
        next.changed = true;
    } else {
        StoreContents contents = ReadStoreAt(s.path);
        if (contents.status == ReadStatus::Unreadable) {
            ReportOnce(s.path, "the file cannot be read, so it is left as it is");
            return false;
        }
        if (Refused(contents.status)) {
            ReportRefusedFile(s.path, contents.status);
            return false;
        }
        next.heldValues = HoldsValues(contents.parsed.document) || contents.parsed.droppedLines > 0;
        next.document = std::move(contents.parsed.document);
        for (const Change& change : s.pending) next.changed = change(next.document) || next.changed;
        if (contents.parsed.droppedLines > 0) damagedText = std::move(contents.originalText);
        if (!next.changed) s.stamp = contents.stamp;
    }
    if (next.changed) {
        // Lines this reader could not use would be lost by the rewrite: they are kept aside.
        if (!damagedText.empty() && !ReplaceFileAtomically(s.path + ".bad", damagedText)) {
            return Fail(s.path);
        }
        // A first start creates its sections' keys as it reads them, before anything is
        // stored: a store of empty keys on both sides of the write can lose nothing in a
        // crash, and flushing it to disk cost up to tens of milliseconds before the first frame.
        const bool durable = next.heldValues || HoldsValues(next.document);
        if (!ReplaceFileAtomically(s.path, FormatRegistryText(next.document), durable)) {
            return Fail(s.path);
        }
        s.stamp = StampOf(s.path);
    }
    s.status = ReadStatus::Read;
    s.droppedLines = 0;
    s.heldValues = HoldsValues(next.document);
    s.view = std::move(next.document);
    return true;
}

void FlushBeforeWaiting() { FlushStore(); }

} // namespace

void ForgetReportedWriteFailure() { reported = false; }

const Document& CurrentDocument() { return Fresh(Current()); }

bool ChangeStore(Change change) {
    StoreState& s = Current();
    Fresh(s);
    if (s.folder.empty()) {
        ReportOnce("", "neither XDG_CONFIG_HOME nor HOME names a folder");
        return false;
    }
    if (s.status == ReadStatus::Unreadable) {
        // A folder that cannot be made is the better reason to give.
        StoreLock probe;
        if (!probe.Open(s.folder)) return Fail(s.path);
        ReportOnce(s.path, "the file cannot be read, so it is left as it is");
        return false;
    }
    if (Refused(s.status)) return false; // said as it was read
    if (!change(s.view)) return true;
    if (!s.lock.IsOpen() && !s.lock.Open(s.folder)) {
        const int error = errno;
        Load(s, StampOf(s.path)); // the change undone
        errno = error;
        return Fail(s.path);
    }
    s.pending.push_back(std::move(change));
    SetPendingWritesFlush(FlushBeforeWaiting);
    return true;
}

bool FlushStore() {
    StoreState& s = Current();
    if (s.pending.empty()) return true;
    const bool written = Write(s);
    s.pending.clear();
    s.lock.Close();
    if (!written) Load(s, StampOf(s.path));
    return written;
}

} // namespace platform::registry
