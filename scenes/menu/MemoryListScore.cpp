/*
 * Turns an answered memory list into a score: it listens for the answer, counts the picks among
 * the options, fills the result display, plays a sound and opens the shared score panel. Connect
 * is called once, after the task's components exist, and everything else happens in its listener.
 * In a study with neutral feedback the listener takes a shorter path that passes on neither hits
 * nor false picks and stays silent.
 */
#include "MemoryListScore.h"

#include "MenuContext.h"
#include "ScorePanel.h"

#include "scenes/templates/GameSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIBuilder.h"
#include "game/displays/RoundResultDisplay.h"
#include "game/displays/Stopwatch.h"
#include "game/memorylist/MemoryListManager.h"
#include "game/memorylist/MemoryListManagerEventHooks.h"
#include "game/memorylist/Option.h"
#include "game/memorylist/OptionSpawner.h"
#include "game/memorylist/UIPanelScore.h"
#include "game/taskassets/DisplaySettings.h"
#include "game/taskassets/Study.h"

#include <memory>

namespace
{
// Adds a silent child object holding one clip, to be played later. The clip is shared, and the
// parameter's reference is moved into the source.
AudioSource* Sound(GameObject& ioParent, const char* inName, std::shared_ptr<const AudioClip> inClip)
{
    auto* sound = UIBuilder::CreateElement(ioParent, inName)->AddComponent<AudioSource>();
    sound->Clip = std::move(inClip);
    return sound;
}
} // namespace

void MemoryListScore::Connect(MenuContext& ioContext, GameObject& ioTaskRoot)
{
    auto* hooks = ioTaskRoot.GetComponentInChildren<MemoryListManagerEventHooks>();
    // Without the hooks there is no event to listen to, so nothing is connected and no sound
    // objects are made.
    if (hooks == nullptr)
    {
        return;
    }
    auto* spawner = hooks->GetGameObject().GetComponent<OptionSpawner>();
    auto* manager = hooks->GetGameObject().GetComponent<MemoryListManager>();
    const auto* settings = &AssetStore::Get<DisplaySettings>("DisplaySettings");
    const Study* study = Study::Current();
    const bool neutral = study != nullptr && study->Feedback == Study::eFeedback::Neutral;
    hooks->OnAnsweredHook().AddPersistentListener(
        [panels = &ioContext.PanelContainer, neutral, manager = Handle<MemoryListManager>(manager),
         spawner = Handle<OptionSpawner>(spawner),
         stopwatch = Handle<Stopwatch>(ioTaskRoot.GetComponentInChildren<Stopwatch>()), settings,
         right = Handle<AudioSource>(Sound(ioTaskRoot, "Right Sound", GameSounds::Correct())),
         wrong = Handle<AudioSource>(Sound(ioTaskRoot, "Wrong Sound", GameSounds::Wrong()))]
        {
            // Looked up by name at each answer, not when connecting, so the score panel may be
            // built after this task's panel.
            GameObject* scoreObject = panels->FindChild(ScorePanel::NAME);
            auto* panel = scoreObject != nullptr ? scoreObject->GetComponent<UIPanelScore>() : nullptr;
            auto* result = scoreObject != nullptr ? scoreObject->GetComponentInChildren<RoundResultDisplay>() : nullptr;
            if (result != nullptr && spawner)
            {
                int found = 0;
                int shown = 0;
                int falseWords = 0;
                // Three counts from one pass. If A, B and C were shown and the player picks A, B
                // and D, shown is 3, found is 2 and falseWords is 1; the missed C is shown - found
                // = 1.
                for (const Option* option : spawner->ResponseOptions())
                {
                    shown += option->IsCorrect() ? 1 : 0;
                    found += option->IsCorrect() && option->IsSelected() ? 1 : 0;
                    falseWords += !option->IsCorrect() && option->IsSelected() ? 1 : 0;
                }
                if (neutral && manager)
                {
                    // No chime either: a sound would tell how well the list went.
                    result->ShowMemoryListNeutral(shown, stopwatch ? stopwatch->TimeTicked() : 0.0f,
                                                  manager->ListIndex(), manager->ListCount());
                    if (panel != nullptr)
                    {
                        panel->SetCloseMode(false);
                        panel->OnOpenedScore(false);
                    }
                    return;
                }
                using eHeadline = RoundResultDisplay::eHeadline;
                // The cheat setting is read here through the pointer, so a change made after the
                // panel was built still counts.
                const eHeadline headline = result->ShowMemoryList(
                    found, shown, falseWords, stopwatch ? stopwatch->TimeTicked() : 0.0f, !settings->Cheats);
                // A list well remembered chimes; a weak one sounds its soft falling tone.
                const bool good = headline == eHeadline::Excellent || headline == eHeadline::WellDone;
                // A RoundComplete headline is not good, so it would select the falling tone; the
                // second condition keeps such a round silent.
                if (AudioSource* sound = good ? right.Get() : wrong.Get();
                    sound != nullptr && headline != eHeadline::RoundComplete)
                {
                    sound->Play();
                }
            }
            // Outside the block above, so the score panel still opens when there is no result
            // display to fill.
            if (panel != nullptr)
            {
                panel->SetCloseMode(false);
                panel->OnOpenedScore(true);
            }
        });
}
