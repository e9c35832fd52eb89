#pragma once
// Fixture of the role presentation tests: a player installed in the arena's build output, whose
// StreamingAssets hold the shipped bundles, with the classic back end started on them; the
// match and data links answer from fields, and the role template and controller are loaded
// through the facades as the match preload does.
#include "engine/io/SafeFile.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/StreamingBundleServices.h"
#include "game/core/AnimatorCtrl.h"
#include "game/start/GameTypes.h"
#include "game/core/MatchLinks.h"
#include "game/core/RoleTemplateCtrl.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace coretest {

/// The sample weapon rows of the shipped template.
inline std::map<int, Proj_ylm::WeaponRow> SampleWeapons() {
    return {{1, {1, "YLM_wuqi_01", "shield_01", "attack_01", 2}},
            {2, {2, "YLM_wuqi_02", "shield_01,shield_02", "attack_02,attack_03", 1}},
            {3, {3, "YLM_wuqi_03", "shield_02", "attack_03", 0}},
            {4, {4, "YLM_wuqi_04", "shield_01,shield_02", "attack_01", 2}}};
}

class RoleAssetsTest : public frameworktest::FrameworkTest {
protected:
    std::map<int, Proj_ylm::WeaponRow> weapons = SampleWeapons();
    std::vector<int> gates;  ///< preload gates reported, in order
    int matchState = 0;
    std::vector<int> stateChanges;
    std::string jumpGroups = "jump_a1, jump_a2; jump_b1,jump_b2 ,jump_c1";
    std::string dances = "dance_a;dance_b;dance_c";

    void SetUp() override {
        FrameworkTest::SetUp();
        Proj_ylm::RegisterGameTypes();
        engine::PlayerSettings settings;
        settings.platform = engine::RuntimePlatform::LinuxPlayer;  // streaming assets as a plain folder
        settings.dataPath = GF_ARENA_DATA_DIR;
        StartPlayer(settings);
        GameFramework::AppSetting::MineGameName = "Arena";
        GameFramework::AppSetting::UseNewRes = false;
        InstallLinks();
        auto services = std::make_shared<GameFramework::StreamingBundleServices>();
        std::ifstream index(GameFramework::AppSetting::StreamingAssetsPath() + "ABFiles.txt");
        std::stringstream text;
        text << index.rdbuf();
        ASSERT_FALSE(text.str().empty()) << GameFramework::AppSetting::StreamingAssetsPath();
        services->ReadStreamingPatchManifest(text.str());
        GameFramework::ResourcesModule::SetBundleServices(services);
        using namespace GameFramework;
        bool abReady = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<AssetbundleModule>(), [&] { abReady = true; });
        ASSERT_TRUE(RunUntil([&] { return abReady; }));
        bool resReady = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<ResourcesModule>(), [&] { resReady = true; });
        ASSERT_TRUE(RunUntil([&] { return resReady; }));
    }

    void TearDown() override {
        Proj_ylm::MatchLinks::Reset();
        Proj_ylm::AnimatorCtrl::Release();
        FrameworkTest::TearDown();
        GameFramework::ResourcesModule::SetBundleServices(nullptr);
    }

    void InstallLinks() {
        using Proj_ylm::MatchLinks;
        MatchLinks::EnterGame = [this](int gate) { gates.push_back(gate); };
        MatchLinks::GameState = [this] { return matchState; };
        MatchLinks::ChangeGameState = [this](int state) {
            stateChanges.push_back(state);
            matchState = state;
        };
        MatchLinks::JumpGroupText = [this] { return jumpGroups; };
        MatchLinks::RoleDancesText = [this] { return dances; };
        MatchLinks::Weapon = [this](int id) -> std::optional<Proj_ylm::WeaponRow> {
            auto it = weapons.find(id);
            if (it == weapons.end()) return std::nullopt;
            return it->second;
        };
        MatchLinks::WeaponRowCount = [this] { return static_cast<int>(weapons.size()); };
    }

    /// The match preload: the controller first, then the template; waits for both gates.
    void Preload() {
        Proj_ylm::AnimatorCtrl::I()->OnInit();
        Proj_ylm::RoleTemplateCtrl::I()->OnEnter();
        ASSERT_TRUE(RunUntil([&] { return gates.size() >= 2; }));
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    void Step() {
        if (auto* res = GameFramework::GameFrameEntry::HaveModule<GameFramework::ResourcesModule>())
            if (res->isInit) res->Update(1.0f / 60.0f, 1.0f / 60.0f);
        player->Step();
    }
};

} // namespace coretest
