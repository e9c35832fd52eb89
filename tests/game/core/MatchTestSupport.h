#pragma once
// A headless match: a player on a fixed 0.02 s step, the time module and the match controller
// ticked every frame, the shipped tables in the configuration manager and the shipped templates
// loaded from assets/bundles (answered on the next frame, as a bundle load would be). The screens
// open through the UI module, their templates read by the classic resource module from the
// bundles the build wrote (the install's streaming assets are those of the arena).

#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/AppSetting.h"
#include "framework/resources/ConfigRead.h"
#include "framework/data/DataManagerPool.h"
#include "framework/data/GamePath.h"
#include "framework/data/RandomHelper.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/StartupFailure.h"
#include "framework/startup/RegisterTypes.h"
#include "framework/kernel/TimeModule.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/StreamingBundleServices.h"
#include "framework/ui/UIModule.h"
#include "game/core/AnimatorCtrl.h"
#include "game/core/CHero.h"
#include "game/core/GameAssets.h"
#include "game/core/GameFx.h"
#include "game/core/GameLauncher.h"
#include "game/start/GameTypes.h"
#include "game/start/MatchServices.h"
#include "game/core/MapCtrl.h"
#include "game/core/MatchSeams.h"
#include "game/core/PlayerConst.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/core/RoleTemplateCtrl.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/GameCtrl.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/meta/GameOverTipLogicCtr.h"
#include "game/data/meta/KillMoveGoldCtr.h"
#include "game/data/purchase/IapController.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/screens/results/GameOverUI.h"
#include "game/core/GameUI.h"
#include "game/screens/match/GuideSoloUI.h"
#include "game/screens/hall/HallUI.h"
#include "game/screens/widgets/ModelVideoBtn.h"
#include "game/screens/match/ReviveUI.h"
#include "game/screens/store/InsertPackUI.h"
#include "framework/ui/LangModule.h"
#include "framework/resources/ConfigRead.h"
#include "tests/game/data/config/ConfigBundleSupport.h"
#include "game/screens/ScreenDesign.h"
#include "tests/support/PlayerFolders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace matchtest {

namespace fs = std::filesystem;
using namespace Proj_ylm;

inline const fs::path kAssets = GF_GAME_ASSETS_DIR;

inline std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// A shipped configuration table (`config/<name>.json`) as its text says, read apart from the
/// game's own reader.
inline nlohmann::json ShippedTable(const std::string& name) {
    return nlohmann::json::parse(ReadText(kAssets / "config" / (name + ".json")));
}

/// The row of a shipped table's "Datas" whose member "id" is `id`; null when none.
inline nlohmann::json ShippedRow(const std::string& name, int id) {
    const nlohmann::json table = ShippedTable(name);
    for (const auto& row : table.at("Datas"))
        if (row.at("id") == id) return row;
    return nullptr;
}

/// A loaded template as the game's load callbacks see it.
class TemplateResult : public GameFramework::IResCallBackInfo {
public:
    explicit TemplateResult(std::unique_ptr<engine::GameObjectTemplate> tpl) : m_tpl(std::move(tpl)) {}
    engine::Object* mainObject() override { return m_tpl.get(); }
    engine::GameObject* Instantiate(bool active) override {
        engine::GameObject* go = m_tpl->Instantiate();
        if (go && !active) go->SetActive(false);
        return go;
    }
    const GameFramework::ObjectArray& GetArgs() const override { return m_args; }

private:
    std::unique_ptr<engine::GameObjectTemplate> m_tpl;
    GameFramework::ObjectArray m_args;
};

/// Template files of assets/bundles/prefabs by load path; `failing` paths answer null.
struct TemplateShelf {
    std::set<std::string> failing;
    std::vector<std::string> requests;
    /// Overrides by path (template JSON text).
    std::map<std::string, std::string> replaced;

    static std::string Lower(std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    }
    GameAssets::Result Load(const std::string& path) {
        requests.push_back(path);
        if (failing.count(path)) return nullptr;
        std::string text;
        if (auto it = replaced.find(path); it != replaced.end()) {
            text = it->second;
        } else {
            const std::string lower = Lower(path);
            const fs::path folder = kAssets / "bundles/prefabs" / (lower + ".prefab");
            // The file keeps the template's own spelling or is all lower case.
            fs::path file = folder / (path.substr(path.rfind('/') + 1) + ".prefab.json");
            if (!fs::exists(file)) file = folder / (lower.substr(lower.rfind('/') + 1) + ".prefab.json");
            if (!fs::exists(file)) return nullptr;
            text = ReadText(file);
        }
        auto tpl = engine::GameObjectTemplate::FromJson(path, text);
        if (!tpl) return nullptr;
        return std::make_shared<TemplateResult>(std::move(tpl));
    }
};

/// Reads the shipped tables through the configuration manager, from a bundle in memory.
inline void LoadShippedTables() {
    configsupport::UseConfigBundle();
    ConfigMgr::I()->Initialize();
}

/// How the tests' player answers the revive screen once it is up: at once, as a tap would.
struct ReviveAnswer {
    enum class Kind { Accept, Decline, Wait };
    static inline Kind kind = Kind::Accept;
    static void Give() {
        auto* revive = GameUI::Get<ReviveUI>();
        if (kind == Kind::Wait || !revive || revive->m_isDispose || !revive->sceneObject) return;
        if (kind == Kind::Accept) revive->OnVideoResult(true);
        else revive->GiveUp();
    }
};

/// Every process-wide piece of the match back to a fresh launch.
inline void ResetGame() {
    GameFramework::MsgDispatcher::ClearEvent();
    RazudGameCtrl::I()->ResetState();
    MapCtrl::I()->ResetState();
    RoleCtrl::I()->ResetState();
    *GameCtrl::I()->TempData = {};
    MVRModule::Release();
    MatchSeams::Reset();
    AnimatorCtrl::Release();
    GameAssets::SetLoader({});
    GameFx::Clear();
    ChangeSkinCtr::Release();
    OnlineDataConfig::Release();
    OnlineDataConfig::ResetDevice();
    GameFramework::StartupFailure::Reset();
    GameOverTipLogicCtr::Release();
    KillMoveGoldCtr::Release();
    IapController::Release();
    ConfigMgr::Release();
    MVRADHelper::lastEndRecord.reset();
    MVRADHelper::lastEndState = GameState::None;
    PlayerConst::wudi = false;
    ReviveAnswer::kind = ReviveAnswer::Kind::Accept;
    ModelVideoBtn::isPlayCooling = false;
    ModelVideoBtn::playCoolUntil = 0;
}

/// Records the "RazudGameState" broadcasts.
struct StateJournal {
    std::vector<RazudGameState> states;
    void Listen() {
        GameFramework::MsgDispatcher::AddEventListener(
            "RazudGameState", GameFramework::EventHandler::From(this, "journal", [this](const GameFramework::ObjectArray* a) {
                if (a && !a->empty())
                    if (auto* s = (*a)[0].As<RazudGameState>()) states.push_back(*s);
            }));
    }
    int Count(RazudGameState s) const { return static_cast<int>(std::count(states.begin(), states.end(), s)); }
};

/// Collects framework log lines (errors included).
struct LogLines {
    std::vector<std::string> lines;
    int id = 0;
    LogLines() {
        engine::Debug::SetEcho(false);
        id = engine::Debug::AddListener([this](const std::string& t, engine::LogType) { lines.push_back(t); }, false);
    }
    ~LogLines() {
        engine::Debug::RemoveListener(id);
        engine::Debug::SetEcho(true);
    }
    bool Has(const std::string& fragment) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }
};

/// The match on a headless player.
class MatchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::RegisterEngineTypes();
        GameFramework::RegisterFrameworkTypes();
        RegisterGameTypes();
    }

    void SetUp() override {
        fs::remove_all(m_temp);
        fs::create_directories(m_temp);
        fs::create_directories(m_temp / "data");
        fs::create_directory_symlink(fs::path(GF_ARENA_DATA_DIR) / "StreamingAssets", m_temp / "data" / "StreamingAssets");
        StartPlayer();
    }
    void TearDown() override {
        StopPlayer();
        fs::remove_all(m_temp);
    }

    void StartPlayer() {
        ResetGame();
        GameFramework::AppSetting::MineGameName = GameDefine::MineGameName;
        GameFramework::DataManagerPool::Instance()->Reset();
        GameFramework::GamePath::Reset();
        player = std::make_unique<engine::Player>(
            engine::PlayerSettings{.frameSeconds = 0.02f, .dataPath = (m_temp / "data").string(), .persistentDataPath = (m_temp / "save").string()});
        GameFramework::RandomHelper::SetSeed(7);
        time = GameFramework::GameFrameEntry::GetModule<GameFramework::TimeModule>();
        time->Init({});
        m_hook = player->AddFrameHook(engine::FramePhase::Input, [this] {
            if (auto* res = GameFramework::GameFrameEntry::HaveModule<GameFramework::ResourcesModule>())
                if (res->isInit) res->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
            time->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
            RazudGameCtrl::I()->Updata(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
            ReviveAnswer::Give();
        });
        LoadShippedTables();
        // The language table of the shipped configuration, as the start-up chain reads it.
        GameFramework::LangModule::LangTable langTable;
        if (auto rows = GameFramework::ConfigRead::readConfigList<GameFramework::LangData>("LanguageConfig"))
            for (const auto& row : *rows)
                if (row) langTable.emplace(row->id, row);
        GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>()->SetLangData(std::move(langTable));
        OnlineDataConfig::I()->OnInit();
        GameFramework::DataManagerPool::Instance()->OnInit();
        ChangeSkinCtr::I()->Init();  // the equipped ids come from the loaded record
        GameAssets::SetLoader([this](const std::string& path, GameAssets::Callback done) {
            auto res = shelf.Load(path);
            player->Post([done, res] { done(res); });
        });
        StartUI();
        InstallSeams();
        RazudGameCtrl::I()->OnInit();
        RoleCtrl::I()->OnInit();
        journal.Listen();
    }
    /// The classic resource module over the arena's bundles, the UI canvas and the UI module.
    void StartUI() {
        using namespace GameFramework;
        auto services = std::make_shared<StreamingBundleServices>();
        const fs::path index = fs::path(GF_ARENA_DATA_DIR) / "StreamingAssets" / AppSetting::PlatformName / GameDefine::MineGameName / "ABFiles.txt";
        const std::string text = ReadText(index);
        ASSERT_FALSE(text.empty()) << index;
        services->ReadStreamingPatchManifest(text);
        ResourcesModule::SetBundleServices(services);
        bool ready = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<AssetbundleModule>(), [&] { ready = true; });
        ASSERT_TRUE(RunUntil([&] { return ready; }));
        ready = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<ResourcesModule>(), [&] { ready = true; });
        ASSERT_TRUE(RunUntil([&] { return ready; }));
        engine::GameObject* canvas = engine::GameObject::Create("UICanvas");
        canvas->SetTag("GFUICanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>()->SetReferenceResolution(Proj_ylm::kScreenDesignResolution);
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* camera = engine::GameObject::Create("UICamera");
        camera->GetTransform()->SetParent(canvas->GetTransform(), false);
        camera->AddComponent<engine::Camera>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        ready = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<UIModule>(), [&] { ready = true; });
        ASSERT_TRUE(RunUntil([&] { return ready; })) << "the UI root did not load";
    }
    /// The game's services on every seam of the match but the cameras: no camera content, so
    /// the switch to the hero ends at once. The roles' animator controller and their template
    /// come in as the preload loads them.
    static void InstallSeams() {
        MatchServices::Install();
        MatchSeams::SetCameras(nullptr);
    }

    void StopPlayer() {
        InstallSeams();  // a test's own seams end with it
        using namespace GameFramework;
        for (auto shutdown : {&GameFrameEntry::ShutdownModule<UIModule>, &GameFrameEntry::ShutdownModule<ResourcesModule>,
                              &GameFrameEntry::ShutdownModule<AssetbundleModule>})
            shutdown();
        ResourcesModule::SetBundleServices(nullptr);
        MapCtrl::I()->OnDispose();
        GameFramework::DataManagerPool::Instance()->Reset();
        GameFramework::GameFrameEntry::ShutdownModule<GameFramework::TimeModule>();
        ResetGame();
        player.reset();
        GameFramework::GamePath::Reset();
    }

    /// Runs frames until `done` or 600 frames.
    bool RunUntil(const std::function<bool()>& done) { return player->RunUntil(done, 600); }
    RazudGameState State() const { return RazudGameCtrl::I()->m_GameState; }

    /// Boot to the hall: start gate, preload, map load, Enter.
    void BootToHall(bool firstLaunch = false) {
        // A returning player: the first launch chose its start and entered the game.
        if (!firstLaunch) {
            MVRModule::LocalData()->SetBoolSaved(BoolSaved::IsSelectDifficulty, true);
            MVRModule::GameData()->IsFirstEnterGame(true);
        }
        GameLauncher::I()->StartGame();
        ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Enter; }));
    }
    /// Runs frames until the result screen has shown itself (and, with `again`, until its again
    /// button shows): a screen still showing itself takes no press.
    void WaitResultShown(bool again = false) {
        ASSERT_TRUE(RunUntil([again] {
            // The interstitial's cover stops game time until it is answered: the player watches.
            if (auto* cover = GameUI::Get<InsertPackUI>(); cover && cover->sceneObject) cover->ClickNormal();
            auto* over = GameUI::Get<GameOverUI>();
            return over && over->IsShown() && (!again || (over->Get("again_Btn") && over->Get("again_Btn")->ActiveSelf()));
        })) << "the result screen did not show itself";
    }
    /// From the hall to Start through the match-making screen; the hall closes as its start does.
    void StartBrawl() {
        if (GameUI::IsOpen<HallUI>()) GameUI::CloseUI<HallUI>();
        // A kill contest due now would hold the start behind its board: none opens here.
        OnlineDataConfig::I()->killRankOpen = 0;
        RazudGameCtrl::I()->Init(GameMode::Brawl);
        ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; })) << static_cast<int>(State());
    }

    fs::path m_temp = testsupport::TestFolder("gf-match");
    std::unique_ptr<engine::Player> player;
    GameFramework::TimeModule* time = nullptr;
    TemplateShelf shelf;
    StateJournal journal;
    int m_hook = 0;
};

} // namespace matchtest
