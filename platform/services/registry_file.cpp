#include "platform/services/registry_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::registry {
namespace {

constexpr const char* kFolderName = "quorvel";
constexpr const char* kFileName = "user.reg";
// What a write's temporary file adds to the name of the file it replaces, before the six
// characters mkstemp picks.
constexpr std::string_view kTemporaryMark = ".new-";

WriteStepHook stepHook = nullptr;

void Step(const char* name) {
    if (stepHook) stepHook(name);
}

// Closes the descriptor on every path out.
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

std::string FolderOf(const std::string& path) {
    const std::size_t cut = path.rfind('/');
    if (cut == std::string::npos) return ".";
    return cut == 0 ? "/" : path.substr(0, cut);
}

// mkdir -p, with the private mode the base directory rules ask for.
bool MakeFolders(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
    for (std::size_t cut = path.find('/', 1);; cut = path.find('/', cut + 1)) {
        std::string part = path.substr(0, cut);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (cut == std::string::npos) break;
    }
    if (stat(path.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR; // something else stands where the folder belongs
        return false;
    }
    return true;
}

FileStamp StampFrom(const struct stat& info) {
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.modified = info.st_mtim.tv_sec;
    stamp.modifiedNanoseconds = info.st_mtim.tv_nsec;
    stamp.changed = info.st_ctim.tv_sec;
    stamp.changedNanoseconds = info.st_ctim.tv_nsec;
    stamp.mode = info.st_mode;
    return stamp;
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

// The file a chain of symbolic links ends at (which may not exist yet); the path itself when it
// is no link. A loop is left to the rename, which then fails.
std::string FollowLinks(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        char target[PATH_MAX];
        const ssize_t n = readlink(current.c_str(), target, sizeof target);
        if (n < 0 || static_cast<std::size_t>(n) >= sizeof target) return current;
        std::string next(target, static_cast<std::size_t>(n));
        if (next.empty()) return current;
        current = next.front() == '/' ? next : FolderOf(current) + "/" + next;
    }
    return current;
}

// A name mkstemp made from the store's file name: "user.reg.new-" or "user.reg.bad.new-" and
// six letters or digits.
bool IsLeftTemporaryName(std::string_view name) {
    for (std::string_view stem : {std::string_view("user.reg"), std::string_view("user.reg.bad")}) {
        if (name.size() != stem.size() + kTemporaryMark.size() + 6 || !name.starts_with(stem)) {
            continue;
        }
        std::string_view rest = name.substr(stem.size());
        if (!rest.starts_with(kTemporaryMark)) continue;
        rest.remove_prefix(kTemporaryMark.size());
        bool plain = true;
        for (char c : rest) {
            plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                              (c >= '0' && c <= '9'));
        }
        if (plain) return true;
    }
    return false;
}

// Calls `found` with each left temporary file's name; stops when it answers false.
template <class Found> void ForEachLeftTemporaryFile(const std::string& folder, Found found) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        if (IsLeftTemporaryName(entry->d_name) && !found(entry->d_name)) break;
    }
    closedir(dir);
}

} // namespace

void SetWriteStepHook(WriteStepHook hook) { stepHook = hook; }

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

FileStamp StampOf(const std::string& path) {
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0) return {};
    return StampFrom(info);
}

StoreContents ReadStoreAt(const std::string& path) {
    StoreContents contents;
    if (path.empty()) return contents;
    // Not blocking: a FIFO in the file's place would otherwise hold the start until something
    // writes into it.
    FileDescriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        contents.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
        return contents;
    }
    struct stat info {};
    if (fstat(fd.get(), &info) != 0) {
        contents.status = ReadStatus::Unreadable;
        return contents;
    }
    contents.stamp = StampFrom(info);
    if (!S_ISREG(info.st_mode)) {
        contents.status = ReadStatus::NotRegular;
        return contents;
    }
    if (static_cast<std::uint64_t>(info.st_size) > LargestStoreFile) {
        contents.status = ReadStatus::TooLarge;
        return contents;
    }
    // One read for the size the file had, and more only if it grew meanwhile; never beyond
    // the limit.
    std::string& text = contents.originalText;
    std::size_t wanted = static_cast<std::size_t>(info.st_size) + 1;
    for (;;) {
        const std::size_t done = text.size();
        text.resize(done + wanted);
        ssize_t n = read(fd.get(), text.data() + done, wanted);
        if (n < 0 && errno == EINTR) {
            text.resize(done);
            continue;
        }
        if (n < 0) {
            contents.status = ReadStatus::Unreadable;
            text.clear();
            return contents;
        }
        text.resize(done + static_cast<std::size_t>(n));
        if (text.size() > LargestStoreFile) {
            contents.status = ReadStatus::TooLarge;
            text.clear();
            return contents;
        }
        if (static_cast<std::size_t>(n) < wanted) break; // the end of a regular file
        wanted = 16384;
    }
    contents.status = ReadStatus::Read;
    contents.parsed = ParseRegistryText(text);
    return contents;
}

StoreLock::~StoreLock() { Close(); }

bool StoreLock::Open(const std::string& folder) {
    Close();
    if (!MakeFolders(folder)) return false;
    fd_ = open(Join(folder, "user.reg.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    return fd_ >= 0;
}

bool StoreLock::Take() {
    Step("lock");
    int locked;
    do {
        locked = flock(fd_, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    return locked == 0;
}

void StoreLock::Close() {
    if (fd_ < 0) return;
    close(fd_); // drops the lock with the file
    fd_ = -1;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& text, bool durable) {
    const std::string target = FollowLinks(path);
    const std::string folder = FolderOf(target);
    std::string temp = target + std::string(kTemporaryMark) + "XXXXXX";
    Step("temporary");
    FileDescriptor fd(mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) return false;
    struct stat old {};
    if (stat(target.c_str(), &old) == 0) fchmod(fd.get(), old.st_mode & 07777);
    Step("write");
    bool ok = WriteAll(fd.get(), text);
    if (ok && durable) {
        Step("fsync");
        ok = fsync(fd.get()) == 0;
    }
    Step("close");
    ok = close(fd.release()) == 0 && ok;
    if (ok) Step("rename");
    if (!ok || rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno; // what the player is told, not what the clean-up met
        unlink(temp.c_str());
        errno = error;
        return false;
    }
    if (!durable) return true;
    // The rename itself survives a crash only once the folder is flushed too.
    Step("folder fsync");
    FileDescriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) fsync(dir.get());
    return true;
}

bool HoldsLeftTemporaryFiles(const std::string& folder) {
    bool any = false;
    ForEachLeftTemporaryFile(folder, [&](const char*) {
        any = true;
        return false;
    });
    return any;
}

void RemoveLeftTemporaryFiles(const std::string& folder) {
    ForEachLeftTemporaryFile(folder, [&](const char* name) {
        unlink(Join(folder, name).c_str());
        return true;
    });
}

} // namespace platform::registry
