/*
 * Plays AudioSource components of a live scene into a private mixer and checks what arrives there.
 * Output and mute are static, shared by all sources, so the fixture sets the output before each
 * test and resets both afterwards. Tests set a source's fields, call Play, pull frames with Mix
 * and count those that sound. The mixer's voice count shows whether a source has let go of its
 * voice.
 */
#include "tests/engine/core/EngineTestFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
constexpr int RATE = 1000;
constexpr size_t CLIP_FRAMES = 100;

// Sources on a live scene playing into a mono mixer at the clip's own rate, so that one clip frame is one
// output frame at pitch 1.
class AudioSourceTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        AudioSource::SetOutput(&_mixer);
        _source = TheScene().CreateObject("Speaker")->AddComponent<AudioSource>();
        _source->Clip = std::make_shared<AudioClip>(std::vector<float>(CLIP_FRAMES, 0.5f), 1, RATE);
    }

    // The base is torn down first, while the output still points to a live mixer. Clearing the
    // output comes before the mixer goes away with the fixture, and unmuting keeps one test's mute
    // from silencing the next.
    void TearDown() override
    {
        EngineTest::TearDown();
        AudioSource::ClearOutput();
        AudioSource::SetMuted(false);
    }

    // Mixes inFrames frames and returns them.
    std::vector<float> Mix(size_t inFrames)
    {
        std::vector<float> out(inFrames);
        _mixer.Mix(out.data(), inFrames);
        return out;
    }

    // Counts the samples that are not zero. The test clips are a constant 0.5, so a zero means
    // that nothing was playing in that frame.
    static size_t Sounding(const std::vector<float>& inSamples)
    {
        size_t count = 0;
        for (float sample : inSamples)
        {
            count += sample != 0.0f ? 1 : 0;
        }
        return count;
    }

    AudioMixer _mixer{RATE, 1};
    AudioSource* _source = nullptr;
};

TEST_F(AudioSourceTest, PitchSetsThePlaybackRateAndVolumeTheLevelInTheMixer)
{
    struct Case
    {
        float Pitch;
        float Volume;
        size_t ExpectedFrames;
        float ExpectedLevel;
    };
    // Pitch 2 halves the 100 frames to 50 and pitch 0.5 doubles them to 200, all well within the
    // 400 mixed. Volume scales the level: 0.5 x 0.5 = 0.25.
    const Case cases[] = {{1.0f, 1.0f, 100, 0.5f}, {2.0f, 1.0f, 50, 0.5f}, {0.5f, 0.5f, 200, 0.25f}};
    for (const Case& c : cases)
    {
        _source->Pitch = c.Pitch;
        _source->Volume = c.Volume;
        _source->Play();
        const std::vector<float> out = Mix(400);
        EXPECT_EQ(Sounding(out), c.ExpectedFrames) << "pitch " << c.Pitch;
        EXPECT_FLOAT_EQ(out[0], c.ExpectedLevel) << "volume " << c.Volume;
        Mix(1);
        EXPECT_FALSE(_source->IsPlaying());
    }
}

// A Play made while muted is dropped, not kept for later: sound returns only with the new Play
// after unmuting.
TEST_F(AudioSourceTest, MutedSourcesStartNothingAndPlayAgainOnceUnmuted)
{
    AudioSource::SetMuted(true);
    _source->Play();
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_EQ(Sounding(Mix(400)), 0u);
    AudioSource::SetMuted(false);
    _source->Play();
    EXPECT_EQ(Sounding(Mix(400)), CLIP_FRAMES);
}

// The second Play comes at frame 60 of 100. A full 100 frames follow, at 0.5; with the old voice
// still running the first frame would be 1.
TEST_F(AudioSourceTest, PlayingAgainRestartsInsteadOfLayering)
{
    _source->Play();
    Mix(60);
    _source->Play();
    const std::vector<float> out = Mix(400);
    EXPECT_EQ(_mixer.VoiceCount(), 0u);
    EXPECT_EQ(Sounding(out), CLIP_FRAMES);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsItsLoop)
{
    _source->Loop = true;
    _source->Play();
    // Three and a half rounds of the clip, so only looping can keep it playing.
    Mix(350);
    EXPECT_TRUE(_source->IsPlaying());
    _source->SetEnabled(false);
    EXPECT_EQ(_mixer.VoiceCount(), 0u);

    // Enabling alone does not bring the loop back here; Play is called again to start a voice.
    _source->SetEnabled(true);
    _source->Play();
    TheScene().Destroy(&_source->GetGameObject());
    // The frame lets the destroy take effect. _source must not be used after it.
    HeadlessDriver::Step(0.016f);
    EXPECT_EQ(_mixer.VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, WithoutAnOutputOrAClipNothingPlays)
{
    _source->Clip.reset();
    _source->Play();
    EXPECT_EQ(_mixer.VoiceCount(), 0u);

    AudioSource::ClearOutput();
    // The clip is put back so that the missing output is the only reason left for silence.
    _source->Clip = std::make_shared<AudioClip>(std::vector<float>(CLIP_FRAMES, 0.5f), 1, RATE);
    _source->Play();
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_EQ(_mixer.VoiceCount(), 0u);
}
} // namespace
