/*
 * Tests the handle a bundle load hands out: typed access to its arguments, its main object and
 * named assets, the clones, sprites and atlas textures made from them, and its release. The
 * argument and release tests build handles directly, while the others write a bundle, start the
 * module and fetch the handle through Load. Results such as sprites and cut textures are cached on
 * repeated calls, so several tests compare pointers. Once the module unloads the bundle, the
 * handle no longer yields assets.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/kernel/GameFrameworkException.h"
#include "tests/framework/resources/ResourcesModuleTestSupport.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

using namespace GameFramework;
using resmoduletest::HandlerLog;
using resmoduletest::InfoPtr;
using resmoduletest::PositionPixels;
using resmoduletest::ResourcesModuleTest;

namespace {

// Without an index GetArg searches for the first element of the type; with one it looks only at
// that place. For {"name", 7, empty, 2.5f}, GetArg<int>() skips the string and gives 7, while
// GetArg<int>(0) meets the string and throws. Empty elements and indexes out of range give
// nullopt.
TEST(ResourcesInfoArgs, GetArgCases) {
    ResourcesInfo info("x.pakx");
    info.args = {std::string("name"), 7, Any(), 2.5f};
    struct Case {
        const char* label;
        std::optional<int> got;
        std::optional<int> expected;
    };
    const std::vector<Case> cases = {
        {"first int", info.GetArg<int>(), 7},
        {"int at its index", info.GetArg<int>(1), 7},
        {"past the end", info.GetArg<int>(4), std::nullopt},
        {"negative index", info.GetArg<int>(-1), std::nullopt},
        {"none element", info.GetArg<int>(2), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.got, c.expected);
    }
    EXPECT_EQ(info.GetArg<std::string>(), "name");
    EXPECT_EQ(info.GetArg<float>(3), 2.5f);
    // Types must match exactly: the stored 2.5f is a float and is not converted to double.
    EXPECT_EQ(info.GetArg<double>(), std::nullopt);  // no element of that type
    EXPECT_THROW(info.GetArg<int>(0), std::bad_any_cast);
    ResourcesInfo empty("y.pakx");
    EXPECT_EQ(empty.GetArg<int>(), std::nullopt);
    EXPECT_EQ(empty.GetArg<int>(0), std::nullopt);
}

TEST(ResourcesInfoArgs, CheckUserRefusesNoUser) {
    ResourcesInfo info("x.pakx");
    // Caught by hand rather than with EXPECT_THROW so that the message can be compared; FAIL is
    // reached only if CheckUser returns.
    try {
        info.CheckUser(nullptr);
        FAIL() << "no exception";
    } catch (const GameFrameworkException& e) {
        EXPECT_STREQ(e.what(), "Please set the user!");
    }
}

class ResourcesInfoTest : public ResourcesModuleTest {
protected:
    /// Loads `name` through the module and answers its handle.
    InfoPtr Load(const std::string& name) {
        HandlerLog log;
        // Takes the full bundle name with its .pakx ending, where LoadAsset is given "a" for
        // "a.pakx".
        module->LoadAssetNoExtName(name, log.Handler());
        EXPECT_TRUE(FramesUntil([&] { return log.Count() == 1; }));
        // Null if the load did not end in time, so callers assert the handle before using it.
        return log.Count() == 1 ? log.calls[0] : nullptr;
    }
};

TEST_F(ResourcesInfoTest, InstantiateClonesTheTemplate) {
    engine::TemplateNode root;
    // Differs from the template's name on purpose of the check below: the clone is called "Panel"
    // after the template, not "PanelRoot" after its root node.
    root.name = "PanelRoot";
    engine::GameObjectTemplate prefab("Panel", root);
    AddBundle("ui/panel.prefab.pakx", {&prefab});
    AddTextBundle("text.pakx");
    StartModule();
    InfoPtr info = Load("ui/panel.prefab.pakx");
    ASSERT_TRUE(info);
    engine::GameObject* active = info->Instantiate();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->GetName(), "Panel");
    EXPECT_TRUE(active->ActiveSelf());
    engine::GameObject* hidden = info->Instantiate(false);
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_NE(hidden, active);
    engine::GameObject* placed = info->Instantiate(engine::Vector3(1, 2, 3), engine::Quaternion::Euler(0, 90, 0), true);
    ASSERT_TRUE(placed);
    // Compared with a tolerance, since the rotation goes through a quaternion and back to angles.
    EXPECT_NEAR(placed->GetTransform()->GetPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR(placed->GetTransform()->GetEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(info->mainObject(), info->mainObject());  // cached
    // A main object that is no template gives no clone.
    InfoPtr text = Load("text.pakx");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Instantiate(), nullptr);
}

// The main object is the first asset added to the bundle. Named lookups also check the type, so
// asking for "second" as a texture gives null.
TEST_F(ResourcesInfoTest, MainObjectNeedsAReadyHandleAndABundle) {
    engine::TextAsset first("first", "1");
    engine::TextAsset second("second", "2");
    AddBundle("two.pakx", {&first, &second});
    StartModule();
    InfoPtr info = Load("two.pakx");
    ASSERT_TRUE(info);
    ASSERT_TRUE(info->mainObject());
    EXPECT_EQ(info->mainObject()->GetName(), "first");
    EXPECT_EQ(info->LoadAsset<engine::TextAsset>("second")->GetText(), "2");
    EXPECT_EQ(info->LoadAsset<engine::Texture2D>("second"), nullptr);

    // A handle that was never ready answers null silently. The one unloaded below was ready and
    // has lost its bundle, and that case logs an error.
    ResourcesInfo notReady("two.pakx");
    EXPECT_EQ(notReady.mainObject(), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "LoadrID"), 0);

    module->UnloadUnusedBundle(info);
    EXPECT_EQ(info->mainObject(), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "LoadrIDtwo.pakx异常"), 1);
    EXPECT_EQ(info->LoadAsset<engine::TextAsset>("second"), nullptr);
}

TEST_F(ResourcesInfoTest, ReleaseNotifiesOnce) {
    auto info = std::make_shared<ResourcesInfo>("x.pakx");
    int notified = 0;
    // The callback captures the shared pointer by reference; a copy stored inside the handle would
    // make it own itself and never be freed.
    info->onUnloaded = [&](const InfoPtr& h) {
        ++notified;
        EXPECT_EQ(h, info);
    };
    info->args = {1};
    info->Release(true);
    info->Release(true);
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(info->isReleased);
    EXPECT_TRUE(info->args.empty());
    // Release(false) skips the callback, so the counter shared with the first handle stays at 1.
    auto quiet = std::make_shared<ResourcesInfo>("y.pakx");
    quiet->onUnloaded = [&](const InfoPtr&) { ++notified; };
    quiet->Release(false);
    EXPECT_EQ(notified, 1);
}

TEST_F(ResourcesInfoTest, LoadSpriteCoversTheWholeTexture) {
    engine::Texture2D texture("icon", 4, 2);
    AddBundle("textures/icon.pakx", {&texture});
    AddTextBundle("text.pakx");
    StartModule();
    InfoPtr info = Load("textures/icon.pakx");
    ASSERT_TRUE(info);
    engine::Sprite* sprite = info->LoadSprite(0.25f, 1.0f);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetName(), "icon");
    EXPECT_EQ(sprite->GetRect().width, 4.0f);
    EXPECT_EQ(sprite->GetRect().height, 2.0f);
    EXPECT_EQ(sprite->GetPivot().x, 0.25f);
    EXPECT_EQ(sprite->GetPivot().y, 1.0f);
    EXPECT_EQ(sprite->GetTexture(), info->mainObject());
    // The sprite is cached without regard to the pivot: asking for 0.5, 0.5 returns the first
    // sprite, which keeps its 0.25, 1.
    EXPECT_EQ(info->LoadSprite(0.5f, 0.5f), sprite);
    InfoPtr text = Load("text.pakx");
    EXPECT_EQ(text->LoadSprite(0.5f, 0.5f), nullptr);
}

TEST_F(ResourcesInfoTest, LoadTextureForAtlasCutsEachSpriteOnItsOwn) {
    engine::Texture2D texture("atlas_tex", 4, 2);
    // The first two channels of a pixel hold its x and y in the source, so a cut texture shows
    // where its pixels were taken from.
    ASSERT_TRUE(texture.SetPixelData(PositionPixels(4, 2, 9)));
    engine::Sprite left("left", &texture, engine::Rect(0, 0, 2, 2));
    // The fractional size is cut to 2 by 1. Rounding 2.9 up to 3 would reach x = 5 in a texture
    // only 4 wide.
    engine::Sprite right("right", &texture, engine::Rect(2, 0, 2.9f, 1.5f));
    engine::SpriteAtlas atlas("Main");
    atlas.AddSprite(&left);
    atlas.AddSprite(&right);
    AddBundle("uiatlas/main.spriteatlas.pakx", {&atlas, &texture});
    StartModule();
    InfoPtr info = Load("uiatlas/main.spriteatlas.pakx");
    ASSERT_TRUE(info);
    engine::Texture2D* a = info->LoadTextureForAtlas("left");
    engine::Texture2D* b = info->LoadTextureForAtlas("right");
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetWidth(), 2);
    EXPECT_EQ(a->GetHeight(), 2);
    EXPECT_EQ(b->GetWidth(), 2);  // 2.9 truncated
    EXPECT_EQ(b->GetHeight(), 1);
    // Pixels carry their source position: the right sprite starts at x = 2.
    EXPECT_EQ(a->GetPixelData()[0], 0);
    EXPECT_EQ(b->GetPixelData()[0], 2);
    // With four bytes per pixel, index 4 is the first channel of the second pixel: source x = 2 +
    // 1 = 3.
    EXPECT_EQ(b->GetPixelData()[4], 3);
    // The index works out as (1 * 2 + 1) * 4 + 1 = 13, the y channel of the last pixel in the 2 by
    // 2 cut.
    EXPECT_EQ(a->GetPixelData()[(1 * 2 + 1) * 4 + 1], 1);  // (1, 1) row 1
    EXPECT_EQ(info->LoadTextureForAtlas("left"), a);
    EXPECT_EQ(info->LoadTextureForAtlas("missing"), nullptr);
}

} // namespace
