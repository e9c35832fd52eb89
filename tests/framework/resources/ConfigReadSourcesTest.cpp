// ConfigRead against its two real sources: an enciphered "data/config" bundle loaded by the
// classic resource module, and the resource package of the package back end.
#include "framework/resources/ConfigRead.h"

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/io/WebAddress.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/BundleForms.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/StreamingBundleServices.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"
#include "tests/framework/resources/ConfigReadTestSupport.h"
#include "tests/framework/resources/PackageTestSupport.h"
#include "tests/support/StepUntil.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace configtest {
namespace {

using GameFramework::ConfigRead;
using GameFramework::GameFrameEntry;

// The two texts use different forms on purpose: the roles are wrapped in "Datas" for
// readConfigByEngineJson, the words are a bare array for readConfig.
const char* const kRoles = R"({"Datas":[{"id":1,"name":"Hero","waves":[{"datas":[3,4]}]},{"id":2,"name":"Bo"}]})";
const char* const kWords = R"([{"key":"go","text":"Go!"}])";

/// The classic back end on the phone platform over streaming bundles written in their
/// enciphered stored forms: "data/config" whole-file, the manifest bundle behind its header.
class ConfigReadBundleTest : public frameworktest::FrameworkTest {
protected:
    // Serves as the game name and also as the name of the manifest bundle in the index, so the two
    // have to stay equal.
    static constexpr const char* kGame = "cfgtest";
    // Goes into the first line of the index and into BundleForms::Write. Both must use the same
    // value, or the stored bytes would not match what the index says about them.
    static constexpr const char* kSeed = "seedText";

    void SetUp() override {
        FrameworkTest::SetUp();
        // A sibling of the persistent folder, known once the base SetUp has run. It is removed
        // first so that files left by an interrupted run cannot be picked up.
        dataFolder = persistentFolder.string() + "-data";
        std::filesystem::remove_all(dataFolder);
        engine::PlayerSettings settings;
        settings.platform = engine::RuntimePlatform::Android;
        settings.dataPath = dataFolder;
        StartPlayer(settings);
        GameFramework::AppSetting::MineGameName = kGame;
        GameFramework::AppSetting::UseNewRes = false;
        // Runs after UseNewRes is set, because ConfigRead copies that setting on first use and
        // keeps the copy until the next Reset.
        ConfigRead::Reset();
    }
    void TearDown() override {
        ConfigRead::Reset();
        FrameworkTest::TearDown();
        // The services are installed through a static call and would otherwise outlast this test
        // and serve the next one.
        GameFramework::ResourcesModule::SetBundleServices(nullptr);
        std::error_code ignored;
        // The overload with an error code does not throw when the folder cannot be deleted, so
        // cleanup trouble does not fail the test.
        std::filesystem::remove_all(dataFolder, ignored);
    }

    /// Writes the configuration bundle of `tables` and the manifest bundle, enciphered, with an
    /// index saying so; installs the streaming services over it.
    void WriteBundles(const std::vector<const engine::Asset*>& tables) {
        using GameFramework::BundleForms;
        // The streaming path is a web address, while the file calls need a plain path. File names
        // are appended to it directly, as in folder + "f0".
        const std::string folder = engine::WebAddress::Parse(GameFramework::AppSetting::ABStreamingAssetsPath()).filePath;
        std::filesystem::create_directories(folder);
        engine::AssetBundleWriter config;
        // A failed ASSERT leaves this helper but not the calling test, which goes on with
        // storedConfig still empty.
        for (const engine::Asset* table : tables) ASSERT_TRUE(config.AddAsset(*table));
        engine::AssetBundleManifest manifest;
        manifest.AddBundle("data/config.pakx", {});
        engine::AssetBundleWriter manifestBundle;
        ASSERT_TRUE(manifestBundle.AddAsset(manifest));

        std::string index = std::string("1|v1|x|") + kSeed;
        // The order matters: files are named by position, so the configuration bundle becomes f0,
        // the file read back at the end, and the manifest becomes f1.
        const std::pair<std::string, std::vector<std::uint8_t>> bundles[] = {{"data/config.pakx", config.ToBytes()},
                                                                              {kGame, manifestBundle.ToBytes()}};
        for (std::size_t i = 0; i < std::size(bundles); ++i) {
            const auto& [name, plain] = bundles[i];
            // The form depends on the bundle's name, so the same call stores the two bundles
            // differently.
            const auto stored = BundleForms::Write(BundleForms::ClassicFormFor(name), name, plain, kSeed);
            const std::string file = "f" + std::to_string(i);
            datatest::WriteBytes(folder + file, stored);
            // Adds one line per bundle, such as data/config.pakx|f0|md5|size|1. The size is that
            // of the stored bytes, not of the plain bundle.
            index += "\n" + name + "|" + file + "|md5|" + std::to_string(stored.size()) + "|1";
        }
        auto services = std::make_shared<GameFramework::StreamingBundleServices>();
        services->ReadStreamingPatchManifest(index);
        // The index is read before the services are installed, so the modules find them complete.
        GameFramework::ResourcesModule::SetBundleServices(services);
        storedConfig = datatest::ReadText(folder + "f0");
    }

    /// One frame as the boot component runs it while the game reads its configuration, with a
    /// real pause for the web worker that fetches the configuration bundle.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        return testsupport::StepUntil(
            *player,
            [&] {
                // The condition is tested before the update, so no further update runs once it
                // holds. What an update achieves is seen at the next check.
                if (done()) return true;
                // The first wait in the test runs before ResourcesModule is initialized, so the
                // module may be absent or not ready and is then left out of the frame.
                if (auto* res = GameFrameEntry::HaveModule<GameFramework::ResourcesModule>(); res && res->isInit)
                    res->Update(1.0f / 60.0f, 1.0f / 60.0f);
                return false;
            },
            maxFrames);
    }

    std::string dataFolder;
    // The bytes of the configuration bundle as they lie on disk, kept to show that no table text
    // can be read in them.
    std::string storedConfig;
};

TEST_F(ConfigReadBundleTest, TablesReadFromTheEncipheredConfigurationBundle) {
    engine::TextAsset roles("RoleConfig", kRoles);
    engine::TextAsset words("WordConfig", kWords);
    WriteBundles({&roles, &words});
    // The stored file is enciphered: no table text is readable in it.
    ASSERT_FALSE(storedConfig.empty());
    // A search in an empty text would find nothing either, so this line proves something only
    // after the check that the file was read.
    EXPECT_EQ(storedConfig.find("Datas"), std::string::npos);
    bool abReady = false;
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<GameFramework::AssetbundleModule>(), [&] { abReady = true; });
    // The bundle module has to report ready before the resource module is started on top of it.
    ASSERT_TRUE(StepUntil([&] { return abReady; }));
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<GameFramework::ResourcesModule>(), nullptr);

    std::shared_ptr<GameFramework::ResourcesInfo> configRes;
    GameFramework::ResLoadHelper::LoadAsset("data/config", [&](std::shared_ptr<GameFramework::ResourcesInfo> info) {
        configRes = std::move(info);
    });
    // The load answers through a callback in a later frame, so the test steps the player until the
    // handle arrives. A failed load could still deliver an empty one, hence the next check.
    ASSERT_TRUE(StepUntil([&] { return configRes != nullptr; }));
    ASSERT_FALSE(configRes->IsEmpty());

    ConfigRead::IsUserJsonUtility = true;
    // On the classic back end ConfigRead takes tables from this handle, and the caller has to set
    // it before the first read.
    ConfigRead::configRes = configRes;
    std::map<int, std::shared_ptr<RoleConfig>> roleMap;
    ConfigRead::readConfigByEngineJson(roleMap);
    std::map<std::string, std::shared_ptr<WordConfig>> wordMap;
    ConfigRead::readConfig(wordMap);
    (void)ConfigRead::readConfig<NoKeyConfig>();  // not in the bundle

    // Stops the test on a wrong size, since at() below would throw for a missing key.
    ASSERT_EQ(roleMap.size(), 2u);
    EXPECT_EQ(roleMap.at(1)->name, "Hero");
    EXPECT_EQ(roleMap.at(1)->waves.at(0).datas, (std::vector<int>{3, 4}));
    ASSERT_EQ(wordMap.size(), 1u);
    EXPECT_EQ(wordMap.at("go")->text, "Go!");
    EXPECT_EQ(capture->Count(engine::LogType::Error, "配置文件不存在NoKeyConfig"), 1);
}

class ConfigReadPackageTest : public packagetest::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        // Set after the base SetUp and before Reset, so that the copy ConfigRead takes on first
        // use is true.
        GameFramework::AppSetting::UseNewRes = true;
        ConfigRead::Reset();
    }
    void TearDown() override {
        ConfigRead::Reset();
        PackageTest::TearDown();
    }

    /// Ships a package whose configuration bundle holds the tables at their own names.
    void ShipTables() {
        packagetest::PackageBuilder content("1");
        // The bundle lists its entries under lower-case names, while the text assets inside keep
        // the row class names.
        content.Bundle("data/config.pakx", {{"roleconfig", packagetest::Text("RoleConfig", kRoles)},
                                            {"wordconfig", packagetest::Text("WordConfig", kWords)}});
        content.WriteTo(BuiltinFolder());
    }
};

TEST_F(ConfigReadPackageTest, TablesReadFromTheResourcePackage) {
    ShipTables();
    // The package has to be shipped before the module starts, because starting it is what makes
    // the content available. Unlike in the bundle test, no configRes is set.
    ASSERT_EQ(InitModule(), 1);
    ASSERT_TRUE(Module()->isInit);
    ConfigRead::IsUserJsonUtility = true;

    std::map<int, std::shared_ptr<RoleConfig>> roles;
    ConfigRead::readConfigByEngineJson(roles);
    std::map<std::string, std::shared_ptr<WordConfig>> words;
    ConfigRead::readConfig(words);
    (void)ConfigRead::readConfig<NoKeyConfig>();

    EXPECT_EQ(MapIds(roles), (std::vector<int>{1, 2}));
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words.at("go")->text, "Go!");
    // No bundle handle is needed, and a table the package lacks is only missing.
    EXPECT_EQ(capture->Count(engine::LogType::Error, "ResourcesInfo为NULL"), 0);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "配置文件不存在NoKeyConfig"), 1);
    // Compares the counters with each other: the two keyed reads must both have finished, and the
    // unkeyed read of NoKeyConfig does not count.
    EXPECT_EQ(ConfigRead::FinishedCount(), ConfigRead::StartedCount());
}

TEST_F(ConfigReadPackageTest, BeforeThePackageIsReadyTablesAreMissing) {
    std::map<int, std::shared_ptr<RoleConfig>> roles;
    // Neither ShipTables nor InitModule has run. The read still returns normally, leaves the map
    // empty and logs two lines, one for the package and one for the table.
    ConfigRead::readConfig(roles);

    EXPECT_TRUE(roles.empty());
    EXPECT_EQ(capture->Count(engine::LogType::Error, "not Initialize"), 1);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "配置文件不存在RoleConfig"), 1);
}

} // namespace
} // namespace configtest
