/*
 * Exercises the static GameFrameEntry through a module's whole life: creation on request,
 * Initialize, the per-frame calls, Shutdown, and then the common settings and the scene hops
 * between games. The tests see the results through state shared with their fixture: journal
 * collects what test modules and the fake SDK were asked to do, capture collects log lines, and
 * fields on sdk choose the platform's answers. Because the host is static, tests compare whole
 * module lists and journals and so depend on starting with no modules. Many of them clear journal
 * or capture after preparing, so that only the call under test is measured.
 */
#include "framework/kernel/GameFrameEntry.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/Helper.h"
#include "framework/resources/ResourcesModule.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

using frameworktest::Journal;
using frameworktest::TestModuleA;
using frameworktest::TestModuleB;
using frameworktest::TestModuleC;
using frameworktest::TestModuleD;

// ---- Types the host must refuse ------------------------------------------------------------

/// A module class outside the framework's namespace (registered all the same).
class NotFrameworkModule : public frameworktest::RecordingModule {
    // The type name alone gets this class refused: RegisterRefusedTypes gives it the proper module
    // base, yet the expected message complains about 'Other.NotFramework'.
    ENGINE_TYPE("Other.NotFramework")
};
/// Named like a framework module but never registered.
class UnregisteredModule : public frameworktest::RecordingModule {
    // Has to stay out of RegisterRefusedTypes, because the "Can not find" cases need a well-named
    // type that the registry does not know.
    ENGINE_TYPE("GameFramework.Unregistered")
};
/// Registered, but has no instances.
class AbstractTestModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.AbstractTestModule")
};
/// Registered, but its construction fails.
class ThrowingTestModule : public frameworktest::RecordingModule {
    ENGINE_TYPE("GameFramework.ThrowingTestModule")
public:
    // The host is expected to swap this text for its own "Can not create module" message, so the
    // original reason does not reach the caller.
    ThrowingTestModule() { throw std::runtime_error("no resources for this module"); }
};
/// Registered in the framework's namespace, but not a module.
class NotAModule : public engine::Reflectable {
    // Passes the name check and the registry look-up and is turned down only at creation, with the
    // same message as an abstract or throwing module.
    ENGINE_TYPE("GameFramework.NotAModule")
};

/// Component for the helper test.
class HelperProbe : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.HelperProbe")
};

void RegisterRefusedTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<NotFrameworkModule>().Base<GameFrameModule>();
    r.Register<AbstractTestModule>().Base<GameFrameModule>();
    r.Register<ThrowingTestModule>().Base<GameFrameModule>();
    // No Base call here: the registry knows the type but is given no link to GameFrameModule.
    r.Register<NotAModule>();
}

// Keeps the host's own order, so comparing the result checks the priority sorting as well as which
// modules exist.
std::vector<std::string> ModuleNames() {
    std::vector<std::string> names;
    for (GameFrameModule* m : GameFrameEntry::GetAllModule()) names.emplace_back(engine::ShortTypeName(m->GetTypeName()));
    return names;
}

class GameFrameEntryTest : public frameworktest::FrameworkTest {
protected:
    // A derived fixture with its own SetUp must call this one, as GameFrameEntryHop does, or the
    // refused types are not registered for its tests.
    void SetUp() override {
        FrameworkTest::SetUp();
        RegisterRefusedTypes();
    }

    /// Journal entries written by the test modules ("TestModuleA.Update", ...).
    Journal ModuleCalls() const {
        // The prefix leaves out entries from other sources, such as the "sdk:PermissionShutdown"
        // that Shutdown also causes.
        return JournalWhere([](const std::string& e) { return e.starts_with("TestModule"); });
    }
    Journal SdkCalls() const {
        return JournalWhere([](const std::string& e) { return e.starts_with("sdk:"); });
    }
};

// ---- Creation ------------------------------------------------------------------------------

TEST_F(GameFrameEntryTest, UsageModuleIsCreatedOnFirstRequestAndReturnedAfterwards) {
    TestModuleA* first = GameFrameEntry::GetModule<TestModuleA>();
    TestModuleA* second = GameFrameEntry::GetModule<TestModuleA>();

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(ModuleNames(), std::vector<std::string>{"TestModuleA"});
    // Two requests but one creation line: the second GetModule must find the module rather than
    // make it again.
    EXPECT_EQ(capture->Count("创建模块==="), 1);
    EXPECT_EQ(capture->Count(engine::LogType::Log, "[GFDefault:] </color>创建模块===TestModuleA"), 1);
}

// HaveModule is a pure query. For a registered type without a module it returns null; the refusal
// cases below show that it throws for a type the host does not accept.
TEST_F(GameFrameEntryTest, HaveModuleNeverCreates) {
    EXPECT_EQ(GameFrameEntry::HaveModule<TestModuleA>(), nullptr);
    EXPECT_TRUE(GameFrameEntry::GetAllModule().empty());
    EXPECT_EQ(capture->Count("创建模块==="), 0);

    TestModuleA* created = GameFrameEntry::GetModule<TestModuleA>();
    EXPECT_EQ(GameFrameEntry::HaveModule<TestModuleA>(), created);
    EXPECT_EQ(GameFrameEntry::HaveModule<TestModuleB>(), nullptr);
    EXPECT_EQ(GameFrameEntry::GetAllModule().size(), 1u);
}

// Traced by the priorities noted on each line: A (30) stands alone, B (130) goes before it, C (60)
// lands between them, and D (30) goes behind A because equal priorities keep creation order. The
// result B, C, A, D is also the order of Start, Update and LateUpdate, and Shutdown walks it
// backwards.
TEST_F(GameFrameEntryTest, ModulesAreOrderedByDescendingPriorityAndEqualPrioritiesByCreation) {
    GameFrameEntry::GetModule<TestModuleA>();  // 30
    GameFrameEntry::GetModule<TestModuleB>();  // 130
    GameFrameEntry::GetModule<TestModuleC>();  // 60
    GameFrameEntry::GetModule<TestModuleD>();  // 30

    EXPECT_EQ(ModuleNames(), (std::vector<std::string>{"TestModuleB", "TestModuleC", "TestModuleA", "TestModuleD"}));
}

struct RefusedCase {
    const char* name;
    // The module type is a template argument, so each case wraps its call in a function; that lets
    // GetModule, HaveModule and ShutdownModule share one test body.
    std::function<void()> request;
    std::string message;
};
// GoogleTest finds this through argument-dependent look-up, so it must stay in the same namespace
// as RefusedCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class GameFrameEntryRefusal : public GameFrameEntryTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(GameFrameEntryRefusal, ThrowsPlainExceptionAndLeavesTheListUnchanged) {
    // One good module makes "unchanged" mean more than "still empty". Its creation line is then
    // cleared, so the count of zero at the end speaks for the refused request alone.
    GameFrameEntry::GetModule<TestModuleA>();
    capture->Clear();

    try {
        GetParam().request();
        // FAIL records the failure and returns from the test, so a request that does not throw
        // never reaches the list checks below.
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
        // The exception is caught by reference, which keeps its real type, so the cast can tell a
        // framework exception from a plain one.
        EXPECT_EQ(dynamic_cast<const GameFrameworkException*>(&e), nullptr) << "must not be a GameFrameworkException";
    }
    EXPECT_EQ(ModuleNames(), std::vector<std::string>{"TestModuleA"});
    EXPECT_EQ(capture->Count("创建模块==="), 0);
}

// The messages show the stages of a request: the name is checked first, then the registry, then
// creation. HaveModule and ShutdownModule apply the name check too, although they create nothing.
// The last lambda turns the case name into part of the test name, so names must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    GameFrameEntry, GameFrameEntryRefusal,
    ::testing::Values(
        RefusedCase{"OutsideTheNamespace", [] { GameFrameEntry::GetModule<NotFrameworkModule>(); },
                    "You must get a Game Framework module, but 'Other.NotFramework' is not."},
        RefusedCase{"Unregistered", [] { GameFrameEntry::GetModule<UnregisteredModule>(); },
                    "Can not find Game Framework module type 'GameFramework.Unregistered'."},
        RefusedCase{"Abstract", [] { GameFrameEntry::GetModule<AbstractTestModule>(); },
                    "Can not create module 'GameFramework.AbstractTestModule'."},
        RefusedCase{"ConstructorThrows", [] { GameFrameEntry::GetModule<ThrowingTestModule>(); },
                    "Can not create module 'GameFramework.ThrowingTestModule'."},
        RefusedCase{"NoModule", [] { GameFrameEntry::GetModule<NotAModule>(); },
                    "Can not create module 'GameFramework.NotAModule'."},
        RefusedCase{"HaveModuleOutsideTheNamespace", [] { GameFrameEntry::HaveModule<NotFrameworkModule>(); },
                    "You must get a Game Framework module, but 'Other.NotFramework' is not."},
        RefusedCase{"HaveModuleUnregistered", [] { GameFrameEntry::HaveModule<UnregisteredModule>(); },
                    "Can not find Game Framework module type 'GameFramework.Unregistered'."},
        RefusedCase{"ShutdownModuleOutsideTheNamespace", [] { GameFrameEntry::ShutdownModule<NotFrameworkModule>(); },
                    "You must get a Game Framework module, but 'Other.NotFramework' is not."}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// ---- Initialisation ------------------------------------------------------------------------

TEST_F(GameFrameEntryTest, InitializeStoresTheCallbackBeforeInitAndPassesTheArguments) {
    auto* module = GameFrameEntry::GetModule<TestModuleA>();
    int reports = 0;

    GameFrameEntry::Initialize(module, [&] { ++reports; }, ObjectArray{7, std::string("seven")});

    // The module records this flag while its Init runs, so storing the callback only after Init
    // would fail here even though the report count might still be right.
    EXPECT_TRUE(module->callbackSetDuringInit);
    EXPECT_TRUE(module->isInit);
    EXPECT_EQ(reports, 1);
    ASSERT_EQ(module->initArgs.size(), 2u);
    EXPECT_EQ(module->initArgs[0].Get<int>(), 7);
    EXPECT_EQ(module->initArgs[1].Get<std::string>(), "seven");
}

TEST_F(GameFrameEntryTest, InitializeWithoutCallbackReportsToNobody) {
    auto* module = GameFrameEntry::GetModule<TestModuleA>();
    // Plants a callback that fails the test when called. Passing nullptr must overwrite it;
    // skipping the assignment for null would leave the old one in place.
    module->initCallback = [] { FAIL() << "an earlier callback must be replaced"; };

    GameFrameEntry::Initialize(module, nullptr);

    EXPECT_TRUE(module->isInit);
    EXPECT_FALSE(module->callbackSetDuringInit);
    EXPECT_TRUE(module->initArgs.empty());
}

// ---- Frame drive ---------------------------------------------------------------------------

TEST_F(GameFrameEntryTest, UpdateAndLateUpdateReachModulesInListOrderOnlyAfterStart) {
    auto* a = GameFrameEntry::GetModule<TestModuleA>();
    GameFrameEntry::GetModule<TestModuleB>();
    GameFrameEntry::GetModule<TestModuleC>();

    // Both calls come before Start and must be dropped silently, not queued: the journal further
    // down holds just one Update per module.
    GameFrameEntry::Update(0.1f, 0.2f);
    GameFrameEntry::LateUpdate();
    EXPECT_TRUE(ModuleCalls().empty());
    EXPECT_FALSE(GameFrameEntry::IsStarted());

    GameFrameEntry::Start();
    // Start sets the culture by itself; CommonSettings has not been called in this test.
    EXPECT_EQ(engine::Culture::Current(), "en-US");
    GameFrameEntry::Update(0.1f, 0.2f);
    GameFrameEntry::LateUpdate();

    // Each phase runs through the whole list before the next begins, in priority order B, C, A,
    // although A was created first.
    EXPECT_EQ(ModuleCalls(), (Journal{"TestModuleB.Start", "TestModuleC.Start", "TestModuleA.Start",
                                      "TestModuleB.Update", "TestModuleC.Update", "TestModuleA.Update",
                                      "TestModuleB.LateUpdate", "TestModuleC.LateUpdate", "TestModuleA.LateUpdate"}));
    // The two times differ on purpose, so that swapping the scaled and real values on the way to
    // the module would show.
    EXPECT_FLOAT_EQ(a->lastElapse, 0.1f);
    EXPECT_FLOAT_EQ(a->lastRealElapse, 0.2f);
}

// Start is not made up for a latecomer: A joins the next Update with no Start entry. A module that
// may be created this late cannot rely on Start for its preparation.
TEST_F(GameFrameEntryTest, ModuleCreatedAfterStartIsUpdatedWithoutStart) {
    GameFrameEntry::GetModule<TestModuleB>();
    GameFrameEntry::Start();
    GameFrameEntry::GetModule<TestModuleA>();

    GameFrameEntry::Update(0.1f, 0.1f);

    EXPECT_EQ(ModuleCalls(), (Journal{"TestModuleB.Start", "TestModuleB.Update", "TestModuleA.Update"}));
}

// Shutdown also ends the started state. A module can still be created afterwards, but it gets no
// frame calls until the next Start, which then does reach it.
TEST_F(GameFrameEntryTest, ModuleCreatedAfterShutdownWaitsForStartAgain) {
    GameFrameEntry::GetModule<TestModuleB>();
    GameFrameEntry::Start();
    GameFrameEntry::Shutdown();
    journal.clear();

    auto* a = GameFrameEntry::GetModule<TestModuleA>();
    GameFrameEntry::Update(0.1f, 0.1f);
    GameFrameEntry::LateUpdate();
    EXPECT_FALSE(GameFrameEntry::IsStarted());
    EXPECT_EQ(a->updates, 0);

    GameFrameEntry::Start();
    GameFrameEntry::Update(0.1f, 0.1f);
    EXPECT_EQ(ModuleCalls(), (Journal{"TestModuleA.Start", "TestModuleA.Update"}));
}

// Once started, ResourcesModuleUpdate creates the ResourcesModule if it is absent, and leaves
// other modules without an Update. This holds with AppSetting::UseNewRes off; the next test
// switches it on and expects no module.
TEST_F(GameFrameEntryTest, ResourcesModuleUpdateTicksOnlyTheClassicResourceModule) {
    auto* a = GameFrameEntry::GetModule<TestModuleA>();

    GameFrameEntry::ResourcesModuleUpdate(0.1f, 0.1f);
    EXPECT_EQ(GameFrameEntry::HaveModule<ResourcesModule>(), nullptr) << "nothing happens before Start";

    GameFrameEntry::Start();
    GameFrameEntry::ResourcesModuleUpdate(0.1f, 0.1f);

    EXPECT_NE(GameFrameEntry::HaveModule<ResourcesModule>(), nullptr);
    EXPECT_EQ(a->updates, 0);
}

TEST_F(GameFrameEntryTest, ResourcesModuleUpdateWithNewResCreatesNothing) {
    AppSetting::UseNewRes = true;
    auto* a = GameFrameEntry::GetModule<TestModuleA>();
    GameFrameEntry::Start();
    // Drops the creation line of TestModuleA, so the final count covers ResourcesModuleUpdate
    // alone.
    capture->Clear();

    GameFrameEntry::ResourcesModuleUpdate(0.1f, 0.1f);

    EXPECT_EQ(GameFrameEntry::HaveModule<ResourcesModule>(), nullptr);
    EXPECT_EQ(ModuleNames(), std::vector<std::string>{"TestModuleA"});
    EXPECT_EQ(a->updates, 0);
    EXPECT_EQ(capture->Count("创建模块==="), 0);
}

// ---- Shutdown ------------------------------------------------------------------------------

TEST_F(GameFrameEntryTest, ShutdownRunsInReverseAndWarnsForUninitialised) {
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it. Elements are evaluated left to right, so creation order is A, B, D.
    for (GameFrameModule* m : {static_cast<GameFrameModule*>(GameFrameEntry::GetModule<TestModuleA>()),
                               static_cast<GameFrameModule*>(GameFrameEntry::GetModule<TestModuleB>()),
                               static_cast<GameFrameModule*>(GameFrameEntry::GetModule<TestModuleD>())})
        GameFrameEntry::Initialize(m, nullptr);
    GameFrameEntry::GetModule<TestModuleC>();  // never initialised
    journal.clear();
    capture->Clear();

    GameFrameEntry::Shutdown();

    // The list before shutdown is B (130), C (60), A (30), D (30). Backwards that is D, A, C, B,
    // and C drops out because it was never initialised and only earns the warning.
    EXPECT_EQ(ModuleCalls(), (Journal{"TestModuleD.Shutdown", "TestModuleA.Shutdown", "TestModuleB.Shutdown"}));
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "TestModuleC模块没有初始化，不进行Shutdown操作"), 1);
    ASSERT_EQ(capture->Lines().size(), 1u);
    EXPECT_EQ(capture->Lines()[0].text, "TestModuleC模块没有初始化，不进行Shutdown操作");
    // C must leave the list too: skipping its Shutdown does not keep it alive.
    EXPECT_TRUE(GameFrameEntry::GetAllModule().empty());
}

TEST_F(GameFrameEntryTest, ShutdownEndsWithServicesResetAndDisposableActions) {
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<TestModuleA>(), nullptr);
    // Set to the opposite of the reset value, so that the action below can tell that the reset has
    // already happened.
    ConfigRead::IsUserJsonUtility = true;
    // The text is built when the action runs, not when it is added. "modules=0 json=False"
    // therefore proves that the list was emptied and the flag reset before the first action, so
    // such an action can no longer count on any module.
    GameFrameEntry::disposableActions.push_back([this] {
        journal.push_back("dispose1 modules=" + std::to_string(GameFrameEntry::GetAllModule().size()) +
                          " json=" + ToText(ConfigRead::IsUserJsonUtility));
    });
    GameFrameEntry::disposableActions.push_back([this] { journal.push_back("dispose2"); });
    journal.clear();

    GameFrameEntry::Shutdown();

    EXPECT_EQ(journal, (Journal{"TestModuleA.Shutdown", "sdk:PermissionShutdown", "dispose1 modules=0 json=False", "dispose2"}));
}

TEST_F(GameFrameEntryTest, ShutdownModuleRemovesOnlyThatModule) {
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<TestModuleA>(), nullptr);
    GameFrameEntry::GetModule<TestModuleB>();
    GameFrameEntry::GetModule<TestModuleC>();  // never initialised
    journal.clear();
    capture->Clear();

    // Three outcomes in turn: A is initialised, so it is shut down and removed; C is not, so it is
    // removed with a warning; D does not exist, and asking to shut it down must not create it.
    GameFrameEntry::ShutdownModule<TestModuleA>();
    GameFrameEntry::ShutdownModule<TestModuleC>();
    GameFrameEntry::ShutdownModule<TestModuleD>();  // absent: nothing happens

    EXPECT_EQ(ModuleCalls(), Journal{"TestModuleA.Shutdown"});
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "TestModuleC模块没有初始化，不进行Shutdown操作"), 1);
    EXPECT_EQ(ModuleNames(), std::vector<std::string>{"TestModuleB"});
    EXPECT_EQ(GameFrameEntry::HaveModule<TestModuleA>(), nullptr);
}

// A look-up answered before is answered anew once the modules, the run or the types changed.
struct LookupChange {
    const char* name;
    std::function<void()> change;
    // When false, HaveModule must answer null after the change, and the next GetModule has to make
    // a new module.
    bool sameModule;  ///< TestModuleA stays the module found before
};
void PrintTo(const LookupChange& c, std::ostream* os) { *os << c.name; }

class GameFrameEntryLookup : public GameFrameEntryTest, public ::testing::WithParamInterface<LookupChange> {};

TEST_P(GameFrameEntryLookup, SeesTheChangeAfterAnEarlierAnswer) {
    TestModuleA* before = GameFrameEntry::GetModule<TestModuleA>();
    // Asks once for a module that exists and once for one that does not, so that both a remembered
    // hit and a remembered miss would be exposed if they outlived the change.
    ASSERT_EQ(GameFrameEntry::HaveModule<TestModuleA>(), before);
    EXPECT_EQ(GameFrameEntry::HaveModule<TestModuleB>(), nullptr);

    GetParam().change();

    TestModuleA* now = GameFrameEntry::HaveModule<TestModuleA>();
    EXPECT_EQ(now == before, GetParam().sameModule);
    if (!GetParam().sameModule) {
        EXPECT_EQ(now, nullptr);
    }
    // The case is recognised by its name, so renaming "AnotherModuleMade" means changing this line
    // as well.
    EXPECT_EQ(GameFrameEntry::HaveModule<TestModuleB>() != nullptr, std::string(GetParam().name) == "AnotherModuleMade");
    TestModuleA* again = GameFrameEntry::GetModule<TestModuleA>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(GameFrameEntry::HaveModule<TestModuleA>(), again);
    // A has the lower priority (30 against 130 for B), so it is last whether B exists or A is
    // alone, and also when A has just been created again.
    EXPECT_EQ(ModuleNames().back(), "TestModuleA");
}

INSTANTIATE_TEST_SUITE_P(
    GameFrameEntry, GameFrameEntryLookup,
    ::testing::Values(LookupChange{"AnotherModuleMade", [] { GameFrameEntry::GetModule<TestModuleB>(); }, true},
                      LookupChange{"ThatModuleShutDown", [] { GameFrameEntry::ShutdownModule<TestModuleA>(); }, false},
                      LookupChange{"AllModulesShutDown", [] { GameFrameEntry::Shutdown(); }, false},
                      LookupChange{"RunEnded", [] { RunServices::End(); }, false}),
    [](const ::testing::TestParamInfo<LookupChange>& info) { return std::string(info.param.name); });

// Registration is checked on every look-up, even for a module that was already found. The module
// itself stays in the list meanwhile: HaveModule, which never creates, finds it again as soon as
// the type is back.
TEST_F(GameFrameEntryTest, LookupOfATypeDroppedFromTheRegistryIsRefusedUntilItIsBack) {
    GameFrameEntry::GetModule<TestModuleA>();
    ASSERT_NE(GameFrameEntry::HaveModule<TestModuleA>(), nullptr);

    engine::TypeRegistry::Instance().Unregister(TestModuleA::StaticTypeName());
    EXPECT_THROW(GameFrameEntry::HaveModule<TestModuleA>(), std::runtime_error);
    EXPECT_THROW(GameFrameEntry::GetModule<TestModuleA>(), std::runtime_error);

    frameworktest::RegisterTestModules();
    EXPECT_NE(GameFrameEntry::HaveModule<TestModuleA>(), nullptr);
}

// ---- CommonSettings ------------------------------------------------------------------------

TEST_F(GameFrameEntryTest, CommonSettingsAppliesFrameRateSleepCultureAndSdk) {
    // The screen values come from the player, so it must be started with this dpi before
    // CommonSettings reads them.
    StartPlayer(engine::PlayerSettings{.screen = engine::Screen::State{.dpi = 320.0f}});
    AppSetting::MineGameName = "Arena";
    AppSetting::mineGameModelName = "Classic";

    GameFrameEntry::CommonSettings();

    EXPECT_FLOAT_EQ(Utility::Converter::ScreenDpi, 320.0f);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::NeverSleep);
    EXPECT_EQ(engine::Culture::Current(), "en-US");
    // The SDK is initialised before it receives the ads name, which is built from the two
    // AppSetting names set above.
    EXPECT_EQ(SdkCalls(), (Journal{"sdk:InitSDK", "sdk:SetAdsGameName(Arena,Classic)"}));
}

class GameFrameEntryScreenDpi : public GameFrameEntryTest, public ::testing::WithParamInterface<float> {};

TEST_P(GameFrameEntryScreenDpi, FallsBackTo96WhenTheScreenReportsNone) {
    StartPlayer(engine::PlayerSettings{.screen = engine::Screen::State{.dpi = GetParam()}});
    // A value that is neither 96 nor the reported dpi, so the expected 96 can only have been
    // written by CommonSettings.
    Utility::Converter::ScreenDpi = 1.0f;

    GameFrameEntry::CommonSettings();

    EXPECT_FLOAT_EQ(Utility::Converter::ScreenDpi, 96.0f);
}

// Zero and a negative dpi both count as "none reported".
INSTANTIATE_TEST_SUITE_P(GameFrameEntry, GameFrameEntryScreenDpi, ::testing::Values(0.0f, -1.0f));

// One row of the logging rule: a debug version that is not a version package logs regardless of
// the platform; otherwise platformAllowsLog decides. Logging that is on by the second route also
// brings the release warning.
struct LogSwitchCase {
    const char* name;
    bool versionPackage;
    bool debugVer;
    bool platformAllowsLog;
    bool expectLogOn;
    bool expectReleaseWarning;
};
void PrintTo(const LogSwitchCase& c, std::ostream* os) { *os << c.name; }

class GameFrameEntryLogSwitch : public GameFrameEntryTest, public ::testing::WithParamInterface<LogSwitchCase> {};

TEST_P(GameFrameEntryLogSwitch, FollowsBuildKindAndPlatformPermission) {
    const LogSwitchCase& c = GetParam();
    AppSetting::IsVersionPackage = c.versionPackage;
    sdk->debugVer = c.debugVer;
    sdk->supportLog = c.platformAllowsLog;
    // Starts from the opposite of the expected state, so a CommonSettings that never touched the
    // switch would fail in every case.
    CLog::SetIsShowLog(!c.expectLogOn);
    journal.clear();

    GameFrameEntry::CommonSettings();

    EXPECT_EQ(CLog::isShowLog(), c.expectLogOn);
    Journal warning = JournalWhere([](const std::string& e) {
        return e == "sdk:ShowToast(警告：正式包开启了日志)" || e == "sdk:ReportGMLogOpen";
    });
    if (c.expectReleaseWarning)
        EXPECT_EQ(warning, (Journal{"sdk:ShowToast(警告：正式包开启了日志)", "sdk:ReportGMLogOpen"}));
    else
        EXPECT_TRUE(warning.empty());
}

// In "VersionPackageOfDebugPlatformWithoutPermission" debugVer is true, but versionPackage cancels
// it, so the missing permission keeps the log off. "DebugBuild" also lacks permission, yet logs
// without a warning.
INSTANTIATE_TEST_SUITE_P(
    GameFrameEntry, GameFrameEntryLogSwitch,
    ::testing::Values(LogSwitchCase{"DebugBuild", false, true, false, true, false},
                      LogSwitchCase{"ReleaseWithoutPermission", false, false, false, false, false},
                      LogSwitchCase{"ReleaseWithPermission", false, false, true, true, true},
                      LogSwitchCase{"VersionPackageOfDebugPlatformWithoutPermission", true, true, false, false, false}),
    [](const ::testing::TestParamInfo<LogSwitchCase>& info) { return std::string(info.param.name); });

// ---- Collection hops -----------------------------------------------------------------------

class GameFrameEntryHop : public GameFrameEntryTest {
protected:
    void SetUp() override {
        GameFrameEntryTest::SetUp();
        // The loader scene notes the hop state it opens with.
        engine::SceneManager::RegisterScene("GameFrameworkLoad", [this](engine::Scene&) {
            // Written at the moment the scene opens, so it shows whether the hop had set the app
            // name and menu flag before loading, not merely by the end of the test.
            journal.push_back("load app=" + GlobalData::MineAppName + " menu=" + ToText(GameFrameEntry::IsGoGameMenu));
        });
        MsgDispatcher::AddEventListener("ReadyExitGame", EventHandler::From(this, "ready", [this](const ObjectArray* args) {
            // args is a pointer and may be null. A hop that sent arguments would leave a different
            // entry and fail the journal comparison.
            journal.push_back(args ? "ReadyExitGame with arguments" : "ReadyExitGame");
        }));
    }
    void TearDown() override {
        // The callback registered in SetUp captures this fixture. Replacing it with an empty one
        // prevents a later load of the scene from calling into a destroyed object.
        engine::SceneManager::RegisterScene("GameFrameworkLoad", [](engine::Scene&) {});
        GameFrameEntryTest::TearDown();
    }

    // Keeps just the steps whose order matters in a hop: the exit notice, hiding the banner and
    // the loader scene opening.
    Journal HopJournal() const {
        return JournalWhere([](const std::string& e) { return e.starts_with("load ") || e.starts_with("Ready") || e == "sdk:HideBanner"; });
    }
    static std::string ActiveSceneName() { return engine::SceneManager::GetActiveScene()->GetName(); }
    /// The hop waits for the transition cover to fade in to black (0.5 s of unscaled time).
    void AwaitTransitionCover() { player->Run(40); }
};

// The running game is told to leave first, then the banner is hidden, and the scene loads last.
// IsGoGameMenu starts as true so that clearing it is a visible effect.
TEST_F(GameFrameEntryHop, StartGameGoesToTheLoaderSceneWithTheNextGame) {
    sdk->hasAds = true;
    GameFrameEntry::IsGoGameMenu = true;

    GameFrameEntry::StartGame("Shooter", "CollectionMenu");
    AwaitTransitionCover();

    EXPECT_EQ(GameFrameEntry::GameMenuSceneName, "CollectionMenu");
    EXPECT_EQ(GlobalData::MineAppName, "Shooter");
    EXPECT_FALSE(GameFrameEntry::IsGoGameMenu);
    EXPECT_EQ(HopJournal(), (Journal{"ReadyExitGame", "sdk:HideBanner", "load app=Shooter menu=False"}));
    EXPECT_EQ(ActiveSceneName(), "GameFrameworkLoad");
}

// An empty menu name means "keep the remembered one" rather than "no menu". With sdk->hasAds not
// set, the banner step is missing from the journal.
TEST_F(GameFrameEntryHop, StartGameWithoutMenuSceneKeepsTheRememberedMenuAndNeedsNoAds) {
    GameFrameEntry::GameMenuSceneName = "CollectionMenu";

    GameFrameEntry::StartGame("Puzzle", "");
    AwaitTransitionCover();

    EXPECT_EQ(GameFrameEntry::GameMenuSceneName, "CollectionMenu");
    EXPECT_EQ(HopJournal(), (Journal{"ReadyExitGame", "load app=Puzzle menu=False"}));
}

struct MenuHopCase {
    const char* name;
    bool homeOwnEngine;
    const char* expectedApp;
};
void PrintTo(const MenuHopCase& c, std::ostream* os) { *os << c.name; }

class GameFrameEntryMenuHop : public GameFrameEntryHop, public ::testing::WithParamInterface<MenuHopCase> {};

// The banner is hidden before the exit notice here, the reverse of StartGame; the exact journal
// comparison fixes both orders.
TEST_P(GameFrameEntryMenuHop, BackToMenuOpensTheHomeOfItsEngine) {
    sdk->hasAds = true;
    sdk->homeOwnEngine = GetParam().homeOwnEngine;
    GlobalData::MineAppName = "Shooter";

    GameFrameEntry::BackToGameGameMenu();
    AwaitTransitionCover();

    const std::string app = GetParam().expectedApp;
    EXPECT_EQ(GlobalData::MineAppName, app);
    EXPECT_TRUE(GameFrameEntry::IsGoGameMenu);
    EXPECT_EQ(HopJournal(), (Journal{"sdk:HideBanner", "ReadyExitGame", "load app=" + app + " menu=True"}));
    EXPECT_EQ(ActiveSceneName(), "GameFrameworkLoad");
}

INSTANTIATE_TEST_SUITE_P(GameFrameEntry, GameFrameEntryMenuHop,
                         ::testing::Values(MenuHopCase{"HomeOnThisEngine", true, "0"},
                                           MenuHopCase{"HomeOnOtherEngine", false, "-1"}),
                         [](const ::testing::TestParamInfo<MenuHopCase>& info) { return std::string(info.param.name); });

// There is no wait for the cover: the load entry must be in the journal as soon as the call
// returns. The game is recorded in EngineType and GameName, while MineAppName becomes "-1", the
// same value as for a home on another engine.
TEST_F(GameFrameEntryHop, StartOtherEngineGameRecordsTheGameAndLoadsWithoutTransition) {
    GameFrameEntry::IsGoGameMenu = true;
    GlobalData::MineAppName = "Shooter";

    GameFrameEntry::StartOtherEngineGame(2, "Racing");

    EXPECT_EQ(GlobalData::MineAppName, "-1");
    EXPECT_EQ(GlobalData::EngineType, 2);
    EXPECT_EQ(GlobalData::GameName, "Racing");
    EXPECT_FALSE(GameFrameEntry::IsGoGameMenu);
    EXPECT_EQ(HopJournal(), (Journal{"ReadyExitGame", "load app=-1 menu=False"}));
}

// Engine type 1 is refused before anything changes: one error is logged, the globals keep their
// values, and no ReadyExitGame is sent, so the current game is not told to leave a scene that
// stays open.
TEST_F(GameFrameEntryHop, StartOtherEngineGameOfThisEngineOnlyLogsAnError) {
    GlobalData::MineAppName = "Shooter";
    const std::string sceneBefore = ActiveSceneName();

    GameFrameEntry::StartOtherEngineGame(1, "Racing");

    EXPECT_EQ(capture->Count(engine::LogType::Error, "StartGame"), 1);
    EXPECT_EQ(GlobalData::MineAppName, "Shooter");
    EXPECT_EQ(GlobalData::EngineType, 0);
    EXPECT_EQ(GlobalData::GameName, "");
    EXPECT_TRUE(HopJournal().empty());
    EXPECT_EQ(ActiveSceneName(), sceneBefore);
}

TEST_F(GameFrameEntryTest, EnterHomeUICountsAndAsksForPermissionAndUpdateDialog) {
    player->Run(30);
    // Read after the frames have run and narrowed to float, because the pairs below are compared
    // exactly. No frame passes between the two calls, so both must report this same time.
    const float gameSeconds = static_cast<float>(engine::Time::TimeSinceStart());
    ASSERT_GT(gameSeconds, 0.0f);

    GameFrameEntry::EnterHomeUI();
    GameFrameEntry::EnterHomeUI();

    EXPECT_EQ(GameFrameEntry::EnterHomeCount, 2);
    // The counter is raised before the request, so the first visit reports 1, not 0.
    EXPECT_EQ(sdk->permissionRequests, (std::vector<std::pair<int, float>>{{1, gameSeconds}, {2, gameSeconds}}));
    EXPECT_EQ(SdkCalls(), (Journal{"sdk:TryRequestPermission(1)", "sdk:ShowUpdateDalogStatic",
                                   "sdk:TryRequestPermission(2)", "sdk:ShowUpdateDalogStatic"}));
}

// ---- Helper --------------------------------------------------------------------------------

TEST_F(GameFrameEntryTest, CreateHelperNamesTheNewObjectAfterTheComponent) {
    HelperProbe* probe = Helper::CreateHelper<HelperProbe>();

    ASSERT_NE(probe, nullptr);
    ASSERT_NE(probe->GetGameObject(), nullptr);
    // The object takes the short type name, without the "GameFramework." in front.
    EXPECT_EQ(probe->GetGameObject()->GetName(), "HelperProbe");
    EXPECT_EQ(probe->GetGameObject()->GetComponent<HelperProbe>(), probe);
    EXPECT_EQ(engine::GameObject::Find("HelperProbe"), probe->GetGameObject());
}

} // namespace
} // namespace GameFramework
