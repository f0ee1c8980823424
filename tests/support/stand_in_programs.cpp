// Linked into every test program: the desktop programs the program may start (the opener of
// the About box's home page) are found first among the stand-ins, which start nothing, so no
// test opens a browser, whether it runs under ctest or on its own.
#include <cstdlib>
#include <string>

namespace {

const bool standInsFirst = [] {
    std::string path = PELLIX_STAND_INS_DIR;
    if (const char* before = std::getenv("PATH"); before && *before) path += std::string(":") + before;
    return setenv("PATH", path.c_str(), 1) == 0;
}();

} // namespace
