// Whether there could be anywhere on this machine to play a sound. Trying the sound system
// where there is nothing to play on (a machine with no sound card and no sound server, as a
// virtual machine or a remote session often is) costs about a megabyte of the sound
// libraries' code and configuration, kept for the rest of the run, and a moment of the first
// sound's time. A few looks at the environment and at some files tell such a machine apart;
// wherever they cannot be sure, the answer is that there may be an output, and the sound
// system is tried as before.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// An environment variable's value, nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// False only when nothing names or shows an output: no variable that chooses an audio
// driver, device or server; no socket of a PulseAudio, PipeWire or JACK server; no sound
// device; no ALSA configuration beyond the system's own; no PulseAudio configuration naming a
// server and no PulseAudio that could be started for us. `root` is prefixed to the fixed
// places of the system (/dev, /etc, /run, /tmp); paths taken from the environment are used as
// they stand.
bool SoundOutputMayExist(const EnvironmentLookup& variable, const std::string& root);
// The same for this process and machine.
bool SoundOutputMayExist();

} // namespace platform
