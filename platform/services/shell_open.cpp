// ShellExecute: web addresses go to the desktop's opener, started directly (no shell) and
// detached from us, so the call returns at once and no child is left as a zombie.
#include "platform/shell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <strings.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/base/process_environment.h"
#include "platform/services/shell_address.h"

namespace {

// The platform's failure answers: no program to run; nothing associated with the address.
constexpr INT_PTR kOpenerMissing = 2;
constexpr INT_PTR kNotOpenable = 31;
constexpr INT_PTR kStarted = 42;

bool IsOpenVerb(LPCSTR verb) {
    // No verb means the default one, which is "open".
    if (!verb) return true;
    return std::string_view(verb).size() == 4 && strncasecmp(verb, "open", 4) == 0;
}

// The opener's full path from PATH, or empty. Found by us so that a missing opener is an
// answer of this call and not an error inside a child.
std::string FindOnPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string_view rest(path);
    while (true) {
        const std::size_t colon = rest.find(':');
        std::string_view folder = rest.substr(0, colon);
        // Empty entries would mean the current folder; never run a program from there.
        if (!folder.empty() && folder.front() == '/') {
            std::string candidate(folder);
            candidate += '/';
            candidate += program;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return {};
}

bool SpawnDetached(const std::string& program, const char* address) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return false;
    }
    // Its own session: our terminal's signals and our exit do not reach the browser. Its
    // input is not our terminal.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::string argument0 = program;
    std::string argument1 = address;
    char* arguments[] = {argument0.data(), argument1.data(), nullptr};
    // The player's environment, not what the platform set for itself.
    std::vector<std::string> environment = platform::EnvironmentForChildren();
    std::vector<char*> environmentPointers;
    for (std::string& entry : environment) environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, &attributes, arguments,
                                   environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) return false;
    // The opener may live as long as the browser it starts; wait for it on the side so it is
    // reaped whenever it ends. Should we exit first, it is simply handed to init.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace

INT_PTR ShellExecute(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR, int) {
    if (!IsOpenVerb(verb) || !file || !platform::IsOpenableWebAddress(file)) return kNotOpenable;
    const std::string opener = FindOnPath("xdg-open");
    if (opener.empty()) return kOpenerMissing;
    return SpawnDetached(opener, file) ? kStarted : kNotOpenable;
}
