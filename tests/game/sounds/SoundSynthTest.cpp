/*
 * Checks the generated card flip by its samples: length, loudness, silent ends and repeatability,
 * then compares the WAV file in the asset folder with the generator's default output. Loudness is
 * read through Peak over ranges of samples. The clip has one channel, so a sample index is also a
 * frame index.
 */
#include "game/sounds/SoundSynth.h"

#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
// Covers inFrom up to but not including inTo; an empty range gives 0. The caller must keep inTo
// within the sample count.
float Peak(const AudioClip& inClip, size_t inFrom, size_t inTo)
{
    float peak = 0.0f;
    for (size_t i = inFrom; i < inTo; ++i)
    {
        peak = std::max(peak, std::abs(inClip.Samples()[i]));
    }
    return peak;
}
} // namespace

TEST(SoundSynthTest, TheCardFlipIsAShortClickThatStartsAndEndsInSilence)
{
    const AudioClip flip = SoundSynth::CardFlip(44100);
    EXPECT_EQ(flip.Channels(), 1);
    EXPECT_NEAR(flip.Duration(), 0.12f, 0.005f);
    const size_t frames = flip.FrameCount();
    EXPECT_NEAR(Peak(flip, 0, frames), 0.8f, 1e-4f) << "loud but never clipping";
    // At 44100 Hz, 44 samples are about the first millisecond.
    EXPECT_LT(Peak(flip, 0, 44), 0.05f) << "no click at the start";
    EXPECT_EQ(flip.Samples().back(), 0.0f) << "faded out";
    // The landing is louder than the swish before it.
    const size_t landing = static_cast<size_t>(0.06f * 44100);
    // The landing starts near sample 2646 and is measured over 441 samples, a hundredth of a
    // second.
    EXPECT_GT(Peak(flip, landing, landing + 441), Peak(flip, 0, landing));
}

TEST(SoundSynthTest, TheCardFlipIsTheSameEveryTime)
{
    EXPECT_EQ(SoundSynth::CardFlip().Samples(), SoundSynth::CardFlip().Samples());
    EXPECT_EQ(SoundSynth::CardFlip(48000).SampleRate(), 48000);
}

TEST(SoundSynthTest, TheShippedCardFlipIsTheGeneratedOne)
{
    const std::shared_ptr<AudioClip> shipped = AudioClip::LoadWav(SOLVENNE_ASSET_DIR "/sounds/card_flip.wav");
    ASSERT_TRUE(shipped) << "regenerate it with make_card_flip_sound";
    const AudioClip generated = SoundSynth::CardFlip();
    // The loop indexes both clips with one counter, so unequal lengths must stop the test here.
    ASSERT_EQ(shipped->FrameCount(), generated.FrameCount());
    for (size_t i = 0; i < generated.FrameCount(); ++i)
    {
        ASSERT_NEAR(shipped->Samples()[i], generated.Samples()[i], 1.0f / 16000.0f) << i;
    }
}
