/*
 * Plays one memory list in the menu scene from its tutorial to its score, once for each pairing of
 * four languages and two output sizes, and checks layout along the way. The parameter pair
 * supplies both the fixture's output size and the languages set before play begins. One test body
 * walks the stages in order with RunFor, because each measurement needs the game's clock to have
 * reached that stage. Text is judged against its own box by ExpectFits, while options and bars are
 * compared as canvas rectangles.
 */
#include "tests/scenes/MenuFixture.h"

#include "engine/core/AssetStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/common/Constants.h"
#include "game/localization/LanguageNames.h"
#include "game/memorylist/Option.h"
#include "game/memorylist/OptionSpawner.h"
#include "game/profile/PlayerData.h"
#include "game/screens/NotificationMessageDisplay.h"
#include "game/taskassets/DisplaySettings.h"
#include "scenes/menu/MenuNavigation.h"

#include <cstdlib>
#include <string>
#include <tuple>

namespace
{
using LookCase = std::tuple<eLanguage, glm::ivec2>;

// Every stage of one list in the menu, in each language at a small and a large phone size: the words and the
// options fit their boxes and nothing overlaps the bars. With SOLVENNE_SHOT_DIR set, each stage is also saved
// as a PNG there, to be looked at.
class MemoryListLookTest : public MenuTest, public ::testing::WithParamInterface<LookCase>
{
protected:
    glm::ivec2 OutputSize() const override { return std::get<1>(GetParam()); }

    void SetUp() override
    {
        MenuTest::SetUp();
        // Set by hand so that the layout measured does not depend on the value the asset holds.
        AssetStore::Get<DisplaySettings>("DisplaySettings").Cheats = false;
        PlayerData::SetDisplayLanguage(std::get<0>(GetParam()));
        PlayerData::SetGameLanguage(std::get<0>(GetParam()));
        RunFor(0.5f);
    }

    // Returns before saving when the variable is unset, so an ordinary run writes no pictures. The
    // output width is part of the name, so the two sizes of one language do not overwrite each
    // other.
    void Shot(const std::string& inStage)
    {
        const char* folder = std::getenv("SOLVENNE_SHOT_DIR");
        if (folder == nullptr)
        {
            return;
        }
        const glm::ivec2 size = OutputSize();
        const std::string name = std::string(folder) + "/" + LanguageNames::NameOf(std::get<0>(GetParam())) +
                                 "-" + std::to_string(size.x) + "-" + inStage + ".png";
        EXPECT_TRUE(TheRenderer().SavePng(name)) << name;
    }

    // Canvas coordinates make rectangles comparable even when the objects have different parents.
    Rect Bounds(const std::string& inPath)
    {
        return Object(inPath)->GetComponent<RectTransform>()->CanvasBounds();
    }

    // The comparisons are strict, so boxes that only share an edge do not overlap: a right edge at
    // 100 against a left edge at 100 gives false.
    static bool Overlap(const Rect& inA, const Rect& inB)
    {
        return inA.X < inB.Right() && inB.X < inA.Right() && inA.Y < inB.Bottom() && inB.Y < inA.Bottom();
    }

    // The label's text, at the size it is drawn, lies within its box.
    void ExpectFits(TextLabel& inLabel)
    {
        const glm::vec2 box = inLabel.GetGameObject().GetComponent<RectTransform>()->Size();
        // The fitted size goes into a local style, so measuring leaves the label as it was.
        TextStyle style = inLabel.Style;
        style.Size = inLabel.FittedSize(TheRenderer(), box);
        // A wrapping label is measured at the box's width, so too much text shows up as height;
        // one that does not wrap passes 0 and shows up as width.
        const glm::vec2 measured =
            TheRenderer().MeasureText(inLabel.Text(), style, style.Wrap ? box.x : 0.0f);
        // One unit of slack absorbs rounding: in a box 200 wide, 201 passes and 201.5 fails.
        EXPECT_LE(measured.x, box.x + 1.0f) << inLabel.Text();
        EXPECT_LE(measured.y, box.y + 1.0f) << inLabel.Text();
    }

    std::vector<Option*> Options()
    {
        return Object("Menu/Panels/MemoryList/Task")->GetComponent<OptionSpawner>()->ResponseOptions();
    }

    void Click(const std::string& inPath) { Object(inPath)->GetComponent<Button>()->OnClick.Invoke(); }
};

TEST_P(MemoryListLookTest, EveryStageFitsTheScreen)
{
    static const char* PANEL = "Menu/Panels/MemoryList";
    TheScene().Find("Menu")->GetComponent<MenuNavigation>()->PlayTask(Constants::TASK_MEMORYLIST);
    RunFor(1.0f);
    Shot("1-tutorial");
    GameObject* gotIt = nullptr;
    for (GameObject* message : Object("Notifications/Container")->Children())
    {
        // An inactive message leaves gotIt alone and an active one replaces it, so the last active
        // message decides.
        gotIt = message->ActiveSelf() ? message->FindChild("Got It") : gotIt;
    }
    ASSERT_NE(gotIt, nullptr);
    gotIt->GetComponent<Button>()->OnClick.Invoke();
    RunFor(2.2f);
    Shot("2-words");
    for (GameObject* word : Object(std::string(PANEL) + "/Word Stage/Card/Words")->Children())
    {
        ExpectFits(*word->GetComponent<TextLabel>());
    }

    RunFor(20.0f);
    const std::vector<Option*> options = Options();
    ASSERT_GE(options.size(), 15u);
    // Three shown words and two never-shown ones, wherever they are in the list.
    int shownPicks = 0;
    int neverShownPicks = 0;
    for (Option* option : options)
    {
        // The reference selects the counter of the option's own kind, so each kind stops at its
        // own limit: a fourth shown word is passed over because 3 < 3 is false.
        int& picks = option->IsCorrect() ? shownPicks : neverShownPicks;
        if (picks < (option->IsCorrect() ? 3 : 2))
        {
            option->GetGameObject().GetComponent<Button>()->OnClick.Invoke();
            ++picks;
        }
    }
    RunFor(0.5f);
    Shot("3-options");
    const Rect scroll = Bounds(std::string(PANEL) + "/Answer Stage/Options");
    for (const char* bar :
         {"/Back", "/Pause", "/Answer Stage/Done", "/Answer Stage/Answer Time", "/Answer Stage/Instruction"})
    {
        EXPECT_FALSE(Overlap(scroll, Bounds(std::string(PANEL) + bar))) << bar;
    }
    // The limit is in canvas units, which is why 1920 also holds for the 540 by 960 output.
    EXPECT_LE(scroll.Bottom(), 1920.0f);
    for (Option* option : options)
    {
        ExpectFits(*option->Text());
        // Every chip lies inside the list's width, all of them on the screen without scrolling.
        const Rect chip = option->GetGameObject().GetComponent<RectTransform>()->CanvasBounds();
        EXPECT_GE(chip.X, scroll.X);
        EXPECT_LE(chip.Right(), scroll.Right());
        EXPECT_LE(chip.Bottom(), scroll.Bottom()) << option->OptionName();
    }

    Click(std::string(PANEL) + "/Answer Stage/Done");
    RunFor(0.5f);
    Shot("4-marked");
    RunFor(4.5f);
    Shot("5-score");
    EXPECT_TRUE(IsOpen("Score"));
    TextLabel* falseWords =
        Object("Menu/Panels/Score/Card/False Words/Band/Words")->GetComponent<TextLabel>();
    // Two never-shown words were picked above, so the score must have some to list.
    EXPECT_FALSE(falseWords->Text().empty());
    ExpectFits(*falseWords);
    ExpectFits(*Object("Menu/Panels/Score/Card/False Words/Band/Heading")->GetComponent<TextLabel>());
}

INSTANTIATE_TEST_SUITE_P(Languages, MemoryListLookTest,
                         ::testing::Combine(::testing::Values(eLanguage::English, eLanguage::Chinese,
                                                              eLanguage::Malay, eLanguage::Tamil),
                                            ::testing::Values(glm::ivec2{540, 960}, glm::ivec2{1080, 1920})),
                         [](const ::testing::TestParamInfo<LookCase>& inInfo)
                         {
                             // The two widths differ, so language and width make a unique name, in
                             // the letters, digits and underscores that GoogleTest accepts.
                             return LanguageNames::NameOf(std::get<0>(inInfo.param)) + "_" +
                                    std::to_string(std::get<1>(inInfo.param).x);
                         });
} // namespace
