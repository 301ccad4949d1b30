#pragma once

#include <string>
#include <utility>

// A scene named in the scene's set-up, kept by name for loading by name.
class SceneField
{
public:
    SceneField() = default;
    explicit SceneField(std::string inSceneName) : m_SceneName(std::move(inSceneName)) {}

    const std::string& SceneName() const { return m_SceneName; }
    operator const std::string&() const { return m_SceneName; }

private:
    std::string m_SceneName;
};
