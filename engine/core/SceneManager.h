#pragma once

#include "AsyncOperation.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Scene;

// A scene is made by build steps; a background load runs one step per frame.
struct SceneDefinition
{
    std::vector<std::function<void(Scene&)>> Steps;
};

class SceneManager
{
public:
    static void RegisterScene(const std::string& inName, SceneDefinition inDefinition);
    static bool HasScene(const std::string& inName);

    // Builds the scene and makes it active during this frame's loading phase.
    static void LoadScene(const std::string& inName);
    // Builds over several frames; nullptr (and an error logged) for an unknown name. Loads run one after
    // another.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& inName);

    // The engine's loading phase of a frame.
    static void Advance();
    static void CancelLoads();

private:
    struct Load
    {
        std::string Name;
        std::unique_ptr<Scene> Building;
        std::size_t NextStep = 0;
        bool AllAtOnce = false;
        std::shared_ptr<AsyncOperation> Operation;
    };
    static std::deque<Load>& Loads();
    static std::shared_ptr<AsyncOperation> Queue(const std::string& inName, bool inAllAtOnce);
    static void Activate(Load& inLoad);
};
