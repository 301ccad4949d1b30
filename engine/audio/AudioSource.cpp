/*
 * Turns a source's settings into a voice on the one output shared by the process, and keeps that
 * voice's id to stop or query it later. The output is a variant of nothing, a player or a mixer,
 * and OnOutput sends a call to whichever is set. With none set, Play gets NO_VOICE, so Stop and
 * IsPlaying ask nothing.
 */
#include "AudioSource.h"

#include "SoundPlayer.h"

#include <type_traits>
#include <variant>

namespace
{
using Output = std::variant<std::monostate, SoundPlayer*, AudioMixer*>;

bool g_muted = false;

Output& TheOutput()
{
    static Output output;
    return output;
}

// Calls inCall on the output (a sound player and a mixer answer the same calls), or gives inSilent without
// one.
template <class R, class F> R OnOutput(R inSilent, F inCall)
{
    return std::visit(
        [&](auto inTarget) -> R
        {
            if constexpr (std::is_same_v<decltype(inTarget), std::monostate>)
            {
                return inSilent;
            }
            else
            {
                return inCall(*inTarget);
            }
        },
        TheOutput());
}
} // namespace

void AudioSource::SetOutput(SoundPlayer* inPlayer)
{
    TheOutput() = inPlayer;
}

void AudioSource::SetOutput(AudioMixer* inMixer)
{
    TheOutput() = inMixer;
}

void AudioSource::ClearOutput()
{
    TheOutput() = std::monostate{};
}

void AudioSource::SetMuted(bool inMuted)
{
    g_muted = inMuted;
}

bool AudioSource::Muted()
{
    return g_muted;
}

void AudioSource::Play()
{
    // Comes before the clip and mute checks, so a Play that starts nothing still ends the earlier
    // sound.
    Stop();
    if (Clip && !g_muted)
    {
        _voice = OnOutput(AudioMixer::NO_VOICE,
                          [this](auto& ioOutput) { return ioOutput.Play(Clip, Pitch, Volume, Loop); });
    }
}

void AudioSource::Stop()
{
    if (_voice != AudioMixer::NO_VOICE)
    {
        OnOutput(0,
                 [this](auto& ioOutput)
                 {
                     ioOutput.Stop(_voice);
                     // OnOutput must return a value in both of its branches, so the call gives an
                     // unused 0.
                     return 0;
                 });
        _voice = AudioMixer::NO_VOICE;
    }
}

bool AudioSource::IsPlaying() const
{
    // Nothing here resets _voice when a clip runs out, so the output is asked as well.
    return _voice != AudioMixer::NO_VOICE &&
           OnOutput(false, [this](auto& ioOutput) { return ioOutput.IsPlaying(_voice); });
}

void AudioSource::OnDisable()
{
    Stop();
}
