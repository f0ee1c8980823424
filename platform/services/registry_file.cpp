#include "platform/services/registry_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::registry {
namespace {

constexpr const char* kFolderName = "quorvel";
constexpr const char* kFileName = "user.reg";

// Closes the descriptor (and so drops its lock) on every path out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

std::string Join(const std::string& folder, const char* name) { return folder + "/" + name; }

// mkdir -p, with the private mode the base directory rules ask for.
bool MakeFolders(const std::string& path) {
    for (std::size_t cut = path.find('/', 1);; cut = path.find('/', cut + 1)) {
        std::string part = path.substr(0, cut);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (cut == std::string::npos) break;
    }
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR; // something else stands where the folder belongs
        return false;
    }
    return true;
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes a temporary file in the same folder, flushes it to disk and renames it over the
// target, so a reader or a crash sees either the old file or the new one, never a part.
// Without `durable` nothing is flushed: for a file that can lose nothing in a crash.
bool ReplaceFileAtomically(const std::string& folder, const std::string& target,
                           const std::string& text, bool durable = true) {
    std::string temp = target + ".XXXXXX";
    FileDescriptor fd(mkstemp(temp.data()));
    if (fd.get() < 0) return false;
    struct stat old {};
    if (stat(target.c_str(), &old) == 0) fchmod(fd.get(), old.st_mode & 07777);
    bool ok = WriteAll(fd.get(), text) && (!durable || fsync(fd.get()) == 0);
    ok = close(fd.release()) == 0 && ok;
    if (!ok || rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno; // what the player is told, not what the clean-up met
        unlink(temp.c_str());
        errno = error;
        return false;
    }
    if (!durable) return true;
    // The rename itself survives a crash only once the folder is flushed too.
    FileDescriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) fsync(dir.get());
    return true;
}

bool HoldsValues(const Document& document) {
    for (const auto& [path, key] : document.Keys()) {
        if (!key.values.empty()) return true;
    }
    return false;
}

StoreContents ReadStoreAt(const std::string& path) {
    StoreContents contents;
    if (path.empty()) return contents;
    FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        contents.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
        return contents;
    }
    char buffer[16384];
    for (;;) {
        ssize_t n = read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            contents.status = ReadStatus::Unreadable; // e.g. the path is a folder
            contents.originalText.clear();
            return contents;
        }
        if (n == 0) break;
        contents.originalText.append(buffer, static_cast<std::size_t>(n));
    }
    contents.status = ReadStatus::Read;
    contents.parsed = ParseRegistryText(contents.originalText);
    return contents;
}

// Said once per run on standard error: the player learns that nothing is being remembered,
// and the game plays on as before.
bool reported = false;

void ReportWriteFailureOnce(const std::string& path, const std::string& reason) {
    if (reported) return;
    reported = true;
    std::fprintf(stderr, "pellix: the settings cannot be saved to %s: %s\n",
                 path.empty() ? "(no folder)" : path.c_str(), reason.c_str());
}

} // namespace

void ForgetReportedWriteFailure() { reported = false; }

std::string StoreFolder() {
    // The base directory rules say a relative XDG_CONFIG_HOME is to be ignored.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return Join(config, kFolderName);
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config/" + kFolderName;
    return {};
}

std::string StoreFilePath() {
    std::string folder = StoreFolder();
    return folder.empty() ? folder : Join(folder, kFileName);
}

StoreContents ReadStore() { return ReadStoreAt(StoreFilePath()); }

bool ModifyStore(const std::function<bool(Document&)>& change) {
    std::string folder = StoreFolder();
    if (folder.empty()) {
        ReportWriteFailureOnce("", "neither XDG_CONFIG_HOME nor HOME names a folder");
        return false;
    }
    std::string path = Join(folder, kFileName);
    const auto fail = [&path]() {
        ReportWriteFailureOnce(path, std::strerror(errno));
        return false;
    };
    if (!MakeFolders(folder)) return fail();

    // A lock file of its own: the store file is replaced on every write, so a lock on it would
    // be a lock on an inode the next writer no longer opens.
    std::string lockPath = path + ".lock";
    FileDescriptor lock(open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock.get() < 0) return fail();
    int locked;
    do {
        locked = flock(lock.get(), LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) return fail();

    StoreContents contents = ReadStoreAt(path);
    if (contents.status == ReadStatus::Unreadable) {
        ReportWriteFailureOnce(path, "the file cannot be read, so it is left as it is");
        return false;
    }
    const bool heldValues = HoldsValues(contents.parsed.document) || contents.parsed.droppedLines > 0;
    if (!change(contents.parsed.document)) return true;
    if (contents.parsed.droppedLines > 0 &&
        !ReplaceFileAtomically(folder, path + ".bad", contents.originalText)) {
        return fail();
    }
    // A first start creates its sections' keys as it reads them, before anything is stored:
    // a store of empty keys on both sides of the write can lose nothing in a crash, and
    // flushing it to disk twice per key cost up to tens of milliseconds before the first frame.
    const bool durable = heldValues || HoldsValues(contents.parsed.document);
    if (!ReplaceFileAtomically(folder, path, FormatRegistryText(contents.parsed.document),
                               durable)) {
        return fail();
    }
    return true;
}

} // namespace platform::registry
