// Kept face choices: answers come back only while everything they rest on is as it was; a
// missing, damaged or outdated file is a store without answers, and the faces then come from
// fontconfig exactly as they do without any kept file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/text/face_choice_store.h"
#include "platform/text/fontconfig_library.h"
#include "platform/text/sized_face.h"
#include "tests/support/case_name.h"
#include "tests/support/test_folders.h"

namespace {

using platform::text::FaceChoice;
using platform::text::FaceChoiceStore;
using platform::text::FontconfigAnswer;
using platform::text::LogicalFont;
using testing_folders::ScratchFolder;

// Saves answers about fonts to a file, disturbs one thing, and checks whether a later load still
// gives them. KeptFile builds a valid file together with the paths it rests on, a Damage changes
// one of them, and DamagedFaceChoices expects the loaded store to be empty. KeptFaceChoices
// repeats the idea through MatchFace, where UseKeptFaceChoices switches the file in use. That
// switch also waits for a pending write, so it has to come before the file is read back.
constexpr const char* kContext = "fontconfig 1 HOME=/home/player";
constexpr const char* kQuestion = "Liberation Sans,Arimo,DejaVu Sans,|400|roman";

// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const std::filesystem::path& file, const std::string& text) {
    // Replaces the whole content. The temporary stream closes at the end of the statement, so the
    // next line already finds the new bytes in the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Replaces the first match. A text that is not found fails the test, so a damage cannot pass by
// changing nothing when the format moves on.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A kept file resting on a configuration file, a font folder, a path that does not exist yet
// and the answer's face file, all inside a scratch folder.
struct KeptFile {
    // Must stay the first member: the paths below are built from it in declaration order, and it
    // is destroyed after them.
    ScratchFolder folder{"pellix-faces"};
    // The constructor does not make the cache folder, so Save has to create it.
    std::filesystem::path file = folder / "cache" / "face-choices";
    std::filesystem::path config = folder / "fonts.conf";
    std::filesystem::path fonts = folder / "fonts";
    // Not created here. Its absence is part of what the file records, and its later appearance
    // makes the answers outdated.
    std::filesystem::path absent = folder / "user-fonts.conf";
    std::filesystem::path face = folder / "fonts" / "Sans.ttf";
    FontconfigAnswer answer{face.string(), 0, 80, 0};

    // What the file rests on has to be in place before Save records its state; a write afterwards,
    // even a new file in the font folder, makes the kept answers void.
    KeptFile() {
        std::filesystem::create_directories(fonts);
        Write(config, "<fontconfig/>");
        Write(face, "not really a face");
        FaceChoiceStore store;
        store.Keep(kQuestion, answer);
        // The face file is not in this list, yet it gets a stamp of its own because an answer
        // names it.
        EXPECT_TRUE(store.Save(file.string(), kContext,
                               {config.string(), fonts.string(), absent.string()}));
    }
};

TEST(FaceChoiceStore, GivesBackWhatWasKeptWhileNothingChanged) {
    KeptFile kept;
    ASSERT_TRUE(kept.folder.Made());
    const FaceChoiceStore store = FaceChoiceStore::Load(kept.file.string(), kContext);
    ASSERT_NE(store.Find(kQuestion), nullptr);
    EXPECT_EQ(*store.Find(kQuestion), kept.answer);
    // A question that differs in the family alone finds nothing.
    EXPECT_EQ(store.Find("Liberation Serif,|400|roman"), nullptr);
}

TEST(FaceChoiceStore, RefusesToKeepWhatItCouldNotReadBack) {
    ScratchFolder folder("pellix-faces");
    ASSERT_TRUE(folder.Made());
    FaceChoiceStore store;
    // Fields in the file are parted by tabs, so a question containing one could not be read back.
    // Save then refuses as a whole and leaves no file behind.
    store.Keep("Sans\t|400|roman", FontconfigAnswer{"/usr/share/fonts/a.ttf", 0, 80, 0});
    EXPECT_FALSE(store.Save((folder / "face-choices").string(), kContext, {}));
    EXPECT_FALSE(std::filesystem::exists(folder / "face-choices"));
}

struct Damage {
    std::string name;
    // Gets the whole KeptFile, so that it can change either the file or something the file rests
    // on.
    std::function<void(KeptFile&)> apply;
};

class DamagedFaceChoices : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFaceChoices, LeaveTheStoreWithoutAnswers) {
    KeptFile kept;
    ASSERT_TRUE(kept.folder.Made());
    // The damage has to fall between the save in KeptFile's constructor and the load below.
    GetParam().apply(kept);
    const FaceChoiceStore store = FaceChoiceStore::Load(kept.file.string(), kContext);
    // One fault empties the whole store; answers that could still be read are not rescued.
    EXPECT_TRUE(store.Empty());
    EXPECT_EQ(store.Find(kQuestion), nullptr);
}

// Each damage is to the file as written, or to what it rests on.
void EditFile(KeptFile& kept, const std::function<std::string(const std::string&)>& edit) {
    // The old content is read in full before Write truncates the file.
    Write(kept.file, edit(Read(kept.file)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFaceChoices,
    ::testing::Values(
        Damage{"Missing", [](KeptFile& k) { std::filesystem::remove(k.file); }},
        Damage{"Empty", [](KeptFile& k) { Write(k.file, ""); }},
        Damage{"Garbage",
               [](KeptFile& k) { Write(k.file, std::string("\x7f" "ELF\0\xff\n\t\t\n", 10)); }},
        Damage{"CutInHalf",
               [](KeptFile& k) {
                   EditFile(k, [](const std::string& t) { return t.substr(0, t.size() / 2); });
               }},
        Damage{"WithoutItsEnd",
               [](KeptFile& k) {
                   // Every record is still there, but without the closing line the file counts as
                   // cut off.
                   EditFile(k, [](const std::string& t) { return Replaced(t, "end\n", ""); });
               }},
        Damage{"LastLineUnfinished",
               [](KeptFile& k) {
                   // Drops just the final line break: an "end" without it is still unfinished.
                   EditFile(k, [](const std::string& t) { return t.substr(0, t.size() - 1); });
               }},
        Damage{"AnotherFormat",
               [](KeptFile& k) {
                   EditFile(k, [](const std::string& t) {
                       return Replaced(t, "pellix face choices 1", "pellix face choices 2");
                   });
               }},
        Damage{"AnotherEnvironment",
               [](KeptFile& k) {
                   EditFile(k, [](const std::string& t) {
                       // Load is given the old context, so the line in the file no longer equals
                       // it.
                       return Replaced(t, "HOME=/home/player", "HOME=/home/other");
                   });
               }},
        Damage{"ConfigurationEdited", [](KeptFile& k) { Write(k.config, "<fontconfig> </fontconfig>"); }},
        Damage{"FontAddedToTheFolder", [](KeptFile& k) { Write(k.fonts / "New.ttf", "x"); }},
        Damage{"MissingPathAppeared", [](KeptFile& k) { Write(k.absent, "<fontconfig/>"); }},
        Damage{"FaceFileRemoved", [](KeptFile& k) { std::filesystem::remove(k.face); }},
        Damage{"NumberUnreadable",
               [](KeptFile& k) {
                   // The broken number still begins with a digit, so a reader that stops at the
                   // first bad character would accept it as 8.
                   EditFile(k, [](const std::string& t) { return Replaced(t, "\t0\t80\t0\n", "\t0\t8x\t0\n"); });
               }},
        Damage{"UnknownRecord",
               [](KeptFile& k) {
                   EditFile(k, [](const std::string& t) {
                       // Put before the closing line, so that the unknown word is the one thing
                       // wrong.
                       return Replaced(t, "end\n", "colour\tred\nend\n");
                   });
               }},
        Damage{"AnswerWithoutItsStamp",
               [](KeptFile& k) {
                   EditFile(k, [&k](const std::string& t) {
                       // Cuts the stamp line of the face file from its first letter through its
                       // line break. The answer that names the same path stays.
                       const std::size_t from = t.find("stamp\t" + k.face.string());
                       return t.substr(0, from) + t.substr(t.find('\n', from) + 1);
                   });
               }},
        Damage{"MoreAfterTheEnd",
               [](KeptFile& k) {
                   EditFile(k, [](const std::string& t) { return t + "end\n"; });
               }},
        Damage{"FarTooLarge",
               [](KeptFile& k) {
                   EditFile(k, [](const std::string& t) {
                       // 2 << 20 is 2,097,152 characters in one line, with the closing line still
                       // in place behind them.
                       return Replaced(t, "end\n", std::string(2 << 20, '#') + "\nend\n");
                   });
               }},
        Damage{"FolderInItsPlace",
               [](KeptFile& k) {
                   // The file has to go first, since a folder cannot be made under a name that a
                   // file holds.
                   std::filesystem::remove(k.file);
                   std::filesystem::create_directories(k.file);
               }}),
    CaseName<Damage>);

// Through MatchFace: a kept answer is taken as it is, and a damaged file gives the faces
// fontconfig gives, and is written anew.
class KeptFaceChoices : public ::testing::Test {
protected:
    // Nothing is kept any more, and a write still under way has finished, before the
    // folder goes.
    void TearDown() override { platform::text::UseKeptFaceChoices(""); }

    ScratchFolder folder{"pellix-faces"};

    static LogicalFont Arial() {
        LogicalFont logical;
        logical.height = -12;
        logical.faceName = "Arial";
        return logical;
    }
    static void ExpectSame(const FaceChoice& a, const FaceChoice& b) {
        EXPECT_EQ(a.path, b.path);
        EXPECT_EQ(a.index, b.index);
        EXPECT_EQ(a.emboldened, b.emboldened);
        EXPECT_EQ(a.slanted, b.slanted);
    }
};

TEST_F(KeptFaceChoices, DamagedFileGivesFontconfigsFacesAndIsWrittenAnew) {
    ASSERT_TRUE(folder.Made());
    // Asked before this test names a kept file, so it is the reference for the answers that
    // follow.
    const FaceChoice asked = platform::text::MatchFace(Arial());
    ASSERT_FALSE(asked.path.empty());
    const std::filesystem::path file = folder / "face-choices";
    // The first line is the right one, so the refusal has to come from the context or the broken
    // answer.
    Write(file, "pellix face choices 1\ncontext\tsomething else\nanswer\tbroken\n");
    platform::text::UseKeptFaceChoices(file.string());
    ExpectSame(platform::text::MatchFace(Arial()), asked);
    platform::text::UseKeptFaceChoices(""); // the file is written by then
    const std::string written = Read(file);
    EXPECT_EQ(written.rfind("pellix face choices 1\n", 0), 0u);
    EXPECT_NE(written.find("\t" + asked.path + "\t"), std::string::npos);
    EXPECT_EQ(written.substr(written.size() - 4), "end\n");
    // Another version of fontconfig, installed later, asks again.
    ASSERT_FALSE(platform::text::FontconfigLibraryFile().empty());
    // The library's own file is stamped like the other paths, which is how a changed fontconfig
    // makes the answers outdated.
    EXPECT_NE(written.find("stamp\t" + platform::text::FontconfigLibraryFile() + "\t"),
              std::string::npos);

    // The next run takes the same face from the file.
    platform::text::UseKeptFaceChoices(file.string());
    ExpectSame(platform::text::MatchFace(Arial()), asked);
}

TEST_F(KeptFaceChoices, AnswerKeptIsTakenWithoutAskingAgain) {
    ASSERT_TRUE(folder.Made());
    const std::filesystem::path file = folder / "face-choices";
    platform::text::UseKeptFaceChoices(file.string());
    const FaceChoice asked = platform::text::MatchFace(Arial());
    ASSERT_FALSE(asked.path.empty());
    // Ends the use of the file and waits for its writing, so that Read below gets the finished
    // text.
    platform::text::UseKeptFaceChoices("");

    // Another face file put in the kept answer's place, stamped as it is: only the file can
    // have said it.
    const std::filesystem::path other = folder / "Other.ttf";
    Write(other, "another face");
    // Taken after the file is written; a later change to it would make the stamp inserted below
    // outdated.
    const platform::text::PathStamp stamp = platform::text::StampOf(other.string());
    std::string text = Read(file);
    const std::size_t answer = text.find("answer\t");
    ASSERT_NE(answer, std::string::npos);
    // The search starts at the answer line because the same path also stands in a stamp line,
    // which must stay as it is.
    const std::size_t path = text.find("\t" + asked.path + "\t", answer);
    ASSERT_NE(path, std::string::npos);
    // The found position is that of the tab before the path, hence the + 1. The replacement comes
    // before the insertion, which would shift this position.
    text.replace(path + 1, asked.path.size(), other.string());
    text.insert(answer, "stamp\t" + other.string() + "\t1\t" + std::to_string(stamp.modifiedNs) +
                            "\t" + std::to_string(stamp.size) + "\n");
    Write(file, text);
    platform::text::UseKeptFaceChoices(file.string());
    // The other file holds plain text, so fontconfig could not have offered it as a face.
    EXPECT_EQ(platform::text::MatchFace(Arial()).path, other.string());
}

} // namespace
