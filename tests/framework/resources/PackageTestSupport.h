#pragma once
// Helpers of the package back end's tests: a writer of package content (version file, manifest,
// bundle files in their stored forms), an SDK layer answering the remote host, and a fixture
// with a player whose install folder is a fresh temporary one.
#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/player/Player.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/TeamType.h"
#include "framework/resources/BundleForms.h"
#include "framework/resources/PatchRequestSettings.h"
#include "framework/resources/YOResourcesModule.h"
#include "platform/bundlepkg/PackageFiles.h"
#include "platform/bundlepkg/PackageManifest.h"
#include "platform/bundlepkg/PackageSystem.h"

#include "tests/framework/kernel/FrameworkTestSupport.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace packagetest {

namespace fs = std::filesystem;
namespace bp = platform::bundlepkg;
using Bytes = std::vector<std::uint8_t>;

/// One asset of a bundle under its location.
struct AssetAt {
    std::string location;  ///< lower case, with extension
    std::shared_ptr<engine::Asset> asset;
};

/// Builds one version of the package "DefaultPackage": bundle files in their stored forms, the
/// manifest and the version file, as a map of file name to bytes.
class PackageBuilder {
public:
    explicit PackageBuilder(std::string version) : m_version(std::move(version)) {}

    /// Adds a bundle holding `assets`, stored as `method` names.
    PackageBuilder& Bundle(std::string bundleName, std::vector<AssetAt> assets,
                           bp::BundleReadMethod method = bp::BundleReadMethod::Plain, std::vector<std::string> tags = {}) {
        engine::AssetBundleWriter writer;
        bp::PackageBundle bundle;
        bundle.BundleName = std::move(bundleName);
        for (const auto& a : assets) {
            EXPECT_TRUE(writer.AddAsset(*a.asset)) << a.location;
            bundle.Assets.push_back({a.location, a.asset->GetName(), a.asset->Kind()});
        }
        const Bytes plain = writer.ToBytes();
        Bytes stored;
        switch (method) {
        case bp::BundleReadMethod::Plain: stored = plain; break;
        case bp::BundleReadMethod::FileOffset:
            stored = GameFramework::BundleForms::Write(GameFramework::BundleStoredForm::Offset, bundle.BundleName, plain);
            break;
        case bp::BundleReadMethod::Memory:
            stored = GameFramework::BundleForms::Write(GameFramework::BundleStoredForm::Memory, bundle.BundleName, plain);
            break;
        case bp::BundleReadMethod::Stream:
            stored = GameFramework::BundleForms::Write(GameFramework::BundleStoredForm::Stream, bundle.BundleName, plain);
            break;
        }
        bundle.ReadMethod = method;
        bundle.Tags = std::move(tags);
        bundle.FileHash = bp::PackageFiles::HashBytes(stored);
        bundle.FileSize = stored.size();
        bundle.FileName = bp::PackageFiles::BundleFileName(bundle.BundleName, bundle.FileHash);
        m_bundleFiles[bundle.FileName] = std::move(stored);
        m_bundles.push_back(std::move(bundle));
        return *this;
    }

    const std::string& Version() const { return m_version; }
    const std::vector<bp::PackageBundle>& Bundles() const { return m_bundles; }

    /// Stored file name of the bundle `bundleName`.
    std::string FileNameOf(const std::string& bundleName) const {
        for (const auto& b : m_bundles)
            if (b.BundleName == bundleName) return b.FileName;
        ADD_FAILURE() << "no bundle " << bundleName;
        return {};
    }

    /// Every file of this version: the version file, the manifest and the bundle files.
    std::map<std::string, std::string> Files() const {
        std::string error;
        auto manifest = bp::PackageManifest::Create("DefaultPackage", m_version, m_bundles, error);
        EXPECT_TRUE(manifest) << error;
        std::map<std::string, std::string> files;
        files[bp::PackageFiles::VersionFileName("DefaultPackage")] = m_version;
        files[bp::PackageFiles::ManifestFileName("DefaultPackage", m_version)] = manifest ? manifest->ToJson() : std::string();
        for (const auto& [name, bytes] : m_bundleFiles) files[name] = std::string(bytes.begin(), bytes.end());
        return files;
    }

    /// Writes Files() into `folder` (created).
    void WriteTo(const fs::path& folder) const {
        fs::create_directories(folder);
        for (const auto& [name, bytes] : Files()) {
            std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
    }

private:
    std::string m_version;
    std::vector<bp::PackageBundle> m_bundles;
    std::map<std::string, Bytes> m_bundleFiles;
};

/// A text asset of that name and text.
inline std::shared_ptr<engine::Asset> Text(std::string name, std::string text = "text") {
    return std::make_shared<engine::TextAsset>(std::move(name), std::move(text));
}

/// The assets of a sprite atlas bundle at `folder` + "/" + name: its texture, one sprite and the
/// atlas (".spriteatlas"), which the bundle needs together.
inline std::vector<AssetAt> AtlasAssets(const std::string& folder, const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(name + "_tex", 4, 4);
    auto sprite = std::make_shared<engine::Sprite>(name + "_a", engine::Ref<engine::Texture2D>(texture.get()), engine::Rect(0, 0, 2, 2));
    auto atlas = std::make_shared<engine::SpriteAtlas>(name);
    atlas->AddSprite(sprite.get());
    return {{folder + "/" + name + "_tex.png", texture}, {folder + "/" + name + "_a.sprite", sprite},
            {folder + "/" + name + ".spriteatlas", atlas}};
}

/// The SDK layer answering the remote host of the package: the CDN root of a team is
/// `cdnRoot` + "/" + the team's folder; package name and install version are fixed.
class PackageSdk : public frameworktest::RecordingSdk {
public:
    using RecordingSdk::RecordingSdk;

    std::string cdnRoot = "http://127.0.0.1:9/cdn";
    std::vector<GameFramework::TeamType> askedTeams;

    static std::string TeamFolder(GameFramework::TeamType team) { return "team" + std::to_string(static_cast<int>(team) + 3); }

    std::string GetGameNewCDNDomainByTeam(GameFramework::TeamType team) override {
        askedTeams.push_back(team);
        return cdnRoot + "/" + TeamFolder(team);
    }
    std::string GetPackageName() override { return "com.arena.game"; }
    std::string GetInstallVersion() override { return "1.0.0"; }
};

/// Fixture: a framework test whose player has a temporary install folder (so the built-in
/// package root is its own) and the package SDK layer installed. The package system is torn
/// down after each test.
class PackageTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        GameFramework::PatchRequestSettings::Reset();
        dataFolder = persistentFolder.string() + "-data";
        fs::remove_all(dataFolder);
        fs::create_directories(dataFolder);
        engine::PlayerSettings settings;
        settings.dataPath = dataFolder.string();
        StartPlayer(settings);
        packageSdk = std::make_shared<PackageSdk>(&journal);
        GameFramework::SdkServices::Install(packageSdk);
    }

    void TearDown() override {
        bp::PackageSystem::Destroy();
        GameFramework::PatchRequestSettings::Reset();
        FrameworkTest::TearDown();
        std::error_code ignored;
        fs::remove_all(dataFolder, ignored);
    }

    /// Where the app ships its package content.
    fs::path BuiltinFolder() const { return dataFolder / "StreamingAssets" / "Android" / "ResPackage"; }

    GameFramework::YOResourcesModule* Module() { return GameFramework::GameFrameEntry::GetModule<GameFramework::YOResourcesModule>(); }

    /// Initialises the module through the host and steps until it reported; answers the number
    /// of reports (1 when all went well).
    int InitModule(int playMode = 3, GameFramework::TeamType team = GameFramework::TeamType::Team3) {
        int reports = 0;
        GameFramework::GameFrameEntry::Initialize(Module(), [&reports] { ++reports; }, GameFramework::ObjectArray{playMode, team});
        player->RunUntil([&reports] { return reports > 0; }, 10);
        player->Run(1);
        return reports;
    }

    /// Steps frames with 1 ms of real time between them (web work runs on worker threads) until
    /// `done` answers true or `maxFrames` ran; answers done().
    bool Pump(const std::function<bool()>& done, int maxFrames = 4000) {
        return testsupport::StepUntil(*player, done, maxFrames);
    }

    fs::path dataFolder;
    std::shared_ptr<PackageSdk> packageSdk;
};

} // namespace packagetest
