/*
 * Gives UI tests a canvas, a headless renderer and helpers that turn taps and drags into injected
 * input spread over frames. Frame() steps the engine, whose draw event clears the renderer and
 * draws the scene into it, so a capture shows the state at the last step. Input and focus are
 * static and outlive a test, which is why they are reset both before and after it.
 */
#pragma once

#include "tests/engine/core/EngineTestFixture.h"

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRenderer.h"

#include <memory>

// A live scene with a canvas, drawn each frame into a small headless renderer (a quarter of the reference
// size unless a test asks for another), with input injected only.
class UITest : public EngineTest
{
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override
    {
        EngineTest::SetUp();
        Input::BeginHeadless();
        Input::Reset();
        UIEventSystem::SetFocus(nullptr);
        const glm::ivec2 size = OutputSize();
        _renderer = Renderer::CreateHeadless(size.x, size.y);
        ASSERT_NE(_renderer, nullptr);
        _drawToken = Engine::OnDraw().AddListener(
            [this]
            {
                if (_drawing)
                {
                    _renderer->BeginFrame(UIStyle::BACKGROUND);
                    UIRenderer::Draw(TheScene(), *_renderer);
                    _renderer->EndFrame();
                }
            });
        _canvas = UIBuilder::CreateCanvas(TheScene(), "Canvas");
    }

    void TearDown() override
    {
        // The listener goes first because it captures this and draws through _renderer, which is
        // released last.
        Engine::OnDraw().RemoveListener(_drawToken);
        EngineTest::TearDown();
        UIEventSystem::SetFocus(nullptr);
        Input::Reset();
        _renderer.reset();
    }

    virtual glm::ivec2 OutputSize() const { return {270, 480}; }

    void Frame(int inCount = 1)
    {
        for (int i = 0; i < inCount; ++i)
        {
            HeadlessDriver::Step(FRAME);
        }
    }

    // Down this frame, up the next.
    void Tap(glm::vec2 inPosition)
    {
        Input::InjectTap(inPosition);
        Frame(2);
    }

    // Presses at inFrom, moves in inSteps frames to inTo and releases there.
    void Drag(glm::vec2 inFrom, glm::vec2 inTo, int inSteps)
    {
        Input::InjectPointerDown(inFrom);
        Frame();
        for (int step = 1; step <= inSteps; ++step)
        {
            // The step is cast to float to avoid integer division: 300 units in 5 steps gives
            // moves to 60, 120, 180, 240 and 300. The whole drag takes inSteps + 2 frames.
            Input::InjectPointerMove(inFrom + (inTo - inFrom) * (static_cast<float>(step) / inSteps));
            Frame();
        }
        Input::InjectPointerUp(inTo);
        Frame();
    }

    static glm::vec2 CenterOf(GameObject* inObject)
    {
        return inObject->GetComponent<RectTransform>()->CanvasCenter();
    }

    GameObject& Canvas() { return *_canvas; }
    Renderer& TheRenderer() { return *_renderer; }
    // Frames still step with drawing off, but the renderer gets no new picture.
    void SetDrawing(bool inDrawing) { _drawing = inDrawing; }

private:
    std::unique_ptr<Renderer> _renderer;
    ListenerToken _drawToken;
    GameObject* _canvas = nullptr;
    bool _drawing = true;
};
