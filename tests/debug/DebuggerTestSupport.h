#pragma once
// A fixture for the debugger overlay: a player with its own data folder, the SDK's Java side
// with an empty profile and its hub object, a scene holding the overlay, the console lines kept, and helpers that
// act through the engine's input as a tester's finger.
#include "debug/debugger/DebuggerSystem.h"
#include "debug/debugger/RegisterTypes.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/imgui/Gui.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "engine/time/Time.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/startup/RegisterTypes.h"
#include "platform/android/AndroidApp.h"
#include "framework/data/GamePath.h"
#include "sdk/start/FrameworkBridge.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/start/RegisterTypes.h"
#include "sdk/tools/SDKToolManager.h"

#include "tests/support/PlayerFolders.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace debugtest {

class DebuggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameFramework::RegisterFrameworkTypes();
        Sdk::RegisterTypes();
        Sdk::InstallFrameworkBridge();
        CommonGameModule::Debugger::RegisterDebuggerTypes();
        app.Reset();
        GameFramework::GamePath::Reset();
        m_log = engine::Debug::AddListener([this](const std::string& text, engine::LogType) { lines.push_back(text); }, false);
        player.SetInputSource(input);
    }
    void TearDown() override {
        engine::Debug::RemoveListener(m_log);
        if (host) engine::Object::DestroyImmediate(host->GetGameObject());
        Sdk::ROZOVAZadezev::Shutdown();
        player.Step();
        GameFramework::MsgDispatcher::ClearEvent();
        Sdk::SDKToolManager::ResetStatics();
        app.Reset();
        GameFramework::GamePath::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(TestFolder(), ignored);
    }

    /// The SDK layer as a debug (test) or release build, then a scene whose object carries the
    /// overlay, as the first scene does; runs the overlay's first frame.
    CommonGameModule::Debugger::DebuggerSystem* StartOverlay(bool debugBuild) {
        app.Profile().SetFact("isDebugVersion", debugBuild);
        Sdk::ROZOVAZadezev::InitSDK();
        player.Step();
        engine::SceneManager::RegisterScene("DebuggerTest", [](engine::Scene& scene) {
            scene.CreateGameObject("Debugger")->AddComponent<CommonGameModule::Debugger::DebuggerSystem>();
        });
        engine::SceneManager::LoadScene("DebuggerTest");
        player.Step();
        host = CommonGameModule::Debugger::DebuggerSystem::I();
        return host;
    }

    const engine::imgui::DrawList& Pass() const { return engine::imgui::Gui::Current().LastPass(); }

    /// A tap on the control showing `text` in the last pass; false when none shows it.
    bool Tap(const std::string& text) {
        const auto* control = Pass().FindControl(text);
        if (!control) return false;
        const engine::Vector2 c = control->rect.Center();
        input->Tap(engine::Time::FrameCount() + 1, {c.x, static_cast<float>(engine::Screen::Height()) - c.y});
        player.Run(3);
        return true;
    }

    bool Logged(const std::string& fragment) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (const auto& call : app.CallsOf("showToast")) out.push_back(std::get<std::string>(call.args.at(0)));
        return out;
    }

    static std::filesystem::path TestFolder() { return testsupport::TestFolder("gf-debug"); }
    static engine::PlayerSettings TestSettings() { return testsupport::FreshPlayerSettings("gf-debug"); }

    engine::Player player{TestSettings()};
    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
    platform::android::AndroidApp& app = platform::android::AndroidApp::Instance();
    CommonGameModule::Debugger::DebuggerSystem* host = nullptr;
    std::vector<std::string> lines;

private:
    int m_log = 0;
};

} // namespace debugtest
