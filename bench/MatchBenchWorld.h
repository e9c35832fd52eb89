/*
 * Assembles the game's process-wide singletons, its modules and a player into one running session,
 * and takes them down again so that the next one starts alike. The constructor loads the tables,
 * then brings up bundles, resources and UI by running frames until each reports ready. Frames go
 * through the player, whose Input hook updates the resources, the time module and RazudGameCtrl.
 * Prefabs asked for through GameAssets are read from the source JSON and handed out as a
 * MemoryTemplate. Because the state is shared by the whole process, only one world may exist at a
 * time.
 */
#pragma once
// A headless world for the match benchmarks: a player with the time module, the shipped
// tables and language table, the classic bundle back end over the built bundles, the UI canvas
// and module, and the match controllers, ready in the hall.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/AppSetting.h"
#include "framework/data/DataManagerPool.h"
#include "framework/data/RandomHelper.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/RunServices.h"
#include "framework/kernel/TimeModule.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/ConfigRead.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/StreamingBundleServices.h"
#include "framework/startup/RegisterTypes.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/UIModule.h"
#include "game/core/GameAssets.h"
#include "game/core/GameLauncher.h"
#include "game/core/GameUI.h"
#include "game/core/MapCtrl.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/core/StateId.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/screens/match/JpyStickUI.h"
#include "game/screens/results/GameOverUI.h"
#include "game/start/GameStart.h"
#include "game/start/GameTypes.h"
#include "game/start/MatchServices.h"
#include "game/screens/ScreenDesign.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>


namespace benchsupport {

namespace fs = std::filesystem;
using namespace Proj_ylm;

// Both folders are fixed by compile definitions: kAssets holds the source tables and prefab JSON,
// kData the built data with its StreamingAssets folder.
inline const fs::path kAssets = GF_GAME_ASSETS_DIR;
inline const fs::path kData = GF_ARENA_DATA_DIR;

// Answers an empty string when the file cannot be opened, so a wrong path shows up later, in
// whatever parses the text.
inline std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A resource handle that owns its template. The pointer from mainObject() is valid only while the
// handle lives, the flag passed to Instantiate has no effect, and the argument list stays empty.
class MemoryTemplate final : public GameFramework::IResCallBackInfo {
public:
    explicit MemoryTemplate(std::unique_ptr<engine::GameObjectTemplate> t) : m_tpl(std::move(t)) {}
    engine::Object* mainObject() override { return m_tpl.get(); }
    engine::GameObject* Instantiate(bool) override { return m_tpl->Instantiate(); }
    const GameFramework::ObjectArray& GetArgs() const override { return m_args; }

private:
    std::unique_ptr<engine::GameObjectTemplate> m_tpl;
    GameFramework::ObjectArray m_args;
};

// Finds a prefab by its lower-cased path: "UI/HallUI" reads
// bundles/prefabs/ui/hallui.prefab/hallui.prefab.json. In a path without a slash rfind answers
// npos, and npos + 1 wraps to 0, so the whole path serves as the file name. The template itself
// gets the path in its given case, and a null template becomes a null result.
inline GameAssets::Result LoadShipped(const std::string& path) {
    std::string lower = path;
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string last = lower.substr(lower.rfind('/') + 1);
    auto tpl = engine::GameObjectTemplate::FromJson(path, ReadText(kAssets / "bundles/prefabs" / (lower + ".prefab") / (last + ".prefab.json")));
    return tpl ? std::make_shared<MemoryTemplate>(std::move(tpl)) : nullptr;
}

/// A player with the time module, the shipped tables (and language table), the classic bundle
/// back end over the built bundles, the UI canvas and the UI module, and the match controllers.
class ScreensWorld {
public:
    /// `enemiesGroup` and `mapId` (when above 0) replace the first level's enemies and map.
    explicit ScreensWorld(int enemiesGroup, int mapId = 0) {
        // Runs before anything is set up, so state left by earlier code in this process does not
        // reach the new world.
        Reset();
        // The game's services on the role presentation's seams; no preload or camera services.
        MatchServices::Install();
        MatchSeams::SetPreloads(nullptr);
        MatchSeams::SetCameras(nullptr);
        engine::RegisterEngineTypes();
        GameFramework::RegisterFrameworkTypes();
        RegisterGameTypes();
        // One folder per process: two benchmark programs may run at once.
        m_temp = fs::temp_directory_path() /
                 ("gf-bench-screens-" + std::to_string(::getpid()) + "-" + std::to_string(enemiesGroup));
        // Process ids are reused, so a folder of the same name may be left from an earlier run;
        // its save must not be picked up.
        fs::remove_all(m_temp);
        engine::Debug::SetEcho(false);
        GameFramework::AppSetting::MineGameName = GameDefine::MineGameName;
        player = std::make_unique<engine::Player>(
            engine::PlayerSettings{.frameSeconds = 0.02f, .dataPath = kData.string(), .persistentDataPath = (m_temp / "save").string()});
        // A fixed seed, so that worlds built alike draw the same random numbers and their timings
        // can be compared.
        GameFramework::RandomHelper::SetSeed(3);
        time = GameFramework::GameFrameEntry::GetModule<GameFramework::TimeModule>();
        time->Init({});
        // The hook already runs during StartUI, before the resources module is up, hence the null
        // and isInit checks. The time module is updated ahead of RazudGameCtrl in the same frame.
        // The lambda keeps `this`, so the world has to stay where it was built.
        player->AddFrameHook(engine::FramePhase::Input, [this] {
            if (auto* res = GameFramework::GameFrameEntry::HaveModule<GameFramework::ResourcesModule>())
                if (res->isInit) res->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
            time->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
            RazudGameCtrl::I()->Updata(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
        });
        // Has to come before the reads below, since ConfigRead takes its rows from the handle set
        // here.
        UseShippedTables();
        ConfigMgr::I()->Initialize();
        // Edits level 1 in memory once the tables are loaded, leaving the files alone. Each list
        // is replaced by a single entry: an enemiesGroup of 4 makes gameAIs {4}, while 0 keeps the
        // shipped list. The level must exist, as the pointer is used unchecked.
        if (enemiesGroup > 0) ConfigMgr::I()->GetLevelConfigById(1)->gameAIs = {enemiesGroup};
        if (mapId > 0) ConfigMgr::I()->GetLevelConfigById(1)->mapId = {mapId};
        GameFramework::LangModule::LangTable lang;
        if (auto rows = GameFramework::ConfigRead::readConfigList<GameFramework::LangData>("LanguageConfig"))
            for (const auto& row : *rows)
                if (row) lang.emplace(row->id, row);
        GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>()->SetLangData(std::move(lang));
        OnlineDataConfig::I()->OnInit();
        // Matches alone: no kill contest holding a start behind its board, no interstitial cover
        // stopping game time after a match.
        OnlineDataConfig::I()->killRankOpen = 0;
        OnlineDataConfig::I()->insertOpen = 0;
        GameFramework::DataManagerPool::Instance()->OnInit();
        ChangeSkinCtr::I()->Init();  // the equipped ids come from the loaded record
        // Calls `done` before returning, so an asset asked for through GameAssets arrives within
        // the same call and no frames are spent waiting for it. A failed load passes null on.
        GameAssets::SetLoader([](const std::string& path, GameAssets::Callback done) { done(LoadShipped(path)); });
        // A failed start is just recorded and the controllers are still initialised, so a
        // benchmark has to test `ok` before it plays.
        ok = StartUI();
        RazudGameCtrl::I()->OnInit();
        RoleCtrl::I()->OnInit();
        // Written after the data managers have started, so that loading the record does not
        // overwrite these values.
        MVRModule::LocalData()->SetBoolSaved(BoolSaved::IsSelectDifficulty, true);
        MVRModule::GameData()->IsFirstEnterGame(true);
        MVRModule::GameData()->FinishGameNum(1);
    }
    ~ScreensWorld() {
        using namespace GameFramework;
        // Shuts down in the reverse of StartUI's order: UI, then resources, then bundles. The
        // bundle services are cleared after that, when the modules using them are gone.
        for (auto shutdown : {&GameFrameEntry::ShutdownModule<UIModule>, &GameFrameEntry::ShutdownModule<ResourcesModule>,
                              &GameFrameEntry::ShutdownModule<AssetbundleModule>})
            shutdown();
        ResourcesModule::SetBundleServices(nullptr);
        MsgDispatcher::ClearEvent();
        DataManagerPool::Instance()->Reset();
        GameFrameEntry::ShutdownModule<TimeModule>();
        Reset();
        player.reset();
        // The world's controllers, singletons and modules go after its scenes.
        RunServices::End();
        engine::Debug::SetEcho(true);
        // Comes last, once the player that was given the save folder beneath it has been
        // destroyed.
        fs::remove_all(m_temp);
    }

    // Waits are limited by frames and not by clock time: at 0.02 seconds a frame the default 600
    // frames make 12 seconds of game time.
    bool RunUntil(const std::function<bool()>& done, int frames = 600) { return player->RunUntil(done, frames); }

    /// From the hall into a brawl in Start.
    bool StartBrawl() {
        // Lets the same world play one match after another: from any state but Enter, it closes
        // the game-over screen and runs frames until the controller is back at Enter.
        if (RazudGameCtrl::I()->m_GameState != RazudGameState::Enter) {
            // The game-over screen takes its close button once it shows.
            RunUntil([] {
                // The screen can be registered before its scene object exists, so both are checked
                // again on each frame.
                if (auto* over = GameUI::Get<GameOverUI>(); over && over->sceneObject) over->ClickClose();
                return RazudGameCtrl::I()->m_GameState == RazudGameState::Enter;
            });
        }
        GameUI::CloseUI("HallUI");
        RazudGameCtrl::I()->Init(GameMode::Brawl);
        // Allows 1200 frames, which is 24 seconds at 0.02 seconds each, and answers whether Start
        // was reached.
        return RunUntil([] { return RazudGameCtrl::I()->m_GameState == RazudGameState::Start; }, 1200);
    }

    std::unique_ptr<engine::Player> player;
    GameFramework::TimeModule* time = nullptr;
    // True once bundles, resources and UI have all reported ready in the constructor.
    bool ok = false;

private:
    /// The process-wide pieces of the game back to a fresh launch, so each world starts alike.
    static void Reset() {
        // Listeners go first, so that an event raised by the resets below does not reach an object
        // of the previous world.
        GameFramework::MsgDispatcher::ClearEvent();
        RazudGameCtrl::I()->ResetState();
        MapCtrl::I()->ResetState();
        RoleCtrl::I()->ResetState();
        MVRModule::Release();
        ChangeSkinCtr::Release();
        OnlineDataConfig::Release();
        ConfigMgr::Release();
    }

    // Packs the JSON files of both folders into a bundle in memory, each under its file name
    // without the extension: LanguageConfig.json becomes the asset "LanguageConfig", the name the
    // constructor reads it by. A missing folder throws from directory_iterator.
    void UseShippedTables() {
        engine::AssetBundleWriter writer;
        for (const char* folder : {"config", "lang"})
            for (const auto& entry : fs::directory_iterator(kAssets / folder))
                if (entry.path().extension() == ".json") writer.AddAsset(engine::TextAsset(entry.path().stem().string(), ReadText(entry.path())));
        auto handle = std::make_shared<GameFramework::ResourcesInfo>("data/config.pakx");
        m_tables = engine::AssetBundle::LoadFromMemory(writer.ToBytes());
        handle->SetAssetBundle(m_tables);
        GameFramework::ConfigRead::configRes = handle;
    }

    // Brings up three modules one after another, each waited for before the next begins, and
    // answers false at the first that is not ready in time. `ready` is shared by the three waits,
    // so it is set back to false before each new one; otherwise the next wait would end at once.
    bool StartUI() {
        using namespace GameFramework;
        auto services = std::make_shared<StreamingBundleServices>();
        services->ReadStreamingPatchManifest(
            ReadText(kData / "StreamingAssets" / AppSetting::PlatformName / GameDefine::MineGameName / "ABFiles.txt"));
        // The services must be in place, with the manifest read, before the modules that load
        // bundles are initialised.
        ResourcesModule::SetBundleServices(services);
        bool ready = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<AssetbundleModule>(), [&] { ready = true; });
        if (!RunUntil([&] { return ready; })) return false;
        ready = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<ResourcesModule>(), [&] { ready = true; });
        if (!RunUntil([&] { return ready; })) return false;
        // No scene file is loaded, so the objects the UI stands on are made by hand. They have to
        // exist, tag included, before UIModule is initialised below.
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
        return RunUntil([&] { return ready; });
    }

    fs::path m_temp;
    std::shared_ptr<engine::AssetBundle> m_tables;  ///< the handle does not keep its bundle alive
};

} // namespace benchsupport
