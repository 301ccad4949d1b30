#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

#include <vector>

class MatchingGridSize;
class MatchingLevel;
class MatchingLevelContainer;
class MatchingLevelDisplay;
class MatchingManager;
class NotificationMessage;
class SimpleLocalizedText;
class UIGradientColorContainer;

// The level strip of the matching menu: one button per level, in the container's order. An unlocked level is
// chosen at once; a locked one asks whether to spend its price in diamonds and is bought only when the
// balance covers it, the diamonds paid and the level unlocked written to the progress file together. A reset
// of the progress locks the bought levels again at once.
class MatchingLevelSelector : public Component
{
public:
    MatchingLevel* CurrentMatchingLevel() const { return _currentMatchingLevel; }
    // The level's number: its place in the container plus 1; 0 when it is not there.
    int GetMatchingLevel(const MatchingLevel* inLevel) const;
    const std::vector<Handle<MatchingLevelDisplay>>& LevelDisplays() const { return _levelDisplays; }

    SceneEvent<>& OnLevelUnlocked() { return _onLevelUnlocked; }
    SceneEvent<>& OnLevelSelected() { return _onLevelSelected; }
    SceneEvent<>& OnNotEnoughMoney() { return _onNotEnoughMoney; }

    // The title and description of the purchase popup for a level, localized now.
    std::string PurchaseTitle(const MatchingLevel& inLevel) const;
    std::string PurchaseDescription(const MatchingLevel& inLevel) const;

    // The scene's parts, set up before the object is created, as the editor would.
    struct Parts
    {
        MatchingManager* Manager = nullptr;
        MatchingLevelContainer* Levels = nullptr;
        GameObject* Container = nullptr;
        Template LevelButtonTemplate;
        MatchingGridSize* GridSizeLabel = nullptr;
        const UIGradientColorContainer* Gradients = nullptr;
        const SimpleLocalizedText* UnlockLevelText = nullptr;
        const SimpleLocalizedText* UnlockingThisLevelText = nullptr;
        const SimpleLocalizedText* DiamondsText = nullptr;
        const SimpleLocalizedText* DoYouWishToContinueText = nullptr;
        NotificationMessage* NotEnoughDiamondsNotificaiton = nullptr;
    };
    void SetParts(const Parts& inParts);
    // The round is built after the strip; it hands itself over once made.
    void SetMatchingManager(MatchingManager* inManager);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CreateLevelButtons();
    // After a reset of the progress the bought levels are locked again, at once.
    void ShowResetLevels();
    void ChooseLevel(MatchingLevel* inLevel, MatchingLevelDisplay* inDisplay);
    void TryBuyLevel(MatchingLevel* inLevel, MatchingLevelDisplay* inDisplay);
    void BuyLevel(MatchingLevel* inLevel, MatchingLevelDisplay* inDisplay);
    void ReportShortage();
    void SelectLevel(MatchingLevel* inLevel);

    Handle<MatchingManager> _matchingManager;
    MatchingLevelContainer* _matchingLevelContainer = nullptr;
    Handle<GameObject> _container;
    Template _levelButtonTemplate;
    Handle<MatchingGridSize> _matchingGridSize;
    const UIGradientColorContainer* _uiGradientColorContainer = nullptr;
    const SimpleLocalizedText* _unlockLevelText = nullptr;
    const SimpleLocalizedText* _unlockingThisLevelText = nullptr;
    const SimpleLocalizedText* _diamondsText = nullptr;
    const SimpleLocalizedText* _doYouWishToContinueText = nullptr;
    NotificationMessage* _notEnoughDiamondsNotificaiton = nullptr;
    SceneEvent<> _onLevelUnlocked;
    SceneEvent<> _onLevelSelected;
    SceneEvent<> _onNotEnoughMoney;

    MatchingLevel* _currentMatchingLevel = nullptr;
    std::vector<Handle<MatchingLevelDisplay>> _levelDisplays;
};
