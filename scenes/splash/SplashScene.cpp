/*
 * Assembles the first-start scene and connects its parts. Register stores a build step; Build
 * creates the objects, gives the components their references and attaches the listeners, all
 * between BeginBuild and EndBuild. From then on control runs through events: the buttons call the
 * sequencer to change panels or the manager to deal with the participant ID, while the opening of
 * the welcome panel and clicks on a language update the outlined button.
 */
#include "SplashScene.h"

#include "SplashPanels.h"

#include "scenes/menu/MenuScene.h"
#include "scenes/templates/LoadingScreenTemplate.h"
#include "scenes/templates/NotificationTemplate.h"
#include "scenes/templates/PopupTemplate.h"
#include "scenes/templates/SaveProblemTemplate.h"

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/localization/Language.h"
#include "game/localization/LanguagePack.h"
#include "game/localization/LanguageSpawner.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/profile/DataLoader.h"
#include "game/profile/PlayerData.h"
#include "game/screens/SplashManager.h"
#include "game/screens/UIPanelSequencer.h"
#include "game/screens/UIPanelSplash.h"

namespace
{
const SimpleLocalizedText* Text(const char* inId)
{
    return AssetStore::Find<SimpleLocalizedText>(inId);
}

// Outlines the button of the display language, so the row shows which one is chosen.
void MarkChosenLanguage(const LanguageSpawner& inSpawner)
{
    const LanguagePack* pack = AssetStore::Find<LanguagePack>("Languages");
    const Language* chosen = nullptr;
    // The conditional yields a temporary copy of the list, which the loop keeps alive until it
    // ends. A missing pack gives an empty list, and so no chosen language.
    for (const Language* language : pack != nullptr ? pack->Languages : std::vector<Language*>{})
    {
        if (language != nullptr && language->Enum() == PlayerData::CurrentData.DisplayLanguage)
        {
            chosen = language;
        }
    }
    // Buttons are matched by object name alone, so this has to be composed just as the spawned
    // buttons are named; otherwise no tile gets its outline.
    const std::string chosenName =
        chosen != nullptr ? std::string(LanguageSpawner::LANGUAGE_OPTION_NAME) + chosen->LanguageName() : "";
    for (const Handle<GameObject>& button : inSpawner.SpawnedLanguages())
    {
        if (Image* tile = button ? button->GetComponent<Image>() : nullptr)
        {
            // Writes every tile, not only the chosen one, because the zero is what clears the
            // outline of the language chosen before.
            tile->OutlineWidth = button->Name() == chosenName ? UIStyle::OUTLINE_WIDTH * 1.5f : 0.0f;
        }
    }
}
} // namespace

void SplashScene::Register()
{
    SceneDefinition definition;
    definition.Steps.push_back([](Scene& ioScene) { Build(ioScene); });
    SceneManager::RegisterScene(NAME, std::move(definition));
}

void SplashScene::Build(Scene& inScene)
{
    // Holds back the creation steps until EndBuild, so the setters and listeners below are in
    // place before they run.
    inScene.BeginBuild();
    // First, so that every later component sees the loaded profile when it starts.
    inScene.CreateObject("DataLoader")->AddComponent<DataLoader>();

    GameObject* canvas = UIBuilder::CreateCanvas(inScene, CANVAS);
    UIBuilder::CreateImage(*canvas, "Background", UIStyle::BACKGROUND)
        ->GetGameObject()
        .GetComponent<RectTransform>()
        ->Stretch();
    GameObject* container = UIBuilder::CreateElement(*canvas, "Panels");
    container->GetComponent<RectTransform>()->Stretch();
    const SplashPanels::Parts panels = SplashPanels::Build(*container);

    auto* sequencer = container->AddComponent<UIPanelSequencer>();
    // The same order as the step numbers 1 to 4 given to the frames; a different one would make
    // the headers count out of sequence.
    sequencer->SetPanels({panels.Welcome, panels.Tasks, panels.YourData, panels.ParticipantID});

    auto* manager = canvas->AddComponent<SplashManager>();
    manager->SetSequencer(sequencer);
    manager->SetSceneToLoad(SceneField(MenuScene::NAME));
    SplashManager::Texts texts;
    texts.ParticipantIDTitle = Text("Popup_ParticipantIDQuestionTitle");
    texts.ParticipantIDBody = Text("Popup_ParticipantIDQuestionBody");
    texts.YesText = Text("Popup_ParticipantIDYes");
    texts.NoText = Text("Popup_ParticipantIDNo");
    texts.ConfirmDetailsText = Text("Popup_VerifyParticipantIDTitle");
    texts.ParticipantID = Text("Popup_ParticipantIDLabel");
    manager->SetTexts(texts);

    panels.WelcomeNext->OnClick.AddPersistentListener(sequencer, &UIPanelSequencer::ShowNextPanel);
    panels.TasksNext->OnClick.AddPersistentListener(sequencer, &UIPanelSequencer::ShowNextPanel);
    // Goes to the manager and not to the sequencer as on the first two panels, so the question
    // about a participant ID comes before the panel that asks for one.
    panels.YourDataNext->OnClick.AddPersistentListener(manager, &SplashManager::PromptParticipantID);
    panels.Check->OnClick.AddPersistentListener(manager, &SplashManager::PromptVerifyParticipantID);
    for (Button* back : panels.Backs)
    {
        back->OnClick.AddPersistentListener(sequencer, &UIPanelSequencer::ShowPreviousPanel);
    }

    LanguageSpawner* languages = panels.Languages;
    // The listener can outlive this function, so it captures a handle and tests it instead of
    // keeping the raw pointer.
    panels.Welcome->OnPanelOpened.AddListener(
        [spawner = Handle<LanguageSpawner>(languages)]
        {
            // The row is made once, when the welcome panel first opens.
            if (spawner && spawner->SpawnedLanguages().empty())
            {
                // Spawning comes first, since the marking only visits buttons that already exist.
                spawner->SpawnLanguageOptions();
                MarkChosenLanguage(*spawner);
            }
        });
    languages->OnLanguageClicked().AddPersistentListener(
        [spawner = Handle<LanguageSpawner>(languages)]
        {
            if (spawner)
            {
                // Reads the display language anew from the player data, as the click hands over no
                // language.
                MarkChosenLanguage(*spawner);
            }
        });

    PopupTemplate::Build(inScene);
    NotificationTemplate::Build(inScene);
    SaveProblemTemplate::Build(inScene);
    LoadingScreenTemplate::Build(inScene, false);
    inScene.EndBuild();
}
