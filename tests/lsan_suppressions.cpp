// Linked into every test program: libraries that keep process-lifetime allocations they never
// free (fontconfig's loaded configuration, libdbus's buffer from SDL's video start-up) stay out
// of the leak report, whether a test runs under ctest or on its own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
