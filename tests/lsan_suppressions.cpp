// Linked into every test program and into the sanitizer build of the program: libraries that
// keep process-lifetime allocations they never free (fontconfig's loaded configuration,
// libdbus's buffer from SDL's video start-up) stay out of the leak report, whether a test runs
// under ctest or on its own. SDL's PulseAudio back end (2.26) leaves a few of libpulse's
// operations and events unfreed each time the audio subsystem stops, which the sound output
// does whenever it has been idle for a moment; the device and subsystem we open are closed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libpulse.so\n";
}
