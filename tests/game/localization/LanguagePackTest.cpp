/*
 * Checks how a language pack finds the current language and its word pools, and how a language is
 * read from JSON. Most tests write a small pack as text, load it into the empty asset store and
 * compare the results by address with the assets of the store. The lookup goes by the game
 * language of the player data, while the texts of a language follow the display language. The last
 * two tests cover the optional icon and colour of a language, with their defaults and the icons
 * that are rejected.
 */
#include "LocalizationFixture.h"

#include "engine/core/AssetError.h"
#include "engine/core/LogCapture.h"

namespace
{
// The id also serves as the language's enum name, so it has to be one such as "Tamil". The result
// refers to the pools Tamil_1 and Tamil_2 and to the text "Name", which must be loaded too. Extra
// fields go in after the last one, so they must bring their own leading comma.
std::string LanguageJson(const std::string& inId, const std::string& inExtra)
{
    return R"({ "id": ")" + inId + R"(", "Language": ")" + inId + R"(", "LanguageName": ")" + inId +
           R"(", "LocalizedLanguageName": "Name", "WordPools": [")" + inId + R"(_1", ")" + inId + R"(_2"])" +
           inExtra + " }";
}

class LanguagePackTest : public LocalizationTest
{
protected:
    // Two pools per language and a pack of the languages given, in that order.
    void LoadPack(const std::vector<std::string>& inLanguages)
    {
        std::string pools;
        std::string languages;
        std::string ids;
        for (const std::string& language : inLanguages)
        {
            for (const char* number : {"_1", "_2"})
            {
                // The comma goes before each item but the first, because JSON allows none after
                // the last one.
                pools += std::string(pools.empty() ? "" : ",") + R"({ "id": ")" + language + number +
                         R"(", "Pool": "a, b, c" })";
            }
            languages += (languages.empty() ? "" : ",") + LanguageJson(language, "");
            ids += std::string(ids.empty() ? "" : ",") + "\"" + language + "\"";
        }
        // The languages share one text for their localized name. It has an entry for each of the
        // four languages even when the pack has fewer, since a text that lacks one is refused on
        // loading.
        AssetStore::LoadText("languages.json", R"({ "WordPool": [)" + pools +
                                                   R"(], "SimpleLocalizedText": [ { "id": "Name",
            "Localizations": [ { "Language": "English", "Text": "Name" }, { "Language": "Chinese", "Text": "名" },
            { "Language": "Malay", "Text": "Nama" }, { "Language": "Tamil", "Text": "பெயர்" } ] } ],
            "Language": [)" + languages + R"(], "LanguagePack": [ { "id": "Pack", "Languages": [)" +
                                                   ids + "] } ] }");
    }

    static const LanguagePack& Pack() { return AssetStore::Get<LanguagePack>("Pack"); }
};

TEST_F(LanguagePackTest, CurrentLanguageIsTheGameLanguageWhileTextsFollowTheDisplayLanguage)
{
    LoadPack({"English", "Chinese", "Malay", "Tamil"});
    // The two languages differ, so a lookup by the wrong one would give Malay here instead of
    // Chinese.
    PlayerData::CurrentData.GameLanguage = eLanguage::Chinese;
    PlayerData::CurrentData.DisplayLanguage = eLanguage::Malay;

    const Language* current = Pack().GetCurrentLanguage();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current, &AssetStore::Get<Language>("Chinese"));
    // Chinese is the language found, but its name is read in the display language, and the Malay
    // entry of "Name" is "Nama".
    EXPECT_EQ(current->LocalizedLanguageName()->GetLocalizedString(), "Nama");

    const std::vector<WordPool*>* pools = Pack().GetCurrentLanguageWordPools();
    ASSERT_NE(pools, nullptr);
    ASSERT_EQ(pools->size(), 2u);
    EXPECT_EQ((*pools)[0], &AssetStore::Get<WordPool>("Chinese_1"));
    EXPECT_EQ((*pools)[1], &AssetStore::Get<WordPool>("Chinese_2"));
}

TEST_F(LanguagePackTest, AGameLanguageThatThePackLacksGivesNone)
{
    LoadPack({"English", "Malay"});
    PlayerData::CurrentData.GameLanguage = eLanguage::Tamil;
    LogCapture log;
    EXPECT_EQ(Pack().GetCurrentLanguage(), nullptr);
    // Asking for the language alone stays silent when the pack lacks it; the error comes only when
    // the word pools are asked for. The order of the checks matters, as the log must still be
    // empty here.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Pack().GetCurrentLanguageWordPools(), nullptr);
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "Language does not contain any word pool!"));
}

TEST_F(LanguagePackTest, TheFirstLanguageOfTheGameLanguageWins)
{
    LoadPack({"English", "Malay"});
    Language& english = AssetStore::Get<Language>("English");
    Language& malay = AssetStore::Get<Language>("Malay");
    // Filled by hand instead of loaded, so that a language can be listed twice.
    LanguagePack pack;
    pack.Languages = {&malay, &english, &malay};
    PlayerData::CurrentData.GameLanguage = eLanguage::Malay;
    EXPECT_EQ(pack.GetCurrentLanguage(), &malay);
    pack.Languages = {&english, &english};
    PlayerData::CurrentData.GameLanguage = eLanguage::English;
    EXPECT_EQ(pack.GetCurrentLanguage(), &english);
}

TEST_F(LanguagePackTest, ALanguageReadsItsIconColourAndNamesWithTheirDefaults)
{
    LoadPack({"English"});
    // Adds to the store that already holds English and the text "Name". The two Tamil pools come
    // along because the language refers to them by id.
    AssetStore::LoadText("more.json", R"({ "WordPool": [ { "id": "Tamil_1", "Pool": "a" }, { "id": "Tamil_2",
        "Pool": "b" } ], "Language": [)" + LanguageJson("Tamil", R"(, "LanguageIcon": "த", "LanguageColor":
        [1, 0.5, 0])") + "] }");
    const Language& english = AssetStore::Get<Language>("English");
    EXPECT_EQ(english.Enum(), eLanguage::English);
    // English was loaded without an icon and a colour, so it has the defaults: a dash and opaque
    // white.
    EXPECT_EQ(english.LanguageIcon(), u'-');
    EXPECT_EQ(english.LanguageColor(), (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(english.LanguageName(), "English");

    const Language& tamil = AssetStore::Get<Language>("Tamil");
    EXPECT_EQ(tamil.Enum(), eLanguage::Tamil);
    // U+0BA4 is the Tamil letter given in the file, which fits into one UTF-16 unit.
    EXPECT_EQ(tamil.LanguageIcon(), u'\u0BA4');
    EXPECT_EQ(tamil.LanguageIconText(), "த");
    // The file gives three numbers, and the alpha that is left out becomes 1.
    EXPECT_EQ(tamil.LanguageColor(), (Color{1.0f, 0.5f, 0.0f, 1.0f}));
}

TEST_F(LanguagePackTest, RejectsAnIconThatIsNotOneCharacter)
{
    LoadPack({"English"});
    // No character, two characters, and an emoji that is a single code point but needs two UTF-16
    // units, while the icon is compared above as one unit.
    for (const char* icon : {"", "EN", "😀"})
    {
        try
        {
            AssetStore::LoadText(
                "more.json", R"({ "Language": [)" +
                                 LanguageJson("Tamil", R"(, "LanguageIcon": ")" + std::string(icon) + "\"") +
                                 "] }");
            // Reached only when the load does not throw, so an accepted icon fails the test.
            ADD_FAILURE() << icon << ": loaded";
        }
        catch (const AssetError& error)
        {
            EXPECT_NE(std::string(error.what()).find("more.json: Language 'Tamil': field 'LanguageIcon'"),
                      std::string::npos)
                << error.what();
        }
    }
}
} // namespace
