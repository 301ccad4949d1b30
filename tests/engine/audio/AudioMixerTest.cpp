/*
 * Runs the mixer without any audio device: tests start clips with Play, pull frames with Mix and
 * examine the samples. Clips are made from constants or sine waves, so length, level and frequency
 * can be read straight from the output. A voice moves on only when frames are mixed, which makes
 * the number of rendered frames the clock of these tests. Ids returned by Play are used to ask
 * whether a voice still runs.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// inFrames counts frames, so the sample count is multiplied by the channels. Zero frames give an
// empty clip.
std::shared_ptr<AudioClip> Constant(size_t inFrames, float inValue, int inRate = 44100, int inChannels = 1)
{
    return std::make_shared<AudioClip>(std::vector<float>(inFrames * inChannels, inValue), inChannels,
                                       inRate);
}

std::shared_ptr<AudioClip> Sine(float inFrequency, size_t inFrames, int inRate)
{
    std::vector<float> samples(inFrames);
    for (size_t i = 0; i < inFrames; ++i)
    {
        // An amplitude of 0.5 stays well inside the bound of 1, so the wave is not clipped.
        samples[i] = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * inFrequency * i / inRate);
    }
    return std::make_shared<AudioClip>(std::move(samples), 1, inRate);
}

// Mono mixer output of inFrames frames.
std::vector<float> Render(AudioMixer& ioMixer, size_t inFrames)
{
    // Mix counts in frames, so the buffer needs OutputChannels() samples for each of them.
    std::vector<float> out(inFrames * ioMixer.OutputChannels());
    ioMixer.Mix(out.data(), inFrames);
    return out;
}

// The position just after the last sample that is not zero, or 0 for silence. Zeros in between do
// not shorten it, and on mono output it equals the length in frames.
size_t SoundingFrames(const std::vector<float>& inSamples)
{
    size_t last = 0;
    for (size_t i = 0; i < inSamples.size(); ++i)
    {
        if (inSamples[i] != 0.0f)
        {
            last = i + 1;
        }
    }
    return last;
}

int RisingZeroCrossings(const std::vector<float>& inSamples)
{
    int crossings = 0;
    for (size_t i = 1; i < inSamples.size(); ++i)
    {
        // Counts a step from below zero to zero or above, so each full cycle counts once. A wave
        // that starts at zero has no negative sample before it, so its first rise is not counted.
        crossings += inSamples[i - 1] < 0.0f && inSamples[i] >= 0.0f ? 1 : 0;
    }
    return crossings;
}
} // namespace

struct RateCase
{
    const char* Name;
    float Pitch;
    int ClipRate;
    size_t ExpectedFrames;
};

class MixerRateTest : public testing::TestWithParam<RateCase>
{
};

// A clip of 1000 frames lasts 1000 / (pitch x clip rate / output rate) output frames.
TEST_P(MixerRateTest, PitchAndClipRateSetHowLongAClipLasts)
{
    AudioMixer mixer(44100, 1);
    const AudioMixer::VoiceId voice = mixer.Play(Constant(1000, 0.5f, GetParam().ClipRate), GetParam().Pitch);
    // 5000 frames outlast the slowest case, 1000 / (0.5 x 0.5) = 4000, so the voice has ended in
    // each case.
    const std::vector<float> out = Render(mixer, 5000);
    EXPECT_EQ(SoundingFrames(out), GetParam().ExpectedFrames);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

// OneAndAHalf shows the rounding: 1000 / 1.5 is 666.7, and frame 666 still reads at position 999,
// inside the clip, so 667 frames sound.
INSTANTIATE_TEST_SUITE_P(Cases, MixerRateTest,
                         testing::Values(RateCase{"Normal", 1.0f, 44100, 1000},
                                         RateCase{"Double", 2.0f, 44100, 500},
                                         RateCase{"Half", 0.5f, 44100, 2000},
                                         RateCase{"CardFlipLowest", 0.5f, 22050, 4000},
                                         RateCase{"ClipAtHalfTheOutputRate", 1.0f, 22050, 2000},
                                         RateCase{"OneAndAHalf", 1.5f, 44100, 667}),
                         [](const testing::TestParamInfo<RateCase>& inInfo) { return inInfo.param.Name; });

TEST(AudioMixerTest, PitchTwoDoublesTheFrequency)
{
    AudioMixer mixer(44100, 1);
    mixer.Play(Sine(441.0f, 44100, 44100), 2.0f);
    const std::vector<float> out = Render(mixer, 22050);
    // 441 Hz for a second played in half a second at twice the frequency: 441 cycles either way.
    EXPECT_NEAR(RisingZeroCrossings(out), 441, 1);
}

// At pitch 0.5 the read position moves half a clip frame at a time: 0, 0.5, 1, 1.5, 2, 2.5.
// Position 0.5 gives the mean of 0 and 0.4. Position 2.5 has no following frame to blend with, so
// the last value, 0.8, is held.
TEST(AudioMixerTest, SamplesBetweenFramesAreInterpolatedLinearly)
{
    AudioMixer mixer(1000, 1);
    mixer.Play(std::make_shared<AudioClip>(std::vector<float>{0.0f, 0.4f, 0.8f}, 1, 1000), 0.5f);
    const std::vector<float> out = Render(mixer, 6);
    const std::vector<float> expected{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.8f};
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
    }
}

TEST(AudioMixerTest, VoicesAddUpWithTheirVolumesAndAreBounded)
{
    AudioMixer mixer(44100, 1);
    mixer.Play(Constant(100, 0.5f), 1.0f, 0.5f);
    mixer.Play(Constant(50, 0.5f), 1.0f, 1.0f);
    std::vector<float> out = Render(mixer, 100);
    // Both voices sound here: 0.5 x 0.5 + 0.5 x 1 = 0.75. By frame 60 the shorter one is over and
    // 0.25 remains.
    EXPECT_FLOAT_EQ(out[10], 0.75f);
    EXPECT_FLOAT_EQ(out[60], 0.25f);

    // The first voice ended with the 100 frames above, so the sum is now 0.9 + 0.9 = 1.8, which is
    // cut to 1.
    mixer.Play(Constant(10, 0.9f));
    mixer.Play(Constant(10, 0.9f));
    out = Render(mixer, 10);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "the sum is bounded";
}

TEST(AudioMixerTest, ChannelsAreSpreadOrMixedToTheOutput)
{
    AudioMixer stereo(44100, 2);
    stereo.Play(Constant(10, 0.3f, 44100, 1));
    std::vector<float> out = Render(stereo, 10);
    // Stereo output is interleaved: out[0] is the left and out[1] the right sample of the first
    // frame.
    EXPECT_FLOAT_EQ(out[0], 0.3f);
    EXPECT_FLOAT_EQ(out[1], 0.3f) << "mono plays on both sides";

    AudioMixer mono(44100, 1);
    mono.Play(std::make_shared<AudioClip>(std::vector<float>{0.2f, 0.6f}, 2, 44100));
    out = Render(mono, 1);
    EXPECT_FLOAT_EQ(out[0], 0.4f) << "stereo is averaged";
}

TEST(AudioMixerTest, VoicesStopLoopAndGiveWayWhenAllAreBusy)
{
    AudioMixer mixer(44100, 1);
    const AudioMixer::VoiceId looping = mixer.Play(Constant(10, 0.5f), 1.0f, 1.0f, true);
    const AudioMixer::VoiceId other = mixer.Play(Constant(10, 0.5f));
    // A hundred times the clip length: the plain voice ends, the looping one goes on until it is
    // stopped.
    Render(mixer, 1000);
    EXPECT_TRUE(mixer.IsPlaying(looping));
    EXPECT_FALSE(mixer.IsPlaying(other));
    mixer.Stop(looping);
    EXPECT_FALSE(mixer.IsPlaying(looping));
    EXPECT_EQ(SoundingFrames(Render(mixer, 10)), 0u);

    const AudioMixer::VoiceId oldest = mixer.Play(Constant(100, 0.1f));
    // Counting starts at 1 because the oldest voice already takes a slot. The mixer is then
    // exactly full, and the next Play takes the slot of the voice started first instead of being
    // refused.
    for (size_t i = 1; i < AudioMixer::MAX_VOICES; ++i)
    {
        mixer.Play(Constant(100, 0.1f));
    }
    const AudioMixer::VoiceId newest = mixer.Play(Constant(100, 0.1f));
    EXPECT_EQ(mixer.VoiceCount(), AudioMixer::MAX_VOICES);
    EXPECT_FALSE(mixer.IsPlaying(oldest));
    EXPECT_TRUE(mixer.IsPlaying(newest));
    mixer.StopAll();
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(AudioMixerTest, OutOfRangeValuesAreBounded)
{
    AudioMixer mixer(44100, 1);
    // A missing or empty clip takes no voice, and the caller can tell by NO_VOICE.
    EXPECT_EQ(mixer.Play(nullptr), AudioMixer::NO_VOICE);
    EXPECT_EQ(mixer.Play(Constant(0, 0.5f)), AudioMixer::NO_VOICE);
    // A pitch of 0 would never end; it is bounded to the lowest pitch.
    mixer.Play(Constant(10, 0.5f), 0.0f, 3.0f);
    const std::vector<float> out = Render(mixer, 1000);
    // The 1000 frames rendered cover the whole clip only while MIN_PITCH is at least 0.01; below
    // that, 10 / MIN_PITCH exceeds the buffer.
    EXPECT_EQ(SoundingFrames(out), static_cast<size_t>(std::ceil(10 / AudioMixer::MIN_PITCH)));
    EXPECT_FLOAT_EQ(out[0], 0.5f) << "volume at most 1";
}
