#pragma once

#include "LanguagePack.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

#include <vector>

// A row of language buttons, one per language of the pack, each showing the language's icon, name and
// colour; a tap sets the display language and the game language. Each call of SpawnLanguageOptions adds a further set.
class LanguageSpawner : public Component
{
public:
    static constexpr const char* LANGUAGE_OPTION_NAME = "Language_";

    // Makes a button per language under the container and fades all buttons made so far in, one by one.
    void SpawnLanguageOptions();

    // Raised after a language button has set the languages.
    SceneEvent<>& OnLanguageClicked() { return _onLanguageClicked; }
    const std::vector<Handle<GameObject>>& SpawnedLanguages() const { return _spawnedLanguages; }

    // Set up before the object is created (template code), as the editor would.
    void SetLanguageTemplate(Template inTemplate) { _languageTemplate = std::move(inTemplate); }
    void SetContainer(GameObject* inContainer) { _container = inContainer; }
    void SetLanguagePack(const LanguagePack* inPack) { _languagePack = inPack; }

protected:
    void Awake() override;
    void Start() override;

private:
    Template _languageTemplate;
    Handle<GameObject> _container;
    const LanguagePack* _languagePack = nullptr;
    SceneEvent<> _onLanguageClicked;
    std::vector<Handle<GameObject>> _spawnedLanguages;
};
