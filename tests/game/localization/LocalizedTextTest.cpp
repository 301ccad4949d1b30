/*
 * Checks the localized texts: looking one up, resetting its table to the languages of a pack, and
 * loading it from JSON. A lookup takes the first entry of the display language and gives an empty
 * string when there is none. Loading is stricter than a table built in code: it refuses a text
 * that lacks a language, repeats one or leaves one empty. The loading tests put their JSON
 * together from one entry per language, so a case can leave out, repeat or reorder them.
 */
#include "LocalizationFixture.h"

#include "engine/core/AssetError.h"
#include "engine/core/LogCapture.h"

namespace
{
using Entries = std::vector<LocalizedText>;

// Takes the name from the enum value, so the two can't disagree in a test's table.
LocalizedText Entry(eLanguage inLanguage, const std::string& inText)
{
    return {EnumName(inLanguage), inLanguage, inText};
}

class LocalizedTextTest : public LocalizationTest
{
};

struct LookupCase
{
    const char* Name;
    Entries Localizations;
    eLanguage DisplayLanguage;
    std::string Expected;
};

TEST_F(LocalizedTextTest, LooksUpTheFirstEntryOfTheDisplayLanguageWithoutFallback)
{
    // These tables are built in code and may lack languages or repeat them, which a loaded text
    // may not.
    const std::vector<LookupCase> cases = {
        {"entry of the language",
         {Entry(eLanguage::English, "Home"), Entry(eLanguage::Malay, "Laman utama")},
         eLanguage::Malay,
         "Laman utama"},
        {"no entry gives empty, not English",
         {Entry(eLanguage::English, "Home"), Entry(eLanguage::Malay, "Laman utama")},
         eLanguage::Tamil,
         ""},
        {"first of two entries wins",
         {Entry(eLanguage::Tamil, "first"), Entry(eLanguage::English, "x"),
          Entry(eLanguage::Tamil, "second")},
         eLanguage::Tamil,
         "first"},
        {"order of entries is free",
         {Entry(eLanguage::Tamil, "முகப்பு"), Entry(eLanguage::Chinese, "主页"),
          Entry(eLanguage::English, "Home")},
         eLanguage::Chinese,
         "主页"},
        {"an unset text reads as empty",
         {Entry(eLanguage::Chinese, ""), Entry(eLanguage::English, "Home")},
         eLanguage::Chinese,
         ""},
        {"no entries at all", {}, eLanguage::English, ""},
    };
    for (const LookupCase& testCase : cases)
    {
        PlayerData::CurrentData.DisplayLanguage = testCase.DisplayLanguage;
        // Built after the display language is set, though the lookup reads the language at the
        // time of the call, as the next test shows.
        const SimpleLocalizedText text(testCase.Localizations);
        EXPECT_EQ(text.GetLocalizedString(), testCase.Expected) << testCase.Name;
    }
}

TEST_F(LocalizedTextTest, LookupFollowsTheDisplayLanguageNotTheGameLanguage)
{
    // The entries are A0 to A3, so the digit tells which language was used: Malay gives A2, while
    // going by the game language would give A1.
    const SimpleLocalizedText text = Word("A");
    PlayerData::CurrentData.GameLanguage = eLanguage::Chinese;
    PlayerData::CurrentData.DisplayLanguage = eLanguage::Malay;
    EXPECT_EQ(text.GetLocalizedString(), "A2");
    PlayerData::SetDisplayLanguage(eLanguage::Tamil);
    EXPECT_EQ(text.GetLocalizedString(), "A3");
}

TEST_F(LocalizedTextTest, InitializeLocalizationsMakesOneEmptyEntryPerLanguageOfThePack)
{
    // Four is the number of named languages. With five, the last index has no enum name and its
    // entry is called by its number, "4".
    for (const std::size_t languages : {std::size_t{4}, std::size_t{5}})
    {
        LanguagePack pack;
        // Null entries are enough, because only the number of languages in the pack counts here.
        pack.Languages.assign(languages, nullptr);
        // The old table has two entries in another order, so the checks below also show that
        // neither their texts nor their order is kept.
        SimpleLocalizedText text({Entry(eLanguage::Tamil, "old"), Entry(eLanguage::English, "old")}, &pack);
        text.InitializeLocalizations();

        const std::vector<std::string> names = {"English", "Chinese", "Malay", "Tamil", "4"};
        ASSERT_EQ(text.Localizations().size(), languages);
        for (std::size_t i = 0; i < languages; ++i)
        {
            EXPECT_EQ(text.Localizations()[i].Name, names[i]);
            EXPECT_EQ(static_cast<std::size_t>(text.Localizations()[i].Language), i);
            EXPECT_EQ(text.Localizations()[i].Text, "");
        }
    }
}

TEST_F(LocalizedTextTest, InitializeLocalizationsWithoutAPackLogsAndKeepsTheTable)
{
    LogCapture log;
    // No pack is given, so the call has nothing to size the table by: it logs an error and leaves
    // the one entry as it was.
    SimpleLocalizedText text({Entry(eLanguage::English, "Home")});
    text.InitializeLocalizations();
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "_languagePack is not assigned!"));
    ASSERT_EQ(text.Localizations().size(), 1u);
    EXPECT_EQ(text.Localizations()[0].Text, "Home");
}

// Wraps entries, already joined by commas, into a file with one text. An empty string gives an
// empty list, which one of the rejected cases uses.
std::string TextFile(const std::string& inLocalizations, const std::string& inId = "Menu_Home")
{
    return R"({ "SimpleLocalizedText": [ { "id": ")" + inId + R"(", "Localizations": [)" + inLocalizations +
           "] } ] }";
}

const std::string ENGLISH = R"({ "Language": "English", "Text": "Home" })";
const std::string CHINESE = R"({ "Language": "Chinese", "Text": "主页" })";
const std::string MALAY = R"({ "Language": "Malay", "Text": "Laman utama" })";
const std::string TAMIL = R"({ "Language": "Tamil", "Text": "முகப்பு" })";

TEST_F(LocalizedTextTest, LoadsATextOfTheFourLanguagesInAnyOrder)
{
    AssetStore::LoadText("texts/menu.json", TextFile(TAMIL + "," + MALAY + "," + ENGLISH + "," + CHINESE));
    const SimpleLocalizedText& text = AssetStore::Get<SimpleLocalizedText>("Menu_Home");
    ASSERT_EQ(text.Localizations().size(), 4u);
    // The table keeps the order of the file, where Tamil comes first, so an entry's index says
    // nothing about its language.
    EXPECT_EQ(text.Localizations()[0].Name, "Tamil");
    EXPECT_EQ(text.Localizations()[0].Language, eLanguage::Tamil);
    PlayerData::CurrentData.DisplayLanguage = eLanguage::Malay;
    EXPECT_EQ(text.GetLocalizedString(), "Laman utama");
}

// The message is only the beginning of the expected error, and whatever follows it is left open.
struct RejectedCase
{
    const char* Name;
    std::string Localizations;
    std::string Message;
};

TEST_F(LocalizedTextTest, RejectsATextThatLacksALanguageOrHasAnEmptyOne)
{
    // The quote after the id is left open on purpose. A fault of the whole text closes it at once,
    // while a fault of one entry first adds its zero-based place, such as ".Localizations[1]" for
    // the second entry.
    const std::string where = "texts/menu.json: SimpleLocalizedText 'Menu_Home";
    // Each case has one reason to be refused. With no entries at all, the first language, English,
    // is the one reported.
    const std::vector<RejectedCase> cases = {
        {"no Tamil entry", ENGLISH + "," + CHINESE + "," + MALAY,
         where + "': field 'Localizations': no Tamil text"},
        {"empty Chinese text", ENGLISH + R"(, { "Language": "Chinese", "Text": "" },)" + MALAY + "," + TAMIL,
         where + ".Localizations[1]': field 'Text': the Chinese text is empty"},
        {"entry without a text", ENGLISH + "," + CHINESE + "," + MALAY + R"(, { "Language": "Tamil" })",
         where + ".Localizations[3]': field 'Text': missing"},
        {"unknown language", ENGLISH + R"(, { "Language": "French", "Text": "Accueil" })",
         where + ".Localizations[1]': field 'Language': unknown language 'French'"},
        {"two Malay entries", ENGLISH + "," + CHINESE + "," + MALAY + "," + MALAY + "," + TAMIL,
         where + "': field 'Localizations': a second Malay text"},
        {"no entries", "", where + "': field 'Localizations': no English text"},
    };
    for (const RejectedCase& testCase : cases)
    {
        // The cases share one file name and one id, so each has to start from an empty store.
        AssetStore::Clear();
        try
        {
            AssetStore::LoadText("texts/menu.json", TextFile(testCase.Localizations));
            ADD_FAILURE() << testCase.Name << ": loaded";
        }
        catch (const AssetError& error)
        {
            // Searching backwards from position 0 can only match at the start, so this tests for a
            // prefix.
            EXPECT_EQ(std::string(error.what()).rfind(testCase.Message, 0), 0u)
                << testCase.Name << ": " << error.what();
        }
    }
}
} // namespace
