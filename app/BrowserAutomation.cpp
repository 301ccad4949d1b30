// Lets a test or a researcher's tool in the page find what to tap, as the scripts' tap-text does: where a
// control showing a text is, in the canvas's coordinates. The taps themselves come through the browser, as a
// participant's do.
#include "ScriptRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/ui/ControlFinder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include <string>

namespace
{
std::string g_answer;

const char* Answer(const nlohmann::json& inAnswer)
{
    g_answer = inAnswer.dump();
    return g_answer.c_str();
}
} // namespace

extern "C"
{
    // {"x": ..., "y": ...} of the one tappable control showing inText, or {"error": "..."}.
    EMSCRIPTEN_KEEPALIVE const char* SolvenneLocateText(const char* inText)
    {
        nlohmann::json answer;
        Scene* scene = Engine::ActiveScene();
        std::vector<const ControlFinder::Match*> reached;
        std::vector<ControlFinder::Match> matches;
        if (scene != nullptr)
        {
            matches = ControlFinder::ShowingText(*scene, inText);
            for (const ControlFinder::Match& match : matches)
            {
                if (match.Reach == ControlFinder::eReach::Tappable)
                {
                    reached.push_back(&match);
                }
            }
        }
        const RectTransform* rect =
            reached.size() == 1 ? reached.front()->Control->GetGameObject().GetComponent<RectTransform>()
                                : nullptr;
        if (rect == nullptr)
        {
            answer["error"] = std::to_string(reached.size()) + " tappable controls show \"" + inText + "\"";
            answer["tappable"] =
                scene != nullptr ? ControlFinder::TappableTexts(*scene) : std::vector<std::string>();
        }
        else
        {
            const glm::vec2 point = Input::ToWindow(rect->CanvasCenter());
            answer["x"] = point.x;
            answer["y"] = point.y;
        }
        return Answer(answer);
    }

    // {"x": ..., "y": ...} of where a tap on the object at inPath lands (a card of the board: "Matching
    // Board/Card 1x2"), or {"error": "..."}.
    EMSCRIPTEN_KEEPALIVE const char* SolvenneLocateObject(const char* inPath)
    {
        Scene* scene = Engine::ActiveScene();
        GameObject* object = scene != nullptr ? scene->Find(inPath) : nullptr;
        if (object == nullptr || !object->ActiveInHierarchy())
        {
            return Answer({{"error", std::string("no active object at ") + inPath}});
        }
        std::string problem;
        const std::optional<glm::vec2> point = ScriptRunner::TapPoint(*object, problem);
        if (!point)
        {
            return Answer({{"error", problem}});
        }
        const glm::vec2 window = Input::ToWindow(*point);
        return Answer({{"x", window.x}, {"y", window.y}});
    }
}
