// A program of the kernel alone: linked against framework_kernel, the platform and the engine,
// without the framework's folders above the kernel. Every member of the module host links, and
// each operation runs the kernel's part, then whatever part a test installs in GameFrameStartup.
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/GameFrameStartup.h"
#include "framework/kernel/RegisterTypes.h"
#include "framework/kernel/RunServices.h"
#include "framework/kernel/SdkServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GameFramework {
namespace {

using Journal = std::vector<std::string>;
// Exercises the module host through its static calls and records what happens as one ordered list
// of strings. The test module, the test SDK, the installed parts and the disposable actions all
// write through Note, so comparing the whole journal checks both which calls were made and their
// order across these sources. The fixture points this variable at its own journal for the length
// of a test. Since the host, the SDK and the installed parts are process-wide, they are set up and
// cleared around every test.
Journal* g_journal = nullptr;

// Entries are dropped while no journal is set, so a callback that comes outside a test cannot
// write into a destroyed fixture.
void Note(std::string entry) {
    if (g_journal) g_journal->push_back(std::move(entry));
}

/// A module of the framework's namespace that writes "module.<call>" into the journal.
class AloneModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.AloneModule")

public:
    // The entry is written before FinishInit reports completion, so anything that waits for
    // completion, such as the callback given to Initialize, is noted after it.
    void Init(const ObjectArray&) override {
        Note("module.Init");
        FinishInit();
    }
    void Start() override { Note("module.Start"); }
    void Update(float, float) override { Note("module.Update"); }
    void Shutdown() override { Note("module.Shutdown"); }
};

/// The SDK calls the kernel's parts make, as "sdk:<call>".
class JournalSdk : public SdkServices {
public:
    void InitSDK() override { Note("sdk:InitSDK"); }
    void HideBanner() override { Note("sdk:HideBanner"); }
    void ShowUpdateDalogStatic() override { Note("sdk:ShowUpdateDalogStatic"); }
    // The count is part of the entry, so the journal shows that the host raises its home counter
    // before asking for permission.
    void TryRequestPermission(int enterHomeCount, float) override {
        Note("sdk:TryRequestPermission(" + std::to_string(enterHomeCount) + ")");
    }
    void PermissionShutdown() override { Note("sdk:PermissionShutdown"); }
};

class GameFrameEntryAloneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        RegisterKernelTypes();
        // The kernel's types are registered first because this registration names one of them as
        // its base.
        engine::TypeRegistry::Instance().Register<AloneModule>().Base<GameFrameModule>();
        g_journal = &journal;
        SdkServices::Install(std::make_shared<JournalSdk>());
        // The listener captures the fixture, so TearDown must remove it before the fixture is
        // destroyed.
        m_listener = engine::Debug::AddListener([this](const std::string& text, engine::LogType) { lines.push_back(text); },
                                                false);
        GameFrameEntry::disposableActions.clear();
        GameFrameEntry::EnterHomeCount = 0;
        GameFrameEntry::IsGoGameMenu = false;
        GameFrameEntry::GameMenuSceneName.clear();
    }

    void TearDown() override {
        // The order matters. Clearing the actions first keeps leftovers from running in this
        // Shutdown, and the SDK is removed only afterwards because Shutdown calls its
        // PermissionShutdown. The journal pointer is cleared after all of them, since they may
        // still write.
        GameFrameEntry::disposableActions.clear();
        GameFrameEntry::Shutdown();
        GameFrameStartup::Installed() = GameFrameStartup{};
        SdkServices::Install(nullptr);
        engine::Debug::RemoveListener(m_listener);
        g_journal = nullptr;
        RunServices::End();
        engine::Debug::SetEcho(true);
    }

    /// Console lines containing `fragment`.
    int Lines(std::string_view fragment) const {
        // The algorithm returns a signed difference type, narrowed here so that it compares
        // directly with int literals.
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
    }

    Journal journal;
    std::vector<std::string> lines;

private:
    int m_listener = 0;
};

TEST_F(GameFrameEntryAloneTest, ModulesRunAndShutDownWithoutTheStartUpChain) {
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<AloneModule>(), [] { Note("initialised"); });
    // Before Start, and again after it, the resource tick leaves no entry, because it serves an
    // installed part and this test installs none.
    GameFrameEntry::ResourcesModuleUpdate(0.1f, 0.1f);
    GameFrameEntry::Start();
    GameFrameEntry::Update(0.1f, 0.1f);
    GameFrameEntry::ResourcesModuleUpdate(0.1f, 0.1f);
    GameFrameEntry::disposableActions.push_back([] { Note("dispose1"); });
    GameFrameEntry::disposableActions.push_back([] { Note("dispose2"); });
    GameFrameEntry::Shutdown();

    // Shutdown goes from the module to the SDK's permission part and then to the disposable
    // actions, in the order they were added.
    EXPECT_EQ(journal, (Journal{"module.Init", "initialised", "module.Start", "module.Update", "module.Shutdown",
                                "sdk:PermissionShutdown", "dispose1", "dispose2"}));
    EXPECT_TRUE(GameFrameEntry::GetAllModule().empty());
    EXPECT_FALSE(GameFrameEntry::IsStarted());
}

TEST_F(GameFrameEntryAloneTest, ProcessWideOperationsRunOnlyTheKernelsPart) {
    GameFrameEntry::CommonSettings();
    GameFrameEntry::StartGame("Puzzle", "CollectionMenu");
    // Type 2 counts as another engine and passes silently without an installed part. Type 1, used
    // two lines below, is the same engine and only logs the advice to use StartGame.
    GameFrameEntry::StartOtherEngineGame(2, "Racing");
    GameFrameEntry::BackToGameGameMenu();
    GameFrameEntry::StartOtherEngineGame(1, "Racing");
    GameFrameEntry::EnterHomeUI();
    GameFrameEntry::EnterHomeUI();

    // Only entering the home screen reaches the SDK, with the counter at 1 and then 2. The other
    // calls leave no journal entry.
    EXPECT_EQ(journal, (Journal{"sdk:TryRequestPermission(1)", "sdk:ShowUpdateDalogStatic",
                                "sdk:TryRequestPermission(2)", "sdk:ShowUpdateDalogStatic"}));
    EXPECT_EQ(GameFrameEntry::EnterHomeCount, 2);
    EXPECT_EQ(Lines("同引擎的游戏请使用StartGame进行跳转"), 1);
    EXPECT_FALSE(GameFrameEntry::IsGoGameMenu);
    EXPECT_EQ(GameFrameEntry::GameMenuSceneName, "");
}

/// The installed parts run where the kernel's contract puts them: the resource tick after Start
/// only, the reset between the permission shutdown and the disposable actions, the other
/// engine's hop only for another engine.
TEST_F(GameFrameEntryAloneTest, InstalledPartsRunAfterTheKernelsPart) {
    // This is a reference to the installed set, so assigning its members takes effect at once; a
    // copy would leave the host without parts.
    GameFrameStartup& parts = GameFrameStartup::Installed();
    // Cutting the number to four characters turns 0.500000 into 0.50, which keeps the expected
    // text short.
    parts.resourcesModuleUpdate = [](float elapse, float) { Note("part:resources " + std::to_string(elapse).substr(0, 4)); };
    parts.shutdown = [] { Note("part:reset"); };
    parts.commonSettings = [] { Note("part:settings"); };
    parts.startGame = [](const std::string& app, const std::string& menu) { Note("part:startGame " + app + " " + menu); };
    parts.startOtherEngineGame = [](int engineType, const std::string& game) {
        Note("part:otherEngine " + std::to_string(engineType) + " " + game);
    };
    parts.backToGameGameMenu = [] { Note("part:backToMenu"); };

    // A null callback is accepted, so no entry stands between the module's init and its start.
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<AloneModule>(), nullptr);
    // The two ticks carry different times so the journal can tell them apart: 0.25 falls before
    // Start and must be missing, while 0.50 comes after it and must appear.
    GameFrameEntry::ResourcesModuleUpdate(0.25f, 0.25f);
    GameFrameEntry::Start();
    GameFrameEntry::ResourcesModuleUpdate(0.5f, 0.5f);
    GameFrameEntry::CommonSettings();
    GameFrameEntry::StartGame("Puzzle", "CollectionMenu");
    // Even with a part installed, type 1 must stop at the log message; only type 3 on the next
    // line reaches the part.
    GameFrameEntry::StartOtherEngineGame(1, "Racing");
    GameFrameEntry::StartOtherEngineGame(3, "Racing");
    GameFrameEntry::BackToGameGameMenu();
    GameFrameEntry::EnterHomeUI();
    GameFrameEntry::disposableActions.push_back([] { Note("dispose"); });
    GameFrameEntry::Shutdown();

    EXPECT_EQ(journal, (Journal{"module.Init", "module.Start", "part:resources 0.50", "part:settings",
                                "part:startGame Puzzle CollectionMenu", "part:otherEngine 3 Racing", "part:backToMenu",
                                "sdk:TryRequestPermission(1)", "sdk:ShowUpdateDalogStatic", "module.Shutdown",
                                "sdk:PermissionShutdown", "part:reset", "dispose"}));
    EXPECT_EQ(Lines("同引擎的游戏请使用StartGame进行跳转"), 1);
}

} // namespace
} // namespace GameFramework
