#pragma once

#include "tests/game/screens/ScreensFixture.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Camera.h"
#include "engine/core/Random.h"
#include "engine/world/WorldPressRouter.h"
#include "game/displays/Countdown.h"
#include "game/matching/Card.h"
#include "game/matching/CardSpawner.h"
#include "game/matching/MatchingLevel.h"
#include "game/matching/MatchingLevelContainer.h"
#include "game/matching/MatchingLevelDisplay.h"
#include "game/matching/MatchingLevelSelector.h"
#include "game/matching/MatchingManager.h"
#include "game/matching/TurnsCounter.h"
#include "game/profile/GameData.h"
#include "game/screens/NotificationManager.h"
#include "game/screens/PopupManager.h"
#include "scenes/menu/LevelStrip.h"
#include "scenes/templates/MatchingBoardBuilder.h"
#include "scenes/templates/NotificationTemplate.h"
#include "scenes/templates/PopupTemplate.h"

#include <algorithm>
#include <filesystem>
#include <string>

// The matching round as the game builds it (level strip, board, turns, time, countdown, popup and
// messages) in a live scene at the reference size, with a fixed seed, fresh stores and an empty data folder.
// Presses on cards go through the camera and the world colliders, as a finger's would.
class MatchingTest : public ScreensTest
{
protected:
    glm::ivec2 OutputSize() const override { return {540, 960}; }

    void SetUp() override
    {
        ScreensTest::SetUp();
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Path()))
        {
            std::filesystem::remove_all(entry.path());
        }
        GameData::CurrentData = {};
        for (MatchingLevel* level : AssetStore::All<MatchingLevel>())
        {
            level->Unlocked = level->GridSize.x * level->GridSize.y <= 6;
        }
        Card::OnCardFlipped.RemoveAllListeners();
        Time::SetTimeScale(1.0f);
        Random::Seed(7);
        WorldPressRouter::Install();
        AudioSource::SetOutput(&_mixer);
        BuildRound();
        Frame();
    }

    // The level strip, the board and the scene's popup and messages, in the active scene.
    void BuildRound()
    {
        Scene& scene = TheScene();
        scene.BeginBuild();
        GameObject* canvas = UIBuilder::CreateCanvas(scene, "Round");
        GameObject* strip = UIBuilder::CreateElement(*canvas, "Strip");
        strip->GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {40.0f, 300.0f}, {1000.0f, 360.0f});
        _selector = LevelStrip::BuildSelector(*strip, nullptr);
        GameObject* hud = UIBuilder::CreateElement(*canvas, "Hud");
        // Under the strip, so that the round's row of turns and time never covers a level's button.
        hud->GetComponent<RectTransform>()->Stretch(0.0f, 400.0f, 0.0f, 0.0f);
        _board = MatchingBoardBuilder::Build(scene, *hud, _selector);
        _selector->SetMatchingManager(_board.Manager);
        PopupTemplate::Build(scene);
        NotificationTemplate::Build(scene);
        scene.EndBuild();
    }

    void TearDown() override
    {
        WorldPressRouter::Uninstall();
        AudioSource::ClearOutput();
        Time::SetTimeScale(1.0f);
        ScreensTest::TearDown();
        Card::OnCardFlipped.RemoveAllListeners();
        GameData::CurrentData = {};
    }

    MatchingManager& Manager() { return *_board.Manager; }
    MatchingLevelSelector& Selector() { return *_selector; }
    const MatchingBoard& Board() const { return _board; }
    CardList Cards() const { return _board.Spawner->SpawnedCards(); }

    MatchingLevel* Level(int inColumns, int inRows)
    {
        for (MatchingLevel* level : AssetStore::Get<MatchingLevelContainer>("MatchingLevels").MatchingLevels)
        {
            if (level->GridSize == glm::ivec2(inColumns, inRows))
            {
                return level;
            }
        }
        ADD_FAILURE() << "no level " << inColumns << "x" << inRows;
        return nullptr;
    }

    // Chooses the level (unlocking it first), starts the round, dismisses the tutorial and lets the
    // preparation run out and the board turn down, up to the first frame of play.
    void StartRound(int inColumns, int inRows)
    {
        MatchingLevel* level = Level(inColumns, inRows);
        level->Unlocked = true;
        Selector().SetMatchingManager(&Manager());
        for (const auto& display : Selector().LevelDisplays())
        {
            if (display->GetMatchingLevel() == level)
            {
                display->GetButton()->OnClick.Invoke();
            }
        }
        Manager().StartMatching();
        Frame(2);
        DismissTutorial();
        int frames = 0;
        while (Manager().RoundState() != MatchingManager::eRoundState::Play && frames++ < 60 * 30)
        {
            Frame();
        }
        ASSERT_EQ(Manager().RoundState(), MatchingManager::eRoundState::Play);
    }

    void DismissTutorial()
    {
        GameObject* gotIt = FindByName(TheScene(), "Got It");
        ASSERT_NE(gotIt, nullptr);
        Tap(CenterOf(gotIt));
    }

    // A finger on the card as the camera shows it: down this frame, up the next.
    void Press(const Card& inCard)
    {
        const glm::vec3 screen =
            _board.BoardCamera->WorldToScreenPoint(inCard.GetGameObject().WorldPosition());
        Tap({screen.x, screen.y});
    }

    Card* CardNamed(const std::string& inName) const
    {
        for (const auto& card : Cards())
        {
            if (card && card->GetGameObject().Name() == "Card " + inName)
            {
                return card.Get();
            }
        }
        return nullptr;
    }

    // The card that shows the same picture as inCard, other than it; nullptr when none.
    Card* PartnerOf(const Card& inCard) const
    {
        for (const auto& card : Cards())
        {
            if (card && card.Get() != &inCard && card->CardID() == inCard.CardID())
            {
                return card.Get();
            }
        }
        return nullptr;
    }

    static GameObject* FindByName(const Scene& inScene, const std::string& inName)
    {
        for (GameObject* root : inScene.Roots())
        {
            if (GameObject* found = FindIn(*root, inName))
            {
                return found;
            }
        }
        return nullptr;
    }

private:
    static GameObject* FindIn(GameObject& inObject, const std::string& inName)
    {
        if (inObject.Name() == inName && inObject.ActiveInHierarchy())
        {
            return &inObject;
        }
        for (GameObject* child : inObject.Children())
        {
            if (GameObject* found = FindIn(*child, inName))
            {
                return found;
            }
        }
        return nullptr;
    }

    AudioMixer _mixer{48000, 2};
    MatchingLevelSelector* _selector = nullptr;
    MatchingBoard _board;
};
