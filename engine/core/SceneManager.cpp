/*
 * Turns registered scene definitions into active scenes through a queue of loads. LoadScene and
 * LoadSceneAsync only add an entry; Advance works on the front one, runs its build steps on a
 * scene that is not active yet, and passes it to Activate once the steps are done and activation
 * is allowed. Later entries wait behind it.
 */
#include "SceneManager.h"

#include "Engine.h"
#include "Log.h"
#include "Scene.h"

#include <map>

namespace
{
std::map<std::string, SceneDefinition>& Definitions()
{
    // Created on first use, so that scenes can be registered during static initialisation.
    static std::map<std::string, SceneDefinition> definitions;
    return definitions;
}

// A background load reports at most this much until the scene is active.
constexpr float BUILT_PROGRESS = 0.9f;
} // namespace

std::deque<SceneManager::Load>& SceneManager::Loads()
{
    static std::deque<Load> loads;
    return loads;
}

void SceneManager::RegisterScene(const std::string& inName, SceneDefinition inDefinition)
{
    Definitions()[inName] = std::move(inDefinition);
}

bool SceneManager::HasScene(const std::string& inName)
{
    return Definitions().count(inName) != 0;
}

void SceneManager::LoadScene(const std::string& inName)
{
    Queue(inName, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& inName)
{
    return Queue(inName, false);
}

std::shared_ptr<AsyncOperation> SceneManager::Queue(const std::string& inName, bool inAllAtOnce)
{
    if (!HasScene(inName))
    {
        Log::Error("Scene '" + inName + "' is not registered");
        return nullptr;
    }
    Load load;
    load.Name = inName;
    load.AllAtOnce = inAllAtOnce;
    load.Operation = std::make_shared<AsyncOperation>();
    Loads().push_back(std::move(load));
    return Loads().back().Operation;
}

void SceneManager::Advance()
{
    if (Loads().empty())
    {
        return;
    }
    Load& load = Loads().front();
    const SceneDefinition& definition = Definitions().at(load.Name);
    if (!load.Building)
    {
        load.Building = std::make_unique<Scene>(load.Name);
        // The build stays open until activation, so no creation step runs before the scene is active.
        load.Building->BeginBuild();
    }
    const std::size_t total = definition.Steps.size();
    do
    {
        if (load.NextStep < total)
        {
            definition.Steps[load.NextStep++](*load.Building);
        }
    } while (load.AllAtOnce && load.NextStep < total);

    // With four steps, two finished ones report 0.9 * 2 / 4 = 0.45. A definition without steps
    // would divide by zero and counts as built.
    load.Operation->_progress =
        total == 0 ? BUILT_PROGRESS
                   : BUILT_PROGRESS * static_cast<float>(load.NextStep) / static_cast<float>(total);
    // A load that is not allowed to activate stays at the front and holds up those behind it.
    if (load.NextStep >= total && (load.AllAtOnce || load.Operation->AllowSceneActivation))
    {
        Activate(load);
    }
}

void SceneManager::Activate(Load& inLoad)
{
    // Scene and operation are taken out first because pop_front destroys inLoad. Popping before
    // any callback runs lets Awake or OnCompleted queue another load.
    std::unique_ptr<Scene> scene = std::move(inLoad.Building);
    const std::shared_ptr<AsyncOperation> operation = inLoad.Operation;
    Loads().pop_front();
    Scene* raw = scene.get();
    Engine::SwitchScene(std::move(scene));
    // Closed after the switch, so that Awake runs once the engine has been given the scene.
    raw->EndBuild();
    operation->_progress = 1.0f;
    operation->_done = true;
    Log::Info("Scene '" + raw->Name() + "' is active");
    operation->OnCompleted.Invoke();
}

void SceneManager::CancelLoads()
{
    Loads().clear();
}
