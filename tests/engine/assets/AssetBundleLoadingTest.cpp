// Asynchronous bundle and asset loads, and what unloading does to the assets a bundle made.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/player/Player.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Both sprites share "tex", and sprite "a" is added only through the atlas, so the bundle lists
// four names but can produce five assets. The source objects die when this returns and do not
// count in a later Asset::LiveCount().
std::vector<std::uint8_t> SmallBundle() {
    Texture2D tex("tex", 2, 2);
    Sprite sprite("icon", &tex, Rect{0, 0, 1, 1});
    Sprite a("a", &tex, Rect{0, 0, 1, 1});
    SpriteAtlas atlas("atlas");
    atlas.AddSprite(&a);
    AssetBundleWriter writer;
    EXPECT_TRUE(writer.AddAsset(TextAsset("readme", "hi")));
    EXPECT_TRUE(writer.AddAsset(tex));
    EXPECT_TRUE(writer.AddAsset(sprite));
    EXPECT_TRUE(writer.AddAsset(atlas));
    return writer.ToBytes();
}

class AssetBundleLoading : public ::testing::Test {
protected:
    Player player;
    assettest::ScratchFolder folder;
};

// The request must not be finished on return: its state is checked before a frame has run, and the
// callback is attached in that window, so exactly one completion is expected.
TEST_F(AssetBundleLoading, AsyncOpenFromFileCompletesOnALaterFrameWithProgress) {
    std::string path = folder.WriteAt("small.bundle", SmallBundle(), 512);
    auto request = AssetBundle::LoadFromFileAsync(path, 512);
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->IsDone());
    EXPECT_LT(request->Progress(), 1.0f);
    EXPECT_EQ(request->GetAssetBundle(), nullptr);
    int completions = 0;
    request->OnCompleted([&](AsyncOperation&) { ++completions; });

    // The bound of 3 turns a load that never finishes into a failed ASSERT instead of an endless
    // loop.
    ASSERT_TRUE(player.RunUntil([&] { return request->IsDone(); }, 3));
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    auto bundle = request->GetAssetBundle();
    ASSERT_NE(bundle, nullptr);
    // Names come back in the order they were added, not sorted.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"readme", "tex", "icon", "atlas"}));
    bundle->Unload(true);
}

// A finished request does not mean a loaded bundle: failure also ends in IsDone(), so callers have
// to test the result for null.
TEST_F(AssetBundleLoading, AsyncOpenFailureCompletesWithNull) {
    enginetest::LogCapture logs;
    auto request = AssetBundle::LoadFromMemoryAsync({'n', 'o', 'p', 'e'});
    ASSERT_TRUE(player.RunUntil([&] { return request->IsDone(); }, 3));
    EXPECT_EQ(request->GetAssetBundle(), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "bad magic"));
}

TEST_F(AssetBundleLoading, AsyncAssetLoadCompletesWithTheAsset) {
    auto request = AssetBundle::LoadFromMemoryAsync(SmallBundle());
    ASSERT_TRUE(player.RunUntil([&] { return request->IsDone(); }, 3));
    auto bundle = request->GetAssetBundle();
    ASSERT_NE(bundle, nullptr);

    auto assetRequest = bundle->LoadAssetAsync("icon", AssetKind::Sprite);
    EXPECT_FALSE(assetRequest->IsDone());
    EXPECT_EQ(assetRequest->GetAsset(), nullptr);
    ASSERT_TRUE(player.RunUntil([&] { return assetRequest->IsDone(); }, 3));
    EXPECT_EQ(assetRequest->Progress(), 1.0f);
    auto* sprite = assetRequest->GetAssetAs<Sprite>();
    ASSERT_NE(sprite, nullptr);
    // The synchronous load returns the same pointer, so both ways of loading share one instance of
    // the asset.
    EXPECT_EQ(sprite, bundle->LoadAsset<Sprite>("icon"));
    // Asking for a type other than the loaded one gives null rather than a miscast pointer.
    EXPECT_EQ(assetRequest->GetAssetAs<TextAsset>(), nullptr);
    bundle->Unload(true);
}

TEST_F(AssetBundleLoading, AsyncAssetLoadOfAMissingNameCompletesWithNull) {
    enginetest::LogCapture logs;
    auto bundle = AssetBundle::LoadFromMemory(SmallBundle());
    ASSERT_NE(bundle, nullptr);
    auto request = bundle->LoadAssetAsync("ghost", AssetKind::Text);
    ASSERT_TRUE(player.RunUntil([&] { return request->IsDone(); }, 3));
    EXPECT_EQ(request->GetAsset(), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "'ghost'"));
}

TEST_F(AssetBundleLoading, UnloadWithObjectsDestroysEverythingTheBundleMade) {
    auto bundle = AssetBundle::LoadFromMemory(SmallBundle());
    ASSERT_NE(bundle, nullptr);
    int before = Asset::LiveCount();
    Ref<TextAsset> text = bundle->LoadAsset<TextAsset>("readme");
    Ref<Sprite> icon = bundle->LoadAsset<Sprite>("icon");
    Ref<SpriteAtlas> atlas = bundle->LoadAsset<SpriteAtlas>("atlas");
    ASSERT_TRUE(text && icon && atlas);
    Ref<Sprite> atlasSprite = atlas->GetSprite("a");
    Ref<Texture2D> tex = icon->GetTexture();
    ASSERT_TRUE(atlasSprite && tex);
    // Three assets are loaded by name, the atlas brings in "a", and both sprites share one "tex":
    // 3 + 1 + 1 = 5. A second copy of the texture would make it 6.
    EXPECT_EQ(Asset::LiveCount(), before + 5);

    bundle->Unload(true);

    // No player.Step() comes in between: Unload(true) destroys at once, unlike Object::Destroy.
    // The bundle object itself outlives this and can still be asked about its state.
    EXPECT_FALSE(text);
    EXPECT_FALSE(icon);
    EXPECT_FALSE(atlas);
    EXPECT_FALSE(atlasSprite);
    EXPECT_FALSE(tex);
    EXPECT_EQ(Asset::LiveCount(), before);
    EXPECT_TRUE(bundle->IsUnloaded());
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
    enginetest::LogCapture logs;
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("readme"), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "unloaded"));
}

TEST_F(AssetBundleLoading, UnloadWithoutObjectsKeepsLoadedAssets) {
    auto bundle = AssetBundle::LoadFromMemory(SmallBundle());
    ASSERT_NE(bundle, nullptr);
    Ref<TextAsset> text = bundle->LoadAsset<TextAsset>("readme");
    // The asset must survive both this unload and the release of the bundle object, so from here
    // on it has to be destroyed separately.
    bundle->Unload(false);
    bundle.reset();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), "hi");
    Object::Destroy(text.Get());
    EXPECT_TRUE(text);  // destruction waits for the end of the frame
    player.Step();
    EXPECT_FALSE(text);
}

TEST_F(AssetBundleLoading, DestroyedTextureReadsAbsentThroughItsSpriteAndLoadsAgain) {
    auto bundle = AssetBundle::LoadFromMemory(SmallBundle());
    ASSERT_NE(bundle, nullptr);
    auto* icon = bundle->LoadAsset<Sprite>("icon");
    ASSERT_NE(icon, nullptr);
    // Unlike Destroy, this needs no frame to take effect. The sprite stays alive and has to report
    // null instead of a dangling texture.
    Object::DestroyImmediate(icon->GetTexture());
    EXPECT_EQ(icon->GetTexture(), nullptr);
    auto* reloaded = bundle->LoadAsset<Texture2D>("tex");  // a destroyed asset is decoded again
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->GetWidth(), 2);
    bundle->Unload(true);
}

} // namespace
