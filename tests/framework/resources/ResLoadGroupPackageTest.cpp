// The group load on the package back end: entries load through the package facade.
#include "framework/resources/ResLoadGroup.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Texture2D.h"
#include "framework/data/AppSetting.h"
#include "tests/framework/resources/PackageTestSupport.h"

namespace {

using namespace GameFramework;
using namespace packagetest;

class ResLoadGroupPackageTest : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        // With this flag on, the group's entries get a packageLoader and their loader stays null,
        // which the test below asserts.
        AppSetting::UseNewRes = true;
        PackageBuilder content("7");
        // Bundle names differ from the asset paths inside them. The group asks for
        // "ui/main.prefab", not for "prefabs/ui_main.pakx", so a hit shows that entries are found
        // by asset path.
        content.Bundle("prefabs/ui_main.pakx",
                       {{"ui/main.prefab", std::make_shared<engine::GameObjectTemplate>("main", engine::TemplateNode{})}})
            .Bundle("textures/icon_a.pakx", {{"textures/icon_a.png", std::make_shared<engine::Texture2D>("icon_a", 2, 2)}});
        content.WriteTo(BuiltinFolder());
        ASSERT_EQ(InitModule(YOResourcesModule::OfflineMode), 1);
        ASSERT_TRUE(Module()->isInit);
    }
};

TEST_F(ResLoadGroupPackageTest, LoadsThroughThePackageAndCountsFailuresAsFinished) {
    std::vector<float> progress;
    ResLoadGroup group([&](float p) { progress.push_back(p); });
    group.AddResLoad("UI/Main.prefab");
    group.AddResLoad("Textures/Icon_A.png");
    group.AddResLoad("Missing/Thing");
    group.AddResLoad("ui/main.PREFAB");  // the same entry
    // Four calls leave three entries: keys are lower-cased, so "ui/main.PREFAB" falls on the key
    // of "UI/Main.prefab".
    ASSERT_EQ(group.LoadDict().size(), 3u);
    engine::Task<> wait = group.WaiteComplete();
    ASSERT_TRUE(player->RunUntil([&] { return wait.IsCompleted(); }, 60));
    // One report per entry, not per call. The missing asset is counted too; otherwise progress
    // would stop at 2/3 and the wait would not end.
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(group.isAllComplete());

    const auto& main = group.LoadDict().at("ui/main.prefab");
    EXPECT_EQ(main->loader, nullptr);
    ASSERT_NE(main->packageLoader, nullptr);
    EXPECT_TRUE(main->packageLoader->IsDone());
    EXPECT_NE(main->packageLoader->GetAssetObject<engine::GameObjectTemplate>(), nullptr);
    const auto& icon = group.LoadDict().at("textures/icon_a.png");
    ASSERT_NE(icon->packageLoader, nullptr);
    EXPECT_NE(icon->packageLoader->GetAssetObject<engine::Texture2D>(), nullptr);
    // A failed entry keeps its loader, so callers tell failure by the null asset and the error
    // text, not by a missing packageLoader.
    const auto& missing = group.LoadDict().at("missing/thing");
    ASSERT_NE(missing->packageLoader, nullptr);
    EXPECT_EQ(missing->packageLoader->AssetObject(), nullptr);
    EXPECT_FALSE(missing->packageLoader->LastError().empty());
}

} // namespace
