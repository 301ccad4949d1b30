/*
 * Plays scripts on a live gallery scene inside the test process and checks both the scene and the
 * error messages. Script text is parsed first and then handed to a runner, which advances the
 * scene through a callback that steps one frame of the fixture. The scene outlives each runner, so
 * several scripts in one test continue from each other: counts, typed names and the chosen
 * language carry over. Failing scripts go through a helper that returns the error's message, which
 * the tables compare by prefix and by content.
 */
#include "tests/scenes/GalleryFixture.h"

#include "app/ScriptError.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/gallery/GalleryCard.h"

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace
{
// Scripts played on the live gallery, as the program plays them.
class ScriptRunTest : public GalleryTest
{
public:
    // The cases of a table prepare the scene through these.
    using GalleryTest::TheScene;
    // The whole script is parsed before the runner starts, so a malformed line throws before any
    // action has been played. Parser and runner get the same script name, which gives their errors
    // the same prefix.
    void Run(const std::string& inScript)
    {
        ScriptRunner runner(
            "gallery.txt", TheRenderer(), [this] { Frame(); }, FRAME);
        runner.Run(ScriptParser::Parse(inScript, "gallery.txt"));
    }

    // Catches errors from parsing and from playing alike. Whatever the lines before the failing
    // one did to the scene stays done, and a later Run builds on it.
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

    // A button on the gallery's canvas at the given place.
    Button& AddButton(const std::string& inName, const std::string& inText, glm::vec2 inPosition)
    {
        // The button becomes a child of Gallery, so its path is "Gallery/" and its name. The name
        // is not made unique, which the cases about doubles rely on.
        Button* button = UIBuilder::CreateButton(Find("Gallery"), inName, inText);
        button->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, inPosition,
                                                                     {300.0f, 90.0f});
        return *button;
    }

    // A list of twelve buttons "Row 1" to "Row 12" of which about four show at a time; each counts its taps.
    ScrollView& AddList(std::vector<int>& outTaps)
    {
        // At 90 units a row, the 400 units of the view hold four whole rows at most. The rest are
        // reachable only by scrolling.
        ScrollView* list = UIBuilder::CreateScrollView(Find("Gallery"), "Rows");
        list->GetGameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {600.0f, 1096.0f},
                                                                   {400.0f, 400.0f});
        // The listeners keep a reference to this vector, so it must outlive the taps and keep its
        // twelve elements.
        outTaps.assign(12, 0);
        for (int i = 0; i < 12; ++i)
        {
            // The rows go into the list's content and not into the list itself, which gives paths
            // such as "Gallery/Rows/Viewport/Content/Row 11".
            Button* row =
                UIBuilder::CreateButton(list->Content->GetGameObject(), "Row " + std::to_string(i + 1),
                                        "Row " + std::to_string(i + 1));
            row->GetGameObject().GetComponent<RectTransform>()->SizeDelta = {360.0f, 90.0f};
            // The index is captured by value because the loop variable is gone by the time of a
            // tap; row "Row 11" counts in element 10.
            row->OnClick.AddListener([&outTaps, i] { ++outTaps[static_cast<std::size_t>(i)]; });
        }
        Frame();
        return *list;
    }
};

TEST_F(ScriptRunTest, TapsTypingKeysAndChoicesDriveTheControls)
{
    // Backspace takes the last letter from the field still being edited, so "Ana" becomes "An" and
    // the greeting follows at once. Enter then ends the editing, which the focus check below
    // confirms.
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

    // Goes on from the first script: the name is still "An" and the count still 2. A tap that got
    // through the locked button would make no error of its own, so the count is checked again
    // after it.
    Run("tap Gallery/Controls/Language\n"
        "tap \"Dropdown Overlay/Dropdown List/Viewport/Content/Item 1\"\n"
        "expect-text Gallery/Controls/Language 中文\n"
        "expect-text Gallery/Controls/Greeting \"你好，An！👋\"\n"
        // A disabled button takes the tap and does nothing.
        "tap \"Gallery/Controls/Locked Button\"\n"
        "expect-text \"Gallery/Controls/Tap Count\" \"Taps: 2\"\n");
}

TEST_F(ScriptRunTest, ControlsAreFoundByTheTextTheyShowAndObjectsByTheirName)
{
    // Both lines reach the same button, once by its text and once by its name, so two taps are
    // counted.
    Run("tap-text \"Tap me 👆\"\n"
        "tap-name \"Tap Button\"\n"
        "expect-text \"Gallery/Controls/Tap Count\" \"Taps: 2\"\n"
        // An empty field is found by its placeholder; the typing ends as Enter ends it.
        "tap-text \"Your name\"\n"
        "type-text Ana\n"
        "expect-text Gallery/Controls/Greeting \"Hello, Ana! 👋\"\n");
    EXPECT_FALSE(Find("Gallery/Controls/Name Field").GetComponent<InputField>()->IsFocused());

    // The drop-down shows its value; its open list covers it, so that only the list's item shows 中文 to a
    // tap.
    Run("tap-text English\n"
        "tap-text 中文\n"
        "expect-text Gallery/Controls/Language 中文\n"
        "tap-text 中文\n"
        "expect-visible \"Dropdown Overlay/Dropdown List\"\n"
        "tap-text 中文\n"
        "expect-hidden \"Dropdown Overlay\"\n"
        "expect-text Gallery/Controls/Greeting \"你好，Ana！👋\"\n");

    // The card is an object of the 3D board and not a control, so this shows that a name reaches
    // both kinds.
    Run("tap-name \"Card 2\"\n");
    EXPECT_FALSE(Find("Board/Card 2").GetComponent<GalleryCard>()->FaceUp());
}

TEST_F(ScriptRunTest, GalleryPagesArePlayedByWhatTheyShowInTheDisplayLanguage)
{
    // The waits of 0.6 seconds let the popup finish opening or closing before the next line looks
    // for it. The Chinese question is left open at the end of this script for the two checks that
    // follow.
    Run("tap-text Popup\n"
        "tap-text \"Show popup\"\n"
        "wait 0.6\n"
        "tap-text Confirm\n"
        "wait 0.6\n"
        "expect-text \"Gallery/Popup Page/Popup/Answer\" \"Answer: confirmed ✅\"\n"
        "expect-hidden \"Popup/Popup Canvas/Panel\"\n"
        // In Chinese the popup's buttons show Chinese, and the English label is gone.
        "tap-name \"Language Chinese\"\n"
        "tap-text \"Ask yes or no\"\n"
        "wait 0.6\n"
        "expect-visible \"Popup/Popup Canvas/Panel\"\n");
    // This fails without tapping anything, so the popup is still open and the next script can
    // close it by its Chinese label.
    EXPECT_NE(Failure("tap-text No\n").find("no visible, interactable control shows \"No\""),
              std::string::npos);
    Run("tap-text 没有\n"
        "wait 0.6\n"
        "expect-text \"Gallery/Popup Page/Popup/Answer\" \"Answer: cancelled ❌\"\n"
        // The countdown's skip asks first, in Malay.
        "tap-name \"Language Malay\"\n"
        "tap-text Timers\n"
        "tap-text \"Start countdown\"\n"
        "tap-text Langkau\n"
        "wait 0.6\n"
        "tap-text Sahkan\n"
        "wait 0.6\n"
        "expect-text \"Gallery/Timers Page/Countdown/State\" \"Finished ✅\"\n"
        // A full-screen message stays until its button is tapped.
        "tap-text Messages\n"
        "tap-text \"One tutorial\"\n"
        "wait 1\n"
        "tap-text Faham\n"
        "wait 1\n"
        "expect-hidden \"Notifications/Container/Fullscreen Message\"\n"
        "expect-visible \"Gallery/Messages Page\"\n");
}

TEST_F(ScriptRunTest, AControlInAListIsScrolledIntoViewBeforeTheTap)
{
    std::vector<int> taps;
    ScrollView& list = AddList(taps);
    // The first line proves that the row starts out of view. Without it, a list that showed all
    // its rows would pass too.
    Run("expect-hidden \"Gallery/Rows/Viewport/Content/Row 11\"\n"
        "tap-text \"Row 11\"\n"
        "expect-visible \"Gallery/Rows/Viewport/Content/Row 11\"\n");
    // True if the row lies between the top and bottom edges of the view, with half a unit to spare
    // for rounding. Both rectangles are in canvas coordinates, so they can be compared directly,
    // and only the vertical edges matter in a list that scrolls up and down.
    const auto wholeInView = [&](const std::string& inRow)
    {
        const Rect row =
            Find("Gallery/Rows/Viewport/Content/" + inRow).GetComponent<RectTransform>()->CanvasBounds();
        const Rect view = list.Viewport->CanvasBounds();
        return row.Y >= view.Y - 0.5f && row.Bottom() <= view.Bottom() + 0.5f;
    };
    EXPECT_EQ(taps[10], 1);
    EXPECT_TRUE(wholeInView("Row 11"));
    // Row 1 has left the view, so the list really moved. The tap on it afterwards then tests
    // scrolling back the other way.
    EXPECT_FALSE(wholeInView("Row 1"));

    Run("tap-name \"Row 1\"\n");
    EXPECT_EQ(taps[0], 1);
    EXPECT_TRUE(wholeInView("Row 1"));
}

TEST_F(ScriptRunTest, AFindingActionThatFindsNoneOrSeveralSaysWhatItFound)
{
    // Prepare changes the scene before the line is played. Left null, the case runs on the gallery
    // as it comes.
    struct Case
    {
        std::string Line;
        std::string Problem;
        std::function<void(ScriptRunTest&)> Prepare = nullptr;
    };
    // The text must match whole: "Tap me" does not find "Tap me 👆". The message then lists what
    // could be tapped, shortened to twelve entries and "...".
    const Case cases[] = {
        {"tap-text \"Tap me\"",
         "no visible, interactable control shows \"Tap me\"; the controls that can be tapped show: \"E\", "
         "\"中\", \"M\", \"த\", \"Controls\", \"Popup\", \"Messages\", \"Bars\", \"Graph\", \"Timers\", "
         "\"Tap me 👆\", \"Your name\", ..."},
        {"tap-text \"Four languages\"", "no visible, interactable control shows \"Four languages\";"},
        {"tap-text \"Locked 🔒\"", "('Gallery/Controls/Locked Button' is not interactable)"},
        {"tap-text \"Tap me 👆\"", "('Gallery/Controls/Tap Button' is covered by 'Cover')",
         [](ScriptRunTest& ioTest)
         {
             // A canvas with an image over the gallery takes the tap in place of the button, which
             // must be reported and not tapped through.
             GameObject* cover = UIBuilder::CreateCanvas(ioTest.TheScene(), "Cover");
             cover->AddComponent<Image>();
         }},
        {"tap-text \"Tap me 👆\"", "('Gallery/Controls/Tap Button' is fully transparent)",
         [](ScriptRunTest& ioTest)
         { ioTest.Find("Gallery/Controls").AddComponent<CanvasGroup>()->Alpha = 0.0f; }},
        {"tap-text \"Tap me 👆\"", "shows \"Tap me 👆\"; 1 inactive one shows it; the controls that",
         [](ScriptRunTest& ioTest) { ioTest.Find("Gallery/Controls/Tap Button").SetActive(false); }},
        {"tap-text \"Tap me 👆\"",
         "\"Tap me 👆\" is shown by 2 controls: 'Gallery/Controls/Tap Button', 'Gallery/Twin'; tap-text needs "
         "exactly one",
         [](ScriptRunTest& ioTest) {
             // Same text under another name, which makes tap-text ambiguous.
             ioTest.AddButton("Twin", "Tap me 👆", {600.0f, 1500.0f});
         }},
        {"tap-name \"Card 99\"", "no active control or object with a collider is named \"Card 99\""},
        {"tap-name Title",
         "neither a control nor a collider: 'Gallery/Header/Title', 'Gallery/Languages/Title'"},
        {"tap-name \"Card 1\"",
         "no active control or object with a collider is named \"Card 1\"; inactive: "
         "'Board/Card 1'",
         [](ScriptRunTest& ioTest) { ioTest.Find("Board/Card 1").SetActive(false); }},
        {"tap-name \"Tap Button\"",
         "2 active objects are named \"Tap Button\": 'Gallery/Controls/Tap Button', 'Gallery/Tap Button'",
         [](ScriptRunTest& ioTest) {
             // The reverse of the twin above: the same name with another text, which makes
             // tap-name ambiguous while each text is still unique.
             ioTest.AddButton("Tap Button", "Again", {600.0f, 1500.0f});
         }},
        {"tap-name \"Tap Button\"", "'Gallery/Controls/Tap Button' is covered by 'Cover'",
         [](ScriptRunTest& ioTest)
         {
             GameObject* cover = UIBuilder::CreateCanvas(ioTest.TheScene(), "Cover");
             cover->AddComponent<Image>();
         }},
        {"type-text Ana", "no input field is being edited; tap one first"},
        {"expect-visible \"Gallery/Words/List/Viewport/Content/Word 12\"",
         "the object is not visible: it is scrolled out of its list"},
        {"expect-visible \"Gallery/Board Hint\"", "the object is not visible: it is inactive",
         [](ScriptRunTest& ioTest) { ioTest.Find("Gallery/Board Hint").SetActive(false); }},
        {"expect-hidden Gallery/Controls", "the object is visible"},
        {"expect-hidden Nowhere/Controls", "no object at this path: the scene has no root 'Nowhere'"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Line);
        // GoogleTest sets the fixture up once for the whole test, but these cases hide, cover or
        // double objects, so each needs a fresh gallery. Tearing down first fits the set-up
        // already done before the test, and the last set-up is matched by GoogleTest's own
        // tear-down.
        TearDown();
        SetUp();
        if (c.Prepare)
        {
            c.Prepare(*this);
            // One frame passes after the change, so the script meets a scene that has been updated
            // with it.
            Frame();
        }
        const std::string message = Failure("wait 0\n" + c.Line + "\n");
        const std::string where = "gallery.txt:2: " + c.Line + ": ";
        EXPECT_EQ(message.substr(0, where.size()), where);
        EXPECT_NE(message.find(c.Problem, where.size()), std::string::npos) << message;
    }
}

TEST_F(ScriptRunTest, TypedTextThatTheFieldRefusesFailsTheLine)
{
    // The name has 23 characters and the field keeps the first 16, "Anastasia Konsta". Typing that
    // is cut short counts as a failure, so a script cannot go on with a text it did not ask for.
    const std::string message = Failure("tap-text \"Your name\"\ntype-text \"Anastasia Konstantinova\"\n");
    EXPECT_NE(message.find("gallery.txt:2:"), std::string::npos) << message;
    EXPECT_NE(message.find("the field 'Gallery/Controls/Name Field' holds \"Anastasia Konsta\" after the "
                           "typing, not \"Anastasia Konstantinova\""),
              std::string::npos)
        << message;
}

TEST_F(ScriptRunTest, GoneObjectsAreHiddenWhenTheirParentIsThere)
{
    // The first path lacks only its last name under an existing parent, and the second is a
    // missing root. Both count as hidden, whereas "Nowhere/Controls" in the table above fails
    // because its parent is missing too, which points to a mistyped path.
    Run("expect-hidden \"Gallery/Closed Popup\"\n"
        "expect-hidden \"Dropdown Overlay\"\n");
}

TEST_F(ScriptRunTest, ATapOnACardGoesThroughTheCameraToItsColliderAndTurnsItWithItsSound)
{
    // The cards start face up. Checking the neighbours on both sides shows that the tap landed on
    // the right collider, and the single voice shows that one sound is playing.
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
    // The centre, its place on the screen and the view direction are all taken before the tilt, as
    // the camera is moved by the scripts below.
    const glm::vec3 boardCenter = Find("Board").WorldPosition();
    const glm::vec3 before = camera->WorldToScreenPoint(boardCenter);
    const glm::vec3 forward = camera->Forward();

    Run("tilt 0.5 -0.3\nwait 1\n");
    const glm::vec3 after = camera->WorldToScreenPoint(boardCenter);
    EXPECT_NEAR(after.x, before.x, 1.0f);
    EXPECT_NEAR(after.y, before.y, 1.0f);
    // For unit directions the product is the cosine of the angle between them: below 0.999 means a
    // lean of more than about 2.6 degrees. After the return, above 0.99999 allows only about a
    // quarter of a degree.
    EXPECT_LT(glm::dot(camera->Forward(), forward), 0.999f);

    Run("tilt 0 0\nwait 1.5\n");
    EXPECT_GT(glm::dot(camera->Forward(), forward), 0.99999f);
}

TEST_F(ScriptRunTest, AWaitStepsItsSecondsOfFrames)
{
    // The counter runs on through the whole process, so only the difference counts: 1.5 seconds at
    // 60 frames a second are 90 frames, and a wait of 0 adds none.
    const std::uint64_t start = Time::FrameCount();
    Run("wait 1.5\nwait 0\n");
    EXPECT_EQ(Time::FrameCount() - start, 90u);
}

TEST_F(ScriptRunTest, AScreenshotSavesTheFrameShown)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("solvenne_script_shot_" + std::to_string(getpid()) + ".png");
    // With an old picture gone, the file found below can only come from this script.
    std::filesystem::remove(file);
    Run("screenshot " + file.string() + "\n");
    // Must end the test on failure, since asking for the size of a missing file throws.
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    std::filesystem::remove(file);
}

TEST_F(ScriptRunTest, AFailingLineStopsTheRunWithItsNumberTextAndWhatWentWrong)
{
    // Hidden once for the case that taps it. The cases below share one scene, which works because
    // their failing lines leave nothing behind; a case that changed the scene would need the
    // rebuilding done in the earlier table.
    Find("Gallery/Board Hint").SetActive(false);
    struct Case
    {
        std::string Line;
        std::string Problem;
    };
    // The path errors name the deepest part that was found and list what is there, so a misspelt
    // name can be corrected from the message alone.
    const Case cases[] = {
        {"tap Gallery/Controls/Nope",
         "no object at this path: 'Gallery/Controls' has no child 'Nope' (children: 'Title', 'Tap Button',"},
        {"tap Nowhere/Button",
         "no object at this path: the scene has no root 'Nowhere' (roots: 'Board Camera', "
         "'Board', 'Gallery', 'Popup', 'Notifications')"},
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
    // The third line would raise the count to 2 if the run went on after the failure.
    const std::string message = Failure("tap \"Gallery/Controls/Tap Button\"\n"
                                        "expect-text \"Gallery/Controls/Tap Count\" \"Taps: 9\"\n"
                                        "tap \"Gallery/Controls/Tap Button\"\n");
    EXPECT_NE(message.find("gallery.txt:2:"), std::string::npos) << message;
    // Played on the same scene: a count of 1 shows that the first tap happened and the last did
    // not.
    Run("expect-text \"Gallery/Controls/Tap Count\" \"Taps: 1\"\n");
}
} // namespace
