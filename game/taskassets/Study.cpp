/*
 * Fills a study from its asset fields and refuses it at the first unknown field or value out of
 * range. Named choices go through small tables that pair the file's text with an enum value, and
 * the test mode is read before the questions that depend on it. The study in force is looked up in
 * the asset store on request rather than remembered here.
 */
#include "Study.h"

#include "engine/core/AssetFields.h"
#include "engine/core/AssetStore.h"

#include <array>
#include <string>
#include <utility>

namespace
{
// Reads a text field that names one of a few choices; a missing field keeps inDefault.
template <class E, std::size_t N>
E Choice(const AssetFields& inFields, const char* inField,
         const std::array<std::pair<const char*, E>, N>& inChoices, E inDefault)
{
    if (!inFields.Has(inField))
    {
        return inDefault;
    }
    const std::string value = inFields.Get<std::string>(inField);
    std::string known;
    for (const auto& choice : inChoices)
    {
        if (value == choice.first)
        {
            return choice.second;
        }
        known += std::string(known.empty() ? "" : ", ") + "\"" + choice.first + "\"";
    }
    // Fail must not return, since there is no value to give back past this point. For a TestMode
    // of "recall" the message offers "select", "old-new".
    inFields.Fail(inField, "must be one of " + known + ", found \"" + value + "\"");
}

constexpr std::array<std::pair<const char*, Study::eTestMode>, 2> TEST_MODES{{
    {"select", Study::eTestMode::Select},
    {"old-new", Study::eTestMode::OldNew},
}};
constexpr std::array<std::pair<const char*, Study::eListOrder>, 3> LIST_ORDERS{{
    {"random", Study::eListOrder::Random},
    {"fixed", Study::eListOrder::Fixed},
    {"balanced", Study::eListOrder::Balanced},
}};
constexpr std::array<std::pair<const char*, Study::eFeedback>, 2> FEEDBACKS{{
    {"false-words", Study::eFeedback::FalseWords},
    {"neutral", Study::eFeedback::Neutral},
}};
} // namespace

void Study::Load(const AssetFields& inFields)
{
    // A field read below has to be named here too, or a file that uses it is refused before it is
    // read.
    inFields.RefuseOtherFields({"id", "Version", "SettingsLocked", "TestMode", "Confidence", "RememberKnow",
                                "Distractors", "WordDuration", "BlankInterval", "CleanCut",
                                "AllOptionsAtOnce", "ListCount", "ListOrder", "Feedback"});
    Version = inFields.Get<int>("Version");
    if (Version < 1)
    {
        inFields.Fail("Version", "must be 1 or more, found " + std::to_string(Version));
    }
    SettingsLocked = inFields.Get<bool>("SettingsLocked");

    TestMode = Choice(inFields, "TestMode", TEST_MODES, eTestMode::Select);
    Confidence = inFields.GetOr<bool>("Confidence", false);
    RememberKnow = inFields.GetOr<bool>("RememberKnow", false);
    // The multi-select has no single answer to rate.
    for (const auto& [field, asked] :
         {std::pair{"Confidence", Confidence}, std::pair{"RememberKnow", RememberKnow}})
    {
        if (asked && TestMode != eTestMode::OldNew)
        {
            inFields.Fail(field, "is asked only in the \"old-new\" test; set \"TestMode\": \"old-new\"");
        }
    }
    Distractors = inFields.GetOr<int>("Distractors", 0);
    if (Distractors < 0)
    {
        inFields.Fail("Distractors", "must be 0 or more, found " + std::to_string(Distractors));
    }
    // Without the field the optional stays empty, and start-up then leaves the display settings'
    // rate alone.
    if (inFields.Has("WordDuration"))
    {
        WordDuration = inFields.Get<float>("WordDuration");
        // Negated so that NaN, for which the comparison is false, is refused along with 0 and
        // negative values.
        if (!(*WordDuration > 0.0f))
        {
            inFields.Fail("WordDuration", "must be more than 0 seconds");
        }
    }
    BlankInterval = inFields.GetOr<float>("BlankInterval", 0.0f);
    if (!(BlankInterval >= 0.0f))
    {
        inFields.Fail("BlankInterval", "must be 0 seconds or more");
    }
    CleanCut = inFields.GetOr<bool>("CleanCut", false);
    AllOptionsAtOnce = inFields.GetOr<bool>("AllOptionsAtOnce", false);
    ListCount = inFields.GetOr<int>("ListCount", 0);
    if (ListCount < 0)
    {
        inFields.Fail("ListCount", "must be 0 (no session) or more, found " + std::to_string(ListCount));
    }
    ListOrder = Choice(inFields, "ListOrder", LIST_ORDERS, eListOrder::Random);
    Feedback = Choice(inFields, "Feedback", FEEDBACKS, eFeedback::FalseWords);
}

const char* Study::TestModeName(eTestMode inMode)
{
    // Must match the names in TEST_MODES. A mode other than OldNew yields "select", so a new mode
    // needs its own case here.
    return inMode == eTestMode::OldNew ? "old-new" : "select";
}

const Study* Study::Current()
{
    // Calling back() on an empty vector is undefined, hence the test below.
    const std::vector<Study*> studies = AssetStore::All<Study>();
    return studies.empty() ? nullptr : studies.back();
}
