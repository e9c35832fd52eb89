#pragma once
// A world for the classic resource module's tests: real bundles written into the install's
// streaming folder, streaming bundle services over their index, the bundle manager with a
// manifest, and the module initialised on top. Frames run the module's step, then the player.
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/io/WebAddress.h"
#include "framework/data/AppSetting.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/ResLoader.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/StreamingBundleServices.h"

#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace resmoduletest {

using GameFramework::ResourcesInfo;
using InfoPtr = std::shared_ptr<GameFramework::ResourcesInfo>;

/// Records every call of the completion handlers it hands out.
struct HandlerLog {
    std::vector<InfoPtr> calls;
    GameFramework::LoadAssetCompleteHandler Handler() {
        return [this](InfoPtr info) { calls.push_back(std::move(info)); };
    }
    int Count() const { return static_cast<int>(calls.size()); }
};

/// Pixels whose bytes tell their position: (x, y, tag, 255).
inline std::vector<std::uint8_t> PositionPixels(int width, int height, std::uint8_t tag) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), tag, 255});
    return pixels;
}

class ResourcesModuleTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::PlayerSettings settings;
        settings.dataPath = (persistentFolder / "install").string();
        StartPlayer(settings);
        GameFramework::AppSetting::MineGameName = "restest";
        streamingFolder = engine::WebAddress::Parse(GameFramework::AppSetting::ABStreamingAssetsPath()).filePath;
        std::filesystem::create_directories(streamingFolder);
        manifest = std::make_unique<engine::AssetBundleManifest>();
    }

    void TearDown() override {
        if (module && module->isInit) module->Shutdown();
        GameFramework::AssetBundleManager::Shutdown();
        GameFramework::AssetBundleManager::SetAssetBundleManifestObject(nullptr);
        GameFramework::ResourcesModule::SetBundleServices(nullptr);
        FrameworkTest::TearDown();
    }

    // ---- Bundles -------------------------------------------------------------------------------
    /// File name of a bundle in the streaming folder.
    static std::string FileOf(const std::string& bundleName) {
        std::string file = bundleName;
        for (char& c : file)
            if (c == '/' || c == '.') c = '_';
        return file + ".bin";
    }
    /// Writes a bundle of `assets` (the first is the main object) and lists it in index and manifest.
    void AddBundle(const std::string& bundleName, const std::vector<const engine::Asset*>& assets,
                   std::vector<std::string> dependencies = {}) {
        engine::AssetBundleWriter writer;
        for (const engine::Asset* asset : assets) ASSERT_TRUE(writer.AddAsset(*asset));
        ASSERT_TRUE(writer.WriteToFile(PathOf(bundleName)));
        List(bundleName, std::move(dependencies));
    }
    /// A bundle whose main object is a text asset.
    void AddTextBundle(const std::string& bundleName, const std::string& assetName = "main", const std::string& text = "hello") {
        engine::TextAsset asset(assetName, text);
        AddBundle(bundleName, {&asset});
    }
    /// Lists a bundle in the index and manifest whose file holds `bytes` as they are.
    void AddRawBundle(const std::string& bundleName, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(PathOf(bundleName), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        List(bundleName, {});
    }
    void List(const std::string& bundleName, std::vector<std::string> dependencies) {
        indexLines.push_back(bundleName + "|" + FileOf(bundleName) + "|md5|1|1");
        manifest->AddBundle(bundleName, std::move(dependencies));
    }
    std::string PathOf(const std::string& bundleName) const { return streamingFolder + "/" + FileOf(bundleName); }

    // ---- Start -----------------------------------------------------------------------------------
    /// Installs the services over the index, starts the bundle manager with the manifest and
    /// initialises the module.
    void StartModule() {
        std::string index = "3|v1|x";
        for (const std::string& line : indexLines) index += "\n" + line;
        services = std::make_shared<GameFramework::StreamingBundleServices>();
        services->ReadStreamingPatchManifest(index);
        GameFramework::ResourcesModule::SetBundleServices(services);
        GameFramework::AssetBundleManager::Initialize();
        GameFramework::AssetBundleManager::SetAssetBundleManifestObject(manifest.get());
        module = GameFramework::GameFrameEntry::GetModule<GameFramework::ResourcesModule>();
        GameFramework::GameFrameEntry::Initialize(module, nullptr);
    }

    // ---- Frames ----------------------------------------------------------------------------------
    /// The module's step, then one player frame.
    void Frame() {
        module->Update(player->Settings().frameSeconds, player->Settings().frameSeconds);
        player->Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// Frames until `done` answers true, at most `maxFrames`; answers `done()`.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 200) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frame();
        return done();
    }

    /// The bundle manager's reference count of an opened bundle; -1 when it is not opened.
    static int RefCount(const std::string& bundleName) {
        const auto& opened = GameFramework::AssetBundleManager::LoadedAssetBundles();
        auto it = opened.find(bundleName);
        return it == opened.end() ? -1 : it->second->m_ReferencedCount;
    }

    std::string streamingFolder;
    std::vector<std::string> indexLines;
    std::unique_ptr<engine::AssetBundleManifest> manifest;
    std::shared_ptr<GameFramework::StreamingBundleServices> services;
    GameFramework::ResourcesModule* module = nullptr;
};

} // namespace resmoduletest
