// The package loading facade: the back-end check, the locations it forms through the module and
// its sprite-atlas completion.
#include "tests/framework/resources/PackageTestSupport.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Material.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/resources/NewResLoadHelper.h"

namespace {

using namespace GameFramework;
using namespace packagetest;
using engine::LogType;
using H = NewResLoadHelper;

// Tells the caller that the old resource loading is in use and to go through ResLoadHelper. The
// test looks for this text in the log, so it has to match the facade's message.
constexpr const char* kWrongBackEnd = "当前使用的是旧资源加载，请使用ResLoadHelper";

// Switches the package back end on for each test. The content and the module are not ready until a
// test calls Boot(), which the tests do as their first step.
class NewResLoadHelperTest : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        AppSetting::UseNewRes = true;
    }
    // Writes three small bundles to the built-in folder and then initialises the module, which
    // needs them in place. Their locations are all lower case, so a facade call that lower-cases
    // its argument finds them. A failing ASSERT in here ends only Boot(), not the test that called
    // it.
    void Boot() {
        PackageBuilder content("57");
        content.Bundle("data/config.pakx", {{"data/config/hero.json", Text("hero", R"([{"id":1}])")}})
            .Bundle("uiatlas/common/icons.pakx",
                    AtlasAssets("uiatlas/common", "icons"))
            .Bundle("prefabs/ui/main.pakx",
                    {{"prefabs/ui/main.prefab", std::make_shared<engine::GameObjectTemplate>("main", engine::TemplateNode{})}});
        content.WriteTo(BuiltinFolder());
        ASSERT_EQ(InitModule(), 1);
        ASSERT_TRUE(Module()->isInit);
    }
};

// ---- Usage ---------------------------------------------------------------------------------

TEST_F(NewResLoadHelperTest, UsageReadAConfigurationTableSynchronously) {
    Boot();
    // The location is lower-cased to data/config/hero.json. No frame is run before the handle is
    // read, so the asset has to be there when the call returns.
    auto handle = H::LoadAssetSync<engine::TextAsset>("Data/Config/Hero.json");
    ASSERT_NE(handle, nullptr);
    auto* text = handle->GetAssetObject<engine::TextAsset>();
    ASSERT_NE(text, nullptr) << handle->LastError();
    EXPECT_EQ(text->GetText(), R"([{"id":1}])");
    handle->Release();
    H::UnloadUnusedAssets();
}

// ---- Wrong back end ------------------------------------------------------------------------

struct RefusedCase {
    const char* name;
    /// Runs the call; answers whether it produced a result (handle or non-null awaitable result).
    std::function<bool(engine::Player&, int& calls)> run;
};
// GoogleTest finds this overload by the argument's type and prints the case by name in its
// messages; otherwise it would dump the bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// Answers whether a task gave anything but a finished null. A task still pending after two frames
// counts as a result too, because a refused call has to end and not leave its awaiter hanging.
template <class T>
bool TaskYieldedSomething(engine::Player& player, engine::Task<T> task) {
    player.Run(2);
    return !task.IsCompleted() || task.Result() != nullptr;
}

// Each entry makes one facade call and adds every callback it receives to n. LoadTexture returns
// no handle to check, so it answers false and is judged by its callback count and the log; the
// async calls take no callback and are judged by their task. LoadScene counts completion and
// progress together, as neither may come.
const RefusedCase kRefusedCases[] = {
    {"LoadAsset", [](engine::Player&, int& n) { return H::LoadAsset("a", [&n](auto) { ++n; }) != nullptr; }},
    {"LoadPrefabOri", [](engine::Player&, int& n) { return H::LoadPrefabOri("a", [&n](auto) { ++n; }) != nullptr; }},
    {"LoadPrefab", [](engine::Player&, int& n) { return H::LoadPrefab("a", [&n](auto) { ++n; }) != nullptr; }},
    {"LoadTexture", [](engine::Player&, int& n) { H::LoadTexture("a", [&n](auto) { ++n; }); return false; }},
    {"LoadMaterial", [](engine::Player&, int& n) { return H::LoadMaterial("a", [&n](auto) { ++n; }) != nullptr; }},
    {"LoadSpriteAtlas", [](engine::Player&, int& n) { return H::LoadSpriteAtlas("a", [&n](auto*) { ++n; }) != nullptr; }},
    {"LoadScene", [](engine::Player&, int& n) {
         return H::LoadScene("a", [&n](auto) { ++n; }, true, [&n](float) { ++n; }) != nullptr;
     }},
    {"LoadAllAssets", [](engine::Player&, int& n) { return H::LoadAllAssets("a", [&n](auto) { ++n; }) != nullptr; }},
    {"LoadAssetAsync", [](engine::Player& p, int&) { return TaskYieldedSomething(p, H::LoadAssetAsync<engine::TextAsset>("a")); }},
    {"LoadTextureAsync", [](engine::Player& p, int&) { return TaskYieldedSomething(p, H::LoadTextureAsync("a")); }},
    {"LoadSpriteAtlasAsync", [](engine::Player& p, int&) { return TaskYieldedSomething(p, H::LoadSpriteAtlasAsync("a")); }},
};

class NewResLoadHelperRefusedTest : public NewResLoadHelperTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(NewResLoadHelperRefusedTest, OnTheClassicBackEndOneErrorLineAndNothingElse) {
    Boot();
    // The switch is turned off only after a full boot, so the module and its package are working
    // and the refusal can come from the switch alone. Clearing the log next drops whatever the
    // boot wrote.
    AppSetting::UseNewRes = false;
    capture->Clear();
    int calls = 0;
    EXPECT_FALSE(GetParam().run(*player, calls));
    // A callback might be delivered in a later frame, so a few are run before the count is
    // checked.
    player->Run(3);
    EXPECT_EQ(calls, 0) << "no handler or callback is ever called";
    EXPECT_EQ(capture->Count(LogType::Error, kWrongBackEnd), 1);
    EXPECT_TRUE(Module()->package->GetLoadedBundles().empty()) << "nothing is loaded";
}

// The generator makes the case name part of the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Operations, NewResLoadHelperRefusedTest, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Locations -----------------------------------------------------------------------------

struct FacadeLocationCase {
    const char* name;
    std::function<std::string(engine::Player&)> run;  ///< the error text of the failed load
    // The full location the facade should form from the name given in run.
    const char* expected;
};
void PrintTo(const FacadeLocationCase& c, std::ostream* os) { *os << c.name; }

// Runs two frames so that the load can fail, then reads the error from the handle. A null handle
// gives a text that matches no expected location, so the case fails with a readable message and
// not a crash.
template <class Handle>
std::string ErrorOfReturned(engine::Player& player, std::shared_ptr<Handle> handle) {
    player.Run(2);
    return handle ? handle->LastError() : "no handle";
}

std::string ErrorOfTask(engine::Player& player, engine::Task<std::shared_ptr<H::AssetHandle>> task) {
    player.RunUntil([&task] { return task.IsCompleted(); }, 20);
    if (!task.IsCompleted()) return "task did not end";
    auto handle = task.Result();
    return handle ? handle->LastError() : "no handle";
}

// The assets asked for do not exist on purpose: the error of a failed load quotes the location,
// which makes it visible. The rules differ between close relatives, so each has its own case: X/Y
// becomes prefabs/x/y.prefab with LoadPrefab but x/y.prefab with LoadPrefabOri, and Icon/A becomes
// textures/icon/a with LoadTexture but Textures/Icon/A.png with LoadTextureAsync.
const FacadeLocationCase kFacadeLocations[] = {
    {"LoadAssetLowerCases", [](engine::Player& p) { return ErrorOfReturned(p, H::LoadAsset("Data/Missing.TXT", {})); },
     "data/missing.txt"},
    {"LoadPrefabAddsFolderAndExtension", [](engine::Player& p) { return ErrorOfReturned(p, H::LoadPrefab("X/Y", {})); },
     "prefabs/x/y.prefab"},
    {"LoadPrefabOriAddsExtension", [](engine::Player& p) { return ErrorOfReturned(p, H::LoadPrefabOri("X/Y", {})); }, "x/y.prefab"},
    {"LoadTextureAddsNoExtension", [](engine::Player& p) {
         // The handle comes only through the callback. It is copied into ErrorOfReturned before
         // any frame runs, so the callback has to come within the call itself; otherwise the text
         // would be "no handle".
         std::shared_ptr<H::AssetHandle> got;
         H::LoadTexture("Icon/A", [&got](auto h) { got = std::move(h); });
         return ErrorOfReturned(p, got);
     }, "textures/icon/a"},
    {"LoadMaterialAddsFolderAndExtension", [](engine::Player& p) { return ErrorOfReturned(p, H::LoadMaterial("Stone", {})); },
     "materials/stone.mat"},
    {"LoadSpriteAtlasKeepsCase",
     [](engine::Player& p) { return ErrorOfReturned(p, H::LoadSpriteAtlas("Common/Missing", [](engine::SpriteAtlas*) {})); },
     "UIAtlas/Common/Missing.spriteatlas"},
    {"LoadSceneLowerCasesTheName", [](engine::Player& p) { return ErrorOfReturned(p, H::LoadScene("Map_03", {}, true, {})); },
     "scene/map_03.scnx"},
    {"LoadAllAssetsUnchanged", [](engine::Player& p) { return ErrorOfReturned(p, H::LoadAllAssets("Data/Missing", {})); },
     "Data/Missing"},
    {"LoadAssetAsyncUnchanged", [](engine::Player& p) { return ErrorOfTask(p, H::LoadAssetAsync<engine::TextAsset>("Data/X.TXT")); },
     "Data/X.TXT"},
    {"LoadAssetSyncLowerCases", [](engine::Player& p) { return ErrorOfReturned(p, H::LoadAssetSync<engine::TextAsset>("Data/X.TXT")); },
     "data/x.txt"},
    {"LoadTextureAsyncKeepsCase", [](engine::Player& p) { return ErrorOfTask(p, H::LoadTextureAsync("Icon/A")); },
     "Textures/Icon/A.png"},
    {"LoadSpriteAtlasAsyncLowerCases", [](engine::Player& p) { return ErrorOfTask(p, H::LoadSpriteAtlasAsync("Common/Missing")); },
     "uiatlas/common/missing.spriteatlas"},
};

class NewResLoadHelperLocationTest : public NewResLoadHelperTest, public ::testing::WithParamInterface<FacadeLocationCase> {};

TEST_P(NewResLoadHelperLocationTest, ThePackageIsAskedForTheFormedLocation) {
    Boot();
    const std::string error = GetParam().run(*player);
    // The quotes are part of the search so that a longer location does not pass for a shorter one:
    // without them x/y.prefab would also be found in prefabs/x/y.prefab.
    EXPECT_NE(error.find(std::string("'") + GetParam().expected + "'"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Forms, NewResLoadHelperLocationTest, ::testing::ValuesIn(kFacadeLocations),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Sprite atlas completion -----------------------------------------------------------------

TEST_F(NewResLoadHelperTest, LoadSpriteAtlasHandsTheAtlasOrNullToItsCallback) {
    Boot();
    engine::SpriteAtlas* atlas = nullptr;
    int calls = 0;
    H::LoadSpriteAtlas("common/icons", [&](engine::SpriteAtlas* a) {
        atlas = a;
        ++calls;
    });
    player->RunUntil([&calls] { return calls > 0; }, 10);
    ASSERT_EQ(calls, 1);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetName(), "icons");

    // Starts as false and turns true only if the callback runs and gets null, so a callback that
    // never comes fails the check as well.
    bool nullCall = false;
    H::LoadSpriteAtlas("Common/Missing", [&](engine::SpriteAtlas* a) { nullCall = a == nullptr; });
    player->Run(2);
    EXPECT_TRUE(nullCall);

    // An empty callback is refused with an exception from the call itself, whereas LoadAsset,
    // LoadPrefab and LoadMaterial accept one in the location cases.
    EXPECT_THROW(H::LoadSpriteAtlas("Common/Icons", {}), GameFrameworkException);
}

TEST_F(NewResLoadHelperTest, LoadPrefabLoadsTheTemplate) {
    Boot();
    // LoadAssetAsync passes its location on unchanged, so the full path is written out; LoadPrefab
    // below forms the same path from UI/Main.
    auto task = H::LoadAssetAsync<engine::GameObjectTemplate>("prefabs/ui/main.prefab");
    player->RunUntil([&task] { return task.IsCompleted(); }, 10);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_NE(task.Result()->GetAssetObject<engine::GameObjectTemplate>(), nullptr);

    std::shared_ptr<H::AssetHandle> got;
    H::LoadPrefab("UI/Main", [&got](auto h) { got = std::move(h); });
    player->RunUntil([&got] { return got != nullptr; }, 10);
    ASSERT_NE(got, nullptr);
    // The handle holds the template itself; making an object from it is left to the caller.
    EXPECT_NE(got->GetAssetObject<engine::GameObjectTemplate>(), nullptr);
}

} // namespace
