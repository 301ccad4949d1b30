/*
 * Tests two small menu components. For the return button, the fixture builds a canvas button with
 * or without a popup in the scene, taps it as a player would, and counts how often the click event
 * gets through to its listener. For the initializer, a scene of its own is built with two objects,
 * whose active state is read once the build has ended.
 */
#include "ScreensFixture.h"

#include "engine/core/AssetStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuilder.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/screens/GameReturnButton.h"
#include "game/screens/PopupManager.h"
#include "game/screens/SceneObjectInitializer.h"
#include "scenes/templates/PopupTemplate.h"

#include <string>

namespace
{
const std::string CARD = "Popup/Popup Canvas/Panel/Content/Card";

class GameReturnButtonTest : public ScreensTest
{
protected:
    void Build(bool inWithPopup)
    {
        if (inWithPopup)
        {
            PopupTemplate::Build(TheScene());
        }
        TheScene().BeginBuild();
        Button* button = UIBuilder::CreateButton(*TheScene().Find("Canvas"), "Back", "Back");
        button->GetGameObject().GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -100.0f},
                                                                     {400.0f, 140.0f});
        auto* back = button->GetGameObject().AddComponent<GameReturnButton>();
        back->SetTexts(AssetStore::Find<SimpleLocalizedText>("Popup_LeaveRoundTitle"),
                       AssetStore::Find<SimpleLocalizedText>("Popup_LeaveRoundDescription"));
        // This listener stands for leaving the round, so _left tells whether the button let the
        // click through or held it back for the popup.
        back->OnClick().AddPersistentListener([this] { ++_left; });
        TheScene().EndBuild();
        Frame();
    }

    int _left = 0;
};

TEST_F(GameReturnButtonTest, LeavesOnlyOnceConfirmed)
{
    Build(true);
    TapOn("Canvas/Back");
    EXPECT_EQ(TextOf(CARD + "/Title"), "Leave this round?");
    EXPECT_EQ(TextOf(CARD + "/Confirm/Label"), "Confirm");
    EXPECT_EQ(_left, 0);
    TapOn(CARD + "/Return");
    // A declined popup gets a second to go away, which also shows that no leave follows late. The
    // button must then be able to ask again.
    RunFor(1.0f);
    EXPECT_EQ(_left, 0);
    TapOn("Canvas/Back");
    TapOn(CARD + "/Confirm");
    EXPECT_EQ(_left, 1);
}

TEST_F(GameReturnButtonTest, WithoutAPopupItLeavesAtOnce)
{
    Build(false);
    TapOn("Canvas/Back");
    EXPECT_EQ(_left, 1);
}

TEST(SceneObjectInitializerTest, SwitchesItsObjectsAtCreation)
{
    for (const bool active : {true, false})
    {
        Scene scene("Initializer");
        scene.BeginBuild();
        GameObject* first = scene.CreateObject("First");
        GameObject* second = scene.CreateObject("Second");
        // Both objects start in the opposite state, so a component that did nothing would fail for
        // either value.
        first->SetActive(!active);
        second->SetActive(!active);
        auto* initializer = scene.CreateObject("Initializer")->AddComponent<SceneObjectInitializer>();
        initializer->SetObjects({first, second});
        initializer->SetMakeActive(active);
        scene.EndBuild();
        EXPECT_EQ(first->ActiveSelf(), active);
        EXPECT_EQ(second->ActiveSelf(), active);
    }
}
} // namespace
