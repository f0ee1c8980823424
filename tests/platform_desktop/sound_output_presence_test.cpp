// Telling a machine with nowhere to play a sound apart: a folder stands in for the machine,
// with a player's home beside it, and each clue alone must send the sound system to be tried.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/drivers/desktop/sound_output_presence.h"
#include "tests/support/test_folders.h"

namespace fs = std::filesystem;

namespace {

struct Clue {
    const char* name;
    std::vector<const char*> files; // below the scratch folder: root/..., home/..., bin/...
    std::map<std::string, std::string> variables; // a value starting "./" is below the scratch folder
};

class SoundOutputPresence : public ::testing::TestWithParam<Clue> {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Made());
        // A machine as a bare server has it: the sound libraries' own files, nothing live.
        Write("root/etc/pulse/client.conf", "; default-server =\n# default-server = x\n");
        Write("root/etc/alsa/conf.d/99-pulseaudio-default.conf.example", "");
        Write("root/dev/null", "");
        Write("root/tmp/other", "");
        Write("home/.bashrc", "");
        fs::create_directories(folder_ / "bin");
        variables_ = {{"HOME", (folder_ / "home").string()}, {"PATH", (folder_ / "bin").string()}};
    }
    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((folder_ / file).parent_path());
        std::ofstream(folder_ / file) << text;
    }
    bool MayExist() const {
        return platform::SoundOutputMayExist(
            [this](const std::string& name) -> std::optional<std::string> {
                const auto found = variables_.find(name);
                if (found == variables_.end()) return std::nullopt;
                return found->second;
            },
            (folder_ / "root").string());
    }
    std::string At(const std::string& below) const { return (folder_ / below).string(); }

    testing_folders::ScratchFolder folder_{"pellix-sound-output"};
    std::map<std::string, std::string> variables_;
};

TEST_F(SoundOutputPresence, AMachineWithNothingToPlayOnHasNoOutput) {
    EXPECT_FALSE(MayExist());
    // A server's runtime link left behind by one that has gone shows nothing either, and an
    // empty variable names nothing.
    fs::create_directories(folder_ / "home/.config/pulse");
    fs::create_directory_symlink(At("gone"), folder_ / "home/.config/pulse/id-runtime");
    variables_["PULSE_SERVER"] = "";
    variables_["XDG_RUNTIME_DIR"] = At("run-user");
    fs::create_directories(folder_ / "run-user/pulse");
    EXPECT_FALSE(MayExist());
    // The server comes back where the link leads.
    Write("gone/native", "");
    EXPECT_TRUE(MayExist());
}

TEST_P(SoundOutputPresence, EachClueAloneMeansTheSoundSystemIsTried) {
    const Clue& clue = GetParam();
    for (const char* file : clue.files) Write(file, "default-server = tcp:elsewhere\n");
    for (const auto& [name, value] : clue.variables) {
        variables_[name] = value.rfind("./", 0) == 0 ? At(value.substr(2)) : value;
    }
    EXPECT_TRUE(MayExist());
}

INSTANTIATE_TEST_SUITE_P(
    Clues, SoundOutputPresence,
    ::testing::Values(
        Clue{"AudioDriverChosen", {}, {{"SDL_AUDIODRIVER", "disk"}}},
        Clue{"PulseServerNamed", {}, {{"PULSE_SERVER", "tcp:elsewhere"}}},
        Clue{"AlsaDeviceNamed", {}, {{"AUDIODEV", "hw:1"}}},
        Clue{"SessionPulseSocket", {"run-user/pulse/native"}, {{"XDG_RUNTIME_DIR", "./run-user"}}},
        Clue{"SessionPipeWireSocket", {"run-user/pipewire-0"}, {{"XDG_RUNTIME_DIR", "./run-user"}}},
        Clue{"SystemPulseSocket", {"root/run/pulse/native"}, {}},
        Clue{"JackServer", {"root/dev/shm/jack-1000"}, {}},
        Clue{"SndioServer", {"root/tmp/sndio/sock0"}, {}},
        Clue{"SoundCard", {"root/dev/snd/pcmC0D0p"}, {}},
        Clue{"OssDevice", {"root/dev/dsp"}, {}},
        Clue{"SystemAlsaConfiguration", {"root/etc/asound.conf"}, {}},
        Clue{"PlayersAlsaConfiguration", {"home/.asoundrc"}, {}},
        Clue{"AlsaPluginConfigured", {"root/etc/alsa/conf.d/50-pulseaudio.conf"}, {}},
        Clue{"SystemPulseClientNamesAServer", {"root/etc/pulse/client.conf.d/remote.conf"}, {}},
        Clue{"PlayersPulseClientNamesAServer", {"home/.config/pulse/client.conf"}, {}},
        Clue{"PulseAudioCanBeStarted", {"bin/pulseaudio"}, {}}),
    [](const ::testing::TestParamInfo<Clue>& info) { return std::string(info.param.name); });

} // namespace
