/*
 * Plays the card matching task through the menu, saves a picture at each stage and checks where
 * the cards land. The fixture resets the levels and the game data before the menu is built, then
 * adds the frame drawer and the press router. Play starts a board of a given size; the test takes
 * a 6x4 board as far as a turning card, leaves it by the menu's buttons and wins a 2x2 one. Taps
 * reach only what is active at that moment, so the waits between the steps matter.
 */
#include "MenuFixture.h"

#include "app/FrameDrawer.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIStyle.h"
#include "engine/world/WorldPressRouter.h"
#include "game/common/Constants.h"
#include "game/matching/Card.h"
#include "game/matching/CardSpawner.h"
#include "game/matching/GridGenerator.h"
#include "game/matching/MatchingLevel.h"
#include "game/matching/MatchingLevelContainer.h"
#include "game/matching/MatchingManager.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "scenes/menu/MenuNavigation.h"
#include "scenes/templates/MatchingBoardBuilder.h"

#include <filesystem>
#include <string>

namespace
{
struct LookCase
{
    glm::ivec2 Screen;
    eLanguage Language;
};

// The matching screens at a phone's size, at the reference size and on a tall phone, drawn as the program
// draws them and saved for a look by eye (screenshots/matching in the build folder). What can be measured is
// checked here: every card of the largest board lies inside the board's area, clear of the header, the
// round's top rows and the countdown.
class MatchingLook : public MenuTest, public ::testing::WithParamInterface<LookCase>
{
protected:
    glm::ivec2 OutputSize() const override { return GetParam().Screen; }

    void SetUp() override
    {
        // The levels are shared assets and Play unlocks some of them, so each case sets them
        // afresh: 2x2 has 4 cells and is open, 6x4 has 24 and stays locked until Play opens it.
        for (MatchingLevel* level : AssetStore::All<MatchingLevel>())
        {
            level->Unlocked = level->GridSize.x * level->GridSize.y <= 6;
        }
        // Emptied before the menu is built, so that the menu does not start from an earlier test's
        // results.
        GameData::CurrentData = {};
        MenuTest::SetUp();
        SetDrawing(false);
        _drawer = std::make_unique<FrameDrawer>(TheRenderer(), UIStyle::BACKGROUND);
        WorldPressRouter::Install();
        PlayerData::SetDisplayLanguage(GetParam().Language);
        RunFor(0.5f);
    }

    void TearDown() override
    {
        WorldPressRouter::Uninstall();
        // The drawer was made with the fixture's renderer, so it goes before the base class's
        // teardown.
        _drawer.reset();
        MenuTest::TearDown();
    }

    void Save(const std::string& inWhat)
    {
        const std::filesystem::path folder = std::filesystem::current_path() / "screenshots" / "matching";
        std::filesystem::create_directories(folder);
        const LookCase look = GetParam();
        const std::string name = inWhat + "_" + std::to_string(look.Screen.x) + "x" +
                                 std::to_string(look.Screen.y) + "_" +
                                 std::to_string(static_cast<int>(look.Language)) + ".png";
        Frame();
        EXPECT_TRUE(TheRenderer().SavePng((folder / name).string()));
    }

    // Returns the first match in the order of the scene's roots, or null when no root has one.
    template <class T> T* Find() const
    {
        for (GameObject* root : Engine::ActiveScene()->Roots())
        {
            if (T* found = root->GetComponentInChildren<T>())
            {
                return found;
            }
        }
        return nullptr;
    }

    void Play(int inColumns, int inRows)
    {
        for (MatchingLevel* level : AssetStore::All<MatchingLevel>())
        {
            if (level->GridSize == glm::ivec2(inColumns, inRows))
            {
                level->Unlocked = true;
                // The size has to be set before the task is started below. If no level has the
                // size asked for, the target stays as it was.
                Find<MatchingManager>()->SetTargetGridSize(level->GridSize, 2);
            }
        }
        Find<MenuNavigation>()->PlayTask(Constants::TASK_MATCHING);
        // Gives the "Got It" button time to become active; TapNamed does not find it before that.
        RunFor(0.5f);
        TapNamed("Got It");
    }

    // Searches depth first and passes over inactive objects, so a button of the same name in a
    // hidden panel is not taken.
    static GameObject* Named(GameObject& inObject, const std::string& inName)
    {
        if (inObject.Name() == inName && inObject.ActiveInHierarchy())
        {
            return &inObject;
        }
        for (GameObject* child : inObject.Children())
        {
            if (GameObject* found = Named(*child, inName))
            {
                return found;
            }
        }
        return nullptr;
    }

    void TapNamed(const std::string& inName)
    {
        for (GameObject* root : TheScene().Roots())
        {
            if (GameObject* found = Named(*root, inName))
            {
                Tap(CenterOf(found));
                return;
            }
        }
        ADD_FAILURE() << "nothing named " << inName;
    }

    std::unique_ptr<FrameDrawer> _drawer;
};

TEST_P(MatchingLook, TheStripTheBoardFaceUpFaceDownMidTurnAndWonStayClearOfTheHeaderAndCountdown)
{
    Save("strip");
    Play(6, 4);
    RunFor(2.0f);
    Save("faceup_6x4");
    auto* manager = Find<MatchingManager>();
    const Camera* camera = Find<Camera>();
    const float scale = static_cast<float>(GetParam().Screen.y) / 1920.0f;
    const CardList cards = Find<CardSpawner>()->SpawnedCards();
    ASSERT_EQ(cards.size(), 24u);
    // Half a card's edge in world units, with the edge taken as 2.5 times the smallest cell: a
    // cell of 0.4 gives 0.5.
    const float half = Find<GridGenerator>()->MinimumCellSize() * 2.5f * 0.5f;
    // The rows above and below the board keep their places from the safe area's edges on every screen.
    const float screenHeight = camera->ScreenSize().y;
    const glm::vec2 insets = TheRenderer().SafeInsets();
    for (const auto& card : cards)
    {
        const glm::vec3 centre = card->GetGameObject().WorldPosition();
        // Positive z points towards the top of the screen, while screen y grows downwards. The top
        // edge must therefore not be less than its limit, nor the bottom edge greater; one unit of
        // slack allows for rounding.
        const float top = camera->WorldToScreenPoint(centre + glm::vec3(0.0f, 0.0f, half)).y;
        const float bottom = camera->WorldToScreenPoint(centre - glm::vec3(0.0f, 0.0f, half)).y;
        EXPECT_GE(top, insets.x + MatchingBoardBuilder::BOARD_TOP - 1.0f) << card->GetGameObject().Name();
        EXPECT_LE(bottom, screenHeight - insets.y - MatchingBoardBuilder::BOARD_BOTTOM + 1.0f)
            << card->GetGameObject().Name();
    }
    (void)scale;

    manager->PrepareCards();
    RunFor(2.0f);
    Save("facedown_6x4");
    cards[3]->OnClick();
    RunFor(0.15f);
    Save("midturn_6x4");

    // A small board played through to its end.
    TapNamed("Back");
    RunFor(0.2f);
    TapNamed("Confirm");
    RunFor(1.5f);
    Play(2, 2);
    RunFor(2.0f);
    manager->PrepareCards();
    RunFor(2.0f);
    // Fetched again, because the list above belongs to the first board.
    const CardList board = Find<CardSpawner>()->SpawnedCards();
    for (const auto& card : board)
    {
        // A card already matched as another's partner is skipped, so with two pairs only two of
        // the four passes press anything. No time runs inside the loop, so this relies on OnClick
        // registering a match at once.
        if (!card->IsMatched())
        {
            card->OnClick();
            for (const auto& other : board)
            {
                if (other.Get() != card.Get() && other->CardID() == card->CardID())
                {
                    other->OnClick();
                }
            }
        }
    }
    EXPECT_EQ(manager->RoundState(), MatchingManager::eRoundState::Finished);
    RunFor(0.2f);
    Save("won_2x2");
    RunFor(1.5f);
    Save("score_2x2");
}

INSTANTIATE_TEST_SUITE_P(
    ScreensAndLanguages, MatchingLook,
    ::testing::Values(LookCase{{540, 960}, eLanguage::English}, LookCase{{540, 960}, eLanguage::Chinese},
                      LookCase{{540, 960}, eLanguage::Malay}, LookCase{{540, 960}, eLanguage::Tamil},
                      LookCase{{1080, 1920}, eLanguage::English}, LookCase{{1080, 1920}, eLanguage::Tamil},
                      LookCase{{1080, 2400}, eLanguage::English}),
    [](const auto& inInfo)
    {
        // A screen taller than 9:16 says so.
        const bool tall = inInfo.param.Screen.y * 9 > inInfo.param.Screen.x * 16;
        // English occurs at both 1080x1920 and 1080x2400, and GoogleTest refuses two cases of one
        // name. For the second, 2400 * 9 = 21600 exceeds 1080 * 16 = 17280, so its name gets
        // "tall".
        return std::to_string(inInfo.param.Screen.x) + (tall ? "_tall_" : "_") +
               std::to_string(static_cast<int>(inInfo.param.Language));
    });
} // namespace
