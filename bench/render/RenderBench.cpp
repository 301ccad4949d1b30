#include "app/FrameDrawer.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIStyle.h"
#include "scenes/GameStartup.h"
#include "scenes/gallery/GalleryScene.h"

#include <benchmark/benchmark.h>
#include <glm/mat3x3.hpp>

#include <cmath>
#include <memory>
#include <string>

namespace
{
const Color PANEL = Color::FromBytes(60, 70, 100);

// A screen of the kind the game shows: panels, gradient buttons, bars, radial timers, labels in the four
// languages and a board of turning cards with emoji, in 1080 by 1920 reference units.
void DrawScreen(Renderer& ioRenderer, int inFrame)
{
    ioRenderer.BeginFrame(Color::FromBytes(30, 34, 60));
    TextStyle title;
    title.Size = 72;
    title.Bold = true;
    title.Align = eTextAlign::Center;
    title.VerticalAlign = eTextVerticalAlign::Middle;
    const char* titles[] = {"Memory list", "记忆列表", "Senarai ingatan", "நினைவுப் பட்டியல்"};
    for (int i = 0; i < 4; ++i)
    {
        const Rect button{60.0f + (i % 2) * 490.0f, 60.0f + (i / 2) * 190.0f, 470.0f, 160.0f};
        ioRenderer.FillRoundedRect(
            button, 40.0f, Paint::Gradient(Color::FromBytes(255, 120, 80), Color::FromBytes(255, 60, 160)));
        ioRenderer.DrawText(titles[i], button, title, {1.0f, 1.0f, 1.0f, 1.0f});
    }
    for (int i = 0; i < 4; ++i)
    {
        ImageDraw timer;
        timer.Bounds = {60.0f + i * 250.0f, 460.0f, 200.0f, 200.0f};
        timer.CornerRadius = 100.0f;
        timer.Tint = Paint::Solid(PANEL);
        ioRenderer.DrawImage(timer);
        timer.Tint = Paint::Solid(Color::FromBytes(80, 200, 140));
        timer.Fill = {eFillMethod::Radial, std::fmod(0.2f + 0.25f * i + inFrame * 0.01f, 1.0f),
                      eFillOrigin::Top, true};
        ioRenderer.DrawImage(timer);
    }
    ImageDraw bar;
    bar.Bounds = {60.0f, 700.0f, 960.0f, 60.0f};
    bar.CornerRadius = 30.0f;
    bar.Tint = Paint::Solid(PANEL);
    ioRenderer.DrawImage(bar);
    bar.Tint = Paint::Gradient(Color::FromBytes(80, 160, 255), Color::FromBytes(160, 90, 255));
    bar.Fill = {eFillMethod::Horizontal, 0.65f, eFillOrigin::Left, true};
    ioRenderer.DrawImage(bar);

    TextStyle emoji;
    emoji.Size = 110;
    emoji.Align = eTextAlign::Center;
    emoji.VerticalAlign = eTextVerticalAlign::Middle;
    const char* objects[] = {"🍎", "🍌", "🍇", "🍓", "🐶", "🐱", "🐭", "🐰", "⚽", "🏀", "🚗", "✈️"};
    for (int i = 0; i < 12; ++i)
    {
        const Rect card{100.0f + (i % 4) * 230.0f, 800.0f + (i / 4) * 290.0f, 190.0f, 260.0f};
        const float turn = std::cos((inFrame + i * 7) * 0.05f);
        glm::mat3 flip(1.0f);
        flip[0][0] = turn;
        flip[2][0] = card.Center().x * (1.0f - turn);
        ioRenderer.PushTransform(flip);
        ioRenderer.FillRoundedRect(
            card, 24.0f,
            Paint::Solid(turn > 0.0f ? Color::FromBytes(250, 250, 250) : Color::FromBytes(90, 120, 220)));
        if (turn > 0.0f)
        {
            ioRenderer.DrawText(objects[i], card, emoji, {1.0f, 1.0f, 1.0f, 1.0f});
        }
        ioRenderer.PopTransform();
    }

    const Rect list{60.0f, 1700.0f, 960.0f, 180.0f};
    ioRenderer.PushClip(list);
    ioRenderer.FillRect(list, Paint::Solid(PANEL));
    TextStyle body;
    body.Size = 40;
    const char* words[] = {"Kucing", "苹果", "பூனை", "Apple", "Rumah", "房子", "வீடு", "House"};
    for (int i = 0; i < 8; ++i)
    {
        ioRenderer.DrawText(words[i], {80.0f + (i % 4) * 240.0f, 1710.0f + (i / 4) * 80.0f, 220.0f, 70.0f},
                            body, Color::FromBytes(230, 230, 240));
    }
    ioRenderer.PopClip();
}

void BM_RenderScreen(benchmark::State& ioState)
{
    auto renderer = Renderer::CreateHeadless(540, 960);
    int frame = 0;
    DrawScreen(*renderer, frame);
    for (auto _ : ioState)
    {
        DrawScreen(*renderer, ++frame);
        SDL_RenderFlush(renderer->Handle());
    }
}
BENCHMARK(BM_RenderScreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The cost of text that is not in the cache: one new label shaped and rendered per iteration.
void BM_RenderNewLabel(benchmark::State& ioState)
{
    auto renderer = Renderer::CreateHeadless(540, 960);
    TextStyle style;
    style.Size = 48;
    int counter = 0;
    renderer->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
    for (auto _ : ioState)
    {
        renderer->DrawText("Skor " + std::to_string(++counter) + " 分数 மதிப்பெண்",
                           {60.0f, 60.0f, 960.0f, 100.0f}, style, {1.0f, 1.0f, 1.0f, 1.0f});
    }
}
BENCHMARK(BM_RenderNewLabel)->Unit(benchmark::kMicrosecond);

// One whole frame of the gallery as the program runs it headless: input, updates, routines and animators,
// then the world and the UI drawn at 540 x 960.
void BM_RenderGallery(benchmark::State& ioState)
{
    Engine::Shutdown();
    Input::BeginHeadless();
    auto renderer = Renderer::CreateHeadless(540, 960);
    FrameDrawer drawer(*renderer, UIStyle::BACKGROUND);
    // The gallery's pages show the game's texts and messages.
    GameStartup::Start(SOLVENNE_ASSET_DIR);
    Engine::SwitchScene(std::make_unique<Scene>("Gallery"));
    GalleryScene::Build(*Engine::ActiveScene());
    // Past the first second, when every text has been shaped once and the panels have faded in.
    HeadlessDriver::RunFor(1.0f);
    for (auto _ : ioState)
    {
        HeadlessDriver::Step(1.0f / 60.0f);
        SDL_RenderFlush(renderer->Handle());
    }
    Engine::Shutdown();
}
BENCHMARK(BM_RenderGallery)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace
