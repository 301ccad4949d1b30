/*
 * Gives each engine test a fresh scene, shutting the engine down before and after because its
 * state is static and would carry over.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>
#include <memory>

// A live, empty active scene driven by simulated time.
class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Shutdown();
        Engine::SwitchScene(std::make_unique<Scene>("Test"));
    }
    void TearDown() override { Engine::Shutdown(); }

    Scene& TheScene() { return *Engine::ActiveScene(); }
};
