/*
 * Makes the template from which the matching cards are created. Build returns a function that, on
 * each call, sets up a root with animation, collider, sound and card logic, and a "Scaler" child
 * that carries everything drawn: one front face and three sprites for the back. The animation
 * controller and the flip sound are made on first use and then shared by all cards, so neither may
 * be altered for a single card.
 */
#include "CardTemplate.h"

#include "scenes/GameStartup.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StandardAnimations.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIStyle.h"
#include "engine/world/WorldSprite.h"
#include "game/common/ObjectAnimator.h"
#include "game/matching/Card.h"
#include "game/matching/CardClickDetector.h"
#include "game/sounds/SoundSynth.h"
#include "scenes/templates/TaskAnimations.h"

#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace
{
constexpr const char* UNSEEN = "Unseen";
// Turned 90 degrees about x, the card's plane lies flat on the board with its face up.
const glm::quat LYING_FLAT = glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f)));
// The drawn card leaves a little of its cell free around it.
constexpr float FACE_SHARE = 0.96f;
constexpr float CORNER = 0.28f;
const Color BACK_COLOR = Color::FromBytes(255, 154, 72);
const Color INLAY_COLOR = Color::FromBytes(255, 190, 120);

// Shifts the sprite 0.01 off the scaler's own plane, where the front face lies, so that the two do
// not share one depth.
WorldSprite* AddSprite(GameObject& ioParent, const char* inName, float inSide, const Color& inTint,
                       eSpriteFace inFace)
{
    GameObject* object = ioParent.GetScene().CreateObject(inName, &ioParent);
    object->LocalPosition = {0.0f, 0.0f, -0.01f};
    WorldSprite* sprite = object->AddComponent<WorldSprite>();
    sprite->Size = glm::vec2(inSide);
    sprite->Tint = inTint;
    sprite->Face = inFace;
    sprite->CornerRadius = CORNER;
    return sprite;
}
} // namespace

std::shared_ptr<const AnimatorController> CardTemplate::Animations()
{
    static const std::shared_ptr<const AnimatorController> controller = []
    {
        // Works on a copy, so the added states and the new default do not reach other users of the
        // shared task controller.
        auto card = std::make_shared<AnimatorController>(*TaskAnimations::Card());
        card->AddState(StandardAnimations::FADE_IN, StandardAnimations::FadeInClip());
        card->AddState(UNSEEN, AnimationClip().Add(eAnimatedProperty::Alpha, AnimationCurve::Hold(0.0f)));
        // A new card starts with its alpha held at 0 and stays unseen until another state is
        // played.
        card->SetDefaultState(UNSEEN);
        return std::shared_ptr<const AnimatorController>(card);
    }();
    return controller;
}

std::shared_ptr<const AudioClip> CardTemplate::FlipSound()
{
    static std::shared_ptr<const AudioClip> clip;
    if (!clip)
    {
        const std::string path = GameStartup::AssetFolder() + "/sounds/card_flip.wav";
        // With an empty folder the path would point at the file system's root, so that case is
        // ruled out as well as a missing file.
        if (!GameStartup::AssetFolder().empty() && std::filesystem::exists(path))
        {
            clip = AudioClip::LoadWav(path);
        }
        // Also covers a file that exists but yields no clip: the card then gets a synthesized
        // sound. The first result is kept, so a file added later is not picked up.
        if (!clip)
        {
            clip = std::make_shared<AudioClip>(SoundSynth::CardFlip());
        }
    }
    return clip;
}

Template CardTemplate::Build()
{
    // Nothing is created until this function is called with a scene and a parent.
    return [](Scene& ioScene, GameObject* inParent) -> GameObject*
    {
        GameObject* root = ioScene.CreateObject("Card", inParent);
        root->LocalRotation = LYING_FLAT;
        auto* animator = root->AddComponent<Animator>();
        animator->SetController(Animations());
        root->AddComponent<ObjectAnimator>();
        // On the card's own object, so that the card's name names what a press lands on; it follows the
        // card's scale.
        auto* collider = root->AddComponent<BoxCollider>();
        // Uses the full card side, while the drawn face has 96 percent of it, so a press on the
        // narrow rim around the face still counts.
        collider->Size = {CARD_SIDE, CARD_SIDE, 0.05f};
        auto* sound = root->AddComponent<AudioSource>();
        sound->Clip = FlipSound();
        sound->Volume = 0.8f;

        // Holds all the sprites, so they can be scaled together without touching the root.
        GameObject* scaler = ioScene.CreateObject("Scaler", root);
        const float side = CARD_SIDE * FACE_SHARE;
        WorldSprite* face = scaler->AddComponent<WorldSprite>();
        face->Size = glm::vec2(side);
        face->Tint = UIStyle::SURFACE;
        face->Face = eSpriteFace::Front;
        face->CornerRadius = CORNER;

        AddSprite(*scaler, "Back", side, BACK_COLOR, eSpriteFace::Back);
        // Smaller by 0.3 in total, which leaves a rim of 0.15 of the back colour on each side. The
        // corner radius shrinks too, to 0.28 * 0.7 = 0.196.
        AddSprite(*scaler, "Inlay", side - 0.3f, INLAY_COLOR, eSpriteFace::Back)->CornerRadius =
            CORNER * 0.7f;
        WorldSprite* icon = AddSprite(*scaler, "BackIcon", side, Color{}, eSpriteFace::Back);
        icon->Glyph = "⭐";
        icon->GlyphScale = 0.4f;

        Card* card = root->AddComponent<Card>();
        // The card is given pointers to its parts, so they have to exist by now; the click
        // detector in turn needs the card.
        card->SetParts({animator, sound, scaler, collider, &icon->GetGameObject()});
        root->AddComponent<CardClickDetector>()->SetCard(card);
        return root;
    };
}
