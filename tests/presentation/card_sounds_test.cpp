/*
 * Checks what the sound calls hand to the headless platform, which records each wave played with
 * its length, rate and start tick, so no audio device is needed.
 */
#include "presentation/card_sounds.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "presentation/card_images.h"
#include "resources/pellix_resources.h"

namespace {

class CardSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::ResetHeadless();
        RegisterPellixResources();
        InitCardImages();
        SoundEffectsOn = true;
    }
    void TearDown() override {
        DoneCardImages();
        // The switch is shared by the whole program, so the test that turns it off must not leave
        // it off for later ones.
        SoundEffectsOn = true;
    }
};

TEST_F(CardSoundsTest, SwitchedOffNothingPlays) {
    SoundEffectsOn = false;
    PlayFlickSound();
    PlayShuffleSound(3);
    EXPECT_TRUE(platform::testing::PlayedSounds().empty());
}

TEST_F(CardSoundsTest, FlickAndThreeShufflesPlayTheirWaves) {
    PlayFlickSound();
    PlayShuffleSound(3);
    const auto played = platform::testing::PlayedSounds();
    // Must stop the test on failure, since the lines below index four entries.
    ASSERT_EQ(played.size(), 4u);
    EXPECT_EQ(played[0].frames, 2245u);
    EXPECT_EQ(played[0].rate, 22050);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(played[i].frames, 10017u);
        EXPECT_EQ(played[i].rate, 11025);
        // Shuffles queue rather than overlap: 10017 frames at 11025 per second last about 909 ms,
        // and the next may not start sooner.
        EXPECT_GE(played[i].atTick, played[i - 1].atTick + played[i - 1].durationMs);
    }
}

TEST_F(CardSoundsTest, TheWinSoundIsAbsentAndSilent) {
    PlayNamedSound("Winner_1");
    EXPECT_TRUE(platform::testing::PlayedSounds().empty());
}

} // namespace
