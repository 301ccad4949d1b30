#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>

// Loads the next scene in the background behind a loading screen with a progress bar, and switches to it no
// earlier than SCENE_MINIMUM_LOADING_DURATION after it is ready. One load at a time, process-wide; every wait
// is real time. One manager per scene, reached through Instance; a second one removes itself.
class LoadingManager : public Component
{
public:
    // Engine progress at which a held-back load is ready; shown as 100 %.
    static constexpr float SCENE_ACTIVATION_PERCENTAGE = 0.9f;
    static constexpr float SCENE_MINIMUM_LOADING_DURATION = 1.0f;
    static constexpr float SCENE_ACTIVATION_DELAY = 0.1f;
    static constexpr float LOADING_FILL_SPEED_FINISHEDLOADING = 5.0f;
    static constexpr float ANIMATION_FADEOUT_DURATION = 1.5f;
    // The wait between showing the screen and starting the load.
    static constexpr float LOADING_SCREEN_DELAY = 0.1f;

    // What the editor wires: the loading screen's object, its fade, the bar and the input blocker.
    struct Parts
    {
        GameObject* LoadingCanvas = nullptr;
        Animator* LoadingAnimator = nullptr;
        Image* LoadingProgress = nullptr;
        CanvasGroup* LoadingCanvasGroup = nullptr;
    };

    static LoadingManager* Instance() { return _instance.Get(); }
    // From the start of a load sequence to its end, process-wide.
    static bool IsLoading() { return _isLoading; }

    // Without a live manager the scene loads and switches at once with no loading screen; during a load the
    // request is ignored.
    static void LoadScene(const std::string& inSceneName);
    // inProgress / SCENE_ACTIVATION_PERCENTAGE, within 0..1.
    static float ClampSceneLoadingProgress(float inProgress);

    // Set up before the object is created (template code), as the editor would.
    void SetParts(const Parts& inParts);
    // The scene opens behind a shown loading screen that then hides as at the end of a load: the screen of
    // the scene that loaded this one ended with it, and this one carries its fade to the end.
    void SetContinueLoadingScreen(bool inContinue) { _continueLoadingScreen = inContinue; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static Routine LoadSequence(LoadingManager* inSelf, std::string inSceneName);
    static Routine FinalFill(LoadingManager* inSelf);
    static Routine ContinueHiding(LoadingManager* inSelf);

    void ShowLoadingScreen(bool inFadeIn);
    void HideLoadingScreen();
    void SetFill(float inFill);
    float Fill() const;

    static inline Handle<LoadingManager> _instance;
    static inline bool _isLoading = false;
    static inline std::shared_ptr<AsyncOperation> _sceneLoadingOperation;
    static inline float _sceneLoadingProgress = 0.0f;

    Handle<GameObject> _loadingCanvas;
    Handle<Animator> _loadingAnimator;
    Handle<Image> _loadingProgress;
    Handle<CanvasGroup> _loadingCanvasGroup;
    RoutineHandle _finalFill;
    RoutineHandle _deactivation;
    bool _continueLoadingScreen = false;
    // This manager's sequence set IsLoading and has not cleared it yet.
    bool _holdsLoading = false;
};
