/*
 * Checks the texts and languages that ship with the game, after a real start from the asset
 * folder. The tests go over the loaded assets and require a text in each of the four languages, a
 * font for its characters, the English labels that scripts tap, and a complete language pack. The
 * last test is apart from the fixture: it writes a broken text file into a temporary folder and
 * expects the start to stop with an error that names the file, the asset and the field.
 */
#include "LocalizationFixture.h"

#include "engine/core/AssetError.h"
#include "engine/render/FontStack.h"
#include "engine/core/Utf8.h"
#include "scenes/GameStartup.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace
{
class ShippedTextsTest : public LocalizationTest
{
protected:
    // The base class comes first because it empties the store, which would throw away what the
    // start has loaded.
    void SetUp() override
    {
        LocalizationTest::SetUp();
        GameStartup::Start(SOLVENNE_ASSET_DIR);
    }
};

TEST_F(ShippedTextsTest, EveryTextHasEachOfTheFourLanguagesOnceAndNonEmpty)
{
    const std::vector<SimpleLocalizedText*> texts = AssetStore::All<SimpleLocalizedText>();
    // With no texts the loop would check nothing and the test would pass, so an empty list has to
    // fail.
    ASSERT_FALSE(texts.empty());
    for (const SimpleLocalizedText* text : texts)
    {
        // One counter per language, indexed by the enum value. Tamil, for example, counts in the
        // last one, and a repeated or absent language shows as a 2 or a 0.
        std::array<int, 4> entries{};
        for (const LocalizedText& localization : text->Localizations())
        {
            const auto language = static_cast<std::size_t>(localization.Language);
            // Ends the test before a value of 4 or more could index past the array.
            ASSERT_LT(language, entries.size()) << text->Id();
            ++entries[language];
            EXPECT_FALSE(localization.Text.empty()) << text->Id() << " " << localization.Name;
        }
        EXPECT_EQ(entries, (std::array<int, 4>{1, 1, 1, 1})) << text->Id();
    }
}

// The English labels that scripts tap, by the ids the screens use.
TEST_F(ShippedTextsTest, TheLabelsThatScriptsRelyOnAreShippedInEnglish)
{
    const std::vector<std::pair<std::string, std::string>> labels = {
        {"Splash_Next", "Next"},
        {"Splash_ParticipantIDPlaceholder", "Participant ID"},
        {"Splash_Check", "Check"},
        {"Popup_ParticipantIDYes", "Yes"},
        {"Popup_ParticipantIDNo", "No"},
        {"Popup_Confirm", "Confirm"},
        {"Popup_Cancel", "Cancel"},
        {"Message_GotIt", "Got it"},
        {"Menu_Home", "Home"},
        {"Menu_Profile", "Profile"},
        {"Menu_Statistics", "Statistics"},
        {"Menu_Settings", "Settings"},
        {"Home_MemoryList", "Memory list"},
        {"Home_CardMatching", "Card matching"},
        {"Home_Play", "Play"},
        {"Home_Exit", "Exit"},
        {"MemoryList_Back", "Back"},
        {"MemoryList_Pause", "Pause"},
        {"MemoryList_Resume", "Resume"},
        {"MemoryList_Done", "Done"},
        {"Matching_Back", "Back"},
        {"Matching_Pause", "Pause"},
        {"Matching_Resume", "Resume"},
        {"Matching_Skip", "Skip"},
        {"Score_Continue", "Continue"},
        {"Profile_SendData", "Send data"},
        {"Profile_Invite", "Invite"},
        {"Profile_ResetProgress", "Reset progress"},
        {"Profile_ResetProfile", "Reset profile"},
    };
    // The lookup follows this setting, and the labels are compared in English.
    PlayerData::CurrentData.DisplayLanguage = eLanguage::English;
    for (const auto& [id, english] : labels)
    {
        const SimpleLocalizedText* text = AssetStore::Find<SimpleLocalizedText>(id);
        // Names a missing id and stops, since the next line uses the pointer.
        ASSERT_NE(text, nullptr) << id;
        EXPECT_EQ(text->GetLocalizedString(), english) << id;
    }
}

// A character that no font of the stack has would show as a box.
TEST_F(ShippedTextsTest, EveryCharacterOfEveryTextHasAFont)
{
    FontStack fonts(FontStack::DefaultFaces());
    for (const SimpleLocalizedText* text : AssetStore::All<SimpleLocalizedText>())
    {
        for (const LocalizedText& localization : text->Localizations())
        {
            // The loop has no step of its own because reading a code point moves the offset past
            // its bytes: one for "E", three for "中".
            for (std::size_t offset = 0; offset < localization.Text.size();)
            {
                const char32_t codePoint = Utf8::Next(localization.Text, offset);
                // Spaces and line breaks need no glyph, so no font is asked for them.
                if (codePoint == U' ' || codePoint == U'\n')
                {
                    continue;
                }
                bool provided = false;
                // One face that has the character is enough, so the search ends at the first.
                for (int face = 0; face < fonts.FaceCount() && !provided; ++face)
                {
                    // A face that is not available is skipped without being asked for the
                    // character.
                    provided = fonts.IsAvailable(face) && fonts.Provides(face, codePoint);
                }
                EXPECT_TRUE(provided) << text->Id() << " " << localization.Name << ": U+" << std::hex
                                      << static_cast<std::uint32_t>(codePoint);
            }
        }
    }
}

TEST_F(ShippedTextsTest, ThePackListsTheFourLanguagesInTheirOrderWithPoolsAndNames)
{
    const LanguagePack& pack = AssetStore::Get<LanguagePack>("Languages");
    ASSERT_EQ(pack.Languages.size(), 4u);
    const std::array<std::string, 4> icons = {"E", "中", "M", "த"};
    for (std::size_t i = 0; i < pack.Languages.size(); ++i)
    {
        const Language& language = *pack.Languages[i];
        // The place in the pack must equal the enum value, so Tamil, with the value 3, comes last.
        EXPECT_EQ(static_cast<std::size_t>(language.Enum()), i);
        EXPECT_EQ(language.LanguageIconText(), icons[i]);
        EXPECT_FALSE(language.WordPools().empty()) << language.Id();
        // Looks up the language's name under each display language, which makes sixteen lookups
        // for the four languages.
        for (int display = 0; display < 4; ++display)
        {
            PlayerData::CurrentData.DisplayLanguage = static_cast<eLanguage>(display);
            EXPECT_FALSE(language.LocalizedLanguageName()->GetLocalizedString().empty());
        }
    }
}

// Uses no fixture, so the start has to do its own set-up, and the test clears up after itself at
// the end.
TEST(ShippedTextsStartupTest, AMissingOrEmptyLanguageStopsStartUpNamingFileAssetAndField)
{
    struct Case
    {
        const char* Name;
        std::string Tamil;
        std::string Message;
    };
    const std::string where = "texts/broken.json: SimpleLocalizedText 'Broken_Text";
    // The file always holds three good entries. The first case adds nothing to them, and the
    // second adds an empty Tamil one, which is why its error names index 3.
    const std::vector<Case> cases = {
        {"missing", "", where + "': field 'Localizations': no Tamil text"},
        {"empty", R"(, { "Language": "Tamil", "Text": "" })",
         where + ".Localizations[3]': field 'Text': the Tamil text is empty"},
    };
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("solvenne-texts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "texts");
    for (const Case& testCase : cases)
    {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the start reads it. Opening it again for the second case replaces the
        // first content.
        std::ofstream(folder / "texts" / "broken.json")
            << R"({ "SimpleLocalizedText": [ { "id": "Broken_Text", "Localizations": [
                { "Language": "English", "Text": "Next" }, { "Language": "Chinese", "Text": "下一步" },
                { "Language": "Malay", "Text": "Seterusnya" })"
            << testCase.Tamil << "] } ] }";
        try
        {
            GameStartup::Start(folder.string());
            // Reached only when the start accepts the broken file, which fails the case.
            ADD_FAILURE() << testCase.Name << ": started";
        }
        catch (const AssetError& error)
        {
            EXPECT_EQ(std::string(error.what()).rfind(testCase.Message, 0), 0u)
                << testCase.Name << ": " << error.what();
        }
    }
    std::filesystem::remove_all(folder);
    // Empties the store, since no fixture does it here and the failed start may have left assets
    // behind for the next test.
    AssetStore::Clear();
}
} // namespace
