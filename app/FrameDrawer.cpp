#include "FrameDrawer.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScreenInsets.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIRenderer.h"
#include "engine/world/WorldRenderer.h"

FrameDrawer::FrameDrawer(Renderer& inRenderer, const Color& inBackground)
    : _renderer(inRenderer), _background(inBackground)
{
    _token = Engine::OnDraw().AddListener([this] { Draw(); });
}

FrameDrawer::~FrameDrawer()
{
    Engine::OnDraw().RemoveListener(_token);
}

void FrameDrawer::Draw()
{
    // A resolution chosen below the screen's draws fewer pixels (on the desktop, a lower render scale).
    _renderer.SetRenderScale(Application::RenderScale());
    // A notch or a gesture bar may come and go with the screen's turn.
    _renderer.SetReportedInsets(ScreenInsets::Reported());
    _renderer.BeginFrame(_background);
    if (Scene* scene = Engine::ActiveScene())
    {
        WorldRenderer::Draw(*scene, _renderer);
        UIRenderer::Draw(*scene, _renderer);
    }
    _renderer.EndFrame();
}
