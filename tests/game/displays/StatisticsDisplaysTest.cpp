/*
 * Checks the statistics texts and graphs: averages of accuracies and times, the word count and the
 * display rate. The fixture builds each widget with its texts, graph or settings, and the tests
 * then change GameData, the settings or the display language and read the label again. New
 * results, setting changes and language changes reach the widgets through events, so the checks
 * follow the change directly. Expected localized strings are mostly put together from the same
 * text assets the widgets use.
 */
#include "WidgetFixture.h"

#include "game/displays/DisplayBuilder.h"
#include "game/displays/Graph.h"
#include "game/displays/GraphBar.h"
#include "game/displays/MemoryListWordCount.h"
#include "game/displays/MemoryListWordDisplayRate.h"
#include "game/displays/PlayerMatchingAccuracy.h"
#include "game/displays/PlayerMemoryListAccuracy.h"
#include "game/displays/PlayerResponseTime.h"
#include "game/displays/PlayerTiming.h"
#include "game/displays/StatisticsFormat.h"
#include "game/taskassets/DisplaySettings.h"

#include <cmath>
#include <limits>

// Needs no scene, since the formatting is a static function of a value and a number of decimals.
TEST(StatisticsFormatTest, FixedDecimalsRoundHalfAwayFromZeroWithAPeriod)
{
    struct Case
    {
        float Value;
        int Decimals;
        std::string Expected;
    };
    // 1.25 and 0.125 are exact in binary and so true ties: they must give 1.3 and 0.13, where
    // rounding to even would give 1.2 and 0.12. A value that rounds to zero loses its minus sign,
    // and a value that is not finite becomes a dash.
    for (const Case& c : std::vector<Case>{{1.25f, 1, "1.3"},
                                           {-1.25f, 1, "-1.3"},
                                           {1.75f, 2, "1.75"},
                                           {75.0f, 2, "75.00"},
                                           {0.125f, 2, "0.13"},
                                           {-0.001f, 2, "0.00"},
                                           {12345.5f, 0, "12346"},
                                           {std::numeric_limits<float>::quiet_NaN(), 2, "–"},
                                           {std::numeric_limits<float>::infinity(), 2, "–"}})
    {
        EXPECT_EQ(StatisticsFormat::Fixed(c.Value, c.Decimals), c.Expected) << c.Value;
    }
}

// Holds the settings and the graph that the builder helpers share. A test builds its widgets with
// these helpers and reads them through Shown and BarLabels.
class StatisticsTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // Set before any widget exists, so plain writes are enough here; once a widget is built,
        // changes must go through the setters to reach it.
        _settings.WordCount = 15;
        _settings.WordDisplayRate = 1.25f;
    }

    // Creates a graph for at most ten bars and a label of type T that feeds it. The graph is kept
    // in _graph for BarLabels, and a second call replaces it, so a test with two widgets must save
    // the first pointer before that.
    template <class T> T* AccuracyWithGraph(const std::string& inName)
    {
        _graph = DisplayBuilder::CreateGraph(Canvas(), inName + "Graph", 10, true);
        // A local copy lets the lambda capture the pointer by value instead of capturing the
        // fixture.
        Graph* graph = _graph;
        return Label<T>(inName, [graph](T& w) { w.SetGraph(graph); });
    }

    // Gives the text of each bar in the order the graph holds them, oldest result first. _graph
    // must have been set before.
    std::vector<std::string> BarLabels() const
    {
        std::vector<std::string> labels;
        for (const Handle<GameObject>& bar : _graph->GraphBars())
        {
            labels.push_back(bar->FindChild("Value")->GetComponent<TextLabel>()->Text());
        }
        return labels;
    }

    // The references are set in the callback given to Label. Without a callback they stay unset,
    // which the last test uses to provoke the error messages.
    PlayerResponseTime* ResponseTime()
    {
        return Label<PlayerResponseTime>("ResponseTime",
                                         [](PlayerResponseTime& w)
                                         {
                                             w.SetAverageResponseTimeText(
                                                 Text("Statistics_AverageResponseTime"));
                                             w.SetSecondText(Text("Statistics_Seconds"));
                                         });
    }

    PlayerTiming* Timing()
    {
        return Label<PlayerTiming>("Timing",
                                   [](PlayerTiming& w)
                                   {
                                       w.SetAverageTimingText(Text("Statistics_AverageTiming"));
                                       w.SetSecondText(Text("Statistics_Seconds"));
                                   });
    }

    MemoryListWordCount* WordCount()
    {
        // The widget gets the address of the fixture's settings, not a copy, so a later
        // SetWordCount in a test reaches it.
        DisplaySettings* settings = &_settings;
        return Label<MemoryListWordCount>("WordCount",
                                          [settings](MemoryListWordCount& w)
                                          {
                                              w.SetWordsText(Text("Statistics_Words"));
                                              w.SetWordText(Text("Statistics_Word"));
                                              w.SetDisplaySettings(settings);
                                          });
    }

    MemoryListWordDisplayRate* DisplayRate()
    {
        DisplaySettings* settings = &_settings;
        return Label<MemoryListWordDisplayRate>("DisplayRate",
                                                [settings](MemoryListWordDisplayRate& w)
                                                {
                                                    w.SetWordDisplayRateText(
                                                        Text("Statistics_WordDisplayRate"));
                                                    w.SetDisplaySettings(settings);
                                                });
    }

    // Shared by the word count and display rate widgets, which listen to its change events.
    DisplaySettings _settings;
    // The graph BarLabels reads, null until a test or AccuracyWithGraph sets it.
    Graph* _graph = nullptr;
};

TEST_F(StatisticsTest, MemoryListAccuracyShowsTheAverageAndRedrawsItsGraphOnANewResult)
{
    // Filled in before the widget is built, so the first text must come from results that already
    // exist: (0.5 + 1.0) / 2 is 75.00%.
    GameData::CurrentData.MemoryListAccuracies = {0.5f, 1.0f};
    auto* accuracy = AccuracyWithGraph<PlayerMemoryListAccuracy>("Accuracy");
    EXPECT_EQ(Shown(accuracy), "75.00%");
    EXPECT_EQ(BarLabels(), (std::vector<std::string>{"50", "100"}));

    // Goes through GameData's method, which announces the result. The average becomes 1.75 / 3,
    // shown as 58.33%, while the bars show the single results in whole percent.
    GameData::AddMemoryListResponseTimeAccuracy(0.25f);
    EXPECT_EQ(Shown(accuracy), "58.33%");
    EXPECT_EQ(BarLabels(), (std::vector<std::string>{"50", "100", "25"}));
}

TEST_F(StatisticsTest, TheHintStandsInTheGraphsPlaceUntilTheFirstResult)
{
    // The hint is an object of its own; the widget switches it on and off according to whether
    // there are results.
    GameObject* hint = &UIBuilder::CreateLabel(Canvas(), "Hint", "Play a round")->GetGameObject();
    _graph = DisplayBuilder::CreateGraph(Canvas(), "Graph", 10, true);
    Graph* graph = _graph;
    Label<PlayerMatchingAccuracy>("Matching",
                                  [graph, hint](PlayerMatchingAccuracy& w)
                                  {
                                      w.SetGraph(graph);
                                      w.SetEmptyHint(hint);
                                  });
    EXPECT_TRUE(hint->ActiveSelf());
    GameData::AddMatchingAccuracy(0.5f);
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_EQ(BarLabels(), std::vector<std::string>{"50"});
}

TEST_F(StatisticsTest, AGraphKeepsTheNewestTenResults)
{
    // Fifteen results of 1% to 15% go in, so the five oldest fall out and the bars run from 6 to
    // 15.
    for (int i = 1; i <= 15; ++i)
    {
        GameData::CurrentData.MatchingAccuracies.push_back(static_cast<float>(i) / 100.0f);
    }
    AccuracyWithGraph<PlayerMatchingAccuracy>("Matching");
    EXPECT_EQ(BarLabels(),
              (std::vector<std::string>{"6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}));
}

// Before the first result of a task its averages show a dash, never the not-a-number text, in every
// language; the graph stays empty.
TEST_F(StatisticsTest, BeforeTheFirstResultTheAveragesShowADash)
{
    auto* memoryList = AccuracyWithGraph<PlayerMemoryListAccuracy>("MemoryList");
    // Saved here because the next AccuracyWithGraph call overwrites _graph.
    Graph* memoryListGraph = _graph;
    auto* matching = AccuracyWithGraph<PlayerMatchingAccuracy>("Matching");
    auto* responseTime = ResponseTime();
    auto* timing = Timing();
    EXPECT_EQ(Shown(memoryList), "–");
    EXPECT_EQ(Shown(matching), "–");
    EXPECT_TRUE(memoryListGraph->GraphBars().empty());
    // The localizations are read by index: 1 is Chinese, 2 Malay and 3 Tamil. The expected text
    // ends at the dash, so no unit of seconds may follow a missing average.
    const std::vector<std::pair<eLanguage, std::string>> expected = {
        {eLanguage::English, "Average response time: –"},
        {eLanguage::Chinese, Text("Statistics_AverageResponseTime")->Localizations()[1].Text + ": –"},
        {eLanguage::Malay, Text("Statistics_AverageResponseTime")->Localizations()[2].Text + ": –"},
        {eLanguage::Tamil, Text("Statistics_AverageResponseTime")->Localizations()[3].Text + ": –"}};
    for (const auto& [language, text] : expected)
    {
        PlayerData::SetDisplayLanguage(language);
        EXPECT_EQ(Shown(responseTime), text);
        EXPECT_EQ(Shown(timing).find("nan"), std::string::npos);
        // The dash takes more than one byte in UTF-8, so the length of the ending is taken from
        // the string itself.
        EXPECT_EQ(Shown(timing).substr(Shown(timing).size() - std::string("–").size()), "–");
    }
}

TEST_F(StatisticsTest, TimesShowTwoDecimalsWithAPeriodInEveryLanguage)
{
    // The averages are 3.5 / 2 = 1.75 and 35.5 / 3 = 11.83. The rate of 1.25 from SetUp has one
    // decimal and rounds up to 1.3.
    GameData::CurrentData.MemoryListResponseTimes = {1.5f, 2.0f};
    GameData::CurrentData.MatchingTimings = {10.0f, 12.5f, 13.0f};
    auto* responseTime = ResponseTime();
    auto* timing = Timing();
    auto* rate = DisplayRate();
    // The widgets are built once, before the loop, so each pass also checks that they follow the
    // language change.
    for (int language = 0; language < 4; ++language)
    {
        SCOPED_TRACE(language);
        PlayerData::SetDisplayLanguage(static_cast<eLanguage>(language));
        // Read after the language is set, because GetLocalizedString answers in the current
        // display language.
        const std::string seconds = Text("Statistics_Seconds")->GetLocalizedString();
        EXPECT_EQ(Shown(responseTime),
                  Text("Statistics_AverageResponseTime")->GetLocalizedString() + ": 1.75" + seconds);
        EXPECT_EQ(Shown(timing),
                  Text("Statistics_AverageTiming")->GetLocalizedString() + ": 11.83" + seconds);
        EXPECT_EQ(Shown(rate), Text("Statistics_WordDisplayRate")->GetLocalizedString() + ": 1.3");
    }
}

TEST_F(StatisticsTest, ANewTimeRefreshesItsText)
{
    auto* responseTime = ResponseTime();
    auto* timing = Timing();
    // With no earlier results the average is the new value itself. The space before the "s"
    // belongs to the unit text, as the number and the unit are joined without one.
    GameData::AddMemoryListResponseTime(3.0f);
    GameData::AddMatchingTiming(20.0f);
    EXPECT_EQ(Shown(responseTime), "Average response time: 3.00 s");
    EXPECT_EQ(Shown(timing), "Average time per board: 20.00 s");
}

TEST_F(StatisticsTest, WordCountTakesTheSingularForOneAndTwentyForTheWholePool)
{
    auto* count = WordCount();
    EXPECT_EQ(Shown(count), "15 words");
    // A count of zero or less means the whole pool of 20 words, so 0 and -3 give the same text.
    // The closing 15 checks that an ordinary count works again after them.
    for (const auto& [wordCount, text] : std::vector<std::pair<int, std::string>>{
             {1, "1 word"}, {0, "20 words"}, {-3, "20 words"}, {15, "15 words"}})
    {
        _settings.SetWordCount(wordCount);
        EXPECT_EQ(Shown(count), text);
    }
}

TEST_F(StatisticsTest, TheSettingsWidgetsFollowTheSettingsAndStopWhenDestroyed)
{
    auto* count = WordCount();
    auto* rate = DisplayRate();
    _settings.SetWordDisplayRate(2.0f);
    EXPECT_EQ(Shown(rate), "Seconds per word: 2.0");

    Destroy(count);
    Destroy(rate);
    // The settings and the language event outlive the widgets, so a listener left behind would be
    // called on a destroyed object. The language event is static and would even carry it into
    // later tests.
    EXPECT_EQ(_settings.OnWordCountChanged.ListenerCount(), 0u);
    EXPECT_EQ(_settings.OnWordDisplayRateChanged.ListenerCount(), 0u);
    EXPECT_EQ(PlayerData::OnDisplayLanguageChanged.ListenerCount(), 0u);
}

TEST_F(StatisticsTest, ALanguageChangeRefreshesTheLocalizedTextsButNotTheAccuracies)
{
    GameData::CurrentData.MemoryListAccuracies = {0.5f};
    auto* accuracy = AccuracyWithGraph<PlayerMemoryListAccuracy>("Accuracy");
    auto* count = WordCount();
    TextLabel* accuracyLabel = accuracy->GetGameObject().GetComponent<TextLabel>();
    // A marker in place of the real "50.00%": any redraw of the accuracy would overwrite it.
    accuracyLabel->SetText("kept");

    PlayerData::SetDisplayLanguage(eLanguage::Malay);

    EXPECT_EQ(accuracyLabel->Text(), "kept");
    // The word count does change, which shows that the language event was raised and that the
    // accuracy kept its text for lack of a refresh.
    EXPECT_EQ(Shown(count), "15 " + Text("Statistics_Words")->GetLocalizedString());
}

TEST_F(StatisticsTest, UnassignedReferencesAreReportedByName)
{
    // Built without a callback, so the references of the five widgets stay unset. The names below
    // are the ones the log must mention; _secondText belongs to both time widgets.
    Label<PlayerMemoryListAccuracy>("A");
    Label<PlayerResponseTime>("B");
    Label<PlayerTiming>("C");
    Label<MemoryListWordCount>("D");
    Label<MemoryListWordDisplayRate>("E");
    for (const char* name : {"_graph", "_secondText", "_averageResponseTimeText", "_averageTimingText",
                             "_wordsText", "_displaySettings", "_wordDisplayRateText"})
    {
        EXPECT_TRUE(_log.Contains(eLogLevel::Error, std::string(name) + " is not assigned!")) << name;
    }
}
