#include "platform/drivers/desktop/sound_output_presence.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// Each of these, set, chooses a driver, a device or a server, or says where one is.
constexpr const char* kVariablesNamingAnOutput[] = {
    "SDL_AUDIODRIVER", "SDL_AUDIO_DRIVER", "AUDIODEV",     "SDL_PATH_DSP",
    "PULSE_SERVER",    "PULSE_RUNTIME_PATH", "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR",
    "JACK_DEFAULT_SERVER", "AUDIODEVICE", "ALSA_CONFIG_PATH",
};

// Through the C library rather than std::filesystem, whose directory walk and errors the
// program would otherwise carry for this alone.
bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0; // through links: a runtime link to a live server
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir) return names;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..") names.emplace_back(name);
    }
    return names;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The start of a configuration file (all of any real one); empty when it cannot be read.
// The program carries no C++ streams.
std::string ReadStart(const std::string& file) {
    constexpr std::size_t kMost = 64 * 1024;
    std::string text;
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) return text;
    text.resize(kMost);
    text.resize(std::fread(text.data(), 1, kMost, stream));
    std::fclose(stream);
    return text;
}

// A PulseAudio client configuration with a default-server line that is not commented out.
bool NamesAServer(const std::string& file) {
    const std::string text = ReadStart(file);
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) continue;
        line.remove_prefix(first);
        if (!StartsWith(line, "default-server")) continue;
        line.remove_prefix(std::string_view("default-server").size());
        const auto sign = line.find_first_not_of(" \t");
        if (sign != std::string_view::npos && line[sign] == '=') return true;
    }
    return false;
}

// client.conf in a PulseAudio configuration folder, and the .conf files of client.conf.d.
bool PulseConfigurationNamesAServer(const std::string& folder) {
    if (NamesAServer(folder + "/client.conf")) return true;
    for (const std::string& name : NamesIn(folder + "/client.conf.d")) {
        if (EndsWith(name, ".conf") && NamesAServer(folder + "/client.conf.d/" + name)) return true;
    }
    return false;
}

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> folders;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t end = std::min(path.find(':', at), path.size());
        if (end > at) folders.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    return folders;
}

} // namespace

bool SoundOutputMayExist(const EnvironmentLookup& variable, const std::string& root) {
    const auto value = [&](const char* name) {
        const auto found = variable(name);
        return found ? *found : std::string();
    };
    for (const char* name : kVariablesNamingAnOutput) {
        if (!value(name).empty()) return true;
    }

    // Sound servers, by their sockets: the session's own, a system-wide PulseAudio's, and the
    // folder PulseAudio links from its configuration when there is no session folder.
    const std::string runtime = value("XDG_RUNTIME_DIR");
    if (!runtime.empty() && (Exists(runtime + "/pulse/native") || Exists(runtime + "/pipewire-0")))
        return true;
    if (Exists(root + "/run/pulse/native") || Exists(root + "/var/run/pulse/native")) return true;
    const std::string home = value("HOME");
    std::string configHome = value("XDG_CONFIG_HOME");
    if (configHome.empty() && !home.empty()) configHome = home + "/.config";
    if (!configHome.empty()) {
        for (const std::string& name : NamesIn(configHome + "/pulse")) {
            if (EndsWith(name, "-runtime") && Exists(configHome + "/pulse/" + name + "/native"))
                return true;
        }
    }
    for (const std::string& name : NamesIn(root + "/dev/shm")) {
        if (StartsWith(name, "jack")) return true;
    }
    if (Exists(root + "/tmp/sndio")) return true;

    // Sound devices.
    if (Exists(root + "/dev/snd") || Exists(root + "/dev/dsp") || Exists(root + "/dev/audio"))
        return true;

    // ALSA configured to play somewhere of its own (a plugin, another machine).
    if (Exists(root + "/etc/asound.conf")) return true;
    if (!home.empty() && Exists(home + "/.asoundrc")) return true;
    if (!configHome.empty() && Exists(configHome + "/alsa/asoundrc")) return true;
    for (const std::string& name : NamesIn(root + "/etc/alsa/conf.d")) {
        if (EndsWith(name, ".conf")) return true;
    }

    // PulseAudio told where its server is, or able to start one.
    if (PulseConfigurationNamesAServer(root + "/etc/pulse")) return true;
    if (!configHome.empty() && PulseConfigurationNamesAServer(configHome + "/pulse")) return true;
    const auto path = variable("PATH");
    const std::vector<std::string> folders =
        path ? SplitPath(*path)
             : std::vector<std::string>{root + "/usr/local/bin", root + "/usr/bin", root + "/bin"};
    for (const std::string& folder : folders) {
        if (Exists(folder + "/pulseaudio")) return true;
    }
    return false;
}

bool SoundOutputMayExist() {
    return SoundOutputMayExist(
        [](const std::string& name) -> std::optional<std::string> {
            const char* found = std::getenv(name.c_str());
            if (!found) return std::nullopt;
            return std::string(found);
        },
        "");
}

} // namespace platform
