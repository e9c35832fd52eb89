#pragma once
// Fixture of the loading-facade tests: a player over a temporary install folder whose streaming
// assets hold real bundles listed in a bundle index, read through StreamingBundleServices, and
// the classic back end (asset-bundle module, then classic resource module) started on it.
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Material.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/StreamingBundleServices.h"

#include "tests/framework/data/DataTestSupport.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace facadetest {

/// Name of the running game, and so of the manifest bundle.
inline constexpr const char* kGame = "facadegame";

/// A template whose root object carries `name`.
inline std::unique_ptr<engine::GameObjectTemplate> MakeTemplate(const std::string& name) {
    engine::TemplateNode root;
    root.name = name;
    return std::make_unique<engine::GameObjectTemplate>(name, std::move(root));
}

/// A texture whose pixel i has the bytes (i, i + 1, i + 2, 255) modulo 256.
inline std::unique_ptr<engine::Texture2D> MakeTexture(const std::string& name, int width, int height) {
    auto texture = std::make_unique<engine::Texture2D>(name, width, height);
    auto& pixels = texture->GetPixelData();
    for (std::size_t i = 0; i < pixels.size() / 4; ++i) {
        pixels[i * 4] = static_cast<std::uint8_t>(i);
        pixels[i * 4 + 1] = static_cast<std::uint8_t>(i + 1);
        pixels[i * 4 + 2] = static_cast<std::uint8_t>(i + 2);
        pixels[i * 4 + 3] = 255;
    }
    return texture;
}

/// An atlas over one page: the sprites given by name and rectangle. Keeps what it made alive.
struct AtlasSource {
    std::unique_ptr<engine::Texture2D> page;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    std::unique_ptr<engine::SpriteAtlas> atlas;

    AtlasSource(const std::string& atlasName, int width, int height,
                const std::vector<std::pair<std::string, engine::Rect>>& rects)
        : page(MakeTexture(atlasName + "_page", width, height)), atlas(std::make_unique<engine::SpriteAtlas>(atlasName)) {
        for (const auto& [name, rect] : rects) {
            sprites.push_back(std::make_unique<engine::Sprite>(name, page.get(), rect));
            atlas->AddSprite(sprites.back().get());
        }
    }
};

class FacadeTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        dataFolder = persistentFolder.string() + "-data";
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        engine::PlayerSettings settings;
        settings.platform = engine::RuntimePlatform::LinuxPlayer;  // streaming assets as a plain folder
        settings.dataPath = dataFolder;
        StartPlayer(settings);
        GameFramework::AppSetting::MineGameName = kGame;
        GameFramework::AppSetting::UseNewRes = false;
    }

    void TearDown() override {
        FrameworkTest::TearDown();
        GameFramework::ResourcesModule::SetBundleServices(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }

    // ---- Bundles ----------------------------------------------------------------------------
    /// Queues bundle `bundleName` (the full name, "....pakx") with `assets` in this order (the
    /// first is its main object) and its direct dependencies.
    void AddBundle(const std::string& bundleName, const std::vector<const engine::Asset*>& assets,
                   std::vector<std::string> dependencies = {}) {
        engine::AssetBundleWriter writer;
        for (const engine::Asset* asset : assets) EXPECT_TRUE(writer.AddAsset(*asset)) << bundleName;
        m_bundles[bundleName] = writer.ToBytes();
        manifest.AddBundle(bundleName, std::move(dependencies));
    }
    /// Queues a bundle of raw bytes (for broken files).
    void AddRawBundle(const std::string& bundleName, std::vector<std::uint8_t> bytes) {
        m_bundles[bundleName] = std::move(bytes);
        manifest.AddBundle(bundleName);
    }
    /// Lists a bundle in the index without writing its file.
    void ListMissingBundle(const std::string& bundleName) { m_missing.push_back(bundleName); }

    /// Writes the queued bundles, the manifest bundle and the index; installs the bundle services.
    void WriteBundles() {
        const std::string root = GameFramework::AppSetting::ABStreamingAssetsPath();
        std::filesystem::create_directories(root);
        engine::AssetBundleWriter manifestWriter;
        EXPECT_TRUE(manifestWriter.AddAsset(manifest));
        m_bundles[kGame] = manifestWriter.ToBytes();
        std::string index = "1|v1|x";
        int n = 0;
        for (const auto& [name, bytes] : m_bundles) {
            const std::string file = "f" + std::to_string(n++);
            datatest::WriteBytes(root + file, bytes);
            index += "\n" + name + "|" + file + "|md5|" + std::to_string(bytes.size()) + "|1";
        }
        for (const auto& name : m_missing) index += "\n" + name + "|gone" + std::to_string(n++) + "|md5|1|1";
        auto services = std::make_shared<GameFramework::StreamingBundleServices>();
        services->ReadStreamingPatchManifest(index);
        GameFramework::ResourcesModule::SetBundleServices(services);
    }

    /// Starts the asset-bundle module, then the classic resource module, as the boot chain does.
    void StartClassicBackEnd() {
        using namespace GameFramework;
        bool abReady = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<AssetbundleModule>(), [&] { abReady = true; });
        ASSERT_TRUE(RunUntil([&] { return abReady; }));
        bool resReady = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<ResourcesModule>(), [&] { resReady = true; });
        ASSERT_TRUE(RunUntil([&] { return resReady; }));
        ASSERT_NE(AssetBundleManager::AssetBundleManifestObject(), nullptr);
    }

    /// Steps frames, ticking the classic resource module as the boot component does while the
    /// game reads its configuration, until `done` or `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    /// One frame with the classic module's per-frame step before it.
    void Step() {
        if (auto* res = GameFramework::GameFrameEntry::HaveModule<GameFramework::ResourcesModule>())
            if (res->isInit) res->Update(1.0f / 60.0f, 1.0f / 60.0f);
        player->Step();
    }
    /// Runs `frames` frames.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }

    /// Names of the bundles the asset-bundle manager has opened.
    static std::vector<std::string> OpenedBundles() {
        std::vector<std::string> names;
        for (const auto& [name, record] : GameFramework::AssetBundleManager::LoadedAssetBundles())
            if (name != kGame) names.push_back(name);
        return names;
    }

    std::string dataFolder;
    engine::AssetBundleManifest manifest;

private:
    std::map<std::string, std::vector<std::uint8_t>> m_bundles;
    std::vector<std::string> m_missing;
};

} // namespace facadetest
