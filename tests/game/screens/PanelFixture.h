/*
 * Builds closed panels for the panel tests and reads back what they do. MakePanel puts the panel
 * and the components it works with on one object, and the static helpers look those components up
 * again from the panel alone. Tests change a panel, read its state at once, or step frames to let
 * a fade finish.
 */
#pragma once

#include "tests/engine/core/EngineTestFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/ObjectAnimator.h"
#include "game/screens/UIPanel.h"

#include <string>

// Panels as a scene holds them: a fading animator, an ObjectAnimator, a canvas group and the panel on one
// object, resting hidden with input off.
class PanelTest : public EngineTest
{
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    template <class T = UIPanel> T* MakePanel(const std::string& inName, GameObject* inParent = nullptr)
    {
        GameObject* object = TheScene().CreateObject(inName, inParent);
        object->AddComponent<Animator>()->SetController(StandardAnimations::Fade(false));
        auto* animator = object->AddComponent<ObjectAnimator>();
        auto* group = object->AddComponent<CanvasGroup>();
        group->Interactable = false;
        group->BlocksRaycasts = false;
        T* panel = object->AddComponent<T>();
        panel->SetUIAnimator(animator);
        return panel;
    }

    // During a fade this already names the state being faded to: right after Open it is FadeIn
    // while Fading is true.
    static std::string StateOf(const UIPanel* inPanel)
    {
        return inPanel->GetGameObject().GetComponent<Animator>()->CurrentStateName();
    }
    static bool Fading(const UIPanel* inPanel)
    {
        return inPanel->GetGameObject().GetComponent<Animator>()->IsInTransition();
    }
    static const CanvasGroup& GroupOf(const UIPanel* inPanel)
    {
        return *inPanel->GetGameObject().GetComponent<CanvasGroup>();
    }

    // At 60 frames a second, 30 frames are half a second, enough for a fade to end.
    void Frames(int inCount)
    {
        for (int i = 0; i < inCount; ++i)
        {
            HeadlessDriver::Step(FRAME);
        }
    }
};
