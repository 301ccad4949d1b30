/*
 * Checks the ways a player picks a language: a dropdown for the game language, one for the display
 * language, and a row of spawned buttons that sets both. The fixture puts two labels on the
 * canvas, a title that follows the display language and a label that names the game language, so a
 * test can see which of the two settings a choice has changed. Each control is built as one batch
 * and given a frame before it is used. The languages come from the shipped pack, in the order
 * English, Chinese, Malay, Tamil.
 */
#include "tests/game/screens/ScreensFixture.h"

#include "engine/core/AssetStore.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/UIBuilder.h"
#include "game/localization/GameLanguage.h"
#include "game/localization/LanguageDropdown.h"
#include "game/localization/LanguagePack.h"
#include "game/localization/LanguageSpawner.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"
#include "game/profile/PlayerData.h"
#include "scenes/splash/LanguageButtonTemplate.h"
#include "scenes/templates/TemplateText.h"

#include <optional>
#include <string>
#include <vector>

namespace
{
using eMode = LanguageDropdown::eLanguageMode;

class LanguageSelectionTest : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        // The event is static and not part of a scene, so a listener left by another test would be
        // called here as well. It is cleared again after the test for the same reason.
        PlayerData::OnGameLanguageChanged.RemoveAllListeners();
        _pack = AssetStore::Find<LanguagePack>("Languages");
        // An assertion, since the labels and controls below are all built from this pack.
        ASSERT_NE(_pack, nullptr);
        TheScene().BeginBuild();
        TextLabel* label = UIBuilder::CreateLabel(Canvas(), "Title", "");
        TemplateText::AddDisplay(*label, "Settings_Title");
        TextLabel* gameLanguage = UIBuilder::CreateLabel(Canvas(), "GameLanguage", "");
        auto* display = gameLanguage->GetGameObject().AddComponent<GameLanguage>();
        display->SetLanguagePack(_pack);
        TheScene().EndBuild();
        Frame();
    }

    void TearDown() override
    {
        ScreensTest::TearDown();
        PlayerData::OnGameLanguageChanged.RemoveAllListeners();
    }

    GameObject& Canvas() { return *TheScene().Find("Canvas"); }

    // Binds a new dropdown to one of the two settings. With localized names the options are
    // written in the display language, otherwise each language is written in its own. All of this
    // is set before the build ends, and the frame then lets the binding fill the list.
    Dropdown& List(eMode inMode, bool inLocalizedNames)
    {
        TheScene().BeginBuild();
        Dropdown* dropdown = UIBuilder::CreateDropdown(Canvas(), "List", {});
        auto* binding = dropdown->GetGameObject().AddComponent<LanguageDropdown>();
        binding->SetDropdown(dropdown);
        binding->SetLanguagePack(_pack);
        binding->SetLanguageMode(inMode);
        binding->SetUseLocalizedLanguageName(inLocalizedNames);
        TheScene().EndBuild();
        Frame();
        return *dropdown;
    }

    LanguageSpawner& Spawner()
    {
        TheScene().BeginBuild();
        GameObject* row = UIBuilder::CreateElement(Canvas(), "Row");
        auto* spawner = row->AddComponent<LanguageSpawner>();
        spawner->SetContainer(row);
        spawner->SetLanguagePack(_pack);
        spawner->SetLanguageTemplate(&LanguageButtonTemplate::Build);
        // Records the display language at the moment of the event. Reading it only after the tap
        // could not show whether the language was set before the event or after it.
        spawner->OnLanguageClicked().AddPersistentListener(
            [this] { _clickedWith = PlayerData::CurrentData.DisplayLanguage; });
        TheScene().EndBuild();
        Frame();
        return *spawner;
    }

    const LanguagePack* _pack = nullptr;
    // Stays empty until a button is clicked, so a missing event cannot pass for a language.
    std::optional<eLanguage> _clickedWith;
};

TEST_F(LanguageSelectionTest, TheGameLanguageListSetsOnlyTheGameLanguage)
{
    Dropdown& list = List(eMode::Game, false);
    EXPECT_EQ(list.Options(), (std::vector<std::string>{"English", "中文", "Bahasa Melayu", "தமிழ்"}));
    // The value is the index in the pack, so 2 picks Malay.
    list.SetValue(2);
    EXPECT_EQ(PlayerData::CurrentData.GameLanguage, eLanguage::Malay);
    EXPECT_EQ(PlayerData::CurrentData.DisplayLanguage, eLanguage::English);
    // The title stays English because the display language is untouched. The other label shows the
    // new game language under its English name.
    EXPECT_EQ(TextOf("Canvas/Title"), "Settings");
    EXPECT_EQ(TextOf("Canvas/GameLanguage"), "Malay");
}

TEST_F(LanguageSelectionTest, TheDisplayLanguageListSwitchesEveryTextAndNamesItsOptionsAnew)
{
    Dropdown& list = List(eMode::Display, true);
    // The same language reads "Chinese" here and "中文" in the list without localized names.
    EXPECT_EQ(list.Options()[1], "Chinese");
    list.SetValue(1);
    EXPECT_EQ(PlayerData::CurrentData.DisplayLanguage, eLanguage::Chinese);
    EXPECT_EQ(TextOf("Canvas/Title"), "设置");
    // The options are renamed on the switch, so English now has its Chinese name, and the selected
    // index must survive that.
    EXPECT_EQ(list.Options()[0], "英语");
    EXPECT_EQ(list.Value(), 1);
    // The game language is still English; only its name is now shown in Chinese.
    EXPECT_EQ(TextOf("Canvas/GameLanguage"), "英语");
}

TEST_F(LanguageSelectionTest, AListShowsTheProfilesLanguage)
{
    // Written straight into the data before the lists exist, so they have to read their value when
    // they start: Tamil is index 3 and Malay is index 2.
    PlayerData::CurrentData.GameLanguage = eLanguage::Tamil;
    PlayerData::CurrentData.DisplayLanguage = eLanguage::Malay;
    EXPECT_EQ(List(eMode::Game, false).Value(), 3);
    EXPECT_EQ(List(eMode::Display, true).Value(), 2);
}

TEST_F(LanguageSelectionTest, LanguageButtonsAreNamedAfterTheirLanguagesInPackOrder)
{
    LanguageSpawner& spawner = Spawner();
    spawner.SpawnLanguageOptions();
    std::vector<std::string> names;
    for (const Handle<GameObject>& button : spawner.SpawnedLanguages())
    {
        names.push_back(button->Name());
    }
    // The object names use each language's own name, not its enum name, so paths to the buttons
    // contain non-Latin characters.
    EXPECT_EQ(names, (std::vector<std::string>{"Language_English", "Language_中文", "Language_Bahasa Melayu",
                                               "Language_தமிழ்"}));
    EXPECT_EQ(TextOf("Canvas/Row/Language_தமிழ்/Disc/Icon"), "த");
    EXPECT_EQ(TextOf("Canvas/Row/Language_தமிழ்/Name"), "தமிழ்");
}

TEST_F(LanguageSelectionTest, AButtonSetsTheDisplayAndTheGameLanguageBeforeItsEvent)
{
    LanguageSpawner& spawner = Spawner();
    spawner.SpawnLanguageOptions();
    RunFor(1.0f);
    TapOn("Canvas/Row/Language_தமிழ்");
    EXPECT_EQ(PlayerData::CurrentData.DisplayLanguage, eLanguage::Tamil);
    // The words of the memory list follow the first choice too, as the records say.
    EXPECT_EQ(PlayerData::CurrentData.GameLanguage, eLanguage::Tamil);
    // The recorded value is Tamil already, so the setting was changed before the listener ran.
    EXPECT_EQ(_clickedWith, eLanguage::Tamil);
    EXPECT_EQ(TextOf("Canvas/Title"), "அமைப்புகள்");
}

TEST_F(LanguageSelectionTest, EachSpawnAddsAFurtherSet)
{
    LanguageSpawner& spawner = Spawner();
    spawner.SpawnLanguageOptions();
    spawner.SpawnLanguageOptions();
    // Four buttons from each call; a second spawn does not replace the first set.
    EXPECT_EQ(spawner.SpawnedLanguages().size(), 8u);
}
} // namespace
