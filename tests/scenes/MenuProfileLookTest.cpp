// The header, the Profile and the Statistics panels as a player sees them: in every language, at the
// program's default size and at the reference size, with no results yet and with a long history. The
// pictures are saved for a person to look at; the checks catch a text that does not fit its box, an average
// shown as the not-a-number text, and a graph drawn without its colours.
#include "tests/engine/render/FrameProbe.h"
#include "tests/game/screens/ScreensFixture.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/profile/DataLoader.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/screens/UIPanel.h"
#include "scenes/menu/MenuScene.h"

#include <string>

namespace
{
// Indexed by the number of an eLanguage value, so the order has to follow the enum's.
const char* const LANGUAGE_NAMES[] = {"English", "Chinese", "Malay", "Tamil"};

struct LookCase
{
    eLanguage Language;
    int Width;
    bool LongHistory;
};

// Fills the profile and the game data as the case asks, saves them and builds the menu, which
// loads them back. The tests then open a tab, scroll its column, measure the labels and save
// pictures.
class MenuProfileLook : public ScreensTest, public ::testing::WithParamInterface<LookCase>
{
protected:
    // Multiplying before dividing keeps the height exact: 540 gives 960 and 1080 gives 1920, while
    // 16 / 9 on its own would be 1.
    glm::ivec2 OutputSize() const override { return {GetParam().Width, GetParam().Width * 16 / 9}; }

    void SetUp() override
    {
        ScreensTest::SetUp();
        Time::SetTimeScale(1.0f);
        GameData::CurrentData = {};
        PlayerData::CurrentData.DisplayLanguage = GetParam().Language;
        PlayerData::CurrentData.FirstStart = false;
        if (GetParam().LongHistory)
        {
            PlayerData::CurrentData.Name = "Nurul Aisyah binti Abdullah";
            PlayerData::CurrentData.Age = 27;
            PlayerData::CurrentData.Country = "Malaysia";
            PlayerData::CurrentData.ParticipantID = "KL-2024-0117";
            PlayerData::CurrentData.Gender = eGender::Female;
            GameData::CurrentData.Level = 37;
            GameData::CurrentData.XP = 2900;
            GameData::CurrentData.Money = 999999;
            GameData::CurrentData.Highscore = 1250;
            for (int i = 0; i < 60; ++i)
            {
                // Accuracies from 0 to 1 in an uneven but repeatable order: i = 3 gives 111 % 101
                // = 10, so 0.10. As 101 is prime, the 60 values are all different.
                GameData::CurrentData.MemoryListAccuracies.push_back(static_cast<float>((i * 37) % 101) /
                                                                     100.0f);
                GameData::CurrentData.MemoryListResponseTimes.push_back(3.0f + static_cast<float>(i % 7));
                GameData::CurrentData.MatchingAccuracies.push_back(static_cast<float>((i * 53) % 101) /
                                                                   100.0f);
                // Runs from 30 to 75 in steps of 4.5 and starts over after 11 entries.
                GameData::CurrentData.MatchingTimings.push_back(30.0f + static_cast<float>(i % 11) * 4.5f);
            }
        }
        // Saved as a player's phone holds them; the menu's loader reads them as at a start.
        PlayerData::Save();
        GameData::Save();
        // Clears the mark of an earlier load, so that building the menu reads what was just saved.
        // It has to come before the build, and the saves before both.
        DataLoader::Loaded = false;
        MenuScene::Build(TheScene());
        RunFor(1.0f);
    }

    void TearDown() override
    {
        ScreensTest::TearDown();
        // Static data outlives the fixture, so it is emptied for the tests that follow.
        GameData::CurrentData = {};
    }

    std::string PicturePath(const std::string& inWhat) const
    {
        // Makes names such as menu-profile-top-Tamil-540-long.png, so that no case overwrites
        // another's picture.
        return PictureFolder() + "/menu-" + inWhat + "-" +
               LANGUAGE_NAMES[static_cast<int>(GetParam().Language)] + "-" +
               std::to_string(GetParam().Width) + (GetParam().LongHistory ? "-long" : "-empty") + ".png";
    }

    void Open(const char* inTab)
    {
        TapOn(std::string("Menu/BottomBar/") + inTab);
        RunFor(1.0f);
    }

    // Scrolls a panel's column to a position (1 the top, 0 the bottom) and lets the sliding numbers settle.
    void ScrollTo(const char* inPanel, float inPosition)
    {
        Object(std::string("Menu/Panels/") + inPanel + "/Content/Scroll")
            ->GetComponent<ScrollView>()
            ->SetVerticalNormalizedPosition(inPosition);
        RunFor(1.0f);
    }

    // Every label with text under the object fits its box at the size it is drawn at, and none reads "nan".
    // What a player typed scrolls inside its field instead.
    int ExpectTextsFit(GameObject& inObject)
    {
        // Counts the labels checked here and below, so that callers can demand a minimum; a panel
        // without any text would otherwise pass.
        int checked = 0;
        if (!inObject.ActiveInHierarchy())
        {
            // Children of an inactive object are not shown either, so the whole branch is left
            // out.
            return 0;
        }
        // Matches the typed text only; a placeholder beside it in the same Text Area is still
        // checked.
        const bool typed = inObject.Name() == "Text" && inObject.Parent() != nullptr &&
                           inObject.Parent()->Name() == "Text Area";
        if (auto* label = inObject.GetComponent<TextLabel>();
            label != nullptr && !label->Text().empty() && !typed)
        {
            const glm::vec2 box = inObject.GetComponent<RectTransform>()->Size();
            TextStyle style = label->Style;
            // Measured at the size the label shrinks to in this box, not at its style's nominal
            // size.
            style.Size = label->FittedSize(TheRenderer(), box);
            const glm::vec2 measured = TheRenderer().MeasureText(label->Text(), style, box.x);
            // The text is wrapped at the box's width, so too much of it shows up as height, while
            // a single word too long for a line shows up as width. Half a unit is allowed for
            // rounding.
            EXPECT_LE(measured.x, box.x + 0.5f) << inObject.Path() << ": " << label->Text();
            EXPECT_LE(measured.y, box.y + 0.5f) << inObject.Path() << ": " << label->Text();
            // Looks for "nan" only next to a colon or a per cent sign, because ordinary words can
            // contain it, as the Malay "permainan" does. A label that is nothing but "nan" is
            // caught below.
            for (const char* notANumber : {": nan", ": -nan", "nan%"})
            {
                EXPECT_EQ(label->Text().find(notANumber), std::string::npos) << inObject.Path();
            }
            EXPECT_NE(label->Text(), "nan") << inObject.Path();
            ++checked;
        }
        for (GameObject* child : inObject.Children())
        {
            checked += ExpectTextsFit(*child);
        }
        return checked;
    }

    int ColorfulPixelsOf(const std::string& inPath)
    {
        const Rect bounds = Object(inPath)->GetComponent<RectTransform>()->CanvasBounds();
        const glm::vec2 low = TheRenderer().LogicalToOutput(bounds.Position());
        const glm::vec2 high = TheRenderer().LogicalToOutput({bounds.Right(), bounds.Bottom()});
        // A new picture at each call, so the count reflects the taps and scrolling done so far.
        const FrameProbe frame(TheRenderer().CaptureFrame());
        return frame.CountColorful(Rect{low.x, low.y, high.x - low.x, high.y - low.y});
    }
};

TEST_P(MenuProfileLook, TheHeaderAndTheProfilePanelFitInEveryLanguage)
{
    EXPECT_GE(ExpectTextsFit(*Object("Menu/Header")), 4);
    Open("Profile");
    // The positions matter mostly for the pictures: the label check compares a text with its own
    // box and does not ask whether the label is scrolled into view.
    for (const auto& [position, name] : {std::pair{1.0f, "profile-top"}, std::pair{0.5f, "profile-middle"},
                                         std::pair{0.0f, "profile-bottom"}})
    {
        ScrollTo("Profile", position);
        EXPECT_GE(ExpectTextsFit(*Object("Menu/Panels/Profile")), 10);
        TheRenderer().SavePng(PicturePath(name));
    }
}

TEST_P(MenuProfileLook, TheStatisticsPanelFitsAndColoursItsGraphs)
{
    Open("Statistics");
    const std::string memoryList = "Menu/Panels/Statistics/Content/Scroll/Viewport/Content/MemoryList";
    EXPECT_EQ(TextOf(memoryList + "/Accuracy").empty(), false);
    if (GetParam().LongHistory)
    {
        // The dash is what the panel shows when there are no results to average, so a history must
        // have replaced it.
        EXPECT_NE(TextOf(memoryList + "/Accuracy"), "–");
        // Sixty results are stored, but the graph is expected to show ten bars.
        EXPECT_EQ(Object(memoryList + "/Graph/Bars")->Children().size(), 10u);
        EXPECT_GT(ColorfulPixelsOf(memoryList + "/Graph"), 500) << "the bars carry their colours";
    }
    else
    {
        EXPECT_EQ(TextOf(memoryList + "/Accuracy"), "–");
    }
    for (const auto& [position, name] :
         {std::pair{1.0f, "statistics-top"}, std::pair{0.0f, "statistics-bottom"}})
    {
        ScrollTo("Statistics", position);
        EXPECT_GE(ExpectTextsFit(*Object("Menu/Panels/Statistics")), 8);
        TheRenderer().SavePng(PicturePath(name));
    }
}

// Two widths, two histories and four languages make 16 cases.
std::vector<LookCase> AllCases()
{
    std::vector<LookCase> cases;
    for (int width : {540, 1080})
    {
        for (bool longHistory : {false, true})
        {
            for (int language = 0; language < 4; ++language)
            {
                cases.push_back({static_cast<eLanguage>(language), width, longHistory});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuProfileLook, ::testing::ValuesIn(AllCases()),
                         [](const auto& inInfo)
                         {
                             // Joined without the hyphens of the picture names, which GoogleTest
                             // does not accept in a case name; one result is Tamil1080Long.
                             return std::string(LANGUAGE_NAMES[static_cast<int>(inInfo.param.Language)]) +
                                    std::to_string(inInfo.param.Width) +
                                    (inInfo.param.LongHistory ? "Long" : "Empty");
                         });
} // namespace
