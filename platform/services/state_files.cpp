/*
 * Keeps small named text files in a per-user state folder and lets one process claim a name
 * through a lock file. Reads, writes, renames and deletes work the path out afresh from the
 * environment on each call. Claims stand apart from them: a map shared by the whole process holds
 * the lock descriptors, and reading or writing does not consult it, so a caller that wants the
 * file to itself must claim it first and heed the answer.
 */
#include "platform/state_files.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/services/registry_file.h"

namespace {

// A relative value is passed over as if unset, since the folder would then depend on the current
// directory. With only HOME=/home/u set, the answer is /home/u/.local/state/quorvel.
std::string StateFolder() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') {
        return std::string(state) + "/quorvel";
    }
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return std::string(home) + "/.local/state/quorvel";
    }
    return {};
}

// Expects an absolute path. For /a/b it makes /a, then /a/b, where find answers npos and substr
// takes the whole path. The search starts at 1 to skip the root slash.
bool MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) return true;
    }
}

// Open claims by the lock file's path; the descriptor holds the lock until it is closed.
std::map<std::string, int>& Claims() {
    static std::map<std::string, int> claims;
    return claims;
}

} // namespace

std::string StateFilePath(const char* name) {
    const std::string folder = StateFolder();
    return folder.empty() ? folder : folder + "/" + name;
}

StateFileRead ReadStateFile(const char* name, std::string& text, std::size_t maxBytes) {
    text.clear();
    const std::string path = StateFilePath(name);
    if (path.empty()) return StateFileRead::Missing;
    // Not blocking on a FIFO, and only a regular file of a sane size is read.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? StateFileRead::Missing : StateFileRead::Unusable;
    struct stat info {};
    StateFileRead result = StateFileRead::Unusable;
    // Type and size are asked of the open descriptor, so they describe the very file read below
    // even if the path is replaced meanwhile.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && std::size_t(info.st_size) <= maxBytes) {
        text.resize(std::size_t(info.st_size));
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += std::size_t(n);
        }
        text.resize(done);
        result = StateFileRead::Read;
    }
    close(fd);
    if (result != StateFileRead::Read) text.clear();
    return result;
}

bool WriteStateFile(const char* name, const std::string& text) {
    const std::string folder = StateFolder();
    if (folder.empty() || !MakeFolders(folder)) return false;
    return platform::registry::ReplaceFileAtomically(folder + "/" + name, text);
}

bool SetStateFileAside(const char* name, const char* suffix) {
    const std::string path = StateFilePath(name);
    if (path.empty()) return false;
    return rename(path.c_str(), (path + suffix).c_str()) == 0;
}

bool DeleteStateFile(const char* name) {
    const std::string path = StateFilePath(name);
    return !path.empty() && (unlink(path.c_str()) == 0 || errno == ENOENT);
}

bool StateFileExists(const char* name) {
    const std::string path = StateFilePath(name);
    struct stat info {};
    return !path.empty() && lstat(path.c_str(), &info) == 0;
}

bool ClaimStateFile(const char* name) {
    const std::string folder = StateFolder();
    if (folder.empty()) return false;
    const std::string lock = folder + "/" + name + ".lock";
    auto& claims = Claims();
    // A refusal is remembered too, as -1, and stands until ReleaseStateFile forgets it.
    if (auto found = claims.find(lock); found != claims.end()) return found->second >= 0;
    int fd = -1;
    if (MakeFolders(folder)) {
        // Close-on-exec matters here: a started program that inherited the descriptor would keep
        // the lock after we exit.
        fd = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
            close(fd);
            fd = -1;
        }
    }
    claims[lock] = fd;
    return fd >= 0;
}

void ReleaseStateFile(const char* name) {
    auto& claims = Claims();
    auto found = claims.find(StateFilePath(name) + ".lock");
    if (found == claims.end()) return;
    if (found->second >= 0) close(found->second);
    claims.erase(found);
}
