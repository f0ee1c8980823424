// What stands at the settings path: something that is no settings file (a FIFO, a device, a
// huge file), a symbolic link to the player's own file, the litter of a killed write; and
// when a change reaches the file.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/registry.h"
#include "store_fixture.h"

namespace {

namespace fs = std::filesystem;

// The text ends right after the X line, with no blank line, so a test can append another value
// line and have it land in the same Frame section. X is 0x64, read back as 100.
const std::string kStored = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix "
                            "Solitaire\\Frame]\n\"X\"=dword:00000064\n";

// The file's text as it is on disk now, without letting the store write first.
std::string OnDisk(const fs::path& path) {
    // Binary mode gives the bytes as they stand for exact comparison. A file that cannot be opened
    // comes back as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct OddPath {
    // Becomes the test's name suffix, so it may hold letters, digits and underscores alone.
    const char* label;
    // Puts the odd thing at the file's path; answers what the message names it.
    void (*make)(const fs::path& folder, const fs::path& file);
    // Must match the end of the store's message word for word, since the whole of stderr is
    // compared.
    const char* reason;
};

class OddSettingsPath : public StoreTest, public ::testing::WithParamInterface<OddPath> {};

TEST_P(OddSettingsPath, GivesTheDefaultsOneLineAndNeverReplacesIt) {
    // The folder has to exist first: neither mkfifo nor create_symlink makes parent folders.
    fs::create_directories(folder());
    GetParam().make(folder(), file());
    // symlink_status looks at the entry itself, so the link to /dev/zero counts as a link and
    // swapping it for a regular file would show.
    const auto kind = fs::symlink_status(file()).type();
    // Capturing begins before the first access because one line is expected for the read, the
    // refused key and the refused value together.
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetDword("X"), std::nullopt); // and it does not block or read without end
    HKEY key;
    EXPECT_EQ(RegCreateKey(HKEY_CURRENT_USER, kFrame, &key), ERROR_ACCESS_DENIED);
    EXPECT_EQ(SetDword("X", 5), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegFlushKey(HKEY_CURRENT_USER), ERROR_SUCCESS); // nothing was pending
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "pellix: the settings cannot be saved to " + file().string() + ": " +
                  GetParam().reason + "\n");
    EXPECT_EQ(fs::symlink_status(file()).type(), kind);
    // The one entry is the odd thing itself: no lock, temporary file or kept copy may be left
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);
}

// A link is judged by what it leads to: /dev/zero is refused here, while a link to a regular file
// is accepted in a later test.
constexpr const char* kNotRegular = "it is not a regular file, so the defaults are used";

INSTANTIATE_TEST_SUITE_P(
    Each, OddSettingsPath,
    ::testing::Values(
        OddPath{"fifo", [](const fs::path&, const fs::path& file) { mkfifo(file.c_str(), 0600); },
                kNotRegular},
        OddPath{"link_to_dev_zero",
                [](const fs::path&, const fs::path& file) { fs::create_symlink("/dev/zero", file); },
                kNotRegular},
        OddPath{"huge_file",
                [](const fs::path&, const fs::path& file) {
                    // The temporary stream closes at the end of this statement, so the text is on
                    // disk before the file is stretched.
                    std::ofstream(file) << kStored;
                    // 16,777,217 bytes, one more than the limit of 16 MB.
                    fs::resize_file(file, (16u << 20) + 1); // sparse: cheap to make
                },
                "it is larger than 16 MB, so it is left as it is and the defaults are used"}),
    [](const auto& info) { return std::string(info.param.label); });

// The file starts with readable text holding X, so a missing X here comes from the size alone.
// Comparing size and text also shows a replacement by another regular file, which a check of the
// entry's type cannot.
TEST_F(StoreTest, AHugeFileKeepsItsSizeAndItsText) {
    WriteStore(kStored);
    fs::resize_file(file(), (16u << 20) + 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetDword("X"), std::nullopt);
    EXPECT_NE(SetDword("X", 5), ERROR_SUCCESS);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(fs::file_size(file()), (16u << 20) + 1);
    EXPECT_EQ(OnDisk(file()).substr(0, kStored.size()), kStored);
}

TEST_F(StoreTest, ALinkedFileIsWrittenThroughTheLinkKeepingItsMode) {
    const fs::path dotfiles = root_ / "dotfiles";
    fs::create_directories(dotfiles);
    const fs::path target = dotfiles / "pellix.reg";
    std::ofstream(target) << kStored;
    // Mode 0640, compared again after the flush.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write |
                                fs::perms::group_read);
    fs::create_directories(folder());
    // A relative target is resolved from the folder holding the link, not from the working
    // directory, so folder() must lie directly below root_.
    fs::create_symlink("../dotfiles/pellix.reg", file());

    EXPECT_EQ(GetDword("X"), 100u);
    ASSERT_EQ(SetDword("Y", 7), ERROR_SUCCESS);
    // Without the flush the new value would be pending only and the target's text unchanged.
    ASSERT_EQ(RegFlushKey(HKEY_CURRENT_USER), ERROR_SUCCESS);

    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(fs::read_symlink(file()), "../dotfiles/pellix.reg");
    EXPECT_NE(OnDisk(target).find("\"X\"=dword:00000064\n\"Y\"=dword:00000007\n"),
              std::string::npos)
        << OnDisk(target);
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Writing through the link may leave no temporary or lock file in the target's folder either.
    EXPECT_EQ(std::distance(fs::directory_iterator(dotfiles), fs::directory_iterator()), 1);
    EXPECT_EQ(GetDword("Y"), 7u);
}

TEST_F(StoreTest, TheNextStartRemovesWhatAKilledWriteLeftAndNothingElse) {
    WriteStore(kStored);
    // The first two names end in a dash and six letters or digits after the store's own prefixes
    // and must go. The others lack the suffix, are one character short, or have another prefix.
    for (const char* name : {"user.reg.new-AbC123", "user.reg.bad.new-x1Y2z3",
                             "user.reg.backup", "user.reg.new-AbC12", "notes.new-AbC123"}) {
        std::ofstream(folder() / name) << "REGEDIT4\n";
    }
    // The leftovers must be gone by the time this first read returns.
    EXPECT_EQ(GetDword("X"), 100u);
    EXPECT_FALSE(fs::exists(folder() / "user.reg.new-AbC123"));
    EXPECT_FALSE(fs::exists(folder() / "user.reg.bad.new-x1Y2z3"));
    for (const char* kept : {"user.reg.backup", "user.reg.new-AbC12", "notes.new-AbC123"}) {
        EXPECT_TRUE(fs::exists(folder() / kept)) << kept;
    }
    EXPECT_EQ(OnDisk(file()), kStored);
}

TEST_F(StoreTest, AChangeIsSeenAtOnceAndReachesTheFileInOneWriteWhenFlushed) {
    WriteStore(kStored);
    struct stat info {};
    ASSERT_EQ(stat(file().c_str(), &info), 0);
    const ino_t inode = info.st_ino;
    ASSERT_EQ(SetDword("Y", 7), ERROR_SUCCESS);
    ASSERT_EQ(SetDword("Z", 8), ERROR_SUCCESS);
    HKEY key;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, kFrame, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(key, "X"), ERROR_SUCCESS);
    // The pending deletion already counts, although the file still holds X.
    EXPECT_EQ(RegDeleteValue(key, "X"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
    EXPECT_EQ(GetDword("Y"), 7u);
    EXPECT_EQ(GetDword("X"), std::nullopt);
    EXPECT_EQ(OnDisk(file()), kStored); // untouched until the program waits

    // Another copy writes meanwhile: what it changed and this one did not is kept.
    std::ofstream(file()) << kStored << "\"W\"=dword:00000320\n";
    // 0x320 is 800: the other copy's change is picked up from the file while Y, still pending
    // here, stays visible.
    EXPECT_EQ(GetDword("W"), 800u);
    EXPECT_EQ(GetDword("Y"), 7u);
    ASSERT_EQ(RegFlushKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
    // The pending changes are laid over the newer file: W stays, Y and Z are added, and X goes
    // although the other copy wrote it again. Parent keys get empty sections of their own.
    EXPECT_EQ(OnDisk(file()), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\n"
                              "[HKEY_CURRENT_USER\\Software\\Quorvel]\n\n"
                              "[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire]\n\n"
                              "[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire\\Frame]\n"
                              "\"W\"=dword:00000320\n\"Y\"=dword:00000007\n"
                              "\"Z\"=dword:00000008\n\n");
    ASSERT_EQ(stat(file().c_str(), &info), 0);
    // The other copy's ofstream truncated the file in place and kept its inode, so the new one
    // comes from the flush.
    EXPECT_NE(inode, info.st_ino); // replaced, not written in place
}

TEST_F(StoreTest, AddedCountsAreAddedToWhatTheFileHoldsWhenWritten) {
    WriteStore(kStored);
    HKEY key;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, kFrame, &key), ERROR_SUCCESS);
    const std::vector<std::string> names = {"X", "New"};
    auto addOne = [](RegDwordValues& values) {
        // A value that does not exist counts from zero, so New becomes 1 while X goes from 100 to
        // 101.
        for (auto& value : values) value = value.value_or(0) + 1;
    };
    ASSERT_EQ(RegUpdateValuesDword(key, names, addOne), ERROR_SUCCESS);
    EXPECT_EQ(GetDword("X"), 101u);
    EXPECT_EQ(GetDword("New"), 1u);
    // Another copy counted meanwhile; both counts stand.
    std::ofstream(file()) << "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix "
                             "Solitaire\\Frame]\n\"X\"=dword:000000c8\n";
    // 0xc8 is 200, plus the one still pending here; a stored total of 101 would have wiped out the
    // other copy's count.
    EXPECT_EQ(GetDword("X"), 201u);
    ASSERT_EQ(RegFlushKey(key), ERROR_SUCCESS);
    RegCloseKey(key);
    // 0xc9 is 201: the pending one is added once, however often X was read before. New is written
    // although the other copy's file lacked it.
    EXPECT_NE(OnDisk(file()).find("\"X\"=dword:000000c9\n\"New\"=dword:00000001\n"),
              std::string::npos)
        << OnDisk(file());
}

} // namespace
