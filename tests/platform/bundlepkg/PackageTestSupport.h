#pragma once
// Shared pieces of the package tests:
//   1. content: bundles built from small specs, stored in any read method, with manifest and
//      version file, written to a folder or served
//   2. services: a decryption service for the test forms, remote addresses
//   3. a served remote root with failures and stalls on demand
//   4. the fixture: a player on a temporary install and persistent folder

#include "platform/bundlepkg/IBundleDecryptionServices.h"
#include "platform/bundlepkg/IRemoteUrlServices.h"
#include "platform/bundlepkg/PackageFiles.h"
#include "platform/bundlepkg/PackageManifest.h"
#include "platform/bundlepkg/PackageSystem.h"
#include "tests/engine/web/LoopbackHttpServer.h"

#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/player/Player.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace pkgtest {

namespace fs = std::filesystem;
namespace pkg = platform::bundlepkg;

// ---- 1. Content ------------------------------------------------------------------------------

/// One asset of a test bundle.
struct ItemSpec {
    std::string location;
    std::string assetName;
    engine::AssetKind kind = engine::AssetKind::Text;
    std::string content;  ///< text, template JSON or scene JSON
};

/// One test bundle.
struct BundleSpec {
    std::string name;
    std::vector<ItemSpec> items;
    pkg::BundleReadMethod method = pkg::BundleReadMethod::Plain;
    std::vector<std::string> tags;
    std::vector<std::string> dependencies;
};

inline ItemSpec Text(std::string location, std::string assetName, std::string text) {
    return {std::move(location), std::move(assetName), engine::AssetKind::Text, std::move(text)};
}
inline ItemSpec Prefab(std::string location, std::string assetName) {
    return {std::move(location), assetName, engine::AssetKind::GameObjectTemplate,
            "{\"name\": \"" + assetName + "\", \"children\": [{\"name\": \"Child\"}]}"};
}
inline ItemSpec Scene(std::string location, std::string assetName, std::string rootName) {
    return {std::move(location), std::move(assetName), engine::AssetKind::SceneAsset, "[{\"name\": \"" + rootName + "\"}]"};
}

inline std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

/// XOR key of the test stream form and of the test memory form.
constexpr std::uint8_t StreamKey = 0x6B;
constexpr std::uint8_t MemoryKey = 0xA5;

/// The test's stored form of plain container bytes: offset = name length zeros in front,
/// stream = XOR StreamKey, memory = reversed and XOR MemoryKey (a whole-file transform the
/// reader must undo in memory).
inline std::vector<std::uint8_t> Store(pkg::BundleReadMethod method, const std::string& name, std::vector<std::uint8_t> plain) {
    switch (method) {
    case pkg::BundleReadMethod::Plain:
        return plain;
    case pkg::BundleReadMethod::FileOffset: {
        std::vector<std::uint8_t> out(name.size(), 0);
        out.insert(out.end(), plain.begin(), plain.end());
        return out;
    }
    case pkg::BundleReadMethod::Stream:
        for (auto& b : plain) b ^= StreamKey;
        return plain;
    case pkg::BundleReadMethod::Memory:
        std::reverse(plain.begin(), plain.end());
        for (auto& b : plain) b ^= MemoryKey;
        return plain;
    }
    return plain;
}

/// The container bytes of a spec.
inline std::vector<std::uint8_t> Container(const BundleSpec& spec) {
    engine::AssetBundleWriter writer;
    for (const ItemSpec& item : spec.items) {
        switch (item.kind) {
        case engine::AssetKind::GameObjectTemplate:
            EXPECT_TRUE(writer.AddAsset(*engine::GameObjectTemplate::FromJson(item.assetName, item.content)));
            break;
        case engine::AssetKind::SceneAsset:
            EXPECT_TRUE(writer.AddAsset(*engine::SceneAsset::FromJson(item.assetName, item.content)));
            break;
        default:
            EXPECT_TRUE(writer.AddAsset(engine::TextAsset(item.assetName, item.content)));
            break;
        }
    }
    return writer.ToBytes();
}

/// A version of a package: every file by name (version file, manifest, bundle files).
struct Content {
    std::string packageName;
    std::string version;
    std::shared_ptr<const pkg::PackageManifest> manifest;
    std::map<std::string, std::vector<std::uint8_t>> files;

    /// The stored file name of a bundle.
    std::string FileOf(const std::string& bundleName) const { return manifest->FindBundle(bundleName)->FileName; }
    /// Writes every file into `folder` (created).
    void WriteTo(const fs::path& folder) const {
        fs::create_directories(folder);
        for (const auto& [name, bytes] : files) {
            std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
    }
};

inline Content Build(const std::string& packageName, const std::string& version, const std::vector<BundleSpec>& specs) {
    Content content{packageName, version, nullptr, {}};
    std::vector<pkg::PackageBundle> rows;
    for (const BundleSpec& spec : specs) {
        const auto stored = Store(spec.method, spec.name, Container(spec));
        pkg::PackageBundle row;
        row.BundleName = spec.name;
        row.FileHash = pkg::PackageFiles::HashBytes(stored);
        row.FileSize = stored.size();
        row.FileName = pkg::PackageFiles::BundleFileName(spec.name, row.FileHash);
        row.ReadMethod = spec.method;
        row.Tags = spec.tags;
        row.Dependencies = spec.dependencies;
        for (const ItemSpec& item : spec.items) row.Assets.push_back({item.location, item.assetName, item.kind});
        content.files[row.FileName] = stored;
        rows.push_back(std::move(row));
    }
    std::string error;
    content.manifest = pkg::PackageManifest::Create(packageName, version, std::move(rows), error);
    EXPECT_TRUE(content.manifest) << error;
    content.files[pkg::PackageFiles::ManifestFileName(packageName, version)] = Bytes(content.manifest->ToJson());
    content.files[pkg::PackageFiles::VersionFileName(packageName)] = Bytes(version);
    return content;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---- 2. Services -----------------------------------------------------------------------------

/// Reads the test forms; counts its calls per method.
class TestDecryption : public pkg::IBundleDecryptionServices {
public:
    std::uint64_t LoadFromFileOffset(const pkg::StoredBundleInfo& info) override {
        ++offsetCalls;
        return info.BundleName.size();
    }
    std::vector<std::uint8_t> LoadFromMemory(const pkg::StoredBundleInfo& info) override {
        ++memoryCalls;
        const std::string text = ReadFile(info.FileLoadPath);
        std::vector<std::uint8_t> bytes(text.begin(), text.end());
        for (auto& b : bytes) b ^= MemoryKey;
        std::reverse(bytes.begin(), bytes.end());
        return bytes;
    }
    std::unique_ptr<pkg::IBundleReadStream> LoadFromStream(const pkg::StoredBundleInfo& info) override {
        ++streamCalls;
        return std::make_unique<XorStream>(info.FileLoadPath, this);
    }
    std::uint32_t GetManagedReadBufferSize() override { return 7; }  // small, so reads span many chunks

    int offsetCalls = 0, memoryCalls = 0, streamCalls = 0, streamReads = 0;

private:
    class XorStream : public pkg::IBundleReadStream {
    public:
        XorStream(const std::string& path, TestDecryption* owner) : m_in(path, std::ios::binary), m_owner(owner) {
            if (!m_in) throw std::runtime_error("cannot open " + path);
        }
        std::size_t Read(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) override {
            ++m_owner->streamReads;
            m_in.read(reinterpret_cast<char*>(buffer.data() + offset), static_cast<std::streamsize>(count));
            const auto n = static_cast<std::size_t>(m_in.gcount());
            for (std::size_t i = 0; i < n; ++i) buffer[offset + i] ^= StreamKey;
            return n;
        }

    private:
        std::ifstream m_in;
        TestDecryption* m_owner;
    };
};

/// Main and fallback address under one root.
class TestRemote : public pkg::IRemoteUrlServices {
public:
    explicit TestRemote(std::string root, std::string fallbackRoot = {})
        : m_root(std::move(root)), m_fallback(fallbackRoot.empty() ? m_root : std::move(fallbackRoot)) {}
    std::string GetRemoteMainURL(const std::string& fileName) override { return m_root + "/" + fileName; }
    std::string GetRemoteFallbackURL(const std::string& fileName) override { return m_fallback + "/" + fileName; }

private:
    std::string m_root;
    std::string m_fallback;
};

// ---- 3. Served remote root -------------------------------------------------------------------

/// Serves files under "/cdn/" from a loopback server; files can fail a number of times, fail
/// always, or stall until the server goes.
class FakeCdn {
public:
    FakeCdn() = default;

    /// Serves every file of a content version (replacing same-named files).
    void Publish(const Content& content) {
        for (const auto& [name, bytes] : content.files) Put(name, std::string(bytes.begin(), bytes.end()));
    }
    void Put(const std::string& name, std::string body) {
        {
            std::lock_guard lock(m_mutex);
            m_files[name] = std::move(body);
        }
        m_server.Route("/cdn/" + name, [this, name](const enginetest::HttpExchange&) { return Answer(name); });
    }
    /// The next `times` requests of `name` get a 500.
    void FailTimes(const std::string& name, int times) {
        std::lock_guard lock(m_mutex);
        m_failuresLeft[name] = times;
    }
    /// Requests of `name` stall until the server is destroyed (or 10 s pass).
    void Stall(const std::string& name) {
        std::lock_guard lock(m_mutex);
        m_stalled[name] = true;
    }
    int Requests(const std::string& name) const {
        std::lock_guard lock(m_mutex);
        auto it = m_requests.find(name);
        return it == m_requests.end() ? 0 : it->second;
    }
    std::string Root() const { return m_server.Url("/cdn"); }

private:
    enginetest::HttpReply Answer(const std::string& name) {
        bool stall = false;
        {
            std::lock_guard lock(m_mutex);
            ++m_requests[name];
            stall = m_stalled[name];
            if (!stall && m_failuresLeft[name] > 0) {
                --m_failuresLeft[name];
                return {500, "try later", {}, 0, {}};
            }
        }
        if (stall) {
            m_server.HoldUntilReleased(std::chrono::seconds(10));
            return {500, "stalled", {}, 0, {}};
        }
        std::lock_guard lock(m_mutex);
        return {200, m_files[name], {}, 0, {}};
    }

    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_files;
    std::map<std::string, int> m_failuresLeft;
    std::map<std::string, bool> m_stalled;
    std::map<std::string, int> m_requests;
    enginetest::LoopbackHttpServer m_server;  // last: it stops before the maps go
};

// ---- 4. Fixture ------------------------------------------------------------------------------

/// A player whose install and persistent folders lie in a fresh temporary folder, with the
/// package system initialised on it and an unlimited step budget.
class PackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised names hold a '/': kept as one folder, not two.
        std::string leaf = "bundlepkg_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                           std::to_string(::getpid());
        std::replace(leaf.begin(), leaf.end(), '/', '_');
        m_root = fs::temp_directory_path() / leaf;
        fs::remove_all(m_root);
        fs::create_directories(m_root / "app" / "StreamingAssets");
        engine::PlayerSettings settings;
        settings.dataPath = (m_root / "app").string();
        settings.persistentDataPath = (m_root / "persistent").string();
        m_player = std::make_unique<engine::Player>(settings);
        pkg::PackageSystem::Initialize();
        pkg::PackageSystem::SetOperationBudget(std::numeric_limits<std::int64_t>::max());
    }
    void TearDown() override {
        pkg::PackageSystem::Destroy();
        m_player.reset();
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    /// The built-in root inside the install's streaming assets.
    fs::path BuiltinRoot() const { return m_root / "app" / "StreamingAssets" / "Android" / "ResPackage"; }
    fs::path CacheFiles(const std::string& packageName = "DefaultPackage") const {
        return m_root / "persistent" / "PackageCache" / packageName / "Files";
    }
    engine::Player& Player() { return *m_player; }

    /// Steps frames (1 ms apart in real time, for web workers) until `done`; false after ~10 s.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 10000) {
        return testsupport::StepUntil(*m_player, done, maxFrames);
    }

    fs::path m_root;
    std::unique_ptr<engine::Player> m_player;
};

} // namespace pkgtest
