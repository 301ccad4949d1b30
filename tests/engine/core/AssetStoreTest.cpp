/*
 * Checks how the asset store turns JSON text into typed assets, and what it reports when the text
 * is wrong. Two small asset types read themselves from an AssetFields, one with plain values and
 * one with pointers to assets of the other type. The fixture empties the store, which is reached
 * through static calls, and registers both types before a test runs. Texts are loaded under the
 * name pools.json, so the expected messages begin with that name.
 */
#include "engine/core/AssetStore.h"

#include <gtest/gtest.h>

namespace
{
struct Pool : Asset
{
    // The key that lists assets of this type in the JSON, and the name that error messages give
    // it.
    static constexpr const char* TYPE_NAME = "Pool";
    std::string Words;
    int Limit = 0;
    float Rate = 0.0f;
    bool Shuffled = false;
    std::vector<std::string> Tags;
    void Load(const AssetFields& inFields) override
    {
        Words = inFields.Get<std::string>("Words");
        // The default of 12 differs from the member's initial 0, so a test can tell that the value
        // came from GetOr.
        Limit = inFields.GetOr<int>("Limit", 12);
        Rate = inFields.GetOr<float>("Rate", 0.8f);
        Shuffled = inFields.GetOr<bool>("Shuffled", false);
        Tags = inFields.GetOr<std::vector<std::string>>("Tags", {});
    }
};

struct Language : Asset
{
    static constexpr const char* TYPE_NAME = "Language";
    std::vector<Pool*> Pools;
    Pool* First = nullptr;
    void Load(const AssetFields& inFields) override
    {
        // The JSON holds ids here. They become pointers to Pool assets, and an id that no Pool has
        // makes the load fail.
        inFields.GetReferences("Pools", Pools);
        inFields.GetReference("First", First);
    }
};

class AssetStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Assets left by an earlier test would clash as duplicate ids. The types must be
        // registered before a load, as an unknown type name is an error.
        AssetStore::Clear();
        AssetStore::RegisterType<Pool>();
        AssetStore::RegisterType<Language>();
    }
    void TearDown() override { AssetStore::Clear(); }

    // Returns the message of the AssetError, or "no error", which matches none of the expected
    // texts, so a load that wrongly succeeds fails the test readably.
    static std::string ErrorOf(const std::string& inText)
    {
        try
        {
            AssetStore::LoadText("pools.json", inText);
        }
        catch (const AssetError& error)
        {
            return error.what();
        }
        return "no error";
    }
};
} // namespace

TEST_F(AssetStoreTest, LoadsTypedFieldsAndResolvesReferences)
{
    AssetStore::LoadText("pools.json", R"({
        "Pool": [ { "id": "en1", "Words": "cat,dog", "Limit": 5, "Rate": 0.5, "Tags": ["a", "b"] },
                  { "id": "en2", "Words": "sun" } ],
        "Language": [ { "id": "English", "Pools": ["en1", "en2"], "First": "en2" } ] })");
    const Pool& first = AssetStore::Get<Pool>("en1");
    EXPECT_EQ(first.Words, "cat,dog");
    EXPECT_EQ(first.Limit, 5);
    EXPECT_FLOAT_EQ(first.Rate, 0.5f);
    EXPECT_EQ(first.Tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(AssetStore::Get<Pool>("en2").Limit, 12) << "an optional field takes its default";
    const Language& english = AssetStore::Get<Language>("English");
    // The list keeps the order of the ids in the JSON, and the pointers lead to the very objects
    // that Get returns.
    EXPECT_EQ(english.Pools,
              (std::vector<Pool*>{&AssetStore::Get<Pool>("en1"), &AssetStore::Get<Pool>("en2")}));
    EXPECT_EQ(english.First, &AssetStore::Get<Pool>("en2"));
    EXPECT_EQ(AssetStore::All<Pool>().size(), 2u);
    EXPECT_EQ(&AssetStore::Get<Pool>("en1"), &first) << "shared by reference";
}

TEST_F(AssetStoreTest, BadFilesStopWithAMessageNamingFileAssetAndField)
{
    const struct
    {
        const char* Text;
        // A part the message must contain, so the syntax case can leave the byte number open.
        const char* Expected;
    } cases[] = {
        {R"({"Pool": [ {"id": "en1", "Words": "a",} ]})", "pools.json: JSON syntax error at byte"},
        {R"({"Pool": [ {"Words": "a"} ]})", "pools.json: Pool #1: field 'id'"},
        {R"({"Pool": [ {"id": "en1", "Words": 3} ]})",
         "pools.json: Pool 'en1': field 'Words': expected a string, found number 3"},
        {R"({"Pool": [ {"id": "en1", "Words": "a", "Limit": "5"} ]})",
         "pools.json: Pool 'en1': field 'Limit': expected an integer"},
        {R"({"Pool": [ {"id": "en1", "Words": "a", "Limit": 2.5} ]})",
         "pools.json: Pool 'en1': field 'Limit': expected an integer"},
        {R"({"Pool": [ {"id": "en1"} ]})", "pools.json: Pool 'en1': field 'Words': missing"},
        {R"({"Pool": [ {"id": "en1", "Words": "a", "Tags": ["x", 1]} ]})",
         "pools.json: Pool 'en1': field 'Tags': expected a string"},
        {R"({"Pool": [ {"id": "en1", "Words": "a"}, {"id": "en1", "Words": "b"} ]})",
         "pools.json: Pool 'en1': field 'id': duplicate id"},
        {R"({"Poll": []})", "pools.json: unknown asset type 'Poll'"},
        {R"({"Language": [ {"id": "English", "Pools": ["nope"], "First": "nope"} ]})",
         "pools.json: Language 'English': field 'Pools': no Pool asset with id 'nope'"},
        {R"([1, 2])", "pools.json: expected an object of asset types"},
    };
    for (const auto& testCase : cases)
    {
        // Frees the id en1 for the next case. The registered types survive Clear, otherwise the
        // cases would end in "unknown asset type" before reaching a field.
        AssetStore::Clear();
        const std::string message = ErrorOf(testCase.Text);
        EXPECT_NE(message.find(testCase.Expected), std::string::npos)
            << "input: " << testCase.Text << "\nmessage: " << message;
    }
}

TEST_F(AssetStoreTest, MissingIdLookupIsAnError)
{
    // Get throws for an unknown id, while Find answers null for callers that can do without the
    // asset.
    EXPECT_THROW(AssetStore::Get<Pool>("absent"), AssetError);
    EXPECT_EQ(AssetStore::Find<Pool>("absent"), nullptr);
}

// Hostile asset files end in an AssetError with a short message, not in a crash.
TEST_F(AssetStoreTest, DeeplyNestedOrHugeValuesGiveAShortMessage)
{
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const struct
    {
        // The invalid string case has 35 bytes up to the opening quote and then 100000 letters, so
        // the line break is byte 100036. The last case is a valid number of 99999 decimals, which
        // becomes an ordinary double; the error then comes from the field's type.
        std::string Text;
        std::string Expected;
    } cases[] = {
        {deep, "pools.json: JSON nested deeper than 64 levels at byte 65"},
        {R"({"Pool": [ {"id": "en1", "Words": )" + deep + "} ]}",
         "pools.json: JSON nested deeper than 64 levels"},
        {R"({"Pool": [ {"id": "en1", "Words": ")" + std::string(100000, 'w') + "\n\"} ]}",
         "pools.json: JSON syntax error at byte 100036 while parsing value - invalid string"},
        {R"({"Pool": [ {"id": "en1", "Words": [)" + std::string(100000, '7') + "]} ]}",
         "pools.json: JSON number overflow parsing '777"},
        {R"({"Pool": [ {"id": "en1", "Words": [)" + std::string(100000, '7').replace(0, 1, "0.") + "]} ]}",
         "pools.json: Pool 'en1': field 'Words': expected a string, found array [0.7777777777777778]"},
    };
    for (const auto& testCase : cases)
    {
        AssetStore::Clear();
        const std::string message = ErrorOf(testCase.Text);
        // Position 0 means the message begins with the expected text. The length limit below shows
        // that the huge input is not echoed.
        EXPECT_EQ(message.find(testCase.Expected), 0u) << message.substr(0, 300);
        EXPECT_LT(message.size(), 300u);
    }
}
