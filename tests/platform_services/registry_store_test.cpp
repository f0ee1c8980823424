// The settings store through its registry calls, against real files in a private folder.
#include <cstring>
#include <vector>

#include "platform/registry.h"
#include "store_fixture.h"

namespace {

// Checks that settings written through the registry calls come back with the same type and bytes,
// are kept as readable REGEDIT4 text, and that unusable handles and names are refused. A test
// opens a key with Create, whose caller owns the handle and must close it, writes or queries
// through that handle, and then looks at the outcome through ReadNumber or in the text of the
// file. Handle and file are separate things here: the file may be replaced or removed while a
// handle stays open.
HKEY Create(const char* path) {
    HKEY key;
    EXPECT_EQ(RegCreateKey(HKEY_CURRENT_USER, path, &key), ERROR_SUCCESS) << path;
    return key;
}

// How the program reads a number: a 4-byte buffer, and only a REG_DWORD counts.
LONG ReadNumber(const char* path, const char* name, LONG fallback) {
    HKEY key;
    // RegCreateKey also makes a key that is missing, so even a plain read leaves sections in the
    // file; the first-start test relies on this.
    if (RegCreateKey(HKEY_CURRENT_USER, path, &key) != ERROR_SUCCESS) return fallback;
    LONG number = 0;
    DWORD type = 0, size = 4;
    LSTATUS status =
        RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&number), &size);
    RegCloseKey(key);
    // Both checks are needed. The text "12" is 3 bytes with its terminator and fits the 4-byte
    // buffer, so only the type rules it out, while an 8-byte REG_QWORD already fails in the
    // status.
    return status == ERROR_SUCCESS && type == REG_DWORD ? number : fallback;
}

// One stored value in both its forms: the raw bytes, numbers with the low byte first, and the line
// expected for it in the file, without its line end.
struct TypedValue {
    const char* label;
    DWORD type;
    std::vector<BYTE> data;
    const char* fileLine;
};

class StoreRoundTrip : public StoreTest, public ::testing::WithParamInterface<TypedValue> {};

TEST_P(StoreRoundTrip, ReadsBackWhatWasWrittenAndWritesReadableText) {
    const TypedValue& v = GetParam();
    HKEY key = Create(kFrame);
    ASSERT_EQ(RegSetValueEx(key, "Val", 0, v.type, v.data.data(), DWORD(v.data.size())),
              ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    key = Create("software\\QUORVEL\\pellix solitaire\\frame"); // paths ignore case
    // Size is the buffer's capacity on the way in and the number of stored bytes on the way out,
    // which is what bounds the comparison below.
    DWORD type = 0, size = 64;
    BYTE buffer[64] = {};
    ASSERT_EQ(RegQueryValueEx(key, "vAL", nullptr, &type, buffer, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, v.type);
    EXPECT_EQ(std::vector<BYTE>(buffer, buffer + size), v.data);
    RegCloseKey(key);

    std::string text = ReadText(file());
    EXPECT_TRUE(text.starts_with("REGEDIT4\n")) << text;
    // The section heading keeps the spelling the key was first created with, although it was
    // reopened in other case.
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire\\Frame]\n" +
                        std::string(v.fileLine) + "\n"),
              std::string::npos)
        << text;
}

// The bytes 64 00 00 00 are the number 0x64 and become dword:00000064. Plain text is quoted, with
// quotes and backslashes escaped and the terminator dropped; text with a line break would split
// its line, so it is written as hex(1) with the terminator kept. The digit in brackets is the
// type, so REG_QWORD, type 11, gives hex(b).
INSTANTIATE_TEST_SUITE_P(
    EachType, StoreRoundTrip,
    ::testing::Values(
        TypedValue{"dword", REG_DWORD, {0x64, 0, 0, 0}, "\"Val\"=dword:00000064"},
        TypedValue{"negative", REG_DWORD, {0, 0, 0, 0x80}, "\"Val\"=dword:80000000"},
        TypedValue{"text", REG_SZ, {'a', '"', '\\', 'b', 0}, "\"Val\"=\"a\\\"\\\\b\""},
        TypedValue{"multiline", REG_SZ, {'a', '\n', 'b', 0}, "\"Val\"=hex(1):61,0a,62,00"},
        TypedValue{"qword", REG_QWORD, {1, 2, 3, 4, 5, 6, 7, 0x88},
                   "\"Val\"=hex(b):01,02,03,04,05,06,07,88"},
        TypedValue{"binary", REG_BINARY, {0xDE, 0xAD}, "\"Val\"=hex:de,ad"},
        TypedValue{"empty binary", REG_BINARY, {}, "\"Val\"=hex:"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a case name, so "empty
        // binary" has to become "empty_binary".
        std::string name = info.param.label;
        for (char& c : name) c = c == ' ' ? '_' : c;
        return name;
    });

TEST_F(StoreTest, TextAndWideNumbersAreNotReadAsNumbers) {
    HKEY key = Create(kFrame);
    const char text[] = "12";
    const QWORD wide = 7;
    RegSetValueEx(key, "Text", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
    RegSetValueEx(key, "Wide", 0, REG_QWORD, reinterpret_cast<const BYTE*>(&wide), 8);

    DWORD type = 0, size = 4;
    BYTE buffer[4];
    // A buffer that is too small still yields the type and the full size, 8, so a caller can tell
    // what it needs.
    EXPECT_EQ(RegQueryValueEx(key, "Wide", nullptr, &type, buffer, &size), ERROR_MORE_DATA);
    EXPECT_EQ(type, REG_QWORD);
    EXPECT_EQ(size, 8u);
    RegCloseKey(key);

    EXPECT_EQ(ReadNumber(kFrame, "Text", -5), -5);
    EXPECT_EQ(ReadNumber(kFrame, "Wide", -5), -5);
    EXPECT_EQ(ReadNumber(kFrame, "Absent", -5), -5);
}

TEST_F(StoreTest, SizeQueryWithoutBufferAndDefaultValue) {
    HKEY key = Create(kFrame);
    const char text[] = "hello";
    // The 6 bytes are five letters and the terminator. A null name means the key's default value,
    // the same one the empty name reaches below.
    ASSERT_EQ(RegSetValueEx(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), 6),
              ERROR_SUCCESS);
    DWORD type = 0, size = 0;
    // With no buffer the call is a pure size query and succeeds, even though the size passed in is
    // 0.
    EXPECT_EQ(RegQueryValueEx(key, "", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 6u);
    EXPECT_NE(ReadText(file()).find("@=\"hello\""), std::string::npos);
    EXPECT_EQ(RegDeleteValue(key, ""), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueEx(key, "", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(StoreTest, FirstStartReadsDefaultsAndLeavesEmptySections) {
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_EQ(ReadNumber(kFrame, "X", -1), -1);
    // An empty section name addresses the application's own key.
    EXPECT_EQ(ReadNumber("Software\\Quorvel\\Pellix Solitaire\\", "GameId", 0), 0);
    // The two reads above stored no value, yet each level of the path got a section, parents
    // first. The trailing backslash added no section of its own.
    EXPECT_EQ(ReadText(file()), "REGEDIT4\n\n"
                                "[HKEY_CURRENT_USER\\Software]\n\n"
                                "[HKEY_CURRENT_USER\\Software\\Quorvel]\n\n"
                                "[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire]\n\n"
                                "[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire\\Frame]"
                                "\n\n");
    ASSERT_EQ(SetDword("Software\\Quorvel\\Pellix Solitaire\\", "GameId", 3), ERROR_SUCCESS);
    EXPECT_EQ(ReadNumber("Software\\Quorvel\\Pellix Solitaire", "GameId", 0), 3);
    // A subkey opened below an open key is the same key as its full path.
    HKEY app = Create("Software\\Quorvel");
    HKEY nested;
    ASSERT_EQ(RegCreateKey(app, "Pellix Solitaire\\Frame", &nested), ERROR_SUCCESS);
    DWORD x = 42;
    ASSERT_EQ(RegSetValueEx(nested, "X", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&x), 4),
              ERROR_SUCCESS);
    EXPECT_EQ(ReadNumber(kFrame, "X", -1), 42);
    RegCloseKey(nested);
    RegCloseKey(app);
}

TEST_F(StoreTest, EveryCallSeesTheFileAsItIsNow) {
    HKEY key = Create(kFrame);
    // This goes straight to the file, past the store, while the key is open; 0x320 is the 800
    // expected below.
    WriteStore("REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix Solitaire\\Frame]\n"
               "\"W\"=dword:00000320\n");
    DWORD number = 0, type = 0, size = 4;
    EXPECT_EQ(RegQueryValueEx(key, "W", nullptr, &type, reinterpret_cast<BYTE*>(&number), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(number, 800u);
    std::filesystem::remove(file());
    // The handle is still valid, so the answer is a missing value, not ERROR_INVALID_HANDLE. No
    // buffer is passed, so number keeps its 800 for the write that follows.
    EXPECT_EQ(RegQueryValueEx(key, "W", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    // A key removed behind our back is put back by the next write into it.
    EXPECT_EQ(RegSetValueEx(key, "W", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4),
              ERROR_SUCCESS);
    EXPECT_EQ(ReadNumber(kFrame, "W", 0), 800);
    RegCloseKey(key);
}

TEST_F(StoreTest, StaleAndForgedKeysAreRefused) {
    HKEY key = Create(kFrame);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    DWORD size = 4;
    EXPECT_EQ(RegQueryValueEx(key, "X", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueEx(key, "X", 0, REG_DWORD, nullptr, 0), ERROR_INVALID_HANDLE);
    // Closing is not repeatable: the first close ended the handle, and a second one is an error.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(HKEY(0x12345)), ERROR_INVALID_HANDLE);
    HKEY opened;
    EXPECT_EQ(RegOpenKey(HKEY_CURRENT_USER, "Software\\Nobody", &opened), ERROR_FILE_NOT_FOUND);
    // The handle was left unset above, so this shows that a failed open writes a null handle.
    EXPECT_EQ(opened, HKEY());
    EXPECT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Bad\nName", &opened), ERROR_INVALID_PARAMETER);
}

} // namespace
