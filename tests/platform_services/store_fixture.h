// Each settings store test runs against a fresh folder of its own as XDG_CONFIG_HOME.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "platform/registry.h"
#include "platform/services/registry_store.h"

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "pellix-store-XXXXXX");
        // mkdtemp writes the final name over the X letters, so root_ is taken afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        // Copied, because setenv may invalidate the pointer. Staying empty means the variable was
        // not set.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) saved_ = old;
        setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
        platform::registry::ForgetReportedWriteFailure();
    }
    void TearDown() override {
        if (saved_) {
            setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        std::error_code ignored;
        // Gives the owner access back first, since a folder without it could not be emptied.
        std::filesystem::permissions(folder(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root_, ignored);
    }

    std::filesystem::path folder() const { return root_ / "quorvel"; }
    std::filesystem::path file() const { return folder() / "user.reg"; }

    // The file as the store leaves it once it has written its changes, as the program does
    // before it waits for the player.
    static std::string ReadText(const std::filesystem::path& path) {
        RegFlushKey(HKEY_CURRENT_USER);
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteStore(const std::string& text) const {
        std::filesystem::create_directories(folder());
        std::ofstream(file(), std::ios::binary) << text;
    }

    std::filesystem::path root_;

private:
    std::optional<std::string> saved_;
};

// The section the store tests keep their numbers in, and the numbers set and read as the
// program sets and reads them.
inline constexpr const char* kFrame = "Software\\Quorvel\\Pellix Solitaire\\Frame";

inline LSTATUS SetDword(const char* path, const char* name, DWORD number) {
    HKEY key;
    LSTATUS status = RegCreateKey(HKEY_CURRENT_USER, path, &key);
    if (status != ERROR_SUCCESS) return status;
    status = RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4);
    RegCloseKey(key);
    return status;
}

inline LSTATUS SetDword(const char* name, DWORD number) { return SetDword(kFrame, name, number); }

// The number stored under the name, or nothing when the read fails or is not a REG_DWORD.
inline std::optional<DWORD> GetDword(const char* name) {
    HKEY key;
    if (RegCreateKey(HKEY_CURRENT_USER, kFrame, &key) != ERROR_SUCCESS) return std::nullopt;
    DWORD number = 0, type = 0, size = 4;
    LSTATUS status =
        RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&number), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || type != REG_DWORD) return std::nullopt;
    return number;
}
