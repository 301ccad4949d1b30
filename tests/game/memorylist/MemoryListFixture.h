#pragma once

#include "tests/game/displays/DisplayTestFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/AssetStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/common/ObjectAnimator.h"
#include "game/displays/DisplayBuilder.h"
#include "game/displays/ProgressBar.h"
#include "game/displays/Stopwatch.h"
#include "game/displays/Timer.h"
#include "game/localization/LanguagePack.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/memorylist/MemoryListManager.h"
#include "game/memorylist/MemoryListWordDisplay.h"
#include "game/memorylist/MemoryListWordSpawner.h"
#include "game/memorylist/Option.h"
#include "game/memorylist/OptionGrid.h"
#include "game/memorylist/OptionHighlighter.h"
#include "game/memorylist/OptionSpawner.h"
#include "game/memorylist/ResponseChecker.h"
#include "game/memorylist/ResponseConfirmButton.h"
#include "game/research/PacketData.h"
#include "game/taskassets/DisplaySettings.h"
#include "game/taskassets/WordPool.h"
#include "scenes/GameStartup.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

// One memory list task in a bare scene: the manager with its bar, word timer and answer stopwatch, the word
// spawner, the options in a scroll view, and the confirm button. The word pools are the test's own (a
// language pack with English pools "A", "B", "C", a Malay pool "M" and no Tamil pool); the records go to the
// fixture's data folder. Settings start as shipped, with shuffling off so that lists are predictable.
class MemoryListTest : public DisplayTest
{
protected:
    // The four cases after the press, each its own colour.
    static constexpr Color REMEMBERED_BORDER = Color::FromBytes(40, 190, 120);
    static constexpr Color MISSED_BORDER = Color::FromBytes(240, 150, 20);
    static constexpr Color FALSELY_REMEMBERED_BORDER = Color::FromBytes(230, 70, 70);
    static constexpr Color LEFT_OUT_BORDER = Color::FromBytes(160, 160, 180);

    void SetUp() override
    {
        GameStartup::Start(SOLVENNE_ASSET_DIR);
        DisplayTest::SetUp();
        SetDrawing(false);
        ResetChecker();
        Settings.ShuffleWords = false;
        Settings.RandomizeFirstWordPool = false;
        Settings.Cheats = false;
        LoadPools(
            {{"A", Words("a", 10)}, {"B", Words("b", 10)}, {"C", Words("c", 10)}, {"M", Words("m", 5)}});
        BuildTask();
    }

    void TearDown() override
    {
        DisplayTest::TearDown();
        ResetChecker();
    }

    static std::vector<std::string> Words(const std::string& inPrefix, int inCount)
    {
        std::vector<std::string> words;
        for (int i = 1; i <= inCount; ++i)
        {
            words.push_back(inPrefix + std::to_string(i));
        }
        return words;
    }

    // Malay has the pool M and English every other pool, in their order (A, B and C as a rule). Each load
    // makes a new pack, under ids of its own, that the manager takes from then on. inCriticalWords names the
    // critical word of some pools by id.
    void LoadPools(const std::vector<std::pair<std::string, std::vector<std::string>>>& inPools,
                   const std::map<std::string, std::string>& inCriticalWords = {})
    {
        const std::string suffix = "#" + std::to_string(++_loads);
        nlohmann::json pools = nlohmann::json::array();
        nlohmann::json english = nlohmann::json::array();
        for (const auto& [id, words] : inPools)
        {
            if (id != "M")
            {
                english.push_back(id + suffix);
            }
            std::string text;
            for (const std::string& word : words)
            {
                text += (text.empty() ? "" : ", ") + word;
            }
            pools.push_back({{"id", id + suffix}, {"Pool", text}});
            if (const auto critical = inCriticalWords.find(id); critical != inCriticalWords.end())
            {
                pools.back()["CriticalWord"] = critical->second;
            }
        }
        const nlohmann::json file = {
            {"WordPool", pools},
            {"Language",
             {{{"id", "TestEnglish" + suffix},
               {"Language", "English"},
               {"LanguageName", "English"},
               {"LocalizedLanguageName", "Language_English"},
               {"WordPools", english}},
              {{"id", "TestMalay" + suffix},
               {"Language", "Malay"},
               {"LanguageName", "Melayu"},
               {"LocalizedLanguageName", "Language_Malay"},
               {"WordPools", {"M" + suffix}}},
              {{"id", "TestTamil" + suffix},
               {"Language", "Tamil"},
               {"LanguageName", "Tamil"},
               {"LocalizedLanguageName", "Language_Tamil"},
               {"WordPools", nlohmann::json::array()}}}},
            {"LanguagePack",
             {{{"id", "TestPack" + suffix},
               {"Languages", {"TestEnglish" + suffix, "TestMalay" + suffix, "TestTamil" + suffix}}}}}};
        AssetStore::LoadText("test-pools" + suffix + ".json", file.dump());
        Pack = &AssetStore::Get<LanguagePack>("TestPack" + suffix);
        if (Manager != nullptr)
        {
            Manager->SetLanguagePack(Pack);
        }
    }

    // A pool of the latest load by its short name, and the short name of a pool.
    WordPool& Pool(const std::string& inName) const
    {
        return AssetStore::Get<WordPool>(inName + "#" + std::to_string(_loads));
    }
    static std::string NameOf(const WordPool* inPool)
    {
        return inPool != nullptr ? inPool->Id().substr(0, inPool->Id().find('#')) : std::string("none");
    }

    // A new task in place of the old one, as a new visit of the screen makes it.
    void RebuildTask()
    {
        for (GameObject* child : Canvas().Children())
        {
            TheScene().Destroy(child);
        }
        Frame();
        BuildTask();
    }

    // The option template: a chip with its word, a border, and the pick look of the game (bold on a tinted
    // background when picked).
    static Template OptionTemplate(const DisplaySettings* inSettings)
    {
        return [inSettings](Scene&, GameObject* inParent) -> GameObject*
        {
            Button* button =
                UIBuilder::CreateButton(*inParent, "Option", "", UIStyle::SURFACE, UIStyle::TEXT);
            GameObject& object = button->GetGameObject();
            Image* border = UIBuilder::CreateImage(object, "Border", Color{1, 1, 1, 0}, 20.0f);
            border->GetGameObject().SetActive(false);
            object.AddComponent<Animator>()->SetController(StandardAnimations::Fade(false));
            object.AddComponent<ObjectAnimator>();
            auto* option = object.AddComponent<Option>();
            option->SetText(object.FindChild("Label")->GetComponent<TextLabel>());
            option->SetDisplaySettings(inSettings);
            auto* highlighter = object.AddComponent<OptionHighlighter>();
            highlighter->SetParts(option->Text(), object.GetComponent<Image>(), border);
            highlighter->SetAnswerLooks({{{REMEMBERED_BORDER, "R"},
                                          {MISSED_BORDER, "M"},
                                          {FALSELY_REMEMBERED_BORDER, "F"},
                                          {LEFT_OUT_BORDER, "L"}}});
            highlighter->SetSelections({UIStyle::SELECTED_ITEM, UIStyle::TEXT, true},
                                       {UIStyle::SURFACE, UIStyle::TEXT, false});
            return &object;
        };
    }

    static Template WordTemplate()
    {
        return [](Scene&, GameObject* inParent) -> GameObject*
        {
            TextLabel* label = UIBuilder::CreateLabel(*inParent, "Word", "", 96.0f);
            GameObject& object = label->GetGameObject();
            object.AddComponent<Animator>()->SetController(StandardAnimations::Fade(false));
            object.AddComponent<ObjectAnimator>();
            object.AddComponent<MemoryListWordDisplay>();
            return &object;
        };
    }

    void BuildTask()
    {
        Build(
            [this]
            {
                ListBar = DisplayBuilder::CreateProgressBar(Canvas(), "List Bar");
                ListBar->SetSmoothLerp(false);
                WordTimer =
                    DisplayBuilder::AttachTimer(*DisplayBuilder::CreateProgressBar(Canvas(), "Word Bar"));
                AnswerStopwatch = DisplayBuilder::CreateStopwatch(
                    Canvas(), "Stopwatch", &AssetStore::Get<SimpleLocalizedText>("MemoryList_Seconds"),
                    false);
                GameObject* words = UIBuilder::CreateElement(Canvas(), "Words");
                ScrollView* scroll = UIBuilder::CreateScrollView(Canvas(), "Options");
                GameObject* list = UIBuilder::CreateElement(scroll->Content->GetGameObject(), "List");
                list->AddComponent<OptionGrid>();

                GameObject* task = UIBuilder::CreateElement(Canvas(), "Task");
                Manager = task->AddComponent<MemoryListManager>();
                Spawner = task->AddComponent<OptionSpawner>();
                WordSpawner = task->AddComponent<MemoryListWordSpawner>();
                Manager->SetDisplaySettings(&Settings);
                Manager->SetOptionSpawner(Spawner);
                Manager->SetTimer(WordTimer);
                Manager->SetStopwatch(AnswerStopwatch);
                Manager->SetProgressBar(ListBar);
                Manager->SetLanguagePack(Pack);
                Spawner->SetOptionTemplate(OptionTemplate(&Settings));
                Spawner->SetMemoryListDisplay(Manager);
                Spawner->SetScrollList(list);
                Spawner->SetScrollRect(scroll);
                WordSpawner->SetDisplaySettings(&Settings);
                WordSpawner->SetMemoryListDisplay(Manager);
                WordSpawner->SetWordTemplate(WordTemplate());
                WordSpawner->SetContent(words);

                DoneButton = UIBuilder::CreateButton(Canvas(), "Done", "Done");
                Confirm = DoneButton->GetGameObject().AddComponent<ResponseConfirmButton>();
                Confirm->SetDisplaySettings(&Settings);
                Confirm->SetMemoryListDisplay(Manager);
                Confirm->SetOptionSpawner(Spawner);
                OnBuildingTask();
                return 0;
            });
        OnTaskBuilt();
        Frame();
    }

    // Tests add to the task here, before its scene runs, as a panel builder does.
    virtual void OnBuildingTask() {}
    // Tests listen to the new task's events here.
    virtual void OnTaskBuilt() {}

    // Starts a list (no tutorial in this scene) and steps until its options exist.
    void PlayUntilOptions()
    {
        bool finished = false;
        const ListenerToken token =
            Manager->OnFinishedDisplayingWords.AddListener([&finished] { finished = true; });
        Manager->StartMemoryList();
        StepUntil([&finished] { return finished; }, 60 * 60);
        Manager->OnFinishedDisplayingWords.RemoveListener(token);
        ASSERT_TRUE(finished);
    }

    // Picks the options whose words are given, as the player does.
    void Pick(const std::vector<std::string>& inWords)
    {
        // A tap reaches the options from their first active frame on.
        Frame();
        for (Option* option : Spawner->ResponseOptions())
        {
            if (std::find(inWords.begin(), inWords.end(), option->OptionName()) != inWords.end())
            {
                option->GetGameObject().GetComponent<Button>()->OnClick.Invoke();
            }
        }
    }

    // Presses the confirm button, as a click does, and waits out the reward.
    void ConfirmAndWaitForReward()
    {
        DoneButton->OnClick.Invoke();
        RunFor(Settings.ScoreDelay + 0.1f);
    }

    void RunFor(float inSeconds) { Frame(static_cast<int>(inSeconds / FRAME + 0.5f)); }

    static std::vector<MemoryListPacket> Records() { return PacketData::GetUnsentMemoryListPackets(false); }

    // The checker keeps its false words for the whole process; each test starts without any.
    static void ResetChecker() { ResponseChecker::RememberFalseWords({}); }

    DisplaySettings Settings;
    const LanguagePack* Pack = nullptr;
    MemoryListManager* Manager = nullptr;
    OptionSpawner* Spawner = nullptr;
    MemoryListWordSpawner* WordSpawner = nullptr;
    ProgressBar* ListBar = nullptr;
    Timer* WordTimer = nullptr;
    Stopwatch* AnswerStopwatch = nullptr;
    Button* DoneButton = nullptr;
    ResponseConfirmButton* Confirm = nullptr;

private:
    int _loads = 0;
};
