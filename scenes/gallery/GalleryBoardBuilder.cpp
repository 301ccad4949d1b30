/*
 * Creates a camera and a board under it with the same rotation, so positions on the board can be
 * given in its local x and y, while local -z leads up toward the camera. Cards are children of the
 * board and carry their own animator, sound, collider and sprites for both sides. Their handles go
 * to the GalleryBoard component in index order, which is the order its waves follow.
 */
#include "GalleryBoardBuilder.h"

#include "GalleryBoard.h"
#include "GalleryCard.h"
#include "GalleryTiltCamera.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIStyle.h"
#include "engine/world/WorldSprite.h"
#include "scenes/templates/TaskAnimations.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <string>

namespace
{
// Turned 90 degrees about x, an object's local plane lies flat on the board (local -z up), and a camera
// looks straight down.
const glm::quat LYING_FLAT = glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f)));

// The screen scale depends on this: half the 1920 screen height over half the visible extent, 960
// / (10 * tan 30°), gives about 166 reference units per world unit. Another height resizes and
// shifts the board on screen.
constexpr float CAMERA_HEIGHT = 10.0f;
// With a 60 degree view from 10 units up, a world unit is 166 reference units; the board's centre sits 4.5
// units toward the bottom of the screen, at y 1708 of 1920.
constexpr glm::vec3 BOARD_CENTER{0.0f, 0.0f, -4.5f};
// The row of five cards is 4 * 1.16 + 1 = 5.64 wide, which leaves 0.18 of table at either end.
constexpr glm::vec2 TABLE_SIZE{6.0f, 2.0f};
constexpr glm::vec2 CARD_SIZE{1.0f, 1.36f};
// Measured from centre to centre, so cards 1 wide have 0.16 between them.
constexpr float CARD_SPACING = 1.16f;

const Color TABLE_COLOR = Color::FromBytes(48, 40, 112);
const Color CARD_BACK_COLOR = Color::FromBytes(255, 154, 72);
// Indexed by card, so it needs one entry for each of the CARD_COUNT cards; a shorter list would
// compile and leave null pointers at its end.
const char* const CARD_OBJECTS[GalleryBoardBuilder::CARD_COUNT] = {"🍎", "🐶", "🌻", "🚗", "🎈"};

WorldSprite* AddSprite(GameObject& ioParent, const std::string& inName, glm::vec2 inSize, const Color& inTint,
                       eSpriteFace inFace)
{
    GameObject* object = ioParent.GetScene().CreateObject(inName, &ioParent);
    // A hair toward the camera, above what lies below.
    object->LocalPosition = {0.0f, 0.0f, -0.01f};
    WorldSprite* sprite = object->AddComponent<WorldSprite>();
    sprite->Size = inSize;
    sprite->Tint = inTint;
    sprite->Face = inFace;
    sprite->CornerRadius = 0.12f;
    return sprite;
}

GalleryCard* BuildCard(GameObject& ioBoard, int inIndex, const std::shared_ptr<const AudioClip>& inFlipSound)
{
    GameObject* card = ioBoard.GetScene().CreateObject("Card " + std::to_string(inIndex + 1), &ioBoard);
    // Centres the row on the board: index 0 gives (0 - 2) * 1.16 = -2.32, index 2 gives 0 and
    // index 4 gives 2.32.
    card->LocalPosition = {(static_cast<float>(inIndex) - (GalleryBoardBuilder::CARD_COUNT - 1) * 0.5f) *
                               CARD_SPACING,
                           0.0f, -0.01f};
    // GalleryCard plays the SHOW and HIDE states by name, so the controller set here has to have
    // them.
    card->AddComponent<Animator>()->SetController(TaskAnimations::Card());
    auto* sound = card->AddComponent<AudioSource>();
    sound->Clip = inFlipSound;
    sound->Volume = 0.8f;
    // Takes the presses that flip the card, over the same area as its sprites.
    auto* collider = card->AddComponent<BoxCollider>();
    collider->Size = {CARD_SIZE.x, CARD_SIZE.y, 0.05f};

    AddSprite(*card, "Face", CARD_SIZE, UIStyle::SURFACE, eSpriteFace::Front);
    WorldSprite* object = AddSprite(*card, "Object", CARD_SIZE, Color{}, eSpriteFace::Front);
    object->Glyph = CARD_OBJECTS[inIndex];
    object->GlyphScale = 0.5f;
    AddSprite(*card, "Back", CARD_SIZE, CARD_BACK_COLOR, eSpriteFace::Back);
    // 0.24 smaller than the card in both directions, 0.76 by 1.12, so a border of 0.12 of the
    // back's colour stays visible around it.
    WorldSprite* inlay = AddSprite(*card, "Inlay", CARD_SIZE - glm::vec2(0.24f),
                                   Color::FromBytes(255, 190, 120), eSpriteFace::Back);
    inlay->CornerRadius = 0.08f;
    WorldSprite* mark = AddSprite(*card, "Mark", CARD_SIZE, Color{}, eSpriteFace::Back);
    mark->Glyph = "⭐";
    mark->GlyphScale = 0.32f;
    // Added last, because its Awake looks up the Animator, AudioSource and BoxCollider on this
    // object.
    return card->AddComponent<GalleryCard>();
}
} // namespace

GameObject* GalleryBoardBuilder::Build(Scene& inScene, std::shared_ptr<const AudioClip> inFlipSound)
{
    GameObject* cameraObject = inScene.CreateObject(CAMERA);
    cameraObject->LocalPosition = {0.0f, CAMERA_HEIGHT, 0.0f};
    cameraObject->LocalRotation = LYING_FLAT;
    cameraObject->AddComponent<Camera>();
    // Shares the board's centre, so the two cannot drift apart when the board is moved.
    cameraObject->AddComponent<GalleryTiltCamera>()->Pivot = BOARD_CENTER;

    GameObject* board = inScene.CreateObject(BOARD);
    board->LocalPosition = BOARD_CENTER;
    board->LocalRotation = LYING_FLAT;
    WorldSprite* table = board->AddComponent<WorldSprite>();
    table->Size = TABLE_SIZE;
    table->Tint = TABLE_COLOR;
    table->CornerRadius = 0.22f;

    auto* waves = board->AddComponent<GalleryBoard>();
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        waves->Cards.emplace_back(BuildCard(*board, i, inFlipSound));
    }
    return board;
}
