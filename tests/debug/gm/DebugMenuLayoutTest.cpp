// The GM menu's stored layout in the user-data preferences.
#include "debug/gm/DebugSettingsController.h"
#include "debug/gm/RegisterTypes.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "framework/data/GamePath.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/startup/RegisterTypes.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace CommonGameModule::GM;
using GameFramework::UserDataPrefs;

namespace {

// Runs a real controller against preferences kept in a temporary directory. Log lines are
// collected, because the controller reports a layout it cannot load or save through the log
// instead of throwing.
class GmLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameFramework::RegisterFrameworkTypes();
        RegisterGmTypes();
        // Preferences and paths are static state shared by the tests in this process, so they are
        // reset here and again in TearDown.
        UserDataPrefs::Reset();
        GameFramework::GamePath::Reset();
        m_log = engine::Debug::AddListener([this](const std::string& text, engine::LogType) { lines.push_back(text); }, false);
        UserDataPrefs::OnInit();
        // The default layout takes its width and height from the screen, so the size is fixed to
        // the numbers the tests expect.
        engine::Screen::SetResolution(720, 1280);
        controller = engine::GameObject::Create("GM")->AddComponent<DebugSettingsController>();
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(controller->GetGameObject());
        // The listener captures this fixture and has to be gone before `lines` is destroyed.
        engine::Debug::RemoveListener(m_log);
        UserDataPrefs::Reset();
        GameFramework::GamePath::Reset();
        std::filesystem::remove_all(dir);
    }
    bool Logged(const std::string& text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    // The process id keeps test processes running at the same time apart. `dir` must stay declared
    // before `player`, whose initializer reads it.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("gm_layout_" + std::to_string(::getpid()));
    engine::Player player{engine::PlayerSettings{.dataPath = dir / "data", .persistentDataPath = dir / "persistent"}};
    DebugSettingsController* controller = nullptr;
    std::vector<std::string> lines;
    int m_log = 0;
};

TEST_F(GmLayoutTest, AbsentLayoutStoresTheScreenSize) {
    controller->GetLocalData();
    ASSERT_TRUE(controller->LocalData);
    EXPECT_EQ(controller->LocalData->Width, 720);
    EXPECT_EQ(controller->LocalData->Height, 1280);
    EXPECT_EQ(controller->LocalData->ElementHeight, 50);
    // Loading with nothing stored also writes the defaults back at once, without a call to
    // SaveLocalData.
    EXPECT_EQ(UserDataPrefs::GetString("GM.LocalData"), R"({"Height":1280,"Width":720,"ElementHeight":50})");

    controller->LocalData->ElementHeight = 80;
    controller->SaveLocalData();
    // Dropping the copy in memory shows that the 80 comes from the stored text; the default would
    // be 50.
    controller->LocalData.reset();
    controller->GetLocalData();
    EXPECT_EQ(controller->LocalData->ElementHeight, 80);
}

TEST_F(GmLayoutTest, UnreadableLayoutGivesDefaultsAndKeepsTheStoredText) {
    // The second text is valid JSON with one value of the wrong type. Its readable Width of 1 is
    // not taken either: the layout falls back as a whole, to 720.
    for (const char* text : {"not json", R"({"Height":"tall","Width":1,"ElementHeight":2})"}) {
        UserDataPrefs::SetString("GM.LocalData", std::string(text));
        lines.clear();
        controller->GetLocalData();
        ASSERT_TRUE(controller->LocalData) << text;
        EXPECT_EQ(controller->LocalData->Width, 720) << text;
        EXPECT_EQ(controller->LocalData->ElementHeight, 50) << text;
        EXPECT_TRUE(Logged("GetLocalData---")) << text;
        // Unlike an absent layout, an unreadable one is not overwritten with the defaults.
        EXPECT_EQ(UserDataPrefs::GetString("GM.LocalData"), text);
    }
}

TEST_F(GmLayoutTest, SavingWithoutALayoutStoresNothing) {
    // GetLocalData has not run, so LocalData is still null; saving then logs and leaves the key
    // absent.
    controller->SaveLocalData();
    EXPECT_TRUE(Logged("SaveLocalData---LocalData == null"));
    EXPECT_FALSE(UserDataPrefs::HasKey("GM.LocalData"));
}

} // namespace
