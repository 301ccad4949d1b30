#include "App.h"

#include "FrameDrawer.h"
#include "ScriptError.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "WindowLoop.h"

#include "scenes/GameStartup.h"
#ifdef SOLVENNE_GALLERY
#include "scenes/gallery/GalleryScene.h"
#endif

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/AssetError.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SaveQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Input.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIStyle.h"
#include "engine/world/WorldPressRouter.h"
#include "game/profile/DataManager.h"
#include "game/settings/SoundToggle.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>

#ifndef SOLVENNE_ASSET_DIR
#error "SOLVENNE_ASSET_DIR must come from the build"
#endif

namespace
{
// A failure that ends the run with its message.
class RunError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The --assets folder, else "assets" beside the program (an installed game), else the source tree's.
std::string AssetFolder(const AppOptions& inOptions)
{
    if (!inOptions.AssetDir.empty())
    {
        return inOptions.AssetDir;
    }
    if (char* base = SDL_GetBasePath())
    {
        const std::filesystem::path beside = std::filesystem::path(base) / "assets";
        SDL_free(base);
        std::error_code error;
        if (std::filesystem::is_directory(beside, error))
        {
            return beside.string();
        }
    }
    return SOLVENNE_ASSET_DIR;
}

void StartGame(const AppOptions& inOptions)
{
    if (!inOptions.DataDir.empty())
    {
        DataFolder::SetOverride(inOptions.DataDir);
    }
    try
    {
        // Before anything reads a setting: the retry of a failed upload is remembered there.
        SettingsStore::Open(DataFolder::Path());
    }
    catch (const std::runtime_error& error)
    {
        throw RunError(std::string("no data folder: ") + error.what());
    }
    // Held to the end of the process: two games on one folder would overwrite each other's progress.
    static std::unique_ptr<FolderLock> folderLock;
    if (!folderLock)
    {
        folderLock = FolderLock::TryTake(DataFolder::Path(), FolderLock::eMode::Exclusive);
    }
    if (!folderLock)
    {
        throw RunError("the data folder " + DataFolder::Path() +
                       " is in use by another Solvenne; close it, or choose another folder with --data-dir");
    }
    // The frames never wait for a disk.
    SaveQueue::RunInBackground(true);
    if (inOptions.Seed)
    {
        Random::Seed(*inOptions.Seed);
    }
    else
    {
        Random::SeedFromEntropy();
    }
#ifdef SOLVENNE_GALLERY
    // Added once per process: a step runs once, however many times the program starts in it.
    static const bool galleryAdded = (GameStartup::AddRegistration(&GalleryScene::Register), true);
    (void)galleryAdded;
#endif
    GameStartup::SetStudyFile(inOptions.StudyFile);
    try
    {
        GameStartup::Start(AssetFolder(inOptions));
    }
    catch (const AssetError& error)
    {
        throw RunError(std::string("the game's data cannot be loaded: ") + error.what());
    }
    // The player's sound switch holds from the last run.
    SettingsStore::Open(DataFolder::Path());
    SoundToggle::ApplyStoredChoice();
}

std::unique_ptr<Renderer> OpenScreen(const AppOptions& inOptions)
{
    std::unique_ptr<Renderer> renderer =
        inOptions.Headless ? Renderer::CreateHeadless(inOptions.Width, inOptions.Height)
                           : Renderer::CreateWindowed("Solvenne", inOptions.Width, inOptions.Height);
    if (!renderer)
    {
        throw RunError(std::string("no screen to draw on: ") + SDL_GetError());
    }
    if (inOptions.Headless)
    {
        Application::SetHeadlessScreen(inOptions.Width, inOptions.Height);
        Input::BeginHeadless();
        // A link tapped without a screen (a script, a machine running tests) must open no browser.
        Application::SetURLOpener(
            [](const std::string& inUrl)
            {
                Log::Info("Headless: not opening the link \"" + inUrl + "\"");
                return true;
            });
    }
    else
    {
        Application::AttachWindow(renderer->Window());
        Input::SetWindowToLogical([screen = renderer.get()](glm::vec2 inPoint)
                                  { return screen->WindowToLogical(inPoint); });
        Input::SetLogicalToWindow([screen = renderer.get()](glm::vec2 inPoint)
                                  { return screen->LogicalToWindow(inPoint); });
        Input::Install();
    }
    WorldPressRouter::Install();
    return renderer;
}

// Builds the first scene and shows its first frame.
void OpenFirstScene(const AppOptions& inOptions)
{
    const std::string name = inOptions.Scene.empty() ? GameStartup::FirstScene() : inOptions.Scene;
    if (!SceneManager::HasScene(name))
    {
        throw RunError("there is no scene named '" + name + "'");
    }
    SceneManager::LoadScene(name);
}

float FrameSeconds()
{
    return 1.0f / static_cast<float>(Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60);
}

// A script steps simulated frames either way, so that it plays the same in a window as headless; in a window
// they are paced so that one can watch.
void RunScript(const AppOptions& inOptions, Renderer& ioRenderer)
{
    const std::vector<ScriptAction> actions = ScriptParser::ParseFile(inOptions.ScriptFile);
    FramePacer pacer(inOptions.Headless ? 0 : Time::TargetFrameRate());
    // One frame length for the whole script, so that its waits last what they say even when a scene sets
    // another frame rate (the splash asks for 120).
    const float frameSeconds = FrameSeconds();
    ScriptRunner runner(
        inOptions.ScriptFile, ioRenderer,
        [&pacer, frameSeconds]
        {
            if (Application::QuitRequested())
            {
                throw RunError("the game quit, or its window was closed, before the script ended");
            }
            pacer.WaitForNextFrame();
            Engine::StepFrame(frameSeconds);
        },
        frameSeconds);
    runner.Run(actions);
}

// What a run plays with: the sound, the screen and its drawer. Its end ends the scene while the screen and
// the sound it uses still exist, however the run ends.
struct Session
{
    explicit Session(const AppOptions& inOptions)
    {
        AudioSource::SetOutput(&Sound);
        Screen = OpenScreen(inOptions);
        Drawer = std::make_unique<FrameDrawer>(*Screen, UIStyle::BACKGROUND);
    }
    ~Session()
    {
        Engine::Shutdown();
        AudioSource::ClearOutput();
        WorldPressRouter::Uninstall();
        Input::SetWindowToLogical(nullptr);
        Application::SetURLOpener(nullptr);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    SoundPlayer Sound;
    std::unique_ptr<Renderer> Screen;
    std::unique_ptr<FrameDrawer> Drawer;
};

void Play(const AppOptions& inOptions)
{
    if (inOptions.Headless)
    {
        // No sound card is needed, and none is disturbed, to run the game without a screen.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // On the heap, since the browser's loop outlives this call.
    const auto session = std::make_shared<Session>(inOptions);
    OpenFirstScene(inOptions);
    Engine::StepFrame(FrameSeconds());
    if (!inOptions.ScriptFile.empty())
    {
        RunScript(inOptions, *session->Screen);
    }
    else if (inOptions.Headless)
    {
        HeadlessDriver::RunFor(App::HEADLESS_SECONDS, Time::TargetFrameRate());
    }
    else
    {
        WindowLoop::Run(session);
    }
    if (!inOptions.ScreenshotFile.empty() && !session->Screen->SavePng(inOptions.ScreenshotFile))
    {
        throw RunError("the screenshot could not be saved to " + inOptions.ScreenshotFile);
    }
}
} // namespace

int App::Run(const AppOptions& inOptions, std::ostream& outErrors)
{
    // Every save of the run is on disk when the run ends, or has been tried once more.
    struct SavesWritten
    {
        ~SavesWritten()
        {
            DataManager::WaitForSaves();
            SaveQueue::RunInBackground(false);
        }
    } savesWritten;
    try
    {
        StartGame(inOptions);
        Play(inOptions);
        return 0;
    }
    catch (const RunError& error)
    {
        outErrors << "solvenne: " << error.what() << "\n";
    }
    catch (const ScriptError& error)
    {
        outErrors << "solvenne: script failed: " << error.what() << "\n";
    }
    catch (const std::exception& error)
    {
        outErrors << "solvenne: the run failed: " << error.what() << "\n";
    }
    return 1;
}
