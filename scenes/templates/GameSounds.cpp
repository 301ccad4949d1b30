/*
 * Synthesizes the game's sound effects as mono sample buffers. Each public method describes its
 * sound as a list of notes with start, length and pitches, and Make mixes them into one clip. The
 * clip is kept in a function-local static, so it is computed at the first call and later calls
 * share it.
 */
#include "GameSounds.h"

#include "engine/audio/AudioClip.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
constexpr int RATE = 44100;
// Loudest level of a single note. No more than two notes overlap in the sounds below, so their sum
// stays under 0.7 and within full scale.
constexpr float PEAK = 0.35f;

// Times are in seconds from the clip's start; equal pitches give a steady note.
struct Note
{
    float Start;
    float Length;
    float FromHertz;
    float ToHertz;
};

// Sine notes with a quick attack and an exponential fall, a glide from one pitch to the other, summed.
std::shared_ptr<const AudioClip> Make(const std::vector<Note>& inNotes, float inLength)
{
    const auto frames = static_cast<std::size_t>(inLength * RATE);
    std::vector<float> samples(frames, 0.0f);
    for (const Note& note : inNotes)
    {
        float phase = 0.0f;
        const auto first = static_cast<std::size_t>(note.Start * RATE);
        const auto count = static_cast<std::size_t>(note.Length * RATE);
        // A note that runs past the clip's end is cut there. A note of zero length has no samples,
        // so the division by its length is never reached.
        for (std::size_t i = 0; i < count && first + i < frames; ++i)
        {
            const float t = static_cast<float>(i) / RATE;
            const float share = t / note.Length;
            const float hertz = note.FromHertz + (note.ToHertz - note.FromHertz) * share;
            // The phase is summed step by step because the pitch changes within a note: 330 to 220
            // Hz passes 275 Hz halfway, and the wave stays continuous.
            phase += 2.0f * std::numbers::pi_v<float> * hertz / RATE;
            // Rises over the first 5 ms and reaches zero at the note's end through the last
            // factor, so neither edge clicks; the exponential alone would stop at about 0.7
            // percent.
            const float envelope = std::min(1.0f, t / 0.005f) * std::exp(-5.0f * share) * (1.0f - share);
            samples[first + i] += PEAK * envelope * std::sin(phase);
        }
    }
    return std::make_shared<AudioClip>(std::move(samples), 1, RATE);
}
} // namespace

std::shared_ptr<const AudioClip> GameSounds::Correct()
{
    // The second note starts at 0.08 s, while the first still sounds, and ends at 0.32 s, inside
    // the 0.34 s clip.
    static const std::shared_ptr<const AudioClip> clip =
        Make({{0.0f, 0.16f, 784.0f, 784.0f}, {0.08f, 0.24f, 1175.0f, 1175.0f}}, 0.34f);
    return clip;
}

std::shared_ptr<const AudioClip> GameSounds::Wrong()
{
    static const std::shared_ptr<const AudioClip> clip = Make({{0.0f, 0.28f, 330.0f, 220.0f}}, 0.3f);
    return clip;
}

std::shared_ptr<const AudioClip> GameSounds::Tap()
{
    static const std::shared_ptr<const AudioClip> clip = Make({{0.0f, 0.05f, 1400.0f, 900.0f}}, 0.06f);
    return clip;
}

std::shared_ptr<const AudioClip> GameSounds::LevelUp()
{
    // C, E, G and the high C, the last one held.
    static const std::shared_ptr<const AudioClip> clip = Make({{0.0f, 0.2f, 523.0f, 523.0f},
                                                               {0.12f, 0.2f, 659.0f, 659.0f},
                                                               {0.24f, 0.2f, 784.0f, 784.0f},
                                                               {0.36f, 0.6f, 1047.0f, 1047.0f}},
                                                              1.0f);
    return clip;
}
