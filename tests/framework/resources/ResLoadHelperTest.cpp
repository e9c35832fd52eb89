/*
 * Checks the static ResLoadHelper facade: which bundle each kind of load opens, when it starts and
 * what its callback receives. The tests put assets into bundles, start the classic back end, issue
 * a load and step frames until the handler or task has finished. A table covers the naming rules,
 * and separate tests cover immediate loads, scenes and sprite atlases. The last two deal with
 * failure, where handlers still run, and with the package back end, where loads are refused and
 * handlers stay silent.
 */
#include "framework/resources/ResLoadHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/resources/ResLoader.h"
#include "framework/resources/ResourcesInfo.h"
#include "tests/framework/resources/FacadeTestSupport.h"

#include <algorithm>

using namespace GameFramework;
using facadetest::FacadeTest;

namespace {

/// Records the handles a handler received.
struct Received {
    int calls = 0;
    // Shared ownership keeps the handle alive for the assertions after the load has ended. A later
    // call replaces it.
    std::shared_ptr<ResourcesInfo> info;
    // The returned handler holds a pointer to this object, so the object must stay in place and
    // outlive the load.
    LoadAssetCompleteHandler Handler() {
        return [this](std::shared_ptr<ResourcesInfo> i) {
            ++calls;
            info = std::move(i);
        };
    }
};

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class ResLoadHelperTest : public FacadeTest {};

TEST_F(ResLoadHelperTest, LoadsTheConfigurationBundle) {
    engine::TextAsset table("RoleConfig", "[]");
    AddBundle("data/config.pakx", {&table});
    WriteBundles();
    StartClassicBackEnd();

    Received got;
    // The extra argument travels with the request and is read back from the handle by index and
    // type, here as the string at index 0.
    std::shared_ptr<ResLoader> loader = ResLoadHelper::LoadAsset("data/config", got.Handler(), {std::string("boot")});
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->bundleName, "data/config.pakx");
    ASSERT_TRUE(RunUntil([&] { return got.calls > 0; }));
    // Runs on after the first call so that a second call of the handler would be caught by the
    // exact count below.
    Steps(3);
    EXPECT_EQ(got.calls, 1);
    ASSERT_NE(got.info, nullptr);
    EXPECT_EQ(got.info->bundleName, "data/config.pakx");
    EXPECT_EQ(got.info->GetArg<std::string>(0), "boot");
    auto* text = dynamic_cast<engine::TextAsset*>(got.info->mainObject());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetName(), "RoleConfig");
}

// ---- Bundle names by kind -------------------------------------------------------------------

/// One facade operation, the name a caller gives and the bundle that must be opened.
struct NameCase {
    const char* label;
    // Takes the name and handler alone, so operations with different signatures and return types
    // fit in one table.
    std::function<void(const std::string&, LoadAssetCompleteHandler)> load;
    std::string callerName;
    std::string bundleName;
    // A factory and not an asset: the table is built during static initialization, while engine
    // objects are created only when a case runs.
    std::function<std::unique_ptr<engine::Asset>()> mainAsset;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

std::unique_ptr<engine::Asset> Text() { return std::make_unique<engine::TextAsset>("Main", "x"); }
std::unique_ptr<engine::Asset> Template() { return facadetest::MakeTemplate("Y"); }
std::unique_ptr<engine::Asset> Texture() { return facadetest::MakeTexture("A", 2, 2); }
std::unique_ptr<engine::Asset> Mat() { return std::make_unique<engine::Material>("Gray", "UI/Gray"); }

// Names are lower-cased, then given the folder and suffix of their kind. LoadPrefab turns "X/Y"
// into "prefabs/x/y.prefab.pakx", while LoadPrefabOri adds the suffix but no folder. An extension
// in the caller's name is kept, so the texture "Icon/A.png" becomes "textures/icon/a.png.pakx".
// LoadAssetNoExtName changes only the letter case and appends nothing.
const NameCase kNameCases[] = {
    {"LoadAsset", [](auto& n, auto h) { ResLoadHelper::LoadAsset(n, h); }, "data/config", "data/config.pakx", Text},
    {"LoadAssetUpperCase", [](auto& n, auto h) { ResLoadHelper::LoadAsset(n, h); }, "Data/Config", "data/config.pakx", Text},
    {"LoadAssetNow", [](auto& n, auto h) { ResLoadHelper::LoadAssetNow(n, h); }, "UI/Now", "ui/now.pakx", Text},
    {"LoadAssetNoExtName", [](auto& n, auto h) { ResLoadHelper::LoadAssetNoExtName(n, h); }, "Abc/Def.bin", "abc/def.bin", Text},
    {"LoadPrefabOri", [](auto& n, auto h) { ResLoadHelper::LoadPrefabOri(n, h); }, "Roles/Y", "roles/y.prefab.pakx", Template},
    {"LoadPrefab", [](auto& n, auto h) { ResLoadHelper::LoadPrefab(n, h); }, "X/Y", "prefabs/x/y.prefab.pakx", Template},
    {"LoadPrefabLowerCase", [](auto& n, auto h) { ResLoadHelper::LoadPrefab(n, h); }, "x/y", "prefabs/x/y.prefab.pakx", Template},
    {"LoadModelPrefab", [](auto& n, auto h) { ResLoadHelper::LoadModelPrefab(n, h); }, "Hero/Y", "model/hero/y.prefab.pakx", Template},
    {"LoadTexture", [](auto& n, auto h) { ResLoadHelper::LoadTexture(n, h); }, "Icon/A", "textures/icon/a.pakx", Texture},
    {"LoadTextureWithExtension", [](auto& n, auto h) { ResLoadHelper::LoadTexture(n, h); }, "Icon/A.png", "textures/icon/a.png.pakx", Texture},
    {"LoadMaterial", [](auto& n, auto h) { ResLoadHelper::LoadMaterial(n, h); }, "Gray", "materials/gray.mat.pakx", Mat},
};

class ResLoadHelperNames : public FacadeTest, public ::testing::WithParamInterface<NameCase> {};

INSTANTIATE_TEST_SUITE_P(Kinds, ResLoadHelperNames, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_P(ResLoadHelperNames, OpensTheBundleOfTheKind) {
    const NameCase& c = GetParam();
    // Held until the end of the test, because its name is compared with that of the loaded object.
    std::unique_ptr<engine::Asset> asset = c.mainAsset();
    AddBundle(c.bundleName, {asset.get()});
    WriteBundles();
    StartClassicBackEnd();

    Received got;
    c.load(c.callerName, got.Handler());
    ASSERT_TRUE(RunUntil([&] { return got.calls > 0; }));
    ASSERT_NE(got.info, nullptr);
    EXPECT_EQ(got.info->bundleName, c.bundleName);
    ASSERT_NE(got.info->mainObject(), nullptr);
    EXPECT_EQ(got.info->mainObject()->GetName(), asset->GetName());
    // The handle's name alone would only show what was asked for; this confirms that the bundle
    // was really opened under that name.
    EXPECT_TRUE(Contains(OpenedBundles(), c.bundleName));
}

TEST_F(ResLoadHelperTest, LoadAssetNowStartsBeforeReturning) {
    engine::TextAsset text("Now", "x");
    AddBundle("ui/now.pakx", {&text});
    WriteBundles();
    StartClassicBackEnd();

    // The queued load is requested first, so finding it still in State_None while the later one is
    // loading proves that the immediate load does not wait its turn. No frame may be stepped
    // before these checks, or the queue would move on. "UI/Queued" needs no bundle, since only its
    // state before starting is read.
    Received queued, now;
    ResLoadHelper::LoadAsset("UI/Queued", queued.Handler());
    ResLoadHelper::LoadAssetNow("UI/Now", now.Handler());
    auto* res = GameFrameEntry::GetModule<ResourcesModule>();
    // The immediate load runs outside the queue; the other waits for the module's next step.
    ASSERT_NE(res->GetLoader("ui/now.pakx"), nullptr);
    EXPECT_EQ(res->GetLoader("ui/now.pakx")->state, LoadState::State_Loading);
    EXPECT_EQ(res->GetLoader("ui/queued.pakx")->state, LoadState::State_None);
    ASSERT_TRUE(RunUntil([&] { return now.calls > 0; }));
    ASSERT_NE(now.info, nullptr);
    EXPECT_NE(now.info->mainObject(), nullptr);
}

TEST_F(ResLoadHelperTest, LoadSceneOpensTheSceneAndReportsProgress) {
    engine::TemplateNode root;
    root.name = "ArenaFloor";
    engine::SceneAsset scene("Map_03", {root});
    AddBundle("scene/map_03.scnx.pakx", {&scene});
    WriteBundles();
    StartClassicBackEnd();

    Received got;
    std::vector<float> progress;
    ResLoadHelper::LoadScene("Map_03", got.Handler(), true, [&](float p) { progress.push_back(p); });
    ASSERT_TRUE(RunUntil([&] { return got.calls > 0; }));
    EXPECT_EQ(got.calls, 1);
    EXPECT_EQ(got.info, nullptr);  // scene loads make no handle
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(Contains(OpenedBundles(), "scene/map_03.scnx.pakx"));
    // The scene keeps its asset name "Map_03" with its capital letter; only the bundle name is
    // lower-cased.
    engine::Scene* opened = engine::SceneManager::GetSceneByName("Map_03");
    ASSERT_NE(opened, nullptr);
}

TEST_F(ResLoadHelperTest, SpriteAtlasLoadsFromTheAtlasBundle) {
    facadetest::AtlasSource icons("Icons", 4, 4, {{"ok", engine::Rect(0, 0, 2, 2)}});
    // The atlas and its page texture go into the same bundle, and the sprite lookup below shows
    // that the loaded atlas is usable.
    AddBundle("uiatlas/common/icons.spriteatlas.pakx", {icons.atlas.get(), icons.page.get()});
    WriteBundles();
    StartClassicBackEnd();

    engine::Task<engine::SpriteAtlas*> task = ResLoadHelper::LoadSpriteAtlasAsync("Common/Icons");
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    engine::SpriteAtlas* atlas = task.Result();
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetName(), "Icons");
    EXPECT_NE(atlas->GetSprite("ok"), nullptr);

    int calls = 0;
    engine::SpriteAtlas* fromCallback = nullptr;
    ResLoadHelper::LoadSpriteAtlas("Common/Icons", [&](engine::SpriteAtlas* a) {
        ++calls;
        fromCallback = a;
    });
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    // The second load must hand out the very same atlas object, not another copy of it.
    EXPECT_EQ(fromCallback, atlas);

    // An atlas that is not there: the callback still runs, with null.
    calls = 0;
    // Starts from a non-null pointer so that the null found afterwards can only have come from the
    // callback.
    fromCallback = atlas;
    ResLoadHelper::LoadSpriteAtlas("Missing", [&](engine::SpriteAtlas* a) {
        ++calls;
        fromCallback = a;
    });
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    EXPECT_EQ(fromCallback, nullptr);
    engine::Task<engine::SpriteAtlas*> missing = ResLoadHelper::LoadSpriteAtlasAsync("Missing");
    ASSERT_TRUE(RunUntil([&] { return missing.IsCompleted(); }));
    EXPECT_EQ(missing.Result(), nullptr);
}

// ---- Failures ----------------------------------------------------------------------------------

TEST_F(ResLoadHelperTest, MissingOrBrokenBundlesStillCallTheHandler) {
    // Three ways to fail: a bundle that is listed but missing, a file whose bytes are not a
    // bundle, and a name that the index does not list at all. Each must call its handler exactly
    // once.
    ListMissingBundle("ui/gone.pakx");
    AddRawBundle("ui/broken.pakx", {'n', 'o', 't', ' ', 'a', ' ', 'b', 'u', 'n', 'd', 'l', 'e'});
    WriteBundles();
    StartClassicBackEnd();

    Received gone, broken, unlisted;
    ResLoadHelper::LoadAsset("UI/Gone", gone.Handler());
    ResLoadHelper::LoadAsset("UI/Broken", broken.Handler());
    ResLoadHelper::LoadPrefab("NotListed", unlisted.Handler());
    ASSERT_TRUE(RunUntil([&] { return gone.calls > 0 && broken.calls > 0 && unlisted.calls > 0; }));
    for (Received* r : {&gone, &broken, &unlisted}) {
        EXPECT_EQ(r->calls, 1);
        // A failed load may deliver a null handle or one without a main object, so handlers have
        // to check both.
        if (r->info) {
            EXPECT_EQ(r->info->mainObject(), nullptr);
        }
    }
    // The broken file does not count as opened either, although its bytes are there to be read.
    EXPECT_TRUE(OpenedBundles().empty());
}

/// Every operation on the package back end: one error line, nothing loaded, no handler.
TEST_F(ResLoadHelperTest, RefusesEveryLoadOnThePackageBackEnd) {
    engine::TextAsset text("Main", "x");
    AddBundle("data/config.pakx", {&text});
    WriteBundles();
    StartClassicBackEnd();
    // Switched only after the classic back end is running with a valid "data/config" bundle, so
    // the refusals come from this flag and not from a missing module or bundle.
    AppSetting::UseNewRes = true;

    Received got;
    int atlasCalls = 0;
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"LoadAsset", [&] { EXPECT_EQ(ResLoadHelper::LoadAsset("data/config", got.Handler()), nullptr); }},
        {"LoadAssetNow", [&] { ResLoadHelper::LoadAssetNow("data/config", got.Handler()); }},
        {"LoadAssetNoExtName", [&] { ResLoadHelper::LoadAssetNoExtName("data/config.pakx", got.Handler()); }},
        {"LoadPrefabOri", [&] { ResLoadHelper::LoadPrefabOri("X", got.Handler()); }},
        {"LoadPrefab", [&] { ResLoadHelper::LoadPrefab("X", got.Handler()); }},
        {"LoadModelPrefab", [&] { ResLoadHelper::LoadModelPrefab("X", got.Handler()); }},
        {"LoadTexture", [&] { ResLoadHelper::LoadTexture("X", got.Handler()); }},
        {"LoadMaterial", [&] { ResLoadHelper::LoadMaterial("X", got.Handler()); }},
        {"LoadScene", [&] { ResLoadHelper::LoadScene("Map_03", got.Handler(), false); }},
        {"LoadSpriteAtlas", [&] { ResLoadHelper::LoadSpriteAtlas("Common", [&](engine::SpriteAtlas*) { ++atlasCalls; }); }},
    };
    for (const auto& [label, call] : calls) {
        // Clearing before each call makes the count belong to that operation alone.
        capture->Clear();
        call();
        EXPECT_EQ(capture->Count(engine::LogType::Error, ResLoadHelper::WrongBackEndError), 1) << label;
    }
    capture->Clear();
    engine::Task<engine::SpriteAtlas*> atlas = ResLoadHelper::LoadSpriteAtlasAsync("Common");
    // The refused task is already finished with a null result, so a caller awaiting it does not
    // hang.
    EXPECT_TRUE(atlas.IsCompleted());
    EXPECT_EQ(atlas.Result(), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Error, ResLoadHelper::WrongBackEndError), 1);

    // Gives any load that was queued in spite of the refusal time to run. The atlas callback must
    // stay silent here, unlike for a missing atlas on the classic back end, where it is called
    // with null.
    Steps(30);
    EXPECT_EQ(got.calls, 0);
    EXPECT_EQ(atlasCalls, 0);
    EXPECT_EQ(GameFrameEntry::GetModule<ResourcesModule>()->LoaderCount(), 0);
    EXPECT_TRUE(OpenedBundles().empty());
}

} // namespace
