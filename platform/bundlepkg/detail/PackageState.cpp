/*
 * Does the package's shared work: finds bundle files, reads and writes cached manifests, and steps
 * operations and providers. StartOperation queues work, each Update call advances what is queued
 * until the deadline, and finished entries are dropped at the end of their pass. Locate decides
 * which copy of a bundle counts, and NeedsDownload and MissingBundles build on its answer.
 * Handlers run from inside Update may start operations or shut the package down, so its loops work
 * on copies and recheck sizes.
 */
#include "platform/bundlepkg/detail/PackageState.h"

#include "platform/bundlepkg/PackageFiles.h"
#include "platform/bundlepkg/detail/AssetProvider.h"
#include "platform/bundlepkg/detail/BundleLoader.h"

#include "engine/io/SafeFile.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform::bundlepkg::detail {

namespace fs = std::filesystem;

namespace {
// Steady clock, so wall-clock changes do not matter; deadlines given to Update must count from the
// same clock.
std::int64_t NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// An empty file reads as success with empty text; on failure text keeps its old value.
bool ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    text = buffer.str();
    return true;
}

bool IsFileOfSize(const std::string& path, std::uint64_t size) {
    std::error_code ec;
    return fs::is_regular_file(path, ec) && fs::file_size(path, ec) == size && !ec;
}
} // namespace

std::string PackageState::CacheFolder() const { return PackageFiles::CacheFolder(name); }
std::string PackageState::CachedFilesFolder() const { return CacheFolder() + "/Files"; }
std::string PackageState::CachedManifestsFolder() const { return CacheFolder() + "/Manifests"; }
std::string PackageState::SavedVersionPath() const { return CachedManifestsFolder() + "/" + PackageFiles::VersionFileName(name); }

// Answers in a fixed order: shipped, delivered, cached. Outside host mode, and also while mode is
// unset, only the built-in folder is looked at, and path is filled even when the file is missing;
// in host mode a miss clears it.
PackageState::Source PackageState::Locate(const PackageBundle& bundle, std::string& path) const {
    std::error_code ec;
    const std::string builtinPath = builtinRoot + "/" + bundle.FileName;
    if (mode != PlayMode::Host) {
        path = builtinPath;
        return fs::is_regular_file(path, ec) ? Source::Builtin : Source::Missing;
    }
    bool shipped = false;
    try {
        // The query service, when set, is asked instead of the manifest. Without it a bundle
        // counts as shipped only if the built-in manifest stores it under the same file name: if
        // "ui" shipped as ui_1 and ui_2 is wanted, the search goes on.
        shipped = builtinQuery ? builtinQuery->QueryStreamingAssets(name, bundle.FileName, bundle.BundleName)
                               : builtinManifest && builtinManifest->FindBundle(bundle.BundleName) &&
                                     builtinManifest->FindBundle(bundle.BundleName)->FileName == bundle.FileName;
    } catch (const std::exception& e) {
        // A throwing service counts as a no, so the later places are still tried.
        LogWarning("the built-in query of '" + bundle.FileName + "' failed: " + e.what());
    }
    if (shipped && fs::is_regular_file(builtinPath, ec)) {
        path = builtinPath;
        return Source::Builtin;
    }
    try {
        if (delivery && delivery->QueryDeliveryFiles(name, bundle.FileName)) {
            path = delivery->GetDeliveryFileInfo(name, bundle.FileName).FilePath;
            return Source::Delivery;
        }
    } catch (const std::exception& e) {
        LogWarning("the delivery query of '" + bundle.FileName + "' failed: " + e.what());
    }
    const std::string cached = CachedFilesFolder() + "/" + bundle.FileName;
    // Only the size is compared here, which is cheap; NeedsDownload adds the hash.
    if (IsFileOfSize(cached, bundle.FileSize)) {
        path = cached;
        return Source::Cache;
    }
    path.clear();
    return Source::Missing;
}

bool PackageState::NeedsDownload(const PackageBundle& bundle) const {
    std::string path;
    switch (Locate(bundle, path)) {
    case Source::Builtin:
    case Source::Delivery:
        return false;
    case Source::Cache:
        // A cached file of the right size may still be damaged; only its hash proves it.
        return PackageFiles::HashFile(path) != bundle.FileHash;
    case Source::Missing:
        break;
    }
    return true;
}

std::vector<PackageBundle> PackageState::MissingBundles(const PackageManifest& manifest, const std::vector<std::string>* tags) const {
    std::vector<PackageBundle> out;
    // Tags are tested first because NeedsDownload may have to hash a cached file.
    for (const PackageBundle& b : manifest.Bundles())
        if ((!tags || b.HasAnyTag(*tags)) && NeedsDownload(b)) out.push_back(b);
    return out;
}

std::shared_ptr<const PackageManifest> PackageState::ReadManifest(const std::string& folder, const std::string& version,
                                                                  std::string& error) const {
    const std::string path = folder + "/" + PackageFiles::ManifestFileName(name, version);
    std::string text;
    if (!ReadWholeFile(path, text)) {
        error = "'" + path + "' cannot be read";
        return nullptr;
    }
    std::string why;
    auto manifest = PackageManifest::FromJson(text, why, name, version);
    if (!manifest) error = "'" + path + "': " + why;
    return manifest;
}

std::string PackageState::ReadVersionFile(const std::string& path, std::string& error) const {
    std::string text;
    if (!ReadWholeFile(path, text)) {
        error = "'" + path + "' cannot be read";
        return {};
    }
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    // With " 1.2\r\n" first is 1 and last is 3, so substr(1, 3) gives "1.2". Text of blanks alone
    // gives npos, which must not reach substr because it would throw.
    std::string version = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    if (!PackageManifest::IsValidVersionText(version)) {
        error = "'" + path + "' holds no valid version text";
        return {};
    }
    return version;
}

bool PackageState::SaveManifest(const PackageManifest& manifest, std::string& error) const {
    std::error_code ec;
    // The result in ec is ignored: if the folder cannot be made, the write below fails and reports
    // it.
    fs::create_directories(CachedManifestsFolder(), ec);
    engine::SafeFile::Error writeError;
    const std::string path = CachedManifestsFolder() + "/" + PackageFiles::ManifestFileName(name, manifest.PackageVersion());
    if (engine::SafeFile::WriteAllText(path, manifest.ToJson(), &writeError)) return true;
    error = writeError.text;
    return false;
}

bool PackageState::SaveVersion(const std::string& version, std::string& error) const {
    std::error_code ec;
    fs::create_directories(CachedManifestsFolder(), ec);
    engine::SafeFile::Error writeError;
    if (engine::SafeFile::WriteAllText(SavedVersionPath(), version, &writeError)) return true;
    error = writeError.text;
    return false;
}

std::shared_ptr<BundleLoader> PackageState::LoaderFor(const PackageBundle& bundle) {
    auto& slot = loaders[bundle.FileName];
    // A failed loader is replaced so that a later request can try again; holders of the old one
    // keep it alive through their own pointers.
    if (!slot || slot->Status() == OperationStatus::Failed) slot = std::make_shared<BundleLoader>(bundle);
    return slot;
}

void PackageState::StartOperation(std::shared_ptr<PackageOperation> operation) {
    operation->m_status = OperationStatus::Processing;
    // Not started yet: Update calls OnStart on its first step and OnUpdate on later ones.
    operations.push_back({std::move(operation), false});
}

void PackageState::Update(std::int64_t deadlineMicros) {
    auto self = shared_from_this();  // a completion handler may shut the package down
    // Operations started during this step (by completion handlers) wait for the next one.
    const std::size_t count = operations.size();
    // The size is checked again on each turn because a handler may have emptied the list through
    // Shutdown.
    for (std::size_t i = 0; i < count && i < operations.size(); ++i) {
        auto running = operations[i];
        if (running.operation->IsDone()) continue;
        try {
            if (!running.started) {
                // Set in the list, not in the copy, and before OnStart, which may grow or clear
                // the list and leave the index invalid.
                operations[i].started = true;
                running.operation->OnStart();
            } else {
                running.operation->OnUpdate();
            }
        } catch (const std::exception& e) {
            running.operation->Fail(std::string("internal error: ") + e.what());
        }
        // Tested after the step, so even with a past deadline one unfinished operation gets its
        // turn.
        if (NowMicros() > deadlineMicros) break;
    }
    std::erase_if(operations, [](const RunningOperation& r) { return r.operation->IsDone(); });

    // Higher priority goes first; the stable sort keeps the existing order among equals.
    std::stable_sort(loading.begin(), loading.end(),
                     [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
    // A step may change loading, so the loop walks a copy.
    const auto snapshot = loading;
    for (const auto& provider : snapshot) {
        if (!provider->IsDone()) provider->Update(*this);
        if (NowMicros() > deadlineMicros) break;
    }
    std::erase_if(loading, [](const auto& p) { return p->IsDone(); });
}

void PackageState::UnloadUnused() {
    // Providers go first, so bundles they release can be dropped in the same call. A loader that
    // is still processing is kept for a later call.
    for (auto it = providers.begin(); it != providers.end();) {
        if (it->second->refCount <= 0 && it->second->IsDone()) {
            it->second->ReleaseLoaders();
            it = providers.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = loaders.begin(); it != loaders.end();) {
        BundleLoader& loader = *it->second;
        if (loader.refCount <= 0 && loader.Status() != OperationStatus::Processing) {
            loader.Unload();
            it = loaders.erase(it);
        } else {
            ++it;
        }
    }
}

void PackageState::Shutdown() {
    // The list is emptied before Fail runs, so that code reached from it cannot disturb this loop.
    auto running = std::move(operations);
    operations.clear();
    for (auto& r : running)
        if (!r.operation->IsDone()) r.operation->Fail("package '" + name + "' was shut down");
    for (auto& [key, provider] : providers) provider->ReleaseLoaders();
    for (auto& provider : loading) provider->DropCompletions();
    providers.clear();
    loading.clear();
    for (auto& [file, loader] : loaders) loader->Unload();
    loaders.clear();
    decryption.reset();
    builtinQuery.reset();
    delivery.reset();
    remote.reset();
    builtinManifest.reset();
    active.reset();
    initialized = false;
    initializing = false;
}

void PackageState::LogError(const std::string& text) const { engine::Debug::LogError("[AssetPackage " + name + "] " + text); }
void PackageState::LogWarning(const std::string& text) const { engine::Debug::LogWarning("[AssetPackage " + name + "] " + text); }

} // namespace platform::bundlepkg::detail
