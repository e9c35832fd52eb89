// The process-wide bundle registry, assets left behind by unloads, and jar addresses.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/player/Player.h"
#include "tests/engine/assets/AssetTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace engine;

// Builds small two-text bundles and checks what the process-wide list of loaded bundles reports
// and which assets outlive an unload. The list is shared by the whole process, so the tests search
// it for their own bundles with Listed instead of counting its entries. Unload(false) leaves
// loaded assets behind for Resources::UnloadUnusedAssets to sweep up, while unloading with true
// destroys them at once.
std::vector<std::uint8_t> TwoTexts() {
    AssetBundleWriter writer;
    // The temporary asset dies at the end of this statement, before ToBytes runs, so this relies
    // on AddAsset taking what it needs during the call.
    writer.AddAsset(TextAsset("one", "1"));
    writer.AddAsset(TextAsset("two", "2"));
    return writer.ToBytes();
}

bool Listed(const std::shared_ptr<AssetBundle>& bundle) {
    auto all = AssetBundle::GetAllLoadedAssetBundles();
    return std::find(all.begin(), all.end(), bundle) != all.end();
}

TEST(AssetBundleRegistry, ListsLiveBundlesAndUnloadsThemAll) {
    auto first = AssetBundle::LoadFromMemory(TwoTexts());
    auto second = AssetBundle::LoadFromMemory(TwoTexts());
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(Listed(first));
    EXPECT_TRUE(Listed(second));
    Ref<Asset> asset = first->LoadAsset("one", AssetKind::Text);
    ASSERT_TRUE(asset);

    second->Unload(false);
    EXPECT_FALSE(Listed(second)) << "unloaded bundles are not listed";
    AssetBundle::UnloadAllAssetBundles(true);
    EXPECT_TRUE(first->IsUnloaded());
    // A Ref does not hold its asset against an explicit unload; it turns empty when the object is
    // destroyed.
    EXPECT_FALSE(asset) << "unloaded with its objects";
    EXPECT_FALSE(Listed(first));
}

TEST(AssetBundleRegistry, FreedBundlesLeaveTheList) {
    std::weak_ptr<AssetBundle> weak;
    {
        auto bundle = AssetBundle::LoadFromMemory(TwoTexts());
        weak = bundle;
    }
    // The list must not own its bundles: dropping the last outside shared_ptr has to be enough to
    // free one.
    EXPECT_TRUE(weak.expired());
    for (const auto& b : AssetBundle::GetAllLoadedAssetBundles()) EXPECT_NE(b, nullptr);
}

TEST(AssetBundleRegistry, UnusedAssetsOfUnloadedBundlesAreFreedWhileReferencedOnesStay) {
    auto bundle = AssetBundle::LoadFromMemory(TwoTexts());
    Asset* kept = bundle->LoadAsset("one", AssetKind::Text);
    Ref<Asset> unused = bundle->LoadAsset("two", AssetKind::Text);
    Ref<Asset> holder = kept;  // someone still uses "one"
    bundle->Unload(false);
    ASSERT_TRUE(holder);
    ASSERT_TRUE(unused);
    // The test's own handle on "two" counts, so let go of it but watch through a raw pointer's life block.
    std::weak_ptr<ObjectLife> watch = unused.Get()->Life();
    unused.Reset();
    // At least one, not exactly one, because loose assets left by earlier tests in the same
    // process may be swept here too.
    EXPECT_GE(Resources::UnloadUnusedAssets(), 1);
    auto life = watch.lock();
    EXPECT_TRUE(!life || life->target == nullptr) << "nothing referred to it";
    EXPECT_TRUE(holder) << "a referenced asset stays";
    EXPECT_EQ(static_cast<TextAsset*>(holder.Get())->GetText(), "1");
    holder.Reset();
    // The sweep above already took the other loose assets, so "one" is the sole asset left to free
    // and the count is exact.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
}

TEST(AssetBundleRegistry, LoadFromFileReadsJarAddressesFromTheInstallFolder) {
    assettest::ScratchFolder folder;
    std::filesystem::create_directories(folder.File("StreamingAssets/Android"));
    folder.WriteAt("StreamingAssets/Android/b.bundle", TwoTexts(), 512, 0);
    // The folder before the "!" is the install folder, and "/assets/" after it stands for
    // StreamingAssets, so this opens StreamingAssets/Android/b.bundle at byte 512.
    auto bundle = AssetBundle::LoadFromFile("jar:file://" + folder.File("") + "!/assets/Android/b.bundle", 512);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->GetAllAssetNames().size(), 2u);
}

} // namespace
