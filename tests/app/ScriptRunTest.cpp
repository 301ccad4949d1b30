#include "tests/scenes/GalleryFixture.h"

#include "app/ScriptError.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "scenes/gallery/GalleryCard.h"

#include <filesystem>
#include <string>

namespace
{
// Scripts played on the live gallery, as the program plays them.
class ScriptRunTest : public GalleryTest
{
protected:
    void Run(const std::string& inScript)
    {
        ScriptRunner runner(
            "gallery.txt", TheRenderer(), [this] { Frame(); }, FRAME);
        runner.Run(ScriptParser::Parse(inScript, "gallery.txt"));
    }

    std::string Failure(const std::string& inScript)
    {
        try
        {
            Run(inScript);
        }
        catch (const ScriptError& error)
        {
            return error.what();
        }
        return "(no error)";
    }

    GameObject& Find(const std::string& inPath)
    {
        GameObject* found = TheScene().Find(inPath);
        EXPECT_NE(found, nullptr) << inPath;
        return *found;
    }
};

TEST_F(ScriptRunTest, TapsTypingKeysAndChoicesDriveTheControls)
{
    Run("tap \"Gallery/Controls/Tap Button\"\n"
        "tap \"Gallery/Controls/Tap Button\"\n"
        "expect-text \"Gallery/Controls/Tap Count\" \"Taps: 2\"\n"
        "type \"Gallery/Controls/Name Field\" Ana\n"
        "expect-text \"Gallery/Controls/Name Field\" Ana\n"
        "expect-text Gallery/Controls/Greeting \"Hello, Ana! 👋\"\n"
        "key backspace\n"
        "expect-text Gallery/Controls/Greeting \"Hello, An! 👋\"\n"
        "key enter\n");
    EXPECT_FALSE(Find("Gallery/Controls/Name Field").GetComponent<InputField>()->IsFocused());

    Run("tap Gallery/Controls/Language\n"
        "tap \"Dropdown Overlay/Dropdown List/Viewport/Content/Item 1\"\n"
        "expect-text Gallery/Controls/Language 中文\n"
        "expect-text Gallery/Controls/Greeting \"你好，An！👋\"\n"
        // A disabled button takes the tap and does nothing.
        "tap \"Gallery/Controls/Locked Button\"\n"
        "expect-text \"Gallery/Controls/Tap Count\" \"Taps: 2\"\n");
}

TEST_F(ScriptRunTest, ATapOnACardGoesThroughTheCameraToItsColliderAndTurnsItWithItsSound)
{
    Run("tap \"Board/Card 2\"\n");
    EXPECT_FALSE(Find("Board/Card 2").GetComponent<GalleryCard>()->FaceUp());
    EXPECT_TRUE(Find("Board/Card 1").GetComponent<GalleryCard>()->FaceUp());
    EXPECT_TRUE(Find("Board/Card 3").GetComponent<GalleryCard>()->FaceUp());
    EXPECT_EQ(Mixer().VoiceCount(), 1u);
}

TEST_F(ScriptRunTest, TiltLeansTheCameraAboutTheBoardWhichKeepsItsPlace)
{
    const Camera* camera = Camera::Main(TheScene());
    ASSERT_NE(camera, nullptr);
    const glm::vec3 boardCenter = Find("Board").WorldPosition();
    const glm::vec3 before = camera->WorldToScreenPoint(boardCenter);
    const glm::vec3 forward = camera->Forward();

    Run("tilt 0.5 -0.3\nwait 1\n");
    const glm::vec3 after = camera->WorldToScreenPoint(boardCenter);
    EXPECT_NEAR(after.x, before.x, 1.0f);
    EXPECT_NEAR(after.y, before.y, 1.0f);
    EXPECT_LT(glm::dot(camera->Forward(), forward), 0.999f);

    Run("tilt 0 0\nwait 1.5\n");
    EXPECT_GT(glm::dot(camera->Forward(), forward), 0.99999f);
}

TEST_F(ScriptRunTest, AWaitStepsItsSecondsOfFrames)
{
    const std::uint64_t start = Time::FrameCount();
    Run("wait 1.5\nwait 0\n");
    EXPECT_EQ(Time::FrameCount() - start, 90u);
}

TEST_F(ScriptRunTest, AScreenshotSavesTheFrameShown)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "solvenne_script_shot.png";
    std::filesystem::remove(file);
    Run("screenshot " + file.string() + "\n");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
}

TEST_F(ScriptRunTest, AFailingLineStopsTheRunWithItsNumberTextAndWhatWentWrong)
{
    Find("Gallery/Board Hint").SetActive(false);
    struct Case
    {
        std::string Line;
        std::string Problem;
    };
    const Case cases[] = {
        {"tap Gallery/Controls/Nope",
         "no object at this path: 'Gallery/Controls' has no child 'Nope' (children: 'Title', 'Tap Button',"},
        {"tap Nowhere/Button",
         "no object at this path: the scene has no root 'Nowhere' (roots: 'Board Camera', "
         "'Board', 'Gallery')"},
        {"expect-text \"Gallery/Controls/Tap Count\" \"Taps: 5\"",
         "expected \"Taps: 5\", the text is \"Taps: 0\""},
        {"expect-text \"Board/Card 1\" Apple", "the object shows no text"},
        {"type \"Gallery/Controls/Tap Button\" Ana", "the object is not an input field"},
        {"tap \"Board Camera\"", "neither a rect transform (UI) nor a box collider (world)"},
        {"tap \"Gallery/Board Hint\"", "the object is inactive"},
        {"screenshot /no/such/folder/shot.png", "the frame could not be saved to /no/such/folder/shot.png"},
    };
    for (const Case& c : cases)
    {
        const std::string message = Failure("wait 0\n" + c.Line + "\n");
        const std::string where = "gallery.txt:2: " + c.Line + ": ";
        EXPECT_EQ(message.substr(0, where.size()), where);
        EXPECT_NE(message.find(c.Problem, where.size()), std::string::npos) << message;
    }
}

TEST_F(ScriptRunTest, TheRunStopsAtTheFirstFailingLine)
{
    const std::string message = Failure("tap \"Gallery/Controls/Tap Button\"\n"
                                        "expect-text \"Gallery/Controls/Tap Count\" \"Taps: 9\"\n"
                                        "tap \"Gallery/Controls/Tap Button\"\n");
    EXPECT_NE(message.find("gallery.txt:2:"), std::string::npos) << message;
    Run("expect-text \"Gallery/Controls/Tap Count\" \"Taps: 1\"\n");
}
} // namespace
