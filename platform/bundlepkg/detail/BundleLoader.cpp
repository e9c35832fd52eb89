/*
 * Brings one bundle from its stored file to an open engine bundle. Start opens a local file
 * immediately or, where permitted, begins a FileDownload that Update advances until the file can
 * be opened from the cache. Both routes end in OpenAt, which leaves the checks and the choice of
 * read method to the static Open and derives the status from its result. Status moves from None
 * through Processing to Succeeded or Failed, and an error text accompanies each failure.
 */
#include "platform/bundlepkg/detail/BundleLoader.h"

#include "platform/bundlepkg/detail/FileDownload.h"
#include "platform/bundlepkg/detail/PackageState.h"

#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <filesystem>

namespace platform::bundlepkg::detail {

namespace {
constexpr int kLoadRetries = 3;
constexpr int kLoadTimeoutSeconds = 60;

std::string Describe(const PackageBundle& bundle) { return "bundle '" + bundle.BundleName + "' (file '" + bundle.FileName + "')"; }
} // namespace

BundleLoader::BundleLoader(PackageBundle bundle) : m_bundle(std::move(bundle)) {}
BundleLoader::~BundleLoader() = default;

void BundleLoader::Start(PackageState& package, bool allowDownload) {
    // Several providers may share this loader, so only the first Start has any effect; later
    // callers see the status it reached.
    if (m_status != OperationStatus::None) return;
    m_status = OperationStatus::Processing;
    std::string path;
    if (package.Locate(m_bundle, path) != PackageState::Source::Missing) {
        OpenAt(package, path);
        return;
    }
    if (package.mode == PlayMode::Host && package.remote && allowDownload) {
        std::string main, fallback;
        // The remote services are supplied by the caller, so an exception from them becomes a
        // failed load instead of escaping into the provider.
        try {
            main = package.remote->GetRemoteMainURL(m_bundle.FileName);
            fallback = package.remote->GetRemoteFallbackURL(m_bundle.FileName);
        } catch (const std::exception& e) {
            m_error = Describe(m_bundle) + ": the remote services failed: " + e.what();
            m_status = OperationStatus::Failed;
            return;
        }
        // The target must be the same path that Update later passes to OpenAt.
        m_download = std::make_unique<FileDownload>(m_bundle, main, fallback, package.CachedFilesFolder() + "/" + m_bundle.FileName,
                                                     kLoadRetries, kLoadTimeoutSeconds);
        m_download->Start();
        return;
    }
    m_error = Describe(m_bundle) + " is not available locally";
    // Host mode gets here for one of two reasons, which the text tells apart: downloads were not
    // allowed, or there is no remote.
    if (package.mode == PlayMode::Host) m_error += allowDownload ? " and no remote services were given" : "; a synchronous load cannot download it";
    m_status = OperationStatus::Failed;
}

void BundleLoader::Update(PackageState& package) {
    // A loader that opened a local file has no download and was finished by Start, so there is
    // nothing to advance.
    if (IsDone() || !m_download) return;
    m_download->Update();
    if (!m_download->IsDone()) return;
    // Taking ownership locally empties m_download and frees the request on both the failing and
    // the succeeding path.
    auto download = std::move(m_download);
    if (!download->Succeeded()) {
        m_error = Describe(m_bundle) + " could not be downloaded: " + download->Error();
        m_status = OperationStatus::Failed;
        return;
    }
    OpenAt(package, package.CachedFilesFolder() + "/" + m_bundle.FileName);
}

float BundleLoader::Progress() const {
    if (IsDone()) return 1.0f;
    // The size test avoids dividing by zero. With 25 of 100 bytes received the result is 0.25;
    // DownloadedBytes is capped at the file size, so it cannot pass 1.
    if (m_download && m_bundle.FileSize > 0)
        return static_cast<float>(static_cast<double>(m_download->DownloadedBytes()) / static_cast<double>(m_bundle.FileSize));
    return 0.0f;
}

void BundleLoader::OpenAt(PackageState& package, const std::string& path) {
    m_assetBundle = Open(package, m_bundle, path, m_error);
    m_status = m_assetBundle ? OperationStatus::Succeeded : OperationStatus::Failed;
}

void BundleLoader::Unload() {
    // The status is left as it was, so an unloaded loader still counts as done while
    // GetAssetBundle gives null; AssetProvider tests for that before using the bundle.
    if (m_assetBundle) m_assetBundle->Unload(true);
    m_assetBundle.reset();
}

std::shared_ptr<engine::AssetBundle> BundleLoader::Open(PackageState& package, const PackageBundle& bundle, const std::string& path,
                                                        std::string& error) {
    std::error_code ec;
    // The overload with an error code reports a missing or unreadable file without throwing.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = Describe(bundle) + ": '" + path + "' cannot be read (" + ec.message() + ")";
        return nullptr;
    }
    // FileSize describes the file as stored, before any decryption. A file of 900 bytes against a
    // manifest entry of 1000 is refused here; the hash is compared by FileDownload, not at this
    // point.
    if (size != bundle.FileSize) {
        error = Describe(bundle) + ": '" + path + "' has " + std::to_string(size) + " bytes, the manifest says " +
                std::to_string(bundle.FileSize);
        return nullptr;
    }
    const std::string form(BundleReadMethodName(bundle.ReadMethod));
    std::shared_ptr<engine::AssetBundle> opened;
    if (bundle.ReadMethod == BundleReadMethod::Plain) {
        opened = engine::AssetBundle::LoadFromFile(path);
    } else {
        if (!package.decryption) {
            error = Describe(bundle) + " is stored in the " + form + " form, but no decryption services were given";
            return nullptr;
        }
        const StoredBundleInfo info{bundle.BundleName, path};
        // The decryption services run caller code too, so their exceptions are turned into an
        // error text.
        try {
            switch (bundle.ReadMethod) {
            case BundleReadMethod::FileOffset:
                opened = engine::AssetBundle::LoadFromFile(path, package.decryption->LoadFromFileOffset(info));
                break;
            case BundleReadMethod::Memory: {
                const std::vector<std::uint8_t> bytes = package.decryption->LoadFromMemory(info);
                opened = engine::AssetBundle::LoadFromMemory(bytes);
                break;
            }
            case BundleReadMethod::Stream: {
                auto stream = package.decryption->LoadFromStream(info);
                if (!stream) {
                    error = Describe(bundle) + ": the decryption services gave no stream";
                    return nullptr;
                }
                // At least one byte, because an empty buffer would leave Read no room to deliver
                // data.
                const std::size_t chunk = std::max<std::uint32_t>(1, package.decryption->GetManagedReadBufferSize());
                std::vector<std::uint8_t> bytes;
                bytes.reserve(static_cast<std::size_t>(size));
                std::vector<std::uint8_t> buffer(chunk);
                // The stream is collected whole before opening, ending at the first read of zero.
                // If reads fill the buffer, 10 bytes with a chunk of 4 arrive as 4, 4, 2 and 0.
                for (;;) {
                    const std::size_t n = stream->Read(buffer, 0, chunk);
                    if (n == 0) break;
                    // The count is capped at the chunk so that a larger value returned by Read
                    // cannot run past the buffer.
                    bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(std::min(n, chunk)));
                }
                opened = engine::AssetBundle::LoadFromMemory(bytes);
                break;
            }
            // Plain was handled before the switch, so nothing is left to do.
            case BundleReadMethod::Plain:
                break;
            }
        } catch (const std::exception& e) {
            error = Describe(bundle) + ": reading the " + form + " form failed: " + e.what();
            return nullptr;
        }
    }
    // The read methods share this test; a null result from the engine ends up here.
    if (!opened) {
        error = Describe(bundle) + " cannot be opened from '" + path + "' (" + form +
                " form): the data is not a valid bundle container";
        return nullptr;
    }
    return opened;
}

} // namespace platform::bundlepkg::detail
