#pragma once

#include "tests/game/profile/RecordFilesFixture.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "game/localization/Language.h"
#include "game/localization/LanguagePack.h"
#include "game/localization/SimpleLocalizedText.h"
#include "game/profile/PlayerData.h"
#include "game/taskassets/WordPool.h"

#include <memory>
#include <string>
#include <vector>

// Stores at their defaults over an empty data folder, an empty live scene, and the localization asset types
// registered over an empty asset store.
class LocalizationTest : public RecordFilesFixture
{
protected:
    void SetUp() override
    {
        RecordFilesFixture::SetUp();
        Engine::Shutdown();
        Engine::SwitchScene(std::make_unique<Scene>("Test"));
        AssetStore::RegisterType<WordPool>();
        AssetStore::RegisterType<SimpleLocalizedText>();
        AssetStore::RegisterType<Language>();
        AssetStore::RegisterType<LanguagePack>();
        AssetStore::Clear();
    }

    void TearDown() override
    {
        Engine::Shutdown();
        AssetStore::Clear();
        RecordFilesFixture::TearDown();
    }

    static Scene& TheScene() { return *Engine::ActiveScene(); }
    static void Frame() { HeadlessDriver::Step(1.0f / 60.0f); }

    // A text in the four languages: the given word followed by the language's number ("A0" ... "A3").
    static SimpleLocalizedText Word(const std::string& inWord)
    {
        std::vector<LocalizedText> entries;
        for (int i = 0; i < 4; ++i)
        {
            const auto language = static_cast<eLanguage>(i);
            entries.push_back({EnumName(language), language, inWord + std::to_string(i)});
        }
        return SimpleLocalizedText(std::move(entries));
    }
};
