/*
 * Checks that the profile widgets show what the player and game stores hold, follow the stores'
 * events and leave no listener behind when destroyed. The tests fill the static CurrentData, build
 * a widget on the fixture's canvas, then call a store setter and compare the text, scale or
 * colour. Where the gender symbol and the bar are read right after a setter, the widget has to
 * update inside the event call itself. The gender buttons also work the other way: a tap writes
 * the gender to the store and its save file.
 */
#include "WidgetFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/Constants.h"
#include "game/displays/GenderSelectionController.h"
#include "game/displays/PlayerGender.h"
#include "game/displays/PlayerLevel.h"
#include "game/displays/PlayerMoney.h"
#include "game/displays/PlayerName.h"
#include "game/displays/PlayerNameAndAge.h"
#include "game/displays/PlayerRemainingXP.h"
#include "game/displays/PlayerXPProgress.h"
#include "game/displays/ProgressBar.h"
#include "game/displays/SlidingNumber.h"
#include "game/profile/DataManager.h"

#include <functional>

namespace
{
// One row of the table below. Make and Change are functions because a widget may only be built
// after the rows before it have changed the store.
struct TextWidgetCase
{
    std::string Name;
    std::function<Component*()> Make;
    std::function<void()> Change;
    std::string Before;
    std::string After;
};
} // namespace

// Each text widget shows its store value when first active, refreshes on its events and, once destroyed, is
// no longer called by them.
TEST_F(WidgetTest, TextWidgetsShowTheirValueFollowTheirEventsAndStopWhenDestroyed)
{
    // Written straight into CurrentData before any widget exists, so the first text has to come
    // from reading the store, not from an event.
    PlayerData::CurrentData.Name = "Ana";
    PlayerData::CurrentData.Age = 21;
    GameData::CurrentData.Level = 1;
    GameData::CurrentData.XP = 40;
    GameData::CurrentData.Money = 7;
    // The rows share one store and depend on their order. The first renames Ana to Bo, so the
    // second starts with "Bo, 21"; the level row leaves level 2 for the Malay row; and the
    // language then stays Malay for the remaining XP row.
    const std::vector<TextWidgetCase> cases = {
        {"name", [this] { return Label<PlayerName>("Name"); }, [] { PlayerData::SetName("Bo"); }, "Ana",
         "Bo"},
        {"name and age", [this] { return Label<PlayerNameAndAge>("NameAndAge"); },
         [] { PlayerData::SetAge(22); }, "Bo, 21", "Bo, 22"},
        {"level",
         [this]
         { return Label<PlayerLevel>("Level", [](PlayerLevel& w) { w.SetLevelText(Text("Menu_Level")); }); },
         [] { GameData::SetLevel(2); }, "Level 1", "Level 2"},
        {"level in Malay",
         [this]
         { return Label<PlayerLevel>("Level", [](PlayerLevel& w) { w.SetLevelText(Text("Menu_Level")); }); },
         [] { PlayerData::SetDisplayLanguage(eLanguage::Malay); }, "Level 2", "Tahap 2"},
        {"remaining XP",
         [this]
         {
             // Level 2 needs 200 XP, so 40 XP leaves 200 - 40 = 160. With 250 XP the difference
             // would be -50, and the text stops at 0.
             return Label<PlayerRemainingXP>("Remaining",
                                             [](PlayerRemainingXP& w)
                                             {
                                                 w.SetRequiresText(Text("Menu_Requires"));
                                                 w.SetXPText(Text("Menu_XP"));
                                             });
         },
         [] { GameData::SetXP(250); }, "Perlu 160 XP lagi", "Perlu 0 XP lagi"},
        {"money without a sliding number", [this] { return Label<PlayerMoney>("Money"); },
         [] { GameData::SetMoney(12); }, "7", "12"},
    };
    for (const TextWidgetCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Component* widget = c.Make();
        EXPECT_EQ(Shown(widget), c.Before);
        c.Change();
        EXPECT_EQ(Shown(widget), c.After);
        // Destroyed before the next row is built, so the listener counts below can drop to 0.
        Destroy(widget);
    }
    EXPECT_FALSE(_log.ContainsSubstring("is not assigned"));
    // Nothing is left listening: each destroyed widget took its callback off every event.
    for (Action* event : {&PlayerData::OnPlayerNameChanged, &PlayerData::OnPlayerAgeChanged,
                          &PlayerData::OnDisplayLanguageChanged, &GameData::OnPlayerLevelChanged,
                          &GameData::OnPlayerXPChanged, &GameData::OnMoneyChanged})
    {
        EXPECT_EQ(event->ListenerCount(), 0u);
    }
}

// The text depends on level and XP together: level 2 needs 200, so 250 XP shows 0 instead of -50,
// and level 1 needs 100, so 40 XP shows 60.
TEST_F(WidgetTest, RemainingXPIsNeverNegative)
{
    auto* widget = Label<PlayerRemainingXP>("Remaining",
                                            [](PlayerRemainingXP& w)
                                            {
                                                w.SetRequiresText(Text("Menu_Requires"));
                                                w.SetXPText(Text("Menu_XP"));
                                            });
    GameData::SetLevel(2);
    GameData::SetXP(250);
    EXPECT_EQ(Shown(widget), "Next level in 0 XP");
    GameData::SetLevel(1);
    GameData::SetXP(40);
    EXPECT_EQ(Shown(widget), "Next level in 60 XP");
}

// Built without the callback that assigns their texts, the two widgets log three errors, since the
// remaining XP widget needs two texts.
TEST_F(WidgetTest, UnassignedTextsAreReportedAtCreation)
{
    Label<PlayerLevel>("Level");
    Label<PlayerRemainingXP>("Remaining");
    EXPECT_TRUE(_log.Contains(eLogLevel::Error, "_levelText is not assigned!"));
    EXPECT_TRUE(_log.Contains(eLogLevel::Error, "_requiresText is not assigned!"));
    EXPECT_TRUE(_log.Contains(eLogLevel::Error, "_xpText is not assigned!"));
}

// No setter links the two components: PlayerMoney works with the SlidingNumber on its own object
// and hands it the amount as a target.
TEST_F(WidgetTest, MoneyWithASlidingNumberSlidesUpFromZeroAndToEachNewValue)
{
    GameData::CurrentData.Money = 300;
    TheScene().BeginBuild();
    TextLabel* label = UIBuilder::CreateLabel(Canvas(), "Money", "");
    auto* number = label->GetGameObject().AddComponent<SlidingNumber>();
    number->SetWholeNumbers(true);
    label->GetGameObject().AddComponent<PlayerMoney>();
    TheScene().EndBuild();
    Frame();
    // After one frame the target is already 300 while the number is still on its way.
    EXPECT_EQ(number->DesiredNumber(), 300.0f);
    EXPECT_LT(number->CurrentNumber(), 300.0f);
    RunFor(1.0f);
    EXPECT_EQ(label->Text(), "300");

    // The event reaches the widget inside AddMoney, so the new target of 300 + 50 = 350 can be
    // read without a frame between.
    GameData::AddMoney(50);
    EXPECT_EQ(number->DesiredNumber(), 350.0f);
    RunFor(1.0f);
    EXPECT_EQ(label->Text(), "350");
}

// Level 1 needs 100 XP, so 50 XP gives a share of 0.5, 75 gives 0.75 and 175 gives 1.75.
TEST_F(WidgetTest, XPProgressFillsItsBarAndFollowsTheExperience)
{
    GameData::CurrentData.XP = 50;
    TheScene().BeginBuild();
    Image* image = UIBuilder::CreateImage(Canvas(), "Bar", UIStyle::PRIMARY);
    auto* bar = image->GetGameObject().AddComponent<ProgressBar>();
    // Without easing the scale changes inside SetProgress, so it can be read right after the XP
    // changes.
    bar->SetSmoothLerp(false);
    auto* progress = image->GetGameObject().AddComponent<PlayerXPProgress>();
    TheScene().EndBuild();
    Frame();
    EXPECT_FLOAT_EQ(image->GetGameObject().LocalScale.x, 0.5f);

    GameData::IncreaseXP(25);
    EXPECT_FLOAT_EQ(image->GetGameObject().LocalScale.x, 0.75f);
    // While a level-up is due the share passes 1; the bar itself stays inside its track.
    GameData::IncreaseXP(100);
    EXPECT_FLOAT_EQ(PlayerXPProgress::Progress(), 1.75f);

    Destroy(progress);
    EXPECT_EQ(GameData::OnPlayerXPChanged.ListenerCount(), 0u);
}

// Before, no gender given showed the male symbol, and Other kept the previous one.
TEST_F(WidgetTest, GenderSymbolFollowsTheProfileAndShowsNoneForOtherOrNoGender)
{
    TheScene().BeginBuild();
    // The label starts as "?", so the empty text expected below shows that the widget cleared it.
    TextLabel* picture = UIBuilder::CreateLabel(Canvas(), "Gender", "?");
    auto* gender = picture->GetGameObject().AddComponent<PlayerGender>();
    gender->SetImage(picture);
    gender->SetMaleSymbol("♂");
    gender->SetFemaleSymbol("♀");
    TheScene().EndBuild();
    Frame();
    EXPECT_EQ(picture->Text(), "");
    PlayerData::SetGender(eGender::Female);
    EXPECT_EQ(picture->Text(), "♀");
    // Other comes right after Female, when a widget that merely skipped it would still show the
    // female symbol.
    PlayerData::SetGender(eGender::Other);
    EXPECT_EQ(picture->Text(), "");
    PlayerData::SetGender(eGender::Male);
    EXPECT_EQ(picture->Text(), "♂");
    Destroy(gender);
    EXPECT_EQ(PlayerData::OnGenderChanged.ListenerCount(), 0u);
}

// Builds three buttons and the controller that colours them. The controller sits on an element of
// its own and is given the buttons by pointer, so it can be destroyed while they stay.
class GenderButtonsTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        TheScene().BeginBuild();
        _male = UIBuilder::CreateButton(Canvas(), "Male", "Male", MALE_COLOR);
        // The boxes must not overlap, or a tap could land on the wrong button. Female and Other,
        // for example, are 250 wide with positions 300 apart.
        _male->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {-300.0f, 0.0f},
                                                                    {400, 140});
        _female = UIBuilder::CreateButton(Canvas(), "Female", "Female", FEMALE_COLOR);
        _female->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {150.0f, 0.0f},
                                                                      {250, 140});
        _other = UIBuilder::CreateButton(Canvas(), "Other", "Other", OTHER_COLOR);
        _other->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {450.0f, 0.0f},
                                                                     {250, 140});
        GameObject* root = UIBuilder::CreateElement(Canvas(), "Genders");
        _controller = root->AddComponent<GenderSelectionController>();
        _controller->SetMaleButton(_male);
        _controller->SetFemaleButton(_female);
        _controller->SetOtherButton(_other);
        // The one colour the controller is told. For a chosen button the tests expect the colour
        // it was created with to come back.
        _controller->SetDeselectedColor(DESELECTED);
        TheScene().EndBuild();
        Frame();
    }

    Color ColorOf(Button* inButton) { return inButton->GetGameObject().GetComponent<Image>()->GetColor(); }

    static constexpr Color MALE_COLOR = Color::FromBytes(40, 120, 220);
    static constexpr Color FEMALE_COLOR = Color::FromBytes(220, 60, 140);
    static constexpr Color OTHER_COLOR = Color::FromBytes(150, 116, 222);
    static constexpr Color DESELECTED = Color::FromBytes(255, 255, 255);

    Button* _male = nullptr;
    Button* _female = nullptr;
    Button* _other = nullptr;
    GenderSelectionController* _controller = nullptr;
};

TEST_F(GenderButtonsTest, NoGenderIsChosenUntilOneIsTappedAndEachTapSavesIt)
{
    // Before, a profile nobody had filled in showed "Male" as chosen.
    EXPECT_EQ(ColorOf(_male), DESELECTED);
    EXPECT_EQ(ColorOf(_female), DESELECTED);
    EXPECT_EQ(ColorOf(_other), DESELECTED);
    EXPECT_FALSE(Exists(Constants::FILE_NAME_PLAYERDATA)) << "showing the buttons stores nothing";

    TapOn("Canvas/Female");

    EXPECT_EQ(PlayerData::CurrentData.Gender, eGender::Female);
    EXPECT_EQ(ColorOf(_female), FEMALE_COLOR);
    EXPECT_EQ(ColorOf(_male), DESELECTED);
    // Read back from the file, because the gender in memory alone would not show that the tap
    // saved it.
    const auto saved = DataManager::GetObjectFromJSON<Data::Player>(Constants::FILE_NAME_PLAYERDATA);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Gender, eGender::Female);

    TapOn("Canvas/Male");
    EXPECT_EQ(PlayerData::CurrentData.Gender, eGender::Male);
    EXPECT_EQ(ColorOf(_male), MALE_COLOR);

    TapOn("Canvas/Other");
    EXPECT_EQ(PlayerData::CurrentData.Gender, eGender::Other);
    EXPECT_EQ(ColorOf(_other), OTHER_COLOR);
    EXPECT_EQ(ColorOf(_male), DESELECTED);
    EXPECT_EQ(ColorOf(_female), DESELECTED);
}

TEST_F(GenderButtonsTest, AStoredGenderIsShownAndDestroyedStopsListening)
{
    // Set through the store instead of a tap: the controller already listens, so the buttons must
    // follow the event too.
    PlayerData::SetGender(eGender::Female);
    EXPECT_EQ(ColorOf(_female), FEMALE_COLOR);
    EXPECT_EQ(ColorOf(_male), DESELECTED);
    EXPECT_EQ(ColorOf(_other), DESELECTED);

    TheScene().Destroy(&_controller->GetGameObject());
    Frame();
    EXPECT_EQ(PlayerData::OnGenderChanged.ListenerCount(), 0u);
}
