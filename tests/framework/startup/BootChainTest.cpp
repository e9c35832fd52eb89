/*
 * Boots a GameStartEntry on a frame-stepped test player and checks the start-up chain from
 * activation to StartGame, then focus changes, quitting and teardown. The fixture publishes bundle
 * sets, Boot builds the object with a scripted start component and activates it, and BootToGame
 * steps frames until the script has started. Hooks, SDK calls and log lines land in one shared
 * journal, so comparing it checks their order across all three sources. Settings and type
 * registrations are process-wide and must be in place before the boot, because the chain reads
 * them while it runs.
 */
#include "framework/startup/GameStartEntry.h"

#include "engine/app/PhysicsSettings.h"
#include "engine/app/QualitySettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/data/DataManagerBase.h"
#include "framework/data/LangTypes.h"
#include "framework/data/ModelRegister.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/IControl.h"
#include "framework/kernel/StartupFailure.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/VersionMondule.h"
#include "framework/resources/YOResourcesModule.h"
#include "framework/startup/IGameStart.h"
#include "framework/startup/MineGameLogicModule.h"
#include "framework/ui/UIModule.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"
#include "tests/framework/resources/BundleSetWriter.h"
#include "tests/framework/ui/UIRootTemplate.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace GameFramework {
namespace {

using frameworktest::Journal;
using frameworktest::TestModuleA;

/// A start script that writes "hook:<name>" for every hook and moves the chain on at once
/// unless told to stop at one of the two points where the game takes over.
class TestGameStart : public IGameStart {
    ENGINE_TYPE("BootChainTest.TestGameStart")

public:
    // The journal is borrowed and dereferenced without a null check, so it has to outlive the
    // script; Boot passes the fixture's own.
    explicit TestGameStart(Journal* journal) : m_journal(journal) {}

    // With either flag false the hook returns after writing its line and the chain stays parked
    // there. A test then resumes it by calling LoadingUIShow on the script itself.
    bool continueAfterPatch = true;   ///< InitPatchManager calls LoadingUIShow
    bool continueAfterConfig = true;  ///< InitConfig / InitConfig_newRes call InitConfigOver
    // Runs inside RegisterLogicCtr after the hook's line is written; an empty function is skipped.
    std::function<void()> onRegisterLogicCtr;
    // BootToGame polls this flag to learn that the last hook has run.
    bool started = false;

    // The note comes before the call that moves the chain on, because that call can write further
    // journal lines before it returns. The other order would put "LoadingUIOpen" ahead of this
    // hook.
    void InitPatchManager() override {
        Note("InitPatchManager");
        if (continueAfterPatch) LoadingUIShow();
    }
    void InitConfig_newRes() override {
        Note("InitConfig_newRes");
        if (continueAfterConfig) InitConfigOver();
    }
    // The bundle name goes into the journal, as in "hook:InitConfig(data/config.pakx)". A null
    // resource is written as "InitConfig(null)", so it shows up as a journal mismatch instead of a
    // crash.
    void InitConfig(std::shared_ptr<ResourcesInfo> configRes) override {
        Note("InitConfig(" + (configRes ? configRes->BundleName() : std::string("null")) + ")");
        ConfigRead::configRes = configRes;  // as a game's start script keeps the tables' source
        if (continueAfterConfig) InitConfigOver();
    }
    void StartGame() override {
        Note("StartGame");
        started = true;
    }
    void MnieGameProjectSetting() override { Note("MnieGameProjectSetting"); }
    void RegisterProcedure() override { Note("RegisterProcedure"); }
    void RegisterLogicCtr() override {
        Note("RegisterLogicCtr");
        if (onRegisterLogicCtr) onRegisterLogicCtr();
    }
    void SetLayerCollisionMatrix() override { Note("SetLayerCollisionMatrix"); }

private:
    // The "hook:" prefix separates these entries from log and SDK lines and lets tests filter
    // them, for example with "hook:Init".
    void Note(const std::string& hook) { m_journal->push_back("hook:" + hook); }
    Journal* m_journal;
};

/// A data model of the booted game that counts what the data-manager pool does with it.
class BootCountingModel : public DataManagerBase {
    ENGINE_TYPE("BootChainTest.BootCountingModel")

public:
    // The counters are static because the tests never construct a model and hold no instance to
    // ask. They survive from one test to the next, so SetUp has to zero them.
    static inline int inits = 0;
    static inline int saves = 0;
    static inline int releases = 0;

    void OnInit() override { ++inits; }
    void OnSave() override { ++saves; }
    void OnRelease() override { ++releases; }
};

/// A logic controller that counts what the logic module does with it.
class CountingControl : public IControl {
public:
    bool ActiveUpdate() const override { return m_active; }
    void ActiveUpdate(bool value) override { m_active = value; }
    void OnInit() override { ++inits; }
    void Updata(float, float) override { ++updates; }
    void OnDispose() override { ++disposes; }

    // These counters belong to the instance, since the test owns the control and hands its address
    // to the logic module.
    int inits = 0;
    int updates = 0;
    int disposes = 0;

private:
    bool m_active = true;
};

/// The package-backed module as the host creates it while a `RecordingYOResources` lives: it
/// remembers the arguments of its Init and reports ready without a package (the package itself
/// is tested with its module).
class RecordingYOResourcesModule : public YOResourcesModule {
public:
    // Static, because the host creates the module through the type registry and the test reads the
    // results by class. RecordingYOResources resets all four recorded values.
    static inline ObjectArray receivedArgs;
    static inline int inits = 0;
    /// Why the configuration bundle cannot be read; empty when it can.
    static inline std::string configError;
    // The arguments are stored before FinishInit, so whoever sees the module ready also finds them
    // recorded.
    void Init(const ObjectArray& args) override {
        receivedArgs = args;
        ++inits;
        FinishInit();
    }
    // The name is recorded whether or not the check succeeds, and copied into a string so that it
    // does not depend on the caller's buffer. An empty configError clears the error text and
    // returns true; any other text is passed on and returns false.
    bool CheckBundleReadable(std::string_view bundleName, std::string& error) override {
        checkedBundles.emplace_back(bundleName);
        error = configError;
        return configError.empty();
    }
    static inline std::vector<std::string> checkedBundles;
};

// Scope guard for the type registry: the constructor clears the recorded statics and registers the
// recording class, and the destructor registers the real module again. It must exist before Boot,
// because the host picks the class when it creates the module.
struct RecordingYOResources {
    RecordingYOResources() {
        RecordingYOResourcesModule::receivedArgs.clear();
        RecordingYOResourcesModule::inits = 0;
        RecordingYOResourcesModule::configError.clear();
        RecordingYOResourcesModule::checkedBundles.clear();
        engine::TypeRegistry::Instance().Register<RecordingYOResourcesModule>();
    }
    ~RecordingYOResources() { engine::TypeRegistry::Instance().Register<YOResourcesModule>(); }
};

/// The UI module as the host creates it while a `ReadyUI` lives: ready at once, for chains
/// whose resource module has no package to load the UI root from.
class ReadyUIModule : public UIModule {
public:
    void Init(const ObjectArray& /*args*/) override { FinishInit(); }
};

// Works like the guard above but has no recorded state to clear. As a local of the test body it is
// gone, and the real UI module registered again, before TearDown runs.
struct ReadyUI {
    ReadyUI() { engine::TypeRegistry::Instance().Register<ReadyUIModule>(); }
    ~ReadyUI() { engine::TypeRegistry::Instance().Register<UIModule>(); }
};

// Keeps the order in which the host lists its modules, which is what the priority test compares.
// Names are shortened so that they match plain text such as "UIModule".
std::vector<std::string> ModuleNames() {
    std::vector<std::string> names;
    for (GameFrameModule* m : GameFrameEntry::GetAllModule()) names.emplace_back(engine::ShortTypeName(m->GetTypeName()));
    return names;
}

/// Settings of the boot object a test builds.
struct BootOptions {
    // Without the script Boot also ignores configure, as there is nothing to hand to it.
    bool withScript = true;
    bool showInitLog = true;
    bool fastMode = false;
    std::string appName = "Arena";
    int gameId = 3001;
    LocalELangLibrary langLibrary = LocalELangLibrary::ZH_CN | LocalELangLibrary::EN;
    ELangType defaultLang = ELangType::EN;
    // Called after the script is added and before activation, so flags set here are seen by the
    // very first hook.
    std::function<void(TestGameStart&)> configure;
};

class BootChainTest : public frameworktest::FrameworkTest {
protected:
    // The base set-up has to run first, because the install folder's path is derived from
    // persistentFolder.
    void SetUp() override {
        FrameworkTest::SetUp();
        // The model is registered for "Arena", the default AppName of BootOptions, so a default
        // boot finds it as one of the game's own models.
        engine::TypeRegistry::Instance()
            .Register<BootCountingModel>()
            .Base<DataManagerBase>()
            .WithAttribute<ModelRegister>("Arena", false);
        BootCountingModel::inits = BootCountingModel::saves = BootCountingModel::releases = 0;
        // The chain runs on the real resource modules: install the games' bundle sets (the
        // manifest and an empty configuration bundle) in the player's streaming folder.
        installFolder = persistentFolder.string() + "-install";
        // Clears what an interrupted earlier run may have left, so the player sees nothing but the
        // bundles published below.
        std::filesystem::remove_all(installFolder);
        StartPlayer(engine::PlayerSettings{.dataPath = installFolder.string()});
        // Two games are installed because the collection boot switches to "Shooter" while the
        // other tests stay with "Arena".
        for (const char* game : {"Arena", "Shooter"}) {
            resourcestest::BundleSetWriter set(installFolder / "StreamingAssets" / "Android" / game, game);
            // AddBundle receives raw pointers. The table and the UI root both live to the end of
            // the loop body and so are still valid when Publish runs.
            const engine::TextAsset table("Empty", "[]");
            set.AddBundle("data/config.pakx", {&table});
            const auto uiRoot = uitest::MakeUIRootTemplate();
            set.AddBundle("ui/uiroot.prefab.pakx", {uiRoot.get()});
            set.Publish();
        }
    }
    // The base teardown runs while the install folder still exists. The error_code overload turns
    // a failed removal into an ignored result instead of an exception.
    void TearDown() override {
        FrameworkTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(installFolder, ignored);
    }

    /// Whether "UserData.txt" has been written into the test's persistent folder.
    bool UserDataWritten() const {
        // The prefix check makes sure the answer is about this test's own folder and not a file
        // elsewhere. It is non-fatal, so the existence result is still returned when it fails.
        const std::string path = UserDataPrefs::FilePath();
        EXPECT_TRUE(path.starts_with(persistentFolder.string() + "/")) << path;
        return std::filesystem::exists(path);
    }

    /// Builds the boot object inactive, as a scene would, then activates it (which runs the chain).
    GameStartEntry* Boot(const BootOptions& options = {}) {
        // The fields, the script and its flags must all be set before SetActive(true) below, since
        // the chain reads them during that call.
        engine::GameObject* go = engine::GameObject::Create("GameStartEntry");
        go->SetActive(false);
        entry = go->AddComponent<GameStartEntry>();
        entry->isShowInitGameLog = options.showInitLog;
        entry->AppName = options.appName;
        entry->gameId = options.gameId;
        entry->langLibrary = options.langLibrary;
        entry->appDefaultLangType = options.defaultLang;
        entry->m_Fastmode = options.fastMode;
        if (options.withScript) {
            script = go->AddComponent<TestGameStart>(&journal);
            if (options.configure) options.configure(*script);
        }
        bootObject = go;
        go->SetActive(true);
        // Activation alone leaves the chain waiting on asynchronous loads, so Boot returns to the
        // test only when the core modules stand or the wait has failed.
        AwaitCoreModules();
        return entry.Get();
    }
    /// The version module reads its index through web requests answered on a worker thread and
    /// the asset-bundle module loads the manifest over frames, so the chain waits for them;
    /// frames are stepped with a real pause until the core modules stand.
    void AwaitCoreModules() {
        // The second condition ends the wait at once when the boot made no version module, as
        // happens without a start script. Otherwise such a boot would sit out the whole wait and
        // be reported as a failure.
        const bool stood = testsupport::StepUntil(*player, [] {
            return GameFrameEntry::IsStarted() || !GameFrameEntry::HaveModule<VersionMondule>();
        });
        // A non-fatal failure, so Boot still returns the entry and the test body goes on to its
        // own checks.
        if (!stood) ADD_FAILURE() << "the core modules did not start";
    }
    /// Boots and runs frames until the chain has reached StartGame.
    GameStartEntry* BootToGame(const BootOptions& options = {}) {
        Boot(options);
        // The limit of 200 keeps a stuck chain from hanging the run. The null test on script
        // covers a boot without one: the predicate then stays false and the failure is recorded.
        EXPECT_TRUE(player->RunUntil([this] { return script && script->started; }, 200)) << "the chain did not reach StartGame";
        return entry.Get();
    }

    /// The version module's keyword load reports the test install's missing keyword file; that
    /// line is not part of the chain.
    Journal ChainJournal() const {
        // Lines starting with "TestModule" are written by the support modules and are dropped too,
        // which leaves hooks, SDK calls and the framework's own log lines.
        return JournalWhere([](const std::string& e) { return !e.starts_with("TestModule") && !e.starts_with("关键字："); });
    }

    std::filesystem::path installFolder;
    // An engine::Ref tests false once its object is destroyed. The teardown tests rely on this to
    // see that the boot object has gone.
    engine::Ref<GameStartEntry> entry;
    engine::Ref<TestGameStart> script;
    engine::Ref<engine::GameObject> bootObject;
};

// ---- The chain -----------------------------------------------------------------------------

TEST_F(BootChainTest, UsageHooksLogLinesAndSdkCallsRunInOrder) {
    Boot();

    // Everything up to the configuration load runs before the core modules stand.
    const Journal untilConfig{
        "VersionMondule初始化完成",
        "资源模块初始化完成",
        "UI模块初始化完成，开始初始化其他次级模块",
        "核心模块初始化完成",
        "hook:InitPatchManager",
        "LoadingUIOpen",
        "sdk:AppGameStart_Override",
    };
    // The exact match also proves that the configuration has not finished loading yet;
    // "ConfigLoadOver" would otherwise already be at the end.
    EXPECT_EQ(ChainJournal(), untilConfig);

    ASSERT_TRUE(player->RunUntil([this] { return script->started; }, 200));

    Journal all = untilConfig;
    // The second half is appended to the first, so the journal is compared from its beginning
    // again. A repeated or late line from the early part fails here as well. The id 3001 and the
    // name "Arena" come from the BootOptions defaults.
    all.insert(all.end(), {
                              "ConfigLoadOver",
                              "hook:InitConfig(data/config.pakx)",
                              "开始初始化进游戏前的逻辑",
                              "hook:SetLayerCollisionMatrix",
                              "hook:MnieGameProjectSetting",
                              "hook:RegisterProcedure",
                              "hook:RegisterLogicCtr",
                              "开始游戏",
                              "sdk:SetGameId(3001)",
                              "sdk:InitSDK",
                              "sdk:SetAdsGameName(Arena,None)",
                              "sdk:StartMineGame",
                              "hook:StartGame",
                          });
    EXPECT_EQ(ChainJournal(), all);
}

TEST_F(BootChainTest, CoreModulesAreCreatedInChainOrderAndListedByPriority) {
    BootToGame();

    std::vector<std::string> created;
    // Takes the text behind the marker, so "创建模块===UIModule" gives "UIModule". Both find and size
    // count bytes, which keeps the offset right for the multi-byte characters. Lines without the
    // marker are skipped.
    for (const auto& line : capture->Lines())
        if (auto at = line.text.find("创建模块==="); at != std::string::npos) created.push_back(line.text.substr(at + std::string("创建模块===").size()));
    EXPECT_EQ(created, (std::vector<std::string>{"VersionMondule", "AssetbundleModule", "ResourcesModule", "UIModule",
                                                 "LangModule", "FsmManager", "MineGameLogicModule", "TimeModule",
                                                 "EffectModule", "ObjectPoolManager", "ProcedureManager"}));
    // The host's list is ordered by priority, not by creation: ProcedureManager is created last
    // but listed fourth.
    EXPECT_EQ(ModuleNames(), (std::vector<std::string>{"VersionMondule", "AssetbundleModule", "ResourcesModule",
                                                       "ProcedureManager", "FsmManager", "ObjectPoolManager",
                                                       "TimeModule", "UIModule", "LangModule", "EffectModule",
                                                       "MineGameLogicModule"}));
    for (GameFrameModule* m : GameFrameEntry::GetAllModule()) EXPECT_TRUE(m->isInit) << m->GetTypeName();
    EXPECT_TRUE(GameFrameEntry::IsStarted());
}

TEST_F(BootChainTest, StartUpPreparesTheProcessForTheGame) {
    BootToGame();

    EXPECT_EQ(script->startEntry.Get(), entry.Get());
    EXPECT_EQ(AppSetting::MineGameName, "Arena");
    EXPECT_TRUE(UserDataPrefs::IsInitialised());
    EXPECT_EQ(sdk->clientErrors, (std::vector<std::pair<int, std::string>>{{1001, "文件不存在"}}))
        << "a first start has no user data yet";
    EXPECT_EQ(GamePath::findCount, 1);
    EXPECT_EQ(GlobalData::localELangLibrary, LocalELangLibrary::ZH_CN | LocalELangLibrary::EN);
    EXPECT_EQ(GlobalData::appDefaultLangType, ELangType::EN);
    EXPECT_TRUE(AudioManager::Instance()->IsInitialised());
    EXPECT_TRUE(DataManagerPool::Instance()->HasRegistry());
    EXPECT_EQ(BootCountingModel::inits, 1);
    EXPECT_NE(DataManagerPool::Instance()->GetModel<BootCountingModel>(), nullptr);
    EXPECT_EQ(engine::Culture::Current(), "en-US");
    EXPECT_TRUE(MsgDispatcher::HasEventListener(GlobalEventType::ExitGame));
    // The two flags change over during the chain. isResourcesUpdate is on while the configuration
    // is awaited, and isModuleUpdate takes its place once all modules are driven.
    EXPECT_TRUE(entry->isModuleUpdate);
    EXPECT_FALSE(entry->isResourcesUpdate);
    EXPECT_FALSE(GameStartEntry::EnterGame) << "gameplay begins with the game's own procedure";
}

TEST_F(BootChainTest, NewResUsesThePackageModuleAndTheGameReadsItsOwnConfiguration) {
    AppSetting::UseNewRes = true;
    // Both guards come before Boot, because activation is what makes the host create the two
    // modules.
    RecordingYOResources recording;
    ReadyUI readyUI;
    Boot({.configure = [](TestGameStart& s) { s.continueAfterPatch = false; }});

    ASSERT_EQ(RecordingYOResourcesModule::inits, 1);
    // Fatal on a wrong size, since the next two checks index into the array.
    ASSERT_EQ(RecordingYOResourcesModule::receivedArgs.size(), 2u);
    EXPECT_EQ(RecordingYOResourcesModule::receivedArgs[0].Get<int>(), 3);
    EXPECT_EQ(RecordingYOResourcesModule::receivedArgs[1].Get<int>(), 0);

    // Waiting for the loading screen: the classic resource drive is on but has nothing to tick.
    player->Run(3);
    EXPECT_TRUE(entry->isResourcesUpdate);
    EXPECT_EQ(GameFrameEntry::HaveModule<AssetbundleModule>(), nullptr);
    EXPECT_EQ(GameFrameEntry::HaveModule<ResourcesModule>(), nullptr);

    // Takes the place of the call that InitPatchManager skipped, so the chain continues from where
    // it was parked.
    script->LoadingUIShow();
    player->Run(3);

    EXPECT_TRUE(script->started);
    EXPECT_EQ(GameFrameEntry::HaveModule<AssetbundleModule>(), nullptr);
    EXPECT_EQ(GameFrameEntry::HaveModule<ResourcesModule>(), nullptr);
    // The filter lets through InitPatchManager and both configuration hooks, so the comparison
    // also proves that the classic InitConfig was not called.
    Journal hooks = JournalWhere([](const std::string& e) { return e.starts_with("hook:Init"); });
    EXPECT_EQ(hooks, (Journal{"hook:InitPatchManager", "hook:InitConfig_newRes"}));
    EXPECT_EQ(capture->Count("ConfigLoadOver"), 0);
}

TEST_F(BootChainTest, NewResStopsBeforeTheGameReadsAConfigurationBundleThatCannotBeRead) {
    AppSetting::UseNewRes = true;
    RecordingYOResources recording;
    ReadyUI readyUI;
    // Set after the guard is built, because the guard's constructor clears this text.
    RecordingYOResourcesModule::configError = "bundle 'data/config.pakx' is not available locally";
    Boot({.configure = [](TestGameStart& s) { s.continueAfterPatch = false; }});
    player->Run(3);
    script->LoadingUIShow();
    player->Run(3);

    EXPECT_EQ(RecordingYOResourcesModule::checkedBundles, std::vector<std::string>{"data/config.pakx"});
    ASSERT_TRUE(StartupFailure::HasFailed());
    // The line is put together from a fixed message, the bundle's name and the error text that
    // CheckBundleReadable handed back.
    EXPECT_EQ(StartupFailure::Line(), "配置包读取失败，启动中止：data/config.pakx：bundle 'data/config.pakx' is not available locally");
    EXPECT_FALSE(script->started);
    Journal hooks = JournalWhere([](const std::string& e) { return e.starts_with("hook:Init"); });
    EXPECT_EQ(hooks, Journal{"hook:InitPatchManager"}) << "the game never reads tables from a broken bundle";
}

struct ControllerModeCase {
    const char* name;
    bool fastMode;
    // Serves three checks: the control's inits, the data model's inits and the model's releases.
    // It is 0 in fast mode and 1 in normal mode.
    int expectedInits;
    bool expectFastModeLine;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const ControllerModeCase& c, std::ostream* os) { *os << c.name; }

class BootChainControllers : public BootChainTest, public ::testing::WithParamInterface<ControllerModeCase> {};

TEST_P(BootChainControllers, ControllersRegisteredByTheGameAreTickedAndInitialisedPerMode) {
    const ControllerModeCase& c = GetParam();
    CountingControl control;
    // The control is captured by reference through both lambdas, which holds because the hook runs
    // inside BootToGame while the control is alive.
    BootToGame({.fastMode = c.fastMode, .configure = [&control](TestGameStart& s) {
                    s.onRegisterLogicCtr = [&control] {
                        GameFrameEntry::GetModule<MineGameLogicModule>()->RegisterLogicCtr(&control, false);
                    };
                }});
    // The control may already have been ticked in the last frames of the chain, so only the growth
    // over the next three frames is compared.
    const int updatesAtStart = control.updates;

    player->Run(3);

    EXPECT_EQ(control.inits, c.expectedInits);
    EXPECT_EQ(control.updates - updatesAtStart, 3);
    EXPECT_EQ(capture->Count(engine::LogType::Log, "框架急速模式启动"), c.expectFastModeLine ? 1 : 0);
    EXPECT_EQ(DataManagerPool::Instance()->AutoRegister, !c.fastMode);
    EXPECT_TRUE(DataManagerPool::Instance()->HasRegistry());
    EXPECT_EQ(BootCountingModel::inits, c.expectedInits) << "the game's data models follow the controllers' mode";

    GameFrameEntry::Shutdown();  // before `control` goes
    // The control is disposed once in both modes, even in fast mode where it was never
    // initialised. The data model differs: it is released only if it was initialised.
    EXPECT_EQ(control.disposes, 1);
    EXPECT_EQ(BootCountingModel::releases, c.expectedInits);
}

// The last argument turns the case name into the test's suffix. GoogleTest requires these names to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BootChain, BootChainControllers,
                         ::testing::Values(ControllerModeCase{"FastMode", true, 0, true},
                                           ControllerModeCase{"NormalMode", false, 1, false}),
                         [](const ::testing::TestParamInfo<ControllerModeCase>& info) { return std::string(info.param.name); });

TEST_F(BootChainTest, ModulesRequestedAfterCoreStartJoinAndAreUpdatedWithoutStart) {
    Boot({.configure = [](TestGameStart& s) { s.continueAfterPatch = false; }});
    ASSERT_TRUE(GameFrameEntry::IsStarted());
    // The request itself creates the module. The core modules have started by now, so this one
    // joins too late for their Start call.
    auto* late = GameFrameEntry::GetModule<TestModuleA>();

    // Until the configuration is read only the classic resource module is driven.
    player->Run(3);
    EXPECT_EQ(late->updates, 0);
    EXPECT_TRUE(entry->isResourcesUpdate);
    EXPECT_FALSE(entry->isModuleUpdate);

    script->LoadingUIShow();
    ASSERT_TRUE(player->RunUntil([this] { return script->started; }, 200));
    // Baseline for the difference below, as the module may have been driven before the game was
    // seen to start.
    const int updatesAtGame = late->updates;
    player->Run(2);

    EXPECT_EQ(late->updates - updatesAtGame, 2);
    // An empty result means that "TestModuleA.Start" was never written, although the module is
    // being updated.
    EXPECT_EQ(JournalWhere([](const std::string& e) { return e == "TestModuleA.Start"; }), Journal{});
}

TEST_F(BootChainTest, ModulesAreDrivenWithScaledAndRealFrameTime) {
    BootToGame();
    auto* module = GameFrameEntry::GetModule<TestModuleA>();
    // With a scale of 0.5 a frame of 0.1 seconds reaches the modules as 0.05 elapsed and 0.1 real
    // elapsed.
    engine::Time::SetTimeScale(0.5f);

    player->Step(0.1f);

    EXPECT_FLOAT_EQ(module->lastElapse, 0.05f);
    EXPECT_FLOAT_EQ(module->lastRealElapse, 0.1f);
}

TEST_F(BootChainTest, InitLogIsSilentWhenStartUpLogIsOff) {
    BootToGame({.showInitLog = false});

    const std::vector<std::string> gameLines = capture->GameLines();
    // all_of is also true for an empty list, so a boot that logs nothing at all passes as well.
    EXPECT_TRUE(std::all_of(gameLines.begin(), gameLines.end(), [](const std::string& l) { return l.starts_with("关键字："); }));
    EXPECT_EQ(capture->Count("开始游戏"), 0);
}

TEST_F(BootChainTest, CollectionBootTakesNameAndLanguagesFromTheCollectionAndSetsPhysicsAndQuality) {
    // These settings are process-wide statics that would carry over into later tests. The
    // destructor puts them back on every way out of the test body.
    struct Restore {
        ~Restore() {
            engine::PhysicsSettings::gravity = {0.0f, -9.81f, 0.0f};
            engine::PhysicsSettings::sleepThreshold = 0.005f;
            engine::QualitySettings::level = 0;
            engine::QualitySettings::pixelLightCount = 4;
            engine::QualitySettings::shadowmaskMode = engine::ShadowmaskMode::Shadowmask;
            engine::QualitySettings::shadows = engine::ShadowQuality::All;
            engine::QualitySettings::shadowResolution = engine::ShadowResolution::Medium;
            engine::QualitySettings::shadowDistance = 150.0f;
            engine::QualitySettings::shadowNearPlaneOffset = 3.0f;
            engine::QualitySettings::vSyncCount = 1;
        }
    } restore;
    // The starting values differ from the expected ones, so a boot that leaves them alone fails.
    // The near plane offset, for example, goes from 7 to 3 and the shadowmask mode from
    // DistanceShadowmask to Shadowmask.
    engine::PhysicsSettings::gravity = {1.0f, 2.0f, 3.0f};
    engine::PhysicsSettings::sleepThreshold = 1.0f;
    engine::Time::SetFixedDeltaTime(0.05f);
    engine::QualitySettings::level = 3;
    engine::QualitySettings::shadowmaskMode = engine::ShadowmaskMode::DistanceShadowmask;
    engine::QualitySettings::shadowNearPlaneOffset = 7.0f;
    AppSetting::IsGameColletion = true;
    GlobalData::MineAppName = "Shooter";
    GlobalData::localELangLibrary = LocalELangLibrary::ZH_CN | LocalELangLibrary::JA;
    GlobalData::appDefaultLangType = ELangType::JA;

    // The options contradict the collection's values set above, which shows whose value wins:
    // "Arena" and EN go in, "Shooter" and JA must come out.
    BootToGame({.appName = "Arena", .langLibrary = LocalELangLibrary::EN, .defaultLang = ELangType::EN});

    EXPECT_EQ(entry->AppName, "Shooter");
    EXPECT_EQ(AppSetting::MineGameName, "Shooter");
    EXPECT_EQ(entry->langLibrary, LocalELangLibrary::ZH_CN | LocalELangLibrary::JA);
    EXPECT_EQ(entry->appDefaultLangType, ELangType::JA);
    EXPECT_FLOAT_EQ(engine::PhysicsSettings::gravity.x, 0.0f);
    EXPECT_FLOAT_EQ(engine::PhysicsSettings::gravity.y, -9.81f);
    EXPECT_FLOAT_EQ(engine::PhysicsSettings::gravity.z, 0.0f);
    EXPECT_FLOAT_EQ(engine::PhysicsSettings::sleepThreshold, 0.005f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(engine::QualitySettings::level, 0);
    EXPECT_EQ(engine::QualitySettings::pixelLightCount, 0);
    EXPECT_EQ(engine::QualitySettings::shadowmaskMode, engine::ShadowmaskMode::Shadowmask);
    EXPECT_EQ(engine::QualitySettings::shadows, engine::ShadowQuality::Disable);
    EXPECT_EQ(engine::QualitySettings::shadowResolution, engine::ShadowResolution::Low);
    EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance, 50.0f);
    EXPECT_FLOAT_EQ(engine::QualitySettings::shadowNearPlaneOffset, 3.0f);
    EXPECT_EQ(engine::QualitySettings::vSyncCount, 0);
}

TEST_F(BootChainTest, BootObjectIsKeptAcrossASceneLoad) {
    engine::SceneManager::RegisterScene("BootChainNextScene", [](engine::Scene& scene) { scene.CreateGameObject("NextSceneObject"); });
    BootToGame();
    // An ordinary object for comparison: its loss proves that the scene really was replaced, so
    // the boot object's survival means something.
    engine::Ref<engine::GameObject> sceneObject = engine::GameObject::Create("FirstSceneObject");
    auto* module = GameFrameEntry::GetModule<TestModuleA>();

    engine::SceneManager::LoadScene("BootChainNextScene");
    player->Step();

    EXPECT_FALSE(sceneObject) << "objects of the first scene go";
    ASSERT_TRUE(bootObject);
    EXPECT_EQ(bootObject->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
    // The module was requested after the boot and has seen a single frame, so exactly one update
    // is due even though that frame changed the scene.
    EXPECT_EQ(module->updates, 1) << "the boot component still drives the module host";
}

// ---- Missing start script ------------------------------------------------------------------

TEST_F(BootChainTest, MissingStartScriptLogsAnErrorAndStaysInert) {
    Boot({.withScript = false});
    player->Run(3);

    EXPECT_EQ(capture->Count(engine::LogType::Error, "游戏启动失败，缺少游戏启动入口脚本"), 1);
    // Together these checks show that the chain gives up before its first side effect: no module
    // is created, the user data stays uninitialised and neither update flag is switched on.
    EXPECT_TRUE(GameFrameEntry::GetAllModule().empty());
    EXPECT_EQ(capture->Count("创建模块==="), 0);
    EXPECT_FALSE(UserDataPrefs::IsInitialised());
    EXPECT_EQ(AppSetting::MineGameName, "");
    EXPECT_FALSE(entry->isResourcesUpdate);
    EXPECT_FALSE(entry->isModuleUpdate);
    EXPECT_FALSE(GameFrameEntry::IsStarted());
}

// ---- Focus and quit ------------------------------------------------------------------------

struct FocusCase {
    const char* name;
    bool enterGame;
    // Suppresses the GamePause message in both directions but not the save. Losing focus during a
    // video in gameplay therefore gives the focus line, the save line and one save.
    bool lookingAtVideo;
    bool hasFocus;
    Journal expected;  ///< focus line, "GamePause[...]" and the save line, in order
    // Either 0 or 1. It is checked against the user data file, the reports to the SDK and the data
    // model's save count.
    int expectedSaves;
};
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class BootChainFocus : public BootChainTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(BootChainFocus, FocusChangePausesAndSavesOnlyDuringGameplay) {
    const FocusCase& c = GetParam();
    BootToGame();
    // A single argument is written out, giving "GamePause[True]" for a pause. A null or
    // differently sized argument list gets its own text, so the journal comparison reports it.
    MsgDispatcher::AddEventListener(GlobalEventType::GamePause, EventHandler::From(this, "pause", [this](const ObjectArray* args) {
        journal.push_back(args && args->size() == 1 ? "GamePause[" + (*args)[0].ToString() + "]" : "GamePause with other arguments");
    }));
    GameStartEntry::EnterGame = c.enterGame;
    GlobalData::IsLookVideo = c.lookingAtVideo;
    // Cleared after the boot so that the journal holds nothing but what the focus change causes.
    journal.clear();

    player->SetFocus(c.hasFocus);

    EXPECT_EQ(journal, c.expected);
    EXPECT_EQ(UserDataWritten(), c.expectedSaves == 1);
    // The count and value constructor gives an empty list for 0 saves and one "空" entry for 1.
    EXPECT_EQ(sdk->savedUserDataReports, std::vector<std::string>(c.expectedSaves, "空"));
    EXPECT_EQ(BootCountingModel::saves, c.expectedSaves);
}

INSTANTIATE_TEST_SUITE_P(
    BootChain, BootChainFocus,
    ::testing::Values(FocusCase{"LostBeforeGameplay", false, false, false, {"False"}, 0},
                      FocusCase{"RegainedBeforeGameplay", false, false, true, {"True"}, 0},
                      FocusCase{"LostInGameplay", true, false, false, {"False", "GamePause[True]", "数据存储完成"}, 1},
                      FocusCase{"RegainedInGameplay", true, false, true, {"True", "GamePause[False]"}, 0},
                      FocusCase{"LostDuringRewardedVideo", true, true, false, {"False", "数据存储完成"}, 1},
                      FocusCase{"RegainedDuringRewardedVideo", true, true, true, {"True"}, 0}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

TEST_F(BootChainTest, QuitDuringStartUpSavesBothStores) {
    Boot({.configure = [](TestGameStart& s) { s.continueAfterPatch = false; }});
    ASSERT_FALSE(GameStartEntry::EnterGame);
    // The pool gets its models only once the game registers its controllers; give it them now
    // so that its save shows.
    DataManagerPool::Instance()->OnInit();

    // Quitting saves even though gameplay has not begun, unlike a loss of focus, which saves
    // nothing before gameplay.
    player->Quit();

    EXPECT_TRUE(UserDataWritten());
    EXPECT_EQ(sdk->savedUserDataReports.size(), 1u);
    EXPECT_EQ(BootCountingModel::saves, 1);
}

// ---- Teardown ------------------------------------------------------------------------------

class BootChainExit : public BootChainTest {
protected:
    void SetUp() override {
        BootChainTest::SetUp();
        BootToGame();
        // The version module has already made the hub for its routines.
        engine::GameObject* hub = engine::GameObject::Find("UpdateManager");
        // Uses the existing hub if there is one and creates it otherwise, so the teardown test has
        // an object to watch in either case.
        updateHub = hub ? hub : engine::GameObject::Create("UpdateManager");
        module = GameFrameEntry::GetModule<TestModuleA>();
        // A listener the framework knows nothing about; its removal shows that the exit clears the
        // game's listeners along with its own.
        MsgDispatcher::AddEventListener("SomeGameMessage", EventHandler::From(this, "game", [](const ObjectArray*) {}));
        // Set to true so that the exit's reset to false can be seen.
        GameStartEntry::EnterGame = true;
        player->Step();
        journal.clear();
    }

    engine::Ref<engine::GameObject> updateHub;
    // A plain pointer is enough because the module host outlives the teardown, and the test still
    // reads the module afterwards.
    TestModuleA* module = nullptr;
};

TEST_F(BootChainExit, ExitGameTearsTheFrameworkObjectsDownAtFrameEnd) {
    const int updatesBefore = module->updates;

    // The listener runs inside SendMessage, so all the checks before the next Step already see its
    // effects; only the destruction of objects is still to come.
    MsgDispatcher::SendMessage(GlobalEventType::ExitGame);

    EXPECT_TRUE(entry->isExit);
    EXPECT_TRUE(bootObject) << "destruction waits for the end of the frame";
    EXPECT_EQ(JournalWhere([](const std::string& e) { return e == "客户端逻辑退出完成，开始释放资源" || e == "sdk:CloseIapProcedure"; }),
              (Journal{"客户端逻辑退出完成，开始释放资源", "sdk:CloseIapProcedure"}));
    EXPECT_FALSE(AudioManager::Instance()->IsInitialised());
    EXPECT_TRUE(UserDataWritten());
    EXPECT_EQ(sdk->savedUserDataReports.size(), 1u);
    EXPECT_FALSE(MsgDispatcher::HasEventListener(GlobalEventType::ExitGame));
    EXPECT_FALSE(MsgDispatcher::HasEventListener("SomeGameMessage"));
    EXPECT_FALSE(GameStartEntry::EnterGame);

    player->Step();

    // The step has completed the frame, and with it the delayed destruction of the boot object and
    // the hub.
    EXPECT_FALSE(bootObject);
    EXPECT_FALSE(updateHub);
    EXPECT_EQ(module->updates, updatesBefore) << "nothing is driven after the teardown";
    EXPECT_FALSE(GameFrameEntry::GetAllModule().empty()) << "the module host is left to the next scene";
}

TEST_F(BootChainExit, SecondExitGameReachesNobody) {
    // The first exit also removes the ExitGame listener, which is why the second message finds
    // nobody to act on it.
    MsgDispatcher::SendMessage(GlobalEventType::ExitGame);
    player->Step();
    ASSERT_TRUE(UserDataWritten());
    // A save reached by the second exit would write this change.
    std::filesystem::remove(UserDataPrefs::FilePath());
    // Gives the store an unsaved change, and the file has just been deleted, so its absence at the
    // end proves that no second save took place.
    UserDataPrefs::SetInt("BootChainProbe", 1);

    MsgDispatcher::SendMessage(GlobalEventType::ExitGame);
    player->Step();

    // The counts cover both exits together, so 1 means that the second added nothing.
    EXPECT_EQ(capture->Count("客户端逻辑退出完成，开始释放资源"), 1);
    EXPECT_EQ(JournalWhere([](const std::string& e) { return e == "sdk:CloseIapProcedure"; }).size(), 1u);
    EXPECT_FALSE(UserDataWritten());
    EXPECT_EQ(sdk->savedUserDataReports.size(), 1u);
}

} // namespace
} // namespace GameFramework
