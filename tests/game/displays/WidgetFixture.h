#pragma once

#include "tests/game/screens/ScreensFixture.h"
#include "tests/game/profile/StoreListeners.h"

#include "engine/core/AssetStore.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"

#include <string>

// The game's assets and texts, an empty data folder, both stores at their defaults without listeners, and
// widgets built on labels of the canvas as one batch, as a template builds them.
class WidgetTest : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Path()))
        {
            std::filesystem::remove_all(entry.path());
        }
        ResetStores();
    }

    void TearDown() override
    {
        ScreensTest::TearDown();
        ResetStores();
    }

    static void ResetStores()
    {
        PlayerData::CurrentData = {};
        GameData::CurrentData = {};
        RemoveAllStoreListeners();
    }

    static const SimpleLocalizedText* Text(const std::string& inId)
    {
        return &AssetStore::Get<SimpleLocalizedText>(inId);
    }

    // A label carrying the widget T, configured by inSetUp before any creation step runs.
    template <class T, class F> T* Label(const std::string& inName, F&& inSetUp)
    {
        TheScene().BeginBuild();
        TextLabel* label = UIBuilder::CreateLabel(Canvas(), inName, "");
        T* widget = label->GetGameObject().AddComponent<T>();
        inSetUp(*widget);
        TheScene().EndBuild();
        Frame();
        return widget;
    }

    template <class T> T* Label(const std::string& inName)
    {
        return Label<T>(inName, [](T&) {});
    }

    static std::string Shown(const Component* inWidget)
    {
        return inWidget->GetGameObject().GetComponent<TextLabel>()->Text();
    }

    void Destroy(Component* inWidget)
    {
        TheScene().Destroy(&inWidget->GetGameObject());
        Frame();
    }

    static bool Exists(const std::string& inFileName)
    {
        return std::filesystem::exists(DataFolder::Path() + inFileName);
    }

    LogCapture _log;
};
