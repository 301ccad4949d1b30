/*
 * Puts the gallery together from four builders, either as steps registered for the scene manager
 * or in one call. Both ways use the same order, the board first and the notifications last, so a
 * change to one belongs in the other too.
 */
#include "GalleryScene.h"

#include "GalleryBoardBuilder.h"
#include "GalleryCanvas.h"

#include "scenes/GameStartup.h"
#include "scenes/templates/NotificationTemplate.h"
#include "scenes/templates/PopupTemplate.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/sounds/SoundSynth.h"

#include <filesystem>

void GalleryScene::Register()
{
    SceneDefinition definition;
    // FlipSound runs when the step does, not at registration, so the asset folder need not be
    // known earlier.
    definition.Steps.push_back([](Scene& ioScene) { GalleryBoardBuilder::Build(ioScene, FlipSound()); });
    definition.Steps.push_back([](Scene& ioScene) { GalleryCanvas::Build(ioScene); });
    // Above the gallery, and the messages above the popup.
    definition.Steps.push_back([](Scene& ioScene) { PopupTemplate::Build(ioScene); });
    definition.Steps.push_back([](Scene& ioScene) { NotificationTemplate::Build(ioScene); });
    SceneManager::RegisterScene(NAME, std::move(definition));
}

void GalleryScene::Build(Scene& inScene)
{
    // The direct way opens and closes the build itself; the registered steps contain no such
    // calls.
    inScene.BeginBuild();
    GalleryBoardBuilder::Build(inScene, FlipSound());
    GalleryCanvas::Build(inScene);
    PopupTemplate::Build(inScene);
    NotificationTemplate::Build(inScene);
    inScene.EndBuild();
}

std::shared_ptr<const AudioClip> GalleryScene::FlipSound()
{
    // Kept for the whole run, so the sound is loaded or made once and later calls share it.
    static std::shared_ptr<const AudioClip> clip;
    if (!clip)
    {
        const std::string path = GameStartup::AssetFolder() + "/sounds/card_flip.wav";
        if (!GameStartup::AssetFolder().empty() && std::filesystem::exists(path))
        {
            clip = AudioClip::LoadWav(path);
        }
        // Reached without an asset folder, without the file, and when loading gives no clip.
        if (!clip)
        {
            clip = std::make_shared<AudioClip>(SoundSynth::CardFlip());
        }
    }
    return clip;
}
