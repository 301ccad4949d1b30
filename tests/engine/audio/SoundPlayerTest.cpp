#include "engine/audio/SoundPlayer.h"

#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// A tenth of a second of a quiet constant, long enough to be still playing when asked.
std::shared_ptr<AudioClip> ShortClip()
{
    return std::make_shared<AudioClip>(std::vector<float>(4410, 0.25f), 1, 44100);
}
} // namespace

// Tests run with SDL's dummy audio driver, which takes samples like a sound card would.
TEST(SoundPlayerTest, PlaysThroughTheDevice)
{
    SoundPlayer player;
    ASSERT_TRUE(player.HasDevice()) << SDL_GetError();
    const auto clip = ShortClip();
    const SoundPlayer::VoiceId voice = player.Play(clip, 0.875f, 1.0f, true);
    EXPECT_NE(voice, AudioMixer::NO_VOICE);
    EXPECT_TRUE(player.IsPlaying(voice));
    player.Stop(voice);
    EXPECT_FALSE(player.IsPlaying(voice));
}

TEST(SoundPlayerTest, WithoutADeviceItWarnsOnceAndStaysSilent)
{
    LogCapture log;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no_such_driver", SDL_HINT_OVERRIDE);
    {
        SoundPlayer first;
        SoundPlayer second;
        EXPECT_FALSE(first.HasDevice());
        const auto clip = ShortClip();
        const SoundPlayer::VoiceId voice = first.Play(clip);
        EXPECT_EQ(voice, AudioMixer::NO_VOICE);
        EXPECT_FALSE(first.IsPlaying(voice));
        first.StopAll();
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, eLogLevel::Warning);
}
