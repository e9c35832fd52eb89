#pragma once
// Fixture of the asset-bundle manager tests: an install folder with the running game's
// streaming bundles written in their stored forms, bundle services over an index built for
// them, the manager's object, and frame stepping on the engine player.
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SafeFile.h"
#include "engine/time/Time.h"
#include "framework/data/AppSetting.h"
#include "framework/data/CipherKeys.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/AssetBundlesUtility.h"
#include "framework/resources/BundleForms.h"
#include "framework/resources/IBundleServices.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/StreamingBundleServices.h"

#include "tests/framework/kernel/FrameworkTestSupport.h"
#include "tests/support/StepUntil.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace bundlemgrtest {

/// Name of the running game, and so of its manifest bundle.
inline constexpr const char* kGame = "Arena";

/// One bundle of a test build.
struct BundleDef {
    std::string name;                          ///< logical name
    std::map<std::string, std::string> texts;  ///< text assets it holds (asset name -> text)
    std::vector<std::string> dependencies;     ///< direct dependencies for the manifest
    std::string variant;                       ///< manifest variant, empty for none
    std::vector<std::uint8_t> rawFile;         ///< when set, written as the file instead of a built bundle
};

/// Bytes of a bundle holding one text asset per entry.
inline std::vector<std::uint8_t> TextBundle(const std::map<std::string, std::string>& texts) {
    engine::AssetBundleWriter writer;
    for (const auto& [name, text] : texts) writer.AddAsset(engine::TextAsset(name, text));
    return writer.ToBytes();
}

/// Services that answer every listed bundle as lying outside the app, at a plain path.
class OutsideAppServices : public GameFramework::IBundleServices {
public:
    OutsideAppServices(std::string folder, std::map<std::string, std::string> files, std::string seed)
        : m_folder(std::move(folder)), m_files(std::move(files)), m_seed(std::move(seed)) {}
    bool CheckContentIntegrity(std::string_view) override { return true; }
    GameFramework::BundleAssetInfo GetAssetBundleInfo(std::string_view name) override {
        auto it = m_files.find(std::string(name));
        if (it == m_files.end()) return {std::string(name), std::string()};
        return {std::string(name), m_folder + "/" + it->second, {}, 1, true, it->second, m_seed, false};
    }
    GameFramework::RawAssetInfo GetRawAssetInfo(std::string_view name) override { return {std::string(name), {}}; }
    bool CheckHaveLocalAsset(std::string_view name) override { return m_files.contains(std::string(name)); }

private:
    std::string m_folder;
    std::map<std::string, std::string> m_files;
    std::string m_seed;
};

class BundleManagerTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        installFolder = persistentFolder.string() + "-install";
        std::filesystem::remove_all(installFolder);
        AppSetting::MineGameName = kGame;
        std::filesystem::create_directories(GameFolder());
        StartPlayer(engine::PlayerSettings{.platform = engine::RuntimePlatform::Android, .dataPath = installFolder.string()});
        ResetManager();
        GameFramework::AssetBundleManager::Initialize();
    }

    void TearDown() override {
        ResetManager();
        GameFramework::ResourcesModule::SetBundleServices(nullptr);
        FrameworkTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(installFolder, ignored);
    }

    static void ResetManager() {
        using GameFramework::AssetBundleManager;
        AssetBundleManager::Shutdown();
        AssetBundleManager::SetAssetBundleManifestObject(nullptr);
        AssetBundleManager::SetActiveVariants({});
        AssetBundleManager::SetBaseDownloadingURL({});
        AssetBundleManager::logMode = GameFramework::LogMode::All;
        GameFramework::AssetBundles::Utility::AssetUnloadinterval = 60;
        engine::Time::SetTimeScale(1.0f);
    }

    using AppSetting = GameFramework::AppSetting;

    /// The game's streaming folder on disk (the Android package's assets).
    std::filesystem::path GameFolder() const {
        return installFolder / "StreamingAssets" / AppSetting::PlatformName / kGame;
    }

    /// File name of a bundle in the build: its position, so names with folders stay flat.
    static std::string FileOf(std::size_t index) { return "f" + std::to_string(index); }

    /// Writes the bundles (and the manifest bundle) into the game's folder, in the classic form
    /// of each when `enciphered`, and installs streaming services over an index listing them.
    /// `unlisted` names are left out of the index. The seed is the index's seed text.
    void Install(const std::vector<BundleDef>& bundles, bool enciphered = false, const std::string& seed = {},
                 const std::vector<std::string>& unlisted = {}) {
        engine::AssetBundleManifest manifest;
        for (const auto& b : bundles) manifest.AddBundle(b.name, b.dependencies, b.variant);
        engine::AssetBundleWriter manifestWriter;
        manifestWriter.AddAsset(manifest);

        std::string index = enciphered ? "3|v1|x|" + seed : "3|v1|x";
        auto write = [&](const std::string& name, const std::string& file, std::vector<std::uint8_t> plain, bool raw) {
            std::vector<std::uint8_t> stored = plain;
            if (enciphered && !raw) {
                const auto form = GameFramework::BundleForms::ClassicFormFor(name);
                stored = GameFramework::BundleForms::Write(form, name, plain, seed);
            }
            engine::SafeFile::WriteAllBytes((GameFolder() / file).string(), stored);
            if (std::find(unlisted.begin(), unlisted.end(), name) == unlisted.end())
                index += "\n" + name + "|" + file + "|m|" + std::to_string(stored.size());
        };
        write(kGame, "manifest", manifestWriter.ToBytes(), false);
        for (std::size_t i = 0; i < bundles.size(); ++i) {
            const auto& b = bundles[i];
            const bool raw = !b.rawFile.empty();
            write(b.name, FileOf(i), raw ? b.rawFile : TextBundle(b.texts), raw);
        }
        auto services = std::make_shared<GameFramework::StreamingBundleServices>();
        services->ReadStreamingPatchManifest(index);
        GameFramework::ResourcesModule::SetBundleServices(services);
    }

    /// Loads the manifest of the installed build; fails the test when it does not arrive. The
    /// manager installs the manifest in the frame after the asset request is done, before the
    /// waits of that frame resume, so a routine awaiting the operation sees it installed.
    void LoadManifestNow() {
        std::shared_ptr<GameFramework::AssetBundleLoadOperation> op = GameFramework::AssetBundleManager::LoadManifest(kGame);
        ASSERT_TRUE(RunUntil([&] {
            const auto& ops = GameFramework::AssetBundleManager::Operations();
            return op->IsDone() && std::find(ops.begin(), ops.end(), op) == ops.end();
        }));
        ASSERT_NE(GameFramework::AssetBundleManager::AssetBundleManifestObject(), nullptr) << ConsoleText();
    }

    /// Every console line so far, for failure messages.
    std::string ConsoleText() const {
        std::string text;
        for (const auto& line : capture->Lines()) text += line.text + "\n";
        return text;
    }

    /// Steps frames until `done` (checked after each frame) with a 1 ms pause for web workers.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        return testsupport::StepUntil(*player, done, maxFrames);
    }

    /// Steps frames for `seconds` of game time at the current time scale (frames of 1/60 s).
    void RunSeconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) player->Step();
    }

    /// The record of an opened bundle, or null.
    static std::shared_ptr<GameFramework::LoadedAssetBundle> Record(const std::string& name) {
        const auto& loaded = GameFramework::AssetBundleManager::LoadedAssetBundles();
        auto it = loaded.find(name);
        return it == loaded.end() ? nullptr : it->second;
    }
    static int CountOf(const std::string& name) {
        auto r = Record(name);
        return r ? r->m_ReferencedCount : -1;
    }
    static bool IsCandidate(const std::string& name) {
        for (const auto& c : GameFramework::AssetBundleManager::UnloadCandidates())
            if (c->m_assetBundleName == name) return true;
        return false;
    }

    /// Opens a bundle through an operation and steps until the operation ends.
    std::shared_ptr<GameFramework::AssetBundleLoadBundleOperation> OpenNow(const std::string& name) {
        auto op = GameFramework::AssetBundleManager::LoadAssetBundleAsync(name);
        EXPECT_TRUE(RunUntil([&] { return op->IsDone(); })) << name;
        return op;
    }

    std::filesystem::path installFolder;
};

} // namespace bundlemgrtest
