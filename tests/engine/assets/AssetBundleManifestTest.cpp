// The manifest of bundles: dependencies and variants, stored in and read from a manifest bundle.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/player/Player.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using Names = std::vector<std::string>;

/// ui -> (fonts, atlas); atlas -> textures; level -> (ui, textures); textures -> shaders; loop a <-> b.
std::unique_ptr<AssetBundleManifest> Sample() {
    // The arguments are the name, its direct dependencies and the variant. "a" names "b" before
    // "b" is added, so a dependency may still be unknown at the time of the call.
    auto m = std::make_unique<AssetBundleManifest>();
    m->AddBundle("shaders");
    m->AddBundle("textures", {"shaders"}, "hd");
    m->AddBundle("fonts");
    m->AddBundle("atlas", {"textures"}, "sd");
    m->AddBundle("ui", {"fonts", "atlas"});
    m->AddBundle("level", {"ui", "textures"});
    m->AddBundle("a", {"b"});
    m->AddBundle("b", {"a"});
    return m;
}

TEST(AssetBundleManifestTest, DependenciesThroughAManifestBundle) {
    Player player;
    AssetBundleWriter writer;
    ASSERT_TRUE(writer.AddAsset(*Sample()));
    auto bundle = AssetBundle::LoadFromMemory(writer.ToBytes());
    ASSERT_NE(bundle, nullptr);
    auto* m = bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_NE(m, nullptr);

    // Bundle lists come back sorted by name, while direct dependencies keep the order given to
    // AddBundle: "ui" stays ahead of "textures".
    EXPECT_EQ(m->GetAllAssetBundles(), (Names{"a", "atlas", "b", "fonts", "level", "shaders", "textures", "ui"}));
    EXPECT_EQ(m->GetAllAssetBundlesWithVariant(), (Names{"atlas", "textures"}));
    EXPECT_EQ(m->GetVariant("textures"), "hd");
    EXPECT_EQ(m->GetDirectDependencies("level"), (Names{"ui", "textures"}));
    bundle->Unload(true);
}

struct DependencyCase {
    const char* bundle;
    Names all;
};

class ManifestAllDependencies : public ::testing::TestWithParam<DependencyCase> {};

// The walk goes level by level. For "level" it finds ui and textures, then ui's fonts and atlas,
// then textures' shaders; atlas names textures again, which is skipped. For "a", b leads back to
// a, and the starting bundle is left out, so the loop ends.
TEST_P(ManifestAllDependencies, NearestFirstEachOnce) {
    EXPECT_EQ(Sample()->GetAllDependencies(GetParam().bundle), GetParam().all);
}

// An unknown bundle and one without dependencies both give an empty list, so the result alone
// cannot tell them apart.
INSTANTIATE_TEST_SUITE_P(Cases, ManifestAllDependencies,
                         ::testing::Values(DependencyCase{"shaders", {}},
                                           DependencyCase{"atlas", {"textures", "shaders"}},
                                           DependencyCase{"level", {"ui", "textures", "fonts", "atlas", "shaders"}},
                                           DependencyCase{"a", {"b"}},
                                           DependencyCase{"unknown", {}}),
                         [](const auto& info) { return std::string(info.param.bundle); });

} // namespace
