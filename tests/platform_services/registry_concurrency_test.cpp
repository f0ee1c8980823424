// Two running copies of the program share one settings file: their read-modify-write cycles
// must never interleave, or one copy's value would vanish under the other's rewrite.
#include <sys/wait.h>
#include <unistd.h>

#include "platform/registry.h"
#include "platform/services/registry_text.h"
#include "store_fixture.h"

namespace {

constexpr const char* kKey = "Software\\Quorvel\\Pellix Solitaire";
constexpr int kWrites = 1000;

bool WriteMany(const char* name) {
    for (DWORD i = 1; i <= kWrites; ++i) {
        HKEY key;
        if (RegCreateKey(HKEY_CURRENT_USER, kKey, &key) != ERROR_SUCCESS) return false;
        LSTATUS status =
            RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&i), 4);
        RegCloseKey(key);
        // Each write its own locked read-modify-write of the file, as at each wait.
        if (status == ERROR_SUCCESS) status = RegFlushKey(HKEY_CURRENT_USER);
        if (status != ERROR_SUCCESS) return false;
    }
    return true;
}

TEST_F(StoreTest, TwoProcessesWritingAtOnceKeepBothLastValues) {
    // The pipe is the starting gate: the child waits in read until the parent sends a byte.
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char go;
        // With its own copy of the writing end closed, the child's read ends if the parent goes
        // away, instead of waiting for ever.
        close(start[1]);
        bool ok = read(start[0], &go, 1) == 1 && WriteMany("Child");
        // _exit skips the exit handlers and buffered output inherited from the parent's test run.
        _exit(ok ? 0 : 1);
    }
    close(start[0]);
    ASSERT_EQ(write(start[1], "g", 1), 1); // both begin together
    close(start[1]);
    bool parentOk = WriteMany("Parent");
    int status = 0;
    // The child is collected before the parent's result is checked, so a failed check leaves no
    // process behind.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(parentOk);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    platform::registry::ParsedText parsed = platform::registry::ParseRegistryText(
        ReadText(file()));
    EXPECT_EQ(parsed.droppedLines, 0u);
    const auto* key = parsed.document.Find(
        "HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire");
    ASSERT_NE(key, nullptr);
    for (const char* name : {"Parent", "Child"}) {
        const auto* value = key->Find(name);
        ASSERT_NE(value, nullptr) << name;
        // The last number, 1000, is 0x3E8, stored lowest byte first.
        EXPECT_EQ(value->data, (std::vector<std::uint8_t>{0xE8, 0x03, 0, 0})) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder() / "user.reg.bad"));
}

} // namespace
