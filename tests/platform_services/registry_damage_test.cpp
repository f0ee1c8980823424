// A damaged settings file and folders the store cannot use: defaults, no crash, nothing lost.
#include <unistd.h>

#include <random>

#include "platform/registry.h"
#include "store_fixture.h"

namespace {

const std::string kDamaged =
    "REGEDIT4\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire\\Frame]\n"
    "\"X\"=dword:00000064\n"
    "\"Y\"=dword:zz\n"              // not a number
    "; the player's note\n"          // a comment the rewrite would drop
    "\"H\"=dword:000001e0\r\n"       // a DOS line end is fine
    "\"Broken\n"                     // an unterminated name
    "[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire\\Frame\n" // no closing bracket
    "\"W\"=dword:00000001\n"         // belongs to the unreadable section
    "[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire\\Frame]\n"
    "\"Maximized\"=dword:00000005\n";

TEST_F(StoreTest, DamagedFileKeepsItsReadableValuesAndACopyOfItself) {
    WriteStore(kDamaged);
    EXPECT_EQ(GetDword("X"), 100u);
    EXPECT_EQ(GetDword("H"), 480u);
    EXPECT_EQ(GetDword("Maximized"), 5u);
    EXPECT_EQ(GetDword("Y"), std::nullopt);
    EXPECT_EQ(GetDword("W"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder() / "user.reg.bad")) << "reads never write";

    ASSERT_EQ(SetDword("Y", 7), ERROR_SUCCESS);
    EXPECT_EQ(ReadText(folder() / "user.reg.bad"), kDamaged);
    EXPECT_EQ(GetDword("X"), 100u);
    EXPECT_EQ(GetDword("Y"), 7u);
    EXPECT_EQ(GetDword("Maximized"), 5u);

    // The rewritten file is whole again, so later writes leave the kept copy alone.
    std::filesystem::remove(folder() / "user.reg.bad");
    ASSERT_EQ(SetDword("Y", 8), ERROR_SUCCESS);
    EXPECT_FALSE(std::filesystem::exists(folder() / "user.reg.bad"));
}

TEST_F(StoreTest, RandomBytesNeverCrashAndReadAsMissing) {
    std::mt19937 random(1234);
    for (int round = 0; round < 50; ++round) {
        std::string junk(random() % 400, '\0');
        for (char& c : junk) c = static_cast<char>(random());
        WriteStore(junk);
        EXPECT_EQ(GetDword("X"), std::nullopt);
        ASSERT_EQ(SetDword("X", DWORD(round)), ERROR_SUCCESS);
        EXPECT_EQ(GetDword("X"), DWORD(round));
        if (!junk.empty()) {
            EXPECT_EQ(ReadText(folder() / "user.reg.bad"), junk);
        }
    }
}

TEST_F(StoreTest, FolderThatCannotBeCreatedGivesDefaultsAndRefusesWrites) {
    // A plain file where the folder belongs: nobody, not even root, can make the folder.
    std::ofstream(root_ / "quorvel") << "not a folder";
    testing::internal::CaptureStderr();
    HKEY key;
    EXPECT_EQ(RegCreateKey(HKEY_CURRENT_USER, kFrame, &key), ERROR_ACCESS_DENIED);
    EXPECT_EQ(GetDword("X"), std::nullopt);
    EXPECT_NE(SetDword("X", 1), ERROR_SUCCESS);
    EXPECT_EQ(ReadText(root_ / "quorvel"), "not a folder");
    // Said once, however many writes fail, with where and why.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "pellix: the settings cannot be saved to " + (root_ / "quorvel" / "user.reg").string() +
                  ": Not a directory\n");
}

TEST_F(StoreTest, UnwritableStoreStillReadsAndLosesNothing) {
    const std::string stored = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix "
                               "Solitaire\\Frame]\n\"X\"=dword:00000064\n";
    WriteStore(stored);
    // The lock cannot be taken, which stops every write the way a read-only folder does.
    std::filesystem::create_directory(folder() / "user.reg.lock");
    EXPECT_EQ(GetDword("X"), 100u);
    EXPECT_EQ(SetDword("X", 5), ERROR_ACCESS_DENIED);
    HKEY key;
    EXPECT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Other", &key), ERROR_ACCESS_DENIED);
    EXPECT_EQ(GetDword("X"), 100u);
    EXPECT_EQ(ReadText(file()), stored);
}

TEST_F(StoreTest, ReadOnlyFolder) {
    const std::string stored = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix "
                               "Solitaire\\Frame]\n\"X\"=dword:00000064\n";
    WriteStore(stored);
    std::filesystem::permissions(folder(), std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_exec);
    if (access(folder().c_str(), W_OK) == 0) GTEST_SKIP() << "permissions do not bind root";
    EXPECT_EQ(GetDword("X"), 100u);
    EXPECT_EQ(SetDword("X", 5), ERROR_ACCESS_DENIED);
    EXPECT_EQ(GetDword("X"), 100u);
    EXPECT_EQ(ReadText(file()), stored);
}

TEST_F(StoreTest, FileThatCannotBeReadIsNeverReplaced) {
    std::filesystem::create_directories(file()); // a folder where the file belongs
    EXPECT_EQ(GetDword("X"), std::nullopt);
    EXPECT_EQ(SetDword("X", 5), ERROR_ACCESS_DENIED);
    EXPECT_TRUE(std::filesystem::is_directory(file()));
}

} // namespace
