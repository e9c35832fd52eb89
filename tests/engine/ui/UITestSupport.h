/*
 * Gives each test its own player, scripted input and canvas, and drops the player afterwards. A
 * fixture that derives from this one and overrides SetUp must call the base version before MakeUI,
 * which falls back to `canvasObject` as the parent. Nothing moves on by itself: tests call
 * `player->Step()` when they need a frame.
 */
#pragma once
// A player with an overlay canvas (1080 x 1920 screen, 720 x 1280 reference, height matched)
// and helpers to build UI objects under it.
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace enginetest {

class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes();
        engine::PlayerSettings settings;
        settings.screen.width = 1080;
        settings.screen.height = 1920;
        player = std::make_unique<engine::Player>(settings);
        input = std::make_shared<engine::ScriptedInput>();
        player->SetInputSource(input);
        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvas = canvasObject->AddComponent<engine::Canvas>();
        scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        scaler->SetReferenceResolution({720, 1280});
        // 1 matches the height: 1920 / 1280 = 1.5. The width gives the same factor here, 1080 /
        // 720, so the choice shows only once a test changes the screen's proportions.
        scaler->SetMatchWidthOrHeight(1.0f);
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // Runs before the members of a derived fixture are destroyed, so assets held there outlive the
    // player that used them.
    void TearDown() override { player.reset(); }

    /// A UI object under `parent` (the canvas by default) with a rect transform.
    engine::GameObject* MakeUI(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent((parent ? parent : canvasObject)->GetTransform(), false);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
    static engine::RectTransform* RT(engine::GameObject* go) { return go->GetComponent<engine::RectTransform>(); }

    std::unique_ptr<engine::Player> player;
    std::shared_ptr<engine::ScriptedInput> input;
    // Plain pointers that the fixture does not delete.
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::CanvasScaler* scaler = nullptr;
};

} // namespace enginetest
