/*
 * Checks that audio clips survive a round trip through a WAV file, that unreadable files give null
 * and a log line, and that samples are counted in whole frames.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"

#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
std::string TempPath(const char* inName)
{
    const auto folder = std::filesystem::temp_directory_path() / "solvenne_audio_tests";
    std::filesystem::create_directories(folder);
    return (folder / inName).string();
}
} // namespace

TEST(AudioClipTest, AWavFileReadsBackAsWritten)
{
    // Samples are interleaved, so six of them on two channels make three frames.
    const AudioClip stereo({0.0f, 0.5f, -0.5f, 1.0f, 0.25f, -1.0f}, 2, 22050);
    const std::string path = TempPath("stereo.wav");
    ASSERT_TRUE(WavFile::Save(stereo, path));
    const std::shared_ptr<AudioClip> loaded = AudioClip::LoadWav(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Channels(), 2);
    EXPECT_EQ(loaded->SampleRate(), 22050);
    ASSERT_EQ(loaded->FrameCount(), 3u);
    for (size_t i = 0; i < stereo.Samples().size(); ++i)
    {
        // Saving may round the samples: the tolerance is about two steps of a 16-bit sample,
        // 1/32768 each.
        EXPECT_NEAR(loaded->Samples()[i], stereo.Samples()[i], 1.0f / 16000.0f) << i;
    }
}

TEST(AudioClipTest, AMissingOrBrokenFileIsNullAndLogged)
{
    LogCapture log;
    EXPECT_EQ(AudioClip::LoadWav("/nonexistent/sound.wav"), nullptr);
    const std::string broken = TempPath("broken.wav");
    FILE* file = std::fopen(broken.c_str(), "wb");
    std::fputs("RIFF not really", file);
    // Closing writes out the buffered text, so the load below sees it. It starts like a WAV file
    // but has no valid header.
    std::fclose(file);
    EXPECT_EQ(AudioClip::LoadWav(broken), nullptr);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(AudioClipTest, AnUnfinishedLastFrameIsDropped)
{
    const AudioClip clip({0.1f, 0.2f, 0.3f}, 2, 44100);
    // Three samples on two channels fill one frame; the third sample counts neither here nor in
    // the duration.
    EXPECT_EQ(clip.FrameCount(), 1u);
    EXPECT_FLOAT_EQ(clip.Duration(), 1.0f / 44100);
}
