/*
 * Builds the language choice from a template. Awake and Start merely report a missing setup; the
 * buttons appear when SpawnLanguageOptions is called from outside. A click writes the language to
 * the profile and then raises the spawner's event, while _spawnedLanguages gathers the made
 * objects for the fade.
 */
#include "LanguageSpawner.h"

#include "Language.h"
#include "LanguageDisplay.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/common/AnimationUtils.h"
#include "game/common/Constants.h"
#include "game/common/DebugUtils.h"
#include "game/profile/PlayerData.h"

void LanguageSpawner::Awake()
{
    DebugUtils::CheckAssign(static_cast<bool>(_languageTemplate), "_languageTemplate");
    DebugUtils::CheckAssign(_container, "_container");
    DebugUtils::CheckAssign(_languagePack, "_languagePack");
}

void LanguageSpawner::Start()
{
    if (_languagePack == nullptr || _languagePack->Languages.empty())
    {
        Log::Error("No language option to spawn!");
    }
    else if (_onLanguageClicked.PersistentListenerCount() + _onLanguageClicked.RuntimeListenerCount() == 0)
    {
        Log::Warning("No event assigned for clicking on language!");
    }
}

void LanguageSpawner::SpawnLanguageOptions()
{
    if (!_languageTemplate || _languagePack == nullptr)
    {
        return;
    }
    for (const Language* language : _languagePack->Languages)
    {
        if (language == nullptr)
        {
            // Unlike the drop-down, a null entry can be left out here: a button carries its own
            // language value and does not depend on its position.
            continue;
        }
        GameObject* newLanguage = GetScene().Instantiate(_languageTemplate, _container.Get());
        if (newLanguage == nullptr)
        {
            continue;
        }
        auto* display = newLanguage->GetComponent<LanguageDisplay>();
        if (display == nullptr)
        {
            Log::Error("LanguageDisplay component not attached to newLanguage!");
            continue;
        }
        newLanguage->SetName(std::string(LANGUAGE_OPTION_NAME) + language->LanguageName());
        display->SetLanguageChar(language->LanguageIcon());
        display->SetLanguageName(language->LanguageName());
        display->SetLanguageColor(language->LanguageColor());
        if (auto* button = newLanguage->GetComponent<Button>())
        {
            // The value is copied into the listener, so a click does not need the Language object.
            const eLanguage value = language->Enum();
            button->OnClick.AddListener(
                [self = Handle<LanguageSpawner>(this), value]
                {
                    // The first choice of a language is for the words as well; Settings can part them later.
                    PlayerData::SetDisplayLanguage(value);
                    PlayerData::SetGameLanguage(value);
                    if (self)
                    {
                        self->_onLanguageClicked.Invoke();
                    }
                });
        }
        else
        {
            Log::Error(" does not have Button component attached!");
        }
        // An option without a Button is reported but still joins the list and the fade; it just
        // cannot be clicked.
        _spawnedLanguages.push_back(newLanguage);
    }
    // The list is not cleared between calls: after two calls with four complete options each, the
    // second fade runs over eight objects.
    StartRoutine(AnimationUtils::FadeObjectsOneByOne(_spawnedLanguages, true,
                                                     Constants::SEQUENTIAL_FADE_DELAY, nullptr));
}
