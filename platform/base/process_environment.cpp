#include "platform/base/process_environment.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

extern char** environ;

namespace platform {
namespace {

struct SetForUs {
    std::string name;
    std::string value;
};

std::mutex& Guard() {
    static std::mutex guard;
    return guard;
}

std::vector<SetForUs>& Added() {
    static std::vector<SetForUs> added;
    return added;
}

// Whether `entry` ("NAME=value") is one of ours, still holding the value we gave it; one that
// was changed since (or cleared and set again) is someone else's setting and is passed on.
bool IsOurs(const char* entry) {
    for (const SetForUs& added : Added()) {
        const std::size_t length = added.name.size();
        if (std::strncmp(entry, added.name.c_str(), length) == 0 && entry[length] == '=' &&
            added.value == entry + length + 1) {
            return true;
        }
    }
    return false;
}

} // namespace

void SetForThisProcessOnly(const char* name, const char* value) {
    const std::lock_guard<std::mutex> lock(Guard());
    if (std::getenv(name)) return;
    if (setenv(name, value, 0) == 0) Added().push_back({name, value});
}

std::vector<std::string> EnvironmentForChildren() {
    const std::lock_guard<std::mutex> lock(Guard());
    std::vector<std::string> entries;
    for (char** entry = environ; entry && *entry; ++entry) {
        if (!IsOurs(*entry)) entries.emplace_back(*entry);
    }
    return entries;
}

} // namespace platform
