/*
 * Runs a scene load behind a loading screen. LoadScene takes the process-wide _isLoading flag and
 * starts LoadSequence on the live manager, which shows the screen, loads with activation held
 * back, moves the bar and then lets the scene switch. FinalFill runs beside it to finish the bar.
 * The next scene's manager can pick the screen up in Start through ContinueHiding. _holdsLoading
 * marks the manager that has to reset the flag, either at the end of the sequence or in OnDestroy.
 */
#include "LoadingManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/common/Constants.h"
#include "game/common/DebugUtils.h"
#include "game/common/DelayUtils.h"

#include <algorithm>

void LoadingManager::SetParts(const Parts& inParts)
{
    _loadingCanvas = inParts.LoadingCanvas;
    _loadingAnimator = inParts.LoadingAnimator;
    _loadingProgress = inParts.LoadingProgress;
    _loadingCanvasGroup = inParts.LoadingCanvasGroup;
}

void LoadingManager::Awake()
{
    if (!_instance)
    {
        _instance = this;
    }
    else if (_instance.Get() != this)
    {
        GetScene().Destroy(&GetGameObject());
    }
    DebugUtils::CheckAssign(_loadingCanvas, "_loadingCanvas");
    DebugUtils::CheckAssign(_loadingAnimator, "_loadingAnimator");
    DebugUtils::CheckAssign(_loadingProgress, "_loadingProgress");
    DebugUtils::CheckAssign(_loadingCanvasGroup, "_loadingCanvasGroup");
}

void LoadingManager::Start()
{
    // A load already begun uses the screen itself, and hiding it here would uncover the game in
    // the middle of that load.
    if (_continueLoadingScreen && !_isLoading)
    {
        StartRoutine(ContinueHiding(this));
    }
}

void LoadingManager::OnDestroy()
{
    // The switch to the loaded scene ends this scene, and the sequence with it, before its last step: the
    // load is over, and a flag left set would refuse every later load of the process.
    if (_holdsLoading)
    {
        _holdsLoading = false;
        _isLoading = false;
    }
}

float LoadingManager::ClampSceneLoadingProgress(float inProgress)
{
    // Progress 0.45 gives 0.5, and 0.9 or more gives 1.
    return std::clamp(inProgress / SCENE_ACTIVATION_PERCENTAGE, 0.0f, 1.0f);
}

void LoadingManager::LoadScene(const std::string& inSceneName)
{
    LoadingManager* manager = _instance.Get();
    if (manager == nullptr)
    {
        SceneManager::LoadSceneAsync(inSceneName);
        return;
    }
    if (_isLoading)
    {
        return;
    }
    _isLoading = true;
    manager->_holdsLoading = true;
    manager->StartRoutine(LoadSequence(manager, inSceneName));
}

// The name is taken by value because the coroutine can outlive the caller's string; a reference
// could dangle after the first wait.
Routine LoadingManager::LoadSequence(LoadingManager* inSelf, std::string inSceneName)
{
    inSelf->ShowLoadingScreen(true);
    inSelf->SetFill(0.0f);
    co_await WaitForSecondsRealtime{LOADING_SCREEN_DELAY};

    _sceneLoadingOperation = SceneManager::LoadSceneAsync(inSceneName);
    const std::shared_ptr<AsyncOperation> operation = _sceneLoadingOperation;
    if (operation)
    {
        // Keeps the loaded scene from switching in before the minimum duration below is over.
        operation->AllowSceneActivation = false;
        while (!operation->IsDone())
        {
            _sceneLoadingProgress = ClampSceneLoadingProgress(operation->Progress());
            const float fill = inSelf->Fill();
            // Closes a fixed share of the remaining gap per frame: with a fixed step of 0.02 s
            // that is 4 %, so 0.5 moves to 0.52 when the target is 1.
            inSelf->SetFill(fill + (_sceneLoadingProgress - fill) * 2.0f * Time::FIXED_DELTA_TIME);
            if (_sceneLoadingProgress >= 1.0f)
            {
                // Runs on its own while this sequence waits out the minimum duration; the handle
                // is kept to stop it at the end.
                inSelf->_finalFill = inSelf->StartRoutine(FinalFill(inSelf));
                break;
            }
            co_await NextFrame{};
        }
        co_await WaitForSecondsRealtime{SCENE_MINIMUM_LOADING_DURATION};
        operation->AllowSceneActivation = true;
        co_await WaitForSecondsRealtime{SCENE_ACTIVATION_DELAY};
    }
    // An unknown scene was reported by the scene manager; the screen goes away and the game stays here.
    inSelf->HideLoadingScreen();
    // FinalFill nears 1 by shares of what is left, so it may still be running here.
    inSelf->StopRoutine(inSelf->_finalFill);
    inSelf->_holdsLoading = false;
    _isLoading = false;
}

Routine LoadingManager::FinalFill(LoadingManager* inSelf)
{
    for (;;)
    {
        const float fill = inSelf->Fill();
        if (fill >= 1.0f)
        {
            break;
        }
        // A long frame moves the whole way and no further.
        const float share = std::min(LOADING_FILL_SPEED_FINISHEDLOADING * Time::UnscaledDeltaTime(), 1.0f);
        // With a frame of 0.1 s the share is 0.5, so 0.6 goes to 0.8 and then to 0.9.
        inSelf->SetFill(fill + (1.0f - fill) * share);
        co_await NextFrame{};
    }
    inSelf->SetFill(1.0f);
    Log::Info("Lerped loading progress to 100%");
}

Routine LoadingManager::ContinueHiding(LoadingManager* inSelf)
{
    // Already shown at full since the scene opened: no fade in again.
    inSelf->ShowLoadingScreen(false);
    inSelf->SetFill(1.0f);
    co_await WaitForSecondsRealtime{SCENE_ACTIVATION_DELAY};
    inSelf->HideLoadingScreen();
}

void LoadingManager::ShowLoadingScreen(bool inFadeIn)
{
    if (_loadingCanvas)
    {
        _loadingCanvas->SetActive(true);
    }
    // A hide still waiting from earlier would switch the canvas off under the new screen.
    StopRoutine(_deactivation);
    if (_loadingAnimator && inFadeIn)
    {
        _loadingAnimator->Play(Constants::ANIMATOR_FADEIN);
    }
    if (_loadingCanvasGroup)
    {
        _loadingCanvasGroup->BlocksRaycasts = true;
    }
}

void LoadingManager::HideLoadingScreen()
{
    Handle<GameObject> canvas = _loadingCanvas;
    // The canvas stays active until the fade-out has had its time; input is let through at once
    // below.
    _deactivation = StartRoutine(DelayUtils::DelayedAction(
        [canvas]
        {
            if (canvas)
            {
                canvas->SetActive(false);
            }
        },
        ANIMATION_FADEOUT_DURATION, true));
    if (_loadingAnimator)
    {
        _loadingAnimator->Play(Constants::ANIMATOR_FADEOUT);
    }
    if (_loadingCanvasGroup)
    {
        _loadingCanvasGroup->BlocksRaycasts = false;
    }
}

void LoadingManager::SetFill(float inFill)
{
    if (_loadingProgress)
    {
        _loadingProgress->SetFillAmount(inFill);
    }
}

float LoadingManager::Fill() const
{
    // Without a bar this reads 0, so FinalFill goes on until LoadSequence stops it.
    return _loadingProgress ? _loadingProgress->FillAmount() : 0.0f;
}
