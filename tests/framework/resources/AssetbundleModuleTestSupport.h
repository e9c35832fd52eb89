#pragma once
// A real bundle set for the asset-bundle module's tests: bundles written with the engine's
// bundle writer into the game's streaming folder of a temporary install folder, a manifest
// bundle named after the game and the bundle index, read by the version module so that the
// bundle manager finds them through the installed bundle services.
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Material.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "framework/data/AppSetting.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/VersionMondule.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"
#include "tests/framework/resources/BundleSetWriter.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace abmtest {

namespace fs = std::filesystem;

/// Name of the running game, and so of its manifest bundle.
inline constexpr const char* kGame = "Arena";
/// Start of the error line of a failed asset load.
inline constexpr const char* kLoadFailed = "加载资源失败:";

/// Stored assets for the bundles of a test.
inline std::unique_ptr<engine::Asset> TextureAsset(std::string name) {
    return std::make_unique<engine::Texture2D>(std::move(name), 2, 2);
}
inline std::unique_ptr<engine::Asset> MaterialAsset(std::string name) {
    return std::make_unique<engine::Material>(std::move(name), "Standard");
}
inline std::unique_ptr<engine::Asset> TemplateAsset(const std::string& name) {
    return engine::GameObjectTemplate::FromJson(name, R"({"name": ")" + name + R"(", "children": [{"name": "Body"}]})");
}
inline std::unique_ptr<engine::Asset> SceneAssetNamed(const std::string& name) {
    return engine::SceneAsset::FromJson(name, R"([{"name": "Floor"}, {"name": "Spawn"}])");
}

/// Fixture: player on a desktop platform installed in a temporary folder, bundle set writers,
/// the module under test and helpers that step frames until something has happened.
class AssetbundleModuleTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        GameFramework::VersionMondule::ResetServices();
        installFolder = persistentFolder.string() + "-install";
        fs::remove_all(installFolder);
        GameFramework::AppSetting::MineGameName = kGame;
        StartPlayer(engine::PlayerSettings{.platform = engine::RuntimePlatform::LinuxPlayer, .dataPath = installFolder.string()});
        fs::create_directories(GameFolder());
        m_set.emplace(GameFolder(), kGame);
    }

    void TearDown() override {
        if (module) module->Shutdown();
        module.reset();
        GameFramework::AssetBundleManager::Shutdown();
        GameFramework::AssetBundleManager::logMode = GameFramework::LogMode::All;
        GameFramework::VersionMondule::ResetServices();
        FrameworkTest::TearDown();
        std::error_code ignored;
        fs::remove_all(installFolder, ignored);
    }

    using VersionMondule = GameFramework::VersionMondule;

    /// The game's streaming folder, where the bundles and the index lie.
    fs::path GameFolder() const {
        return installFolder / "StreamingAssets" / GameFramework::AppSetting::PlatformName / kGame;
    }

    // ---- Bundle set ---------------------------------------------------------------------

    /// A bundle holding `assets` under `bundleName`, listed in the index and the manifest.
    void AddBundle(const std::string& bundleName, std::vector<std::unique_ptr<engine::Asset>> assets,
                   std::vector<std::string> dependencies = {}) {
        engine::AssetBundleWriter writer;
        for (const auto& asset : assets) {
            ASSERT_NE(asset, nullptr);
            ASSERT_TRUE(writer.AddAsset(*asset)) << asset->GetName();
        }
        AddFile(bundleName, writer.ToBytes(), std::move(dependencies));
    }
    /// A bundle of one asset.
    void AddBundle(const std::string& bundleName, std::unique_ptr<engine::Asset> asset) {
        std::vector<std::unique_ptr<engine::Asset>> assets;
        assets.push_back(std::move(asset));
        AddBundle(bundleName, std::move(assets));
    }
    /// A sprite atlas named `atlasName` of two sprites over one texture, with the texture.
    void AddAtlasBundle(const std::string& bundleName, const std::string& atlasName) {
        engine::Texture2D texture(atlasName + "Texture", 4, 4);
        engine::Sprite a("a", &texture, engine::Rect{0, 0, 2, 2});
        engine::Sprite b("b", &texture, engine::Rect{2, 2, 2, 2});
        auto atlas = std::make_unique<engine::SpriteAtlas>(atlasName);
        atlas->AddSprite(&a);
        atlas->AddSprite(&b);
        engine::AssetBundleWriter writer;
        ASSERT_TRUE(writer.AddAsset(texture));
        ASSERT_TRUE(writer.AddAsset(*atlas));
        AddFile(bundleName, writer.ToBytes());
    }
    /// Any bytes as the file of `bundleName`, listed like a bundle.
    void AddFile(const std::string& bundleName, const std::vector<std::uint8_t>& bytes,
                 std::vector<std::string> dependencies = {}) {
        m_set->AddFile(bundleName, bytes, std::move(dependencies));
    }

    /// Writes the manifest bundle (named after the game) unless told not to, and the index.
    void Publish(bool withManifest = true) { m_set->Publish(withManifest); }

    /// Publishes and lets the version module read the index and install its bundle services.
    void InstallServices(bool withManifest = true) {
        Publish(withManifest);
        VersionMondule version;
        bool done = false;
        version.initCallback = [&done] { done = true; };
        version.Init({});
        // The index arrives from a web worker thread: real pauses, bounded.
        testsupport::StepUntil(*player, [&done] { return done; });
        ASSERT_TRUE(done) << "the version module did not complete";
        ASSERT_NE(VersionMondule::InstalledBundleServices(), nullptr);
    }

    // ---- Module -------------------------------------------------------------------------

    /// A fresh module whose completions are counted.
    void MakeModule() {
        module = std::make_unique<GameFramework::AssetbundleModule>();
        module->initCallback = [this] { ++completions; };
    }
    /// Installs the bundle set, makes the module and runs its set-up to the completion callback.
    void StartModule(bool withManifest = true) {
        InstallServices(withManifest);
        MakeModule();
        const int before = completions;
        module->Init({});
        ASSERT_TRUE(player->RunUntil([&] { return completions > before; }, 100)) << "the module did not complete";
    }

    // ---- Waiting ------------------------------------------------------------------------

    /// Steps until `task` has ended (bounded) and answers its result.
    template <class T>
    T Await(engine::Task<T>& task, int maxFrames = 100) {
        if (!player->RunUntil([&] { return task.IsCompleted(); }, maxFrames)) {
            ADD_FAILURE() << "the load did not end within " << maxFrames << " frames";
            return T{};
        }
        return task.Result();
    }
    /// Steps until `flag` is set (bounded); answers whether it was.
    bool RunUntilSet(const bool& flag, int maxFrames = 100) {
        return player->RunUntil([&] { return flag; }, maxFrames);
    }

    /// References held on an opened bundle; 0 when it is not opened.
    static int RefCount(const std::string& bundleName) {
        const auto& loaded = GameFramework::AssetBundleManager::LoadedAssetBundles();
        const auto it = loaded.find(bundleName);
        return it == loaded.end() ? 0 : it->second->m_ReferencedCount;
    }

    fs::path installFolder;
    std::unique_ptr<GameFramework::AssetbundleModule> module;
    int completions = 0;

private:
    std::optional<resourcestest::BundleSetWriter> m_set;  ///< made once the install folder is known
};

} // namespace abmtest
