// Ending the process with exit() while a module still holds contexts and bitmaps in an object
// of static storage, made before the platform's own tables, as the card images do: its
// destructor releases them after everything made later has been destroyed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gdi.h"

namespace {

class CachedPictures {
public:
    CachedPictures() {} // made at run time, before the first handle exists
    ~CachedPictures() {
        for (int i = 0; i < kCount; ++i) {
            if (dcs_[i]) SelectObject(dcs_[i], old_[i]);
            if (bitmaps_[i]) DeleteObject(bitmaps_[i]);
            if (dcs_[i]) DeleteDC(dcs_[i]);
        }
    }
    void Fill() {
        for (int i = 0; i < kCount; ++i) {
            dcs_[i] = CreateCompatibleDC(HDC());
            bitmaps_[i] = CreateCompatibleBitmap(dcs_[i], 8, 8);
            old_[i] = SelectObject(dcs_[i], bitmaps_[i]);
        }
    }

private:
    static constexpr int kCount = 4;
    HDC dcs_[kCount];
    HBITMAP bitmaps_[kCount];
    HGDIOBJ old_[kCount];
};

[[noreturn]] void HoldPicturesAndExit() {
    static CachedPictures pictures;
    pictures.Fill();
    std::exit(0);
}

TEST(ExitOrderDeathTest, StaticObjectReleasesItsHandlesAfterTheTablesAtExit) {
    // A fresh process, so that the static object really is made before the tables.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(HoldPicturesAndExit(), ::testing::ExitedWithCode(0), "");
}

} // namespace
