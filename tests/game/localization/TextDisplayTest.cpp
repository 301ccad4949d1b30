/*
 * Exercises the two components that write localized text to a TextLabel: a display for one text
 * and a combiner that joins several. A test builds labels and components in a live scene, changes
 * the language and reads the labels back. The listener count of
 * PlayerData::OnDisplayLanguageChanged shows whether a component has registered or let go.
 * Expected strings are a word's letter followed by the number of the language: 1 for Chinese, 2
 * for Malay, 3 for Tamil and 0 for the language in force when a test sets none.
 */
#include "LocalizationFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/LocalizedTextCombiner.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"

namespace
{
// Counts its refreshes in a counter that outlives it, so that a call after its destruction would show.
class CountingDisplay : public SimpleLocalizedTextDisplay
{
public:
    explicit CountingDisplay(int& outRefreshes) : _refreshes(outRefreshes) {}
    void UpdateDisplayedData() override
    {
        // Counted before the base call, so a refresh shows up whatever the base class then does
        // with it.
        ++_refreshes;
        SimpleLocalizedTextDisplay::UpdateDisplayedData();
    }

private:
    int& _refreshes;
};

class TextDisplayTest : public LocalizationTest
{
protected:
    // A label on its own object, kept apart from the component that writes to it so that it outlives it.
    TextLabel* Label(const std::string& inName)
    {
        return TheScene().CreateObject(inName)->AddComponent<TextLabel>();
    }

    // The extra arguments go on to the component's constructor, which is how a CountingDisplay
    // gets its counter. Text and label may be null; the tests for missing references rely on that.
    template <class T = SimpleLocalizedTextDisplay, class... A>
    T* Display(const SimpleLocalizedText* inText, TextLabel* inLabel, A&&... inArgs)
    {
        // Label and text are set before the build ends, because the component reports missing
        // references at creation.
        TheScene().BeginBuild();
        T* display = TheScene().CreateObject("Display")->AddComponent<T>(std::forward<A>(inArgs)...);
        display->SetText(inLabel);
        display->SetLocalizedText(inText);
        TheScene().EndBuild();
        return display;
    }

    // The combiner gets pointers, so the texts must stay alive as long as it may refresh.
    LocalizedTextCombiner* Combiner(std::vector<const SimpleLocalizedText*> inTexts, TextLabel* inLabel)
    {
        TheScene().BeginBuild();
        auto* combiner = TheScene().CreateObject("Combiner")->AddComponent<LocalizedTextCombiner>();
        combiner->SetText(inLabel);
        combiner->SetLocalizedTexts(std::move(inTexts));
        TheScene().EndBuild();
        return combiner;
    }

    // Tests compare the addresses of these members as well as their words, so a display has to
    // hand back the very pointer it was given.
    const SimpleLocalizedText _a = Word("A");
    const SimpleLocalizedText _b = Word("B");
    const SimpleLocalizedText _c = Word("C");
};

TEST_F(TextDisplayTest, ShowsItsTextAtCreationAndRemembersItAsTheOriginal)
{
    // Set before the display exists and without SetDisplayLanguage, so the "A1" below has to come
    // from the display reading the current language at creation, not from a change event. No frame
    // is run either: the text must be there when Display returns.
    PlayerData::CurrentData.DisplayLanguage = eLanguage::Chinese;
    TextLabel* label = Label("Label");
    SimpleLocalizedTextDisplay* display = Display(&_a, label);
    EXPECT_EQ(label->Text(), "A1");
    EXPECT_EQ(display->OriginalLocalizedText(), &_a);
    EXPECT_EQ(display->Text(), label);
}

TEST_F(TextDisplayTest, ALanguageChangeRefreshesEveryLiveLabelBeforeTheCallReturns)
{
    std::vector<TextLabel*> displayLabels;
    for (const SimpleLocalizedText* text : {&_a, &_b, &_c})
    {
        displayLabels.push_back(Label("Label"));
        Display(text, displayLabels.back());
    }
    TextLabel* combined = Label("Combined");
    Combiner({&_a, &_b, &_c}, combined);
    // A frame makes the components active and listening before the first change.
    Frame();

    for (const eLanguage language :
         {eLanguage::Tamil, eLanguage::Malay, eLanguage::Chinese, eLanguage::English})
    {
        // No frame runs between this call and the checks, so a refresh put off to the next frame
        // would fail. Neighbouring languages in the list differ, so a missed refresh leaves the
        // previous number on the label. For Tamil the combined label reads "A3, B3, C3".
        PlayerData::SetDisplayLanguage(language);
        const std::string n = std::to_string(static_cast<int>(language));
        EXPECT_EQ(displayLabels[0]->Text(), "A" + n);
        EXPECT_EQ(displayLabels[1]->Text(), "B" + n);
        EXPECT_EQ(displayLabels[2]->Text(), "C" + n);
        EXPECT_EQ(combined->Text(), "A" + n + ", B" + n + ", C" + n);
    }
}

TEST_F(TextDisplayTest, ADestroyedLabelIsNeverCalledByALaterLanguageChange)
{
    int destroyedRefreshes = 0;
    int liveRefreshes = 0;
    TextLabel* destroyedLabel = Label("DestroyedLabel");
    TextLabel* destroyedCombined = Label("DestroyedCombined");
    TextLabel* liveLabel = Label("LiveLabel");
    auto* destroyed = Display<CountingDisplay>(&_a, destroyedLabel, destroyedRefreshes);
    auto* destroyedCombiner = Combiner({&_a, &_b}, destroyedCombined);
    Display<CountingDisplay>(&_b, liveLabel, liveRefreshes);
    Frame();
    // Two displays and one combiner, one listener apiece. An ASSERT, because the drop to 1 further
    // down means nothing unless all three were registered.
    ASSERT_EQ(PlayerData::OnDisplayLanguageChanged.ListenerCount(), 3u);

    // The labels sit on objects of their own and survive, so their text can still be read after
    // the components are gone.
    TheScene().Destroy(&destroyed->GetGameObject());
    TheScene().Destroy(&destroyedCombiner->GetGameObject());
    Frame();
    EXPECT_EQ(PlayerData::OnDisplayLanguageChanged.ListenerCount(), 1u);

    // Creation has already refreshed the displays. Starting again from zero leaves just the
    // language change to be counted.
    destroyedRefreshes = 0;
    liveRefreshes = 0;
    PlayerData::SetDisplayLanguage(eLanguage::Tamil);
    EXPECT_EQ(destroyedRefreshes, 0);
    EXPECT_EQ(liveRefreshes, 1);
    // Labels of the destroyed components keep the text of the old language, while the live one
    // moves on to 3.
    EXPECT_EQ(destroyedLabel->Text(), "A0");
    EXPECT_EQ(destroyedCombined->Text(), "A0, B0");
    EXPECT_EQ(liveLabel->Text(), "B3");
}

TEST_F(TextDisplayTest, ALabelDestroyedBeforeItWasActiveLeavesNoListener)
{
    int refreshes = 0;
    auto* display = Display<CountingDisplay>(&_a, Label("Label"), refreshes);
    auto* combiner = Combiner({&_a}, Label("Combined"));
    // No frame has run since the build, so these objects go before they were ever active. That
    // path must end with no listener too.
    TheScene().Destroy(&display->GetGameObject());
    TheScene().Destroy(&combiner->GetGameObject());
    Frame();
    EXPECT_EQ(PlayerData::OnDisplayLanguageChanged.ListenerCount(), 0u);
    refreshes = 0;
    PlayerData::SetDisplayLanguage(eLanguage::Malay);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(TextDisplayTest, ASwitchedTextStaysAcrossLanguageChangesAndTheOriginalIsKept)
{
    TextLabel* label = Label("Label");
    SimpleLocalizedTextDisplay* display = Display(&_a, label);
    Frame();
    // Replaces the shown text but not the original. The language change that follows must
    // therefore translate _b, giving "B3" and not "A3".
    display->SetDisplayedText(&_b);
    EXPECT_EQ(label->Text(), "B0");
    PlayerData::SetDisplayLanguage(eLanguage::Tamil);
    EXPECT_EQ(label->Text(), "B3");
    EXPECT_EQ(display->OriginalLocalizedText(), &_a);

    // Restoring the original uses the language of the moment: "A3", not the "A0" it showed before
    // the switch.
    display->SetDisplayedText(display->OriginalLocalizedText());
    EXPECT_EQ(label->Text(), "A3");
}

TEST_F(TextDisplayTest, ANullTextIsReportedAndChangesNothing)
{
    TextLabel* label = Label("Label");
    SimpleLocalizedTextDisplay* display = Display(&_a, label);
    Frame();
    LogCapture log;
    display->SetDisplayedText(static_cast<const SimpleLocalizedText*>(nullptr));
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "inNewLocalizedText is not assigned!"));
    // The change of language makes the display write again. "A2" proves that it still holds _a
    // after the refused null.
    PlayerData::SetDisplayLanguage(eLanguage::Malay);
    EXPECT_EQ(label->Text(), "A2");
}

TEST_F(TextDisplayTest, TakesTheLabelOfItsOwnObjectWhenNoneIsAssigned)
{
    TheScene().BeginBuild();
    GameObject* object = TheScene().CreateObject("Display");
    auto* label = object->AddComponent<TextLabel>();
    // SetText is not called here. The display has to find the label that was added to the same
    // object.
    auto* display = object->AddComponent<SimpleLocalizedTextDisplay>();
    display->SetLocalizedText(&_c);
    TheScene().EndBuild();
    EXPECT_EQ(display->Text(), label);
    EXPECT_EQ(label->Text(), "C0");
}

TEST_F(TextDisplayTest, ReportsMissingReferencesAtCreationAndAWriteWithoutALabel)
{
    LogCapture log;
    // A missing label is reported twice: once as an unassigned reference and once by the attempt
    // to write, which names the object, "Display".
    SimpleLocalizedTextDisplay* withoutLabel = Display(&_a, nullptr);
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "Text is not assigned!"));
    EXPECT_TRUE(log.ContainsSubstring("No text label to show text on: Display"));

    // Cleared so that the next check can be met by the second display alone.
    log.Clear();
    TextLabel* label = Label("Label");
    // A marker: a display without a text must not overwrite it, neither at creation nor at the
    // language change below.
    label->SetText("before");
    Display(nullptr, label);
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "_localizedText is not assigned!"));
    EXPECT_EQ(label->Text(), "before");
    Frame();
    PlayerData::SetDisplayLanguage(eLanguage::Chinese);
    EXPECT_EQ(label->Text(), "before");
    EXPECT_EQ(withoutLabel->Text(), nullptr);
}

// One row of the combiner table; Expected is what the label reads after a frame in Malay, and Name
// tells the rows apart when a check fails.
struct CombinerCase
{
    const char* Name;
    std::vector<const SimpleLocalizedText*> Texts;
    std::string Expected;
};

TEST_F(TextDisplayTest, ACombinerJoinsItsTextsWithACommaAndASpace)
{
    // Has no Malay entry, so it joins as an empty string. Its separators stay, which gives "A2, ,
    // C2" with nothing between the two commas.
    const SimpleLocalizedText englishOnly({{"English", eLanguage::English, "E"}});
    const std::vector<CombinerCase> cases = {
        {"three texts", {&_a, &_b, &_c}, "A2, B2, C2"},
        {"one text", {&_b}, "B2"},
        {"the middle text lacks the language", {&_a, &englishOnly, &_c}, "A2, , C2"},
        {"no texts: the label keeps its text", {}, "kept"},
    };
    PlayerData::CurrentData.DisplayLanguage = eLanguage::Malay;
    for (const CombinerCase& testCase : cases)
    {
        TextLabel* label = Label("Label");
        // Tells an untouched label from one that was written with an empty string, which matters
        // for the row without texts.
        label->SetText("kept");
        Combiner(testCase.Texts, label);
        Frame();
        EXPECT_EQ(label->Text(), testCase.Expected) << testCase.Name;
    }
}
} // namespace
