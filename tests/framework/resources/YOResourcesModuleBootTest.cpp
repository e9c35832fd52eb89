// The start-up chain on the package back end: it goes through the package module to the game's
// own configuration read, and stops when the package cannot initialise.
#include "tests/framework/resources/PackageTestSupport.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/resources/NewResLoadHelper.h"
#include "framework/startup/GameStartEntry.h"
#include "framework/startup/IGameStart.h"
#include "framework/ui/UIModule.h"

namespace {

using namespace GameFramework;
using namespace packagetest;
using engine::LogType;

/// A start script that reads one table through the package facade.
class PackageBootStart : public IGameStart {
    // The registered type name carries the Proj_ylm prefix, while the C++ class itself sits in an
    // unnamed namespace.
    ENGINE_TYPE("Proj_ylm.PackageBootStart")

public:
    // The counter is what the failure test reads: it stays 0 when the chain stops before this
    // hook.
    void InitPatchManager() override {
        ++patchCalls;
        LoadingUIShow();
    }
    void InitConfig_newRes() override {
        // The mixed-case path has to reach the asset shipped as data/config/hero.json. A null
        // handle or an asset that is not text leaves table empty, so the test's text comparison
        // catches a failed load.
        auto handle = NewResLoadHelper::LoadAssetSync<engine::TextAsset>("Data/Config/Hero.json");
        if (auto* text = handle ? handle->GetAssetObject<engine::TextAsset>() : nullptr) table = text->GetText();
        // Called whether or not the table loaded, so the chain goes on and a bad load shows in
        // table and not as a hang.
        InitConfigOver();
    }
    // This branch leaves table untouched, so a filled table proves that InitConfig_newRes was the
    // one called.
    void InitConfig(std::shared_ptr<ResourcesInfo>) override { InitConfigOver(); }
    void StartGame() override { started = true; }

    int patchCalls = 0;
    std::string table;
    bool started = false;
};

class YOResourcesBootTest : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        // Registered with IGameStart as its base, so the type system knows the script by the
        // interface as well as by its own class.
        engine::TypeRegistry::Instance().Register<PackageBootStart>().Base<IGameStart>();
        AppSetting::UseNewRes = true;
    }

    // Builds the entry object, runs the start-up for a few frames and returns the start script,
    // which belongs to the game object and must not be deleted by the caller.
    PackageBootStart* Boot() {
        engine::GameObject* go = engine::GameObject::Create("GameStartEntry");
        // Kept inactive until AppName is set and the start script is attached, so that activation
        // begins with a complete object.
        go->SetActive(false);
        go->AddComponent<GameStartEntry>()->AppName = "Arena";
        auto* start = go->AddComponent<PackageBootStart>();
        go->SetActive(true);
        player->Run(5);
        return start;
    }
};

TEST_F(YOResourcesBootTest, TheChainRunsThroughThePackageToTheGamesConfiguration) {
    PackageBuilder content("57");
    // The Memory form makes the boot read pass through decryption too, not only through the
    // manifest lookup.
    content.Bundle("data/config.pakx", {{"data/config/hero.json", Text("hero", R"([{"id":1}])")}}, bp::BundleReadMethod::Memory);
    content.WriteTo(BuiltinFolder());

    PackageBootStart* start = Boot();

    EXPECT_TRUE(start->started);
    EXPECT_EQ(start->table, R"([{"id":1}])");
    EXPECT_EQ(capture->Count("Kairn InitSuccess"), 1);
    EXPECT_EQ(capture->Count("资源模块初始化完成"), 1);
}

TEST_F(YOResourcesBootTest, AFailedPackageStopsTheChainWithAnError) {
    // BuiltinFolder is left empty here, so the package has no manifest to initialise from.
    PackageBootStart* start = Boot();

    EXPECT_TRUE(Module()->InitFailed());
    EXPECT_EQ(capture->Count("Kairn InitFailed"), 1);
    EXPECT_EQ(capture->Count(LogType::Error, "资源模块初始化失败，启动中止"), 1);
    // The success line must be missing as well: an error line alone would not prove that the chain
    // stopped.
    EXPECT_EQ(capture->Count("资源模块初始化完成"), 0);
    EXPECT_EQ(GameFrameEntry::HaveModule<UIModule>(), nullptr) << "nothing after the resource module starts";
    EXPECT_EQ(start->patchCalls, 0);
    EXPECT_FALSE(start->started);
}

} // namespace
