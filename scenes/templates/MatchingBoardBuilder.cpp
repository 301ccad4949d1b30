/*
 * Assembles a matching round: camera, grid, card spawner, HUD displays, manager and sounds, and
 * returns pointers to the main parts. The parts are created first and handed to the
 * MatchingManager, then events connect them. A start refits the board to the screen and hides the
 * countdown, the end of the card fade shows it, and its finish makes the manager prepare the
 * cards. Once they are prepared the countdown goes and the camera may tilt, until all pairs are
 * found. Creation and wiring share one scene batch, so references and listeners are in place
 * before it closes.
 */
#include "MatchingBoardBuilder.h"

#include "CardTemplate.h"
#include "GameSounds.h"

#include "engine/audio/AudioSource.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIStyle.h"
#include "game/displays/Countdown.h"
#include "game/displays/DisplayBuilder.h"
#include "game/displays/Stopwatch.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/matching/AccelerometerCamera.h"
#include "game/matching/CardObjectPool.h"
#include "game/matching/CardSpawner.h"
#include "game/matching/GridGenerator.h"
#include "game/matching/MatchingManager.h"
#include "game/matching/MatchingManagerEventHooks.h"
#include "game/matching/TurnsCounter.h"
#include "game/screens/NotificationMessage.h"
#include "game/taskassets/DisplaySettings.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace
{
constexpr float SCREEN_WIDTH = 1080.0f;
// The tilt turns the camera by up to this many degrees per g, easing at this rate per second.
constexpr float TILT_RANGE_DEGREES = 3.0f;
constexpr float TILT_SMOOTH_SPEED = 4.0f;
constexpr float TILE_SPACING = 0.12f;
constexpr float STATS_WIDTH = 440.0f;
constexpr float SIDE_MARGIN = 40.0f;
constexpr float COUNTDOWN_FROM_BOTTOM = 20.0f;

// Looks a localized text up by its id in the asset store.
const SimpleLocalizedText* Text(const char* inId)
{
    return AssetStore::Find<SimpleLocalizedText>(inId);
}

// The canvas's safe insets, for the world drawn under it.
glm::vec2 SafeInsetsOf(const GameObject& inElement)
{
    // The canvas is looked for on the topmost ancestor only, so a canvas nested in between is not
    // considered. Without one there the insets are zero.
    const GameObject* root = &inElement;
    while (root->Parent() != nullptr)
    {
        root = root->Parent();
    }
    const Canvas* canvas = root->GetComponent<Canvas>();
    return canvas != nullptr ? canvas->SafeInsets : glm::vec2(0.0f);
}

// Turns the board's margins into shares of the screen: both sides by width, then top and bottom by
// height. The insets' x is added at the top and their y at the bottom. On a 1080 by 1920 screen
// without insets the sides are 56 / 1080 = 0.052, the top 730 / 1920 = 0.38 and the bottom 300 /
// 1920 = 0.156, which leaves 968 by 890 for the cards. A top inset of 60 raises the top share to
// 790 / 1920 = 0.411.
GridGenerator::GridGeneratorPadding BoardPadding(glm::vec2 inScreen, glm::vec2 inSafeInsets)
{
    using L = MatchingBoardBuilder;
    return {L::BOARD_SIDE / inScreen.x, L::BOARD_SIDE / inScreen.x,
            (L::BOARD_TOP + inSafeInsets.x) / inScreen.y, (L::BOARD_BOTTOM + inSafeInsets.y) / inScreen.y};
}

// Builds the turns counter as a pill at the left of the stats row; the radius of half the row's
// height rounds its ends.
TurnsCounter* BuildTurns(GameObject& ioHud)
{
    Image* pill = UIBuilder::CreateImage(ioHud, "Turns", UIStyle::SELECTED_ITEM,
                                         MatchingBoardBuilder::STATS_ROW_HEIGHT * 0.5f);
    pill->GetGameObject().GetComponent<RectTransform>()->Place(
        {0.0f, 0.0f}, {SIDE_MARGIN, MatchingBoardBuilder::STATS_ROW_Y},
        {STATS_WIDTH, MatchingBoardBuilder::STATS_ROW_HEIGHT});
    TextLabel* label = UIBuilder::CreateLabel(pill->GetGameObject(), "Count", "", UIStyle::FONT_BODY);
    label->Style.Bold = true;
    // The count grows during play, so its label may shrink inside the fixed pill, down to
    // MinimumSize.
    label->ShrinkToFit = true;
    label->MinimumSize = UIStyle::FONT_SMALL * 0.7f;
    label->GetGameObject().GetComponent<RectTransform>()->Stretch(16.0f, 0.0f, 16.0f, 0.0f);
    auto* turns = pill->GetGameObject().AddComponent<TurnsCounter>();
    turns->SetText(label);
    turns->SetTurnsText(Text("Matching_Turns"));
    return turns;
}
} // namespace

MatchingBoard MatchingBoardBuilder::Build(Scene& inScene, GameObject& inHud,
                                          MatchingLevelSelector* inLevelSelector)
{
    inScene.BeginBuild();
    MatchingBoard board;

    GameObject* rig = inScene.CreateObject(CAMERA_RIG);
    // The rig stands over the world's origin, and the grid gets the same height as its distance,
    // so the two must change together to keep the board at world height 0.
    rig->LocalPosition = {0.0f, CAMERA_HEIGHT, 0.0f};
    // Looking straight down: the screen's right is world +x, its top world +z.
    rig->LocalRotation = glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f)));
    GameObject* cameraObject = inScene.CreateObject(CAMERA, rig);
    board.BoardCamera = cameraObject->AddComponent<Camera>();
    // The tilt component sits on the camera, below the rig, so the downward turn stays on the rig
    // and is not mixed with the tilt.
    board.Tilt = cameraObject->AddComponent<AccelerometerCamera>();
    board.Tilt->SetMovementMode(AccelerometerCamera::eMovementMode::Rotation);
    board.Tilt->SetRange(TILT_RANGE_DEGREES);
    board.Tilt->SetSmoothSpeed(TILT_SMOOTH_SPEED);

    // The spawner and the manager share these settings, so both work from the same display
    // choices.
    auto* settings = AssetStore::Find<DisplaySettings>("DisplaySettings");
    GameObject* boardObject = inScene.CreateObject(BOARD);
    board.Grid = boardObject->AddComponent<GridGenerator>();
    board.Grid->SetCamera(board.BoardCamera);
    board.Grid->SetDistanceFromCamera(CAMERA_HEIGHT);
    board.Grid->SetSpacingBetweenTiles(TILE_SPACING);
    board.Spawner = boardObject->AddComponent<CardSpawner>();
    board.Spawner->SetDisplaySettings(settings);
    board.Spawner->SetCardTemplate(CardTemplate::Build());
    // The spawned cards go under the board object, which also carries the grid.
    board.Spawner->SetContainer(boardObject);

    board.Turns = BuildTurns(inHud);
    board.PlayStopwatch = DisplayBuilder::CreateStopwatch(inHud, "Time", Text("MemoryList_Seconds"), true);
    // Mirrors the turns pill at the right: 1080 - 40 - 440 = 600, so it spans 600 to 1040 while
    // the pill spans 40 to 480.
    board.PlayStopwatch->GetGameObject().GetComponent<RectTransform>()->Place(
        {0.0f, 0.0f}, {SCREEN_WIDTH - SIDE_MARGIN - STATS_WIDTH, STATS_ROW_Y},
        {STATS_WIDTH, STATS_ROW_HEIGHT});
    board.PreparationCountdown = DisplayBuilder::CreateCountdown(
        inHud, "Countdown", Text("Matching_TimeRemaining"), Text("Matching_Skip"),
        Text("Popup_SkipCountdownTitle"), Text("Popup_SkipCountdownDescription"));
    RectTransform* countdown = board.PreparationCountdown->GetGameObject().GetComponent<RectTransform>();
    // Anchored to the middle of the HUD's bottom edge and lifted by 20. Passing SizeDelta back
    // keeps the size the display builder gave it.
    countdown->Place({0.5f, 1.0f}, {0.0f, -COUNTDOWN_FROM_BOTTOM}, countdown->SizeDelta);

    GameObject* managerObject = inScene.CreateObject("Matching Manager", boardObject);
    board.Manager = managerObject->AddComponent<MatchingManager>();
    // The manager gets its collaborators in one step, after all of them have been created above; a
    // part added here has to be built before this point.
    MatchingManager::Parts parts;
    parts.Settings = settings;
    parts.Grid = board.Grid;
    parts.Spawner = board.Spawner;
    parts.Turns = board.Turns;
    parts.PlayStopwatch = board.PlayStopwatch;
    parts.LevelSelector = inLevelSelector;
    parts.PreparationCountdown = board.PreparationCountdown;
    parts.TutorialMessage = AssetStore::Find<NotificationMessage>("MatchingTutorial");
    parts.CardObjectPools = AssetStore::All<CardObjectPool>();
    board.Manager->SetParts(parts);
    board.Hooks = managerObject->AddComponent<MatchingManagerEventHooks>();

    // A short sound for every judged turn.
    auto* correctSound = managerObject->AddComponent<AudioSource>();
    correctSound->Clip = GameSounds::Correct();
    // A source holds one clip, so the wrong-turn sound has its own source on a child object, and
    // the two sounds can be triggered independently.
    GameObject* wrongObject = inScene.CreateObject("Wrong Turn Sound", managerObject);
    auto* wrongSound = wrongObject->AddComponent<AudioSource>();
    wrongSound->Clip = GameSounds::Wrong();
    board.Hooks->OnCardsPairedEvent().AddPersistentListener(correctSound, &AudioSource::Play);
    board.Hooks->OnAllCardsPairedEvent().AddPersistentListener(correctSound, &AudioSource::Play);
    board.Hooks->OnWrongCardsPairedEvent().AddPersistentListener(wrongSound, &AudioSource::Play);

    // Each board is dealt into the screen as it is then (a phone may have turned, a window been resized):
    // the rows above and below keep their places from the safe area's edges, the board takes the rest.
    const Handle<GridGenerator> grid(board.Grid);
    // The listener holds handles and tests them at each call, so it does nothing when one of them
    // is empty.
    const Handle<Camera> camera(board.BoardCamera);
    const Handle<GameObject> hud(&inHud);
    board.Hooks->OnMatchingStartedEvent().AddPersistentListener(
        [grid, camera, hud]
        {
            if (grid && camera && hud)
            {
                // The screen size and the insets are read when the event fires, not captured while
                // building, which is what lets each new round fit the current screen.
                grid->SetPadding(BoardPadding(camera->ScreenSize(), SafeInsetsOf(*hud)));
            }
        });
    // Gives the grid a usable padding before the first start event, from the default screen size
    // and without insets.
    board.Grid->SetPadding(BoardPadding(Camera::DEFAULT_SCREEN_SIZE, {0.0f, 0.0f}));

    // The countdown's end (or a confirmed skip) turns the board down.
    MatchingManager* manager = board.Manager;
    board.PreparationCountdown->OnCountdownFinished().AddPersistentListener(manager,
                                                                            &MatchingManager::PrepareCards);
    // The countdown shows while the board waits face up.
    GameObject* countdownObject = &board.PreparationCountdown->GetGameObject();
    // Hidden until the cards have finished fading; the builder's display would otherwise show
    // before any board is dealt.
    countdownObject->SetActive(false);
    const Handle<GameObject> countdownHandle(countdownObject);
    board.Spawner->OnCardsFinishedFading.AddListener(
        [countdownHandle]
        {
            if (countdownHandle)
            {
                countdownHandle->SetActive(true);
            }
        });
    // One handler serves two events: a start clears a countdown that may still be showing from an
    // earlier board, and the end of preparation clears the current one.
    auto hideCountdown = [countdownHandle]
    {
        if (countdownHandle)
        {
            countdownHandle->SetActive(false);
        }
    };
    board.Hooks->OnMatchingStartedEvent().AddPersistentListener(hideCountdown);
    board.Hooks->OnAllCardsPreparedEvent().AddPersistentListener(hideCountdown);
    // The tilt follows the phone during play only.
    AccelerometerCamera* tilt = board.Tilt;
    board.Hooks->OnAllCardsPreparedEvent().AddPersistentListener([tilt] { tilt->SetCanMove(true); });
    board.Hooks->OnAllCardsPairedEvent().AddPersistentListener([tilt] { tilt->SetCanMove(false); });
    inScene.EndBuild();
    return board;
}
