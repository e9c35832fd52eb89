#pragma once
// Fixture of the role presentation tests: a player installed in the arena's build output, whose
// StreamingAssets hold the shipped bundles, with the classic back end started on them; the
// seams to the match controller, the game data and the device answer from fields, and the role
// template and controller are loaded through the facades as the match preload does.
#include "engine/io/SafeFile.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/StreamingBundleServices.h"
#include "game/core/AnimatorCtrl.h"
#include "game/start/GameTypes.h"
#include "game/core/MatchSeams.h"
#include "game/core/RoleTemplateCtrl.h"
#include "game/data/config/WeaponConfig.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace coretest {

/// A weapon row with the fields the role presentation reads.
inline std::shared_ptr<Proj_ylm::WeaponConfig> WeaponRow(int id, std::string mod, std::string shield, std::string attack, int hand) {
    auto row = std::make_shared<Proj_ylm::WeaponConfig>();
    row->id = id;
    row->mod = std::move(mod);
    row->Shield = std::move(shield);
    row->attack = std::move(attack);
    row->hand = hand;
    return row;
}

/// The sample weapon rows of the shipped template.
inline std::map<int, std::shared_ptr<Proj_ylm::WeaponConfig>> SampleWeapons() {
    return {{1, WeaponRow(1, "YLM_wuqi_01", "shield_01", "attack_01", 2)},
            {2, WeaponRow(2, "YLM_wuqi_02", "shield_01,shield_02", "attack_02,attack_03", 1)},
            {3, WeaponRow(3, "YLM_wuqi_03", "shield_02", "attack_03", 0)},
            {4, WeaponRow(4, "YLM_wuqi_04", "shield_01,shield_02", "attack_01", 2)}};
}

class RoleAssetsTest : public frameworktest::FrameworkTest {
protected:
    std::map<int, std::shared_ptr<Proj_ylm::WeaponConfig>> weapons = SampleWeapons();
    std::vector<Proj_ylm::LoadGameData> gates;  ///< preload gates reported, in order
    Proj_ylm::RazudGameState matchState = Proj_ylm::RazudGameState::None;
    std::vector<Proj_ylm::RazudGameState> stateChanges;
    std::string jumpGroups = "jump_a1, jump_a2; jump_b1,jump_b2 ,jump_c1";
    std::string dances = "dance_a;dance_b;dance_c";
    engine::Ref<engine::GameObject> ball;  ///< the map's ball; none by default
    engine::Ref<engine::GameObject> hero;  ///< the hero role's object; none by default
    int horSpeed = 0;                      ///< the saved camera speeds
    int verSpeed = 0;
    std::vector<int> sounds;               ///< game sounds played, by id
    std::vector<std::pair<int, int>> shakes;  ///< phone vibrations (time, level)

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
        Proj_ylm::MatchSeams::Reset();
        Proj_ylm::AnimatorCtrl::Release();
        FrameworkTest::TearDown();
        GameFramework::ResourcesModule::SetBundleServices(nullptr);
    }

    /// The match controller, the game data and the device, answered from the fields above.
    struct Links final : Proj_ylm::IMatchController, Proj_ylm::IMatchData, Proj_ylm::IMatchDevice {
        explicit Links(RoleAssetsTest& test) : t(test) {}
        RoleAssetsTest& t;

        void EnterGame(Proj_ylm::LoadGameData which) override { t.gates.push_back(which); }
        Proj_ylm::RazudGameState GameState() const override { return t.matchState; }
        void ChangeGameState(Proj_ylm::RazudGameState state) override {
            t.stateChanges.push_back(state);
            t.matchState = state;
        }
        engine::Transform* Ball() const override { return t.ball ? t.ball->GetTransform() : nullptr; }
        bool IsHero(const engine::GameObject* role) const override { return role && t.hero && t.hero.Get() == role; }

        std::string JumpGroupText() const override { return t.jumpGroups; }
        std::string RoleDancesText() const override { return t.dances; }
        std::shared_ptr<Proj_ylm::WeaponConfig> Weapon(int id) const override {
            auto it = t.weapons.find(id);
            return it == t.weapons.end() ? nullptr : it->second;
        }
        int WeaponRowCount() const override { return static_cast<int>(t.weapons.size()); }
        int GetHorCameraSpeed() const override { return t.horSpeed; }
        void SetHorCameraSpeed(int value) override { t.horSpeed = value; }
        int GetVerCameraSpeed() const override { return t.verSpeed; }
        void SetVerCameraSpeed(int value) override { t.verSpeed = value; }

        void PlaySound(int soundId) override { t.sounds.push_back(soundId); }
        void PhoneShake(int time, int level) override { t.shakes.emplace_back(time, level); }
    };
    Links links{*this};

    void InstallLinks() {
        Proj_ylm::MatchSeams::SetController(&links);
        Proj_ylm::MatchSeams::SetData(&links);
        Proj_ylm::MatchSeams::SetDevice(&links);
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
