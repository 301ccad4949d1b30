#include "app/FrameDrawer.h"
#include "bench/common/BenchGame.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/localization/SimpleLocalizedTextDisplay.h"
#include "game/profile/PlayerData.h"
#include "game/taskassets/WordPool.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int LABELS = 300;
constexpr int COLUMNS = 5;
// One label in six shows memory list words of every language, which no language change touches.
constexpr int FIXED_EVERY = 6;

// A screen of 300 labels over the 1080 x 1920 reference: the shipped texts in the display language, with
// some labels of words in Latin, Chinese and Tamil script among them.
void BuildScreen(Scene& ioScene)
{
    const std::vector<SimpleLocalizedText*> texts = AssetStore::All<SimpleLocalizedText>();
    const std::vector<WordPool*> pools = AssetStore::All<WordPool>();
    GameObject* canvas = UIBuilder::CreateCanvas(ioScene, "Canvas");
    const float width = 1080.0f / COLUMNS;
    const float height = 1920.0f / (LABELS / COLUMNS);
    ioScene.BeginBuild();
    for (int i = 0; i < LABELS; ++i)
    {
        TextLabel* label =
            UIBuilder::CreateLabel(*canvas, "Label " + std::to_string(i), "", 20.0f, eTextAlign::Left);
        label->Style.Wrap = false;
        label->GetGameObject().GetComponent<RectTransform>()->Place(
            {0.0f, 0.0f}, {(i % COLUMNS) * width + 4.0f, (i / COLUMNS) * height}, {width - 8.0f, height});
        if (i % FIXED_EVERY == 0)
        {
            label->SetText(
                pools[static_cast<std::size_t>(i / FIXED_EVERY) % pools.size()]->Pool().substr(0, 40));
            continue;
        }
        auto* display = label->GetGameObject().AddComponent<SimpleLocalizedTextDisplay>();
        display->SetLocalizedText(texts[static_cast<std::size_t>(i) % texts.size()]);
    }
    ioScene.EndBuild();
}

// Changing the display language on that screen, up to the next drawn frame: the profile is saved and every
// label refreshed in the change, then one frame is drawn. The languages take turns, so every change shows
// texts that the text cache no longer holds (300 labels in four languages exceed it).
void BM_LanguageSwitch(benchmark::State& ioState)
{
    BenchGame::Start();
    Engine::Shutdown();
    Input::BeginHeadless();
    auto renderer = Renderer::CreateHeadless(540, 960);
    FrameDrawer drawer(*renderer, UIStyle::BACKGROUND);
    Engine::SwitchScene(std::make_unique<Scene>("Labels"));
    BuildScreen(*Engine::ActiveScene());
    for (int language = 0; language < 4; ++language)
    {
        PlayerData::SetDisplayLanguage(static_cast<eLanguage>(language));
        HeadlessDriver::Step(1.0f / 60.0f);
    }
    int language = 0;
    for (auto _ : ioState)
    {
        language = (language + 1) % 4;
        PlayerData::SetDisplayLanguage(static_cast<eLanguage>(language));
        HeadlessDriver::Step(1.0f / 60.0f);
        SDL_RenderFlush(renderer->Handle());
    }
    Engine::Shutdown();
}
BENCHMARK(BM_LanguageSwitch)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace
