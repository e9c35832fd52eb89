/*
 * Opens bundles from files or memory, decodes their assets on request and decides what becomes of
 * those assets when a bundle goes. Every open ends in Parse, which checks the whole table before a
 * bundle exists and then registers it. LoadAsset slices a payload out of the kept bytes, has
 * AssetCodec decode it and hands the results to the asset store, keeping only Ref handles. Unload
 * either destroys those assets or, like the destructor, moves them to a shared orphan list that
 * DestroyUnreferencedOrphans thins out. One mutex guards the registry and the orphans; a bundle's
 * own members have no lock.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetCodec.h"
#include "engine/core/FrameLoop.h"
#include "engine/io/WebAddress.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine {

namespace {
// How many LoadAsset decodes may be nested through references: with 8 in progress, a ninth is
// refused.
constexpr int kMaxLoadDepth = 8;
// Magic, count and table size make 14 bytes, so the table starts at offset 14 and blobs start at
// 14 + tocSize or later.
constexpr std::size_t kHeaderSize = 6 + 4 + 4;

/// Bounds-checked little-endian reader over the bundle bytes.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes, std::size_t at = 0) : m_bytes(bytes), m_at(at) {}
    // Compares n with the bytes left instead of adding it to the position, so a huge n cannot wrap
    // around and pass.
    bool Has(std::size_t n) const { return m_at <= m_bytes.size() && m_bytes.size() - m_at >= n; }
    // A failed read leaves the position and `out` as they were. The bytes 2C 01 read with width 2
    // give 0x2C | 0x01 << 8 = 300. The width must not exceed 8, the size of the result.
    bool ReadUInt(std::size_t width, std::uint64_t& out) {
        if (!Has(width)) return false;
        out = 0;
        for (std::size_t i = 0; i < width; ++i) out |= static_cast<std::uint64_t>(m_bytes[m_at + i]) << (8 * i);
        m_at += width;
        return true;
    }
    bool ReadText(std::size_t length, std::string& out) {
        if (!Has(length)) return false;
        out.assign(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at + length));
        m_at += length;
        return true;
    }
    std::size_t Position() const { return m_at; }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at;
};

void Fail(const std::string& source, const std::string& why) {
    Debug::LogError("AssetBundle '" + source + "' cannot be opened: " + why);
}

/// Guards the registry and the orphan list (bundles may be opened off the main thread).
std::mutex g_registryMutex;

/// Live bundles, for the process-wide unloads.
std::vector<std::weak_ptr<AssetBundle>>& Registry() {
    static std::vector<std::weak_ptr<AssetBundle>> registry;
    return registry;
}

/// Assets left alive by Unload(false) or by a freed bundle; kept until nothing refers to them.
std::vector<Ref<Asset>>& Orphans() {
    static std::vector<Ref<Asset>> orphans;
    return orphans;
}

/// Runs `fn` in the next post phase of the current player, or at once without one.
void Later(std::function<void()> fn) {
    if (FrameLoop* player = FrameLoop::Current()) player->Post(std::move(fn));
    else fn();
}
} // namespace

std::shared_ptr<AssetBundle> AssetBundle::Parse(std::vector<std::uint8_t> bytes, std::string name, std::string& error) {
    std::span<const std::uint8_t> all(bytes);
    if (all.size() < Magic.size() || std::string_view(reinterpret_cast<const char*>(all.data()), Magic.size()) != Magic) {
        error = "bad magic (not a bundle)";
        return nullptr;
    }
    Reader header(all, Magic.size());
    std::uint64_t count = 0, tocSize = 0;
    if (!header.ReadUInt(4, count) || !header.ReadUInt(4, tocSize)) {
        error = "the header is truncated";
        return nullptr;
    }
    // Both header reads succeeded, so at least 14 bytes exist and the subtraction cannot wrap.
    if (all.size() - kHeaderSize < tocSize) {
        error = "the table of contents runs past the end (" + std::to_string(tocSize) + " bytes declared, " +
                std::to_string(all.size() - kHeaderSize) + " present)";
        return nullptr;
    }
    // This reader ends where the table ends, so an entry that overruns the table is an error even
    // when blob bytes follow it.
    Reader toc(all.first(kHeaderSize + tocSize), kHeaderSize);
    std::vector<Entry> entries;
    std::map<std::string, std::size_t, std::less<>> index;
    // The count needs no check of its own: one that is too large runs into the end of the table
    // and fails there. Table bytes left after the last entry are ignored.
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t nameLength = 0, kindLength = 0;
        Entry e;
        std::string kindName;
        if (!toc.ReadUInt(2, nameLength) || !toc.ReadText(nameLength, e.name) || !toc.ReadUInt(2, kindLength) ||
            !toc.ReadText(kindLength, kindName) || !toc.ReadUInt(8, e.offset) || !toc.ReadUInt(8, e.size)) {
            error = "table entry " + std::to_string(i) + " runs past the table of contents";
            return nullptr;
        }
        auto kind = AssetKindFromName(kindName);
        if (!kind) {
            error = "asset '" + e.name + "' has the unknown kind '" + kindName + "'";
            return nullptr;
        }
        e.kind = *kind;
        // A blob may not reach back into the header or table. The offset is compared with the
        // total size before it is subtracted, so the last test cannot wrap. An empty blob at the
        // very end passes: offset 100, size 0 in a 100-byte bundle.
        if (e.offset < kHeaderSize + tocSize || e.offset > all.size() || all.size() - e.offset < e.size) {
            error = "the blob of '" + e.name + "' (offset " + std::to_string(e.offset) + ", size " + std::to_string(e.size) +
                    ") lies outside the bundle's " + std::to_string(all.size()) + " bytes";
            return nullptr;
        }
        // The index holds positions in `entries` rather than pointers, so it stays right while the
        // vector grows.
        if (!index.emplace(e.name, entries.size()).second) {
            error = "the name '" + e.name + "' appears twice";
            return nullptr;
        }
        entries.push_back(std::move(e));
    }
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->m_name = std::move(name);
    bundle->m_bytes = std::move(bytes);
    bundle->m_entries = std::move(entries);
    bundle->m_index = std::move(index);
    // Only a fully checked bundle is registered. The registry holds weak pointers, so it keeps no
    // bundle alive, and dropping expired ones on each open stops it from growing without end.
    std::lock_guard lock(g_registryMutex);
    auto& registry = Registry();
    std::erase_if(registry, [](const auto& w) { return w.expired(); });
    registry.push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::vector<std::uint8_t> bytes, std::string name) {
    std::string error;
    // The name is copied, not moved, because Fail still needs it.
    auto bundle = Parse(std::move(bytes), name, error);
    if (!bundle) Fail(name, error);
    return bundle;
}

namespace {
/// The file's bytes from `offset` to its end; false with `error` filled when unreadable.
bool ReadFileFrom(const std::string& path, std::uint64_t offset, std::vector<std::uint8_t>& out, std::string& error) {
    std::error_code ec;
    // A folder opens as a stream on some systems and reports a nonsense size.
    if (std::filesystem::is_directory(path, ec)) {
        error = "the path is a folder, not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "the file cannot be read";
        return false;
    }
    // The stream was opened at its end, so the read position is the file's size.
    auto size = static_cast<std::uint64_t>(in.tellg());
    if (offset > size) {
        error = "the offset " + std::to_string(offset) + " lies past the end of the " + std::to_string(size) + "-byte file";
        return false;
    }
    out.resize(static_cast<std::size_t>(size - offset));
    in.seekg(static_cast<std::streamoff>(offset));
    // An offset equal to the file size gives an empty result, which is not a read error here;
    // Parse then rejects it for lacking the magic.
    if (!out.empty() && !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()))) {
        error = "the file cannot be read";
        return false;
    }
    return true;
}
} // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::uint64_t offset) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    // Streaming assets inside the Android package are addressed as "jar:file://...!/assets/...".
    std::string file = path;
    // A "jar:" path that does not parse to a file address is tried as it stands. Error messages
    // and the bundle's name use the path as the caller gave it.
    if (path.starts_with("jar:"))
        if (WebAddress address = WebAddress::Parse(path); address.kind == WebAddress::Kind::File) file = address.filePath;
    if (!ReadFileFrom(file, offset, bytes, error)) {
        Fail(path, error);
        return nullptr;
    }
    return Open(std::move(bytes), path);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes) {
    return Open({bytes.begin(), bytes.end()}, "memory");
}

// Wraps an open that has already happened, failed or not: a null bundle still completes the
// request, which then answers null. Without a player the request is complete before this returns.
std::shared_ptr<AssetBundleCreateRequest> AssetBundle::Finish(std::shared_ptr<AssetBundle> bundle) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    request->SetProgress(0.5f);
    Later([request, bundle = std::move(bundle)]() mutable {
        // The result is stored before Complete, so whoever sees the request done also finds the
        // bundle in it.
        request->m_bundle = std::move(bundle);
        request->SetProgress(1.0f);
        request->Complete();
    });
    return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path, std::uint64_t offset) {
    return Finish(LoadFromFile(path, offset));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::vector<std::uint8_t> bytes) {
    return Finish(Open(std::move(bytes), "memory"));
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    if (m_unloaded) return out;
    for (const auto& e : m_entries) out.push_back(e.name);
    return out;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return !m_unloaded && Find(assetName) != nullptr;
}

const AssetBundle::Entry* AssetBundle::Find(std::string_view assetName) const {
    const auto it = m_index.find(assetName);
    return it == m_index.end() ? nullptr : &m_entries[it->second];
}

Asset* AssetBundle::LoadAsset(std::string_view assetName, AssetKind kind) {
    // Only a failure pays for its message.
    const auto where = [&] { return "Asset '" + std::string(assetName) + "' of bundle '" + m_name + "'"; };
    if (m_unloaded) {
        Debug::LogError(where() + " cannot be loaded: the bundle was unloaded");
        return nullptr;
    }
    const Entry* entry = Find(assetName);
    if (!entry) {
        Debug::LogError(where() + " does not exist");
        return nullptr;
    }
    if (entry->kind != kind) {
        Debug::LogError(where() + " is a " + std::string(AssetKindName(entry->kind)) + ", not a " + std::string(AssetKindName(kind)));
        return nullptr;
    }
    // Comes after the kind check, so a remembered asset is known to have the kind asked for. A
    // handle whose asset was destroyed reads empty, and the asset is decoded again.
    if (auto it = m_loaded.find(assetName); it != m_loaded.end() && it->second) return it->second.Get();
    if (m_loadDepth >= kMaxLoadDepth) {
        Debug::LogError(where() + " cannot be loaded: its references nest too deeply");
        return nullptr;
    }
    ++m_loadDepth;
    auto payload = std::span<const std::uint8_t>(m_bytes).subspan(static_cast<std::size_t>(entry->offset),
                                                                 static_cast<std::size_t>(entry->size));
    // References are resolved by calling LoadAsset on this same bundle, so a sprite's texture must
    // be in the sprite's bundle. Assets loaded this way stay loaded even when the outer decode
    // then fails.
    auto decoded = AssetCodec::Decode(kind, entry->name, payload,
                                      [this](const std::string& name, AssetKind k) { return LoadAsset(name, k); });
    --m_loadDepth;
    if (!decoded.asset) {
        Debug::LogError(where() + " is corrupt: " + decoded.error);
        return nullptr;
    }
    // Extras such as atlas sprites are adopted too, since the main asset only refers to them. They
    // go into m_created, so unloading reaches them, but not into m_loaded, because they have no
    // table entry.
    for (auto& extra : decoded.extras) m_created.emplace_back(Asset::Adopt(std::move(extra)));
    Asset* asset = Asset::Adopt(std::move(decoded.asset));
    m_created.emplace_back(asset);
    m_loaded[entry->name] = asset;
    return asset;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view assetName, AssetKind kind) {
    auto request = std::make_shared<AssetBundleRequest>();
    // The request holds a Ref rather than a pointer: if the asset is destroyed before the request
    // completes, it answers null instead of a dangling pointer.
    Ref<Asset> asset = LoadAsset(assetName, kind);
    request->SetProgress(0.5f);
    Later([request, asset] {
        request->m_asset = asset;
        request->SetProgress(1.0f);
        request->Complete();
    });
    return request;
}

// Marks the bundle unloaded and empties it before any asset is destroyed, so code run by a
// destructor finds a bundle that refuses loads. Clearing m_loaded also drops its handles, which
// would otherwise count as references to the orphans. A second call finds nothing left to do.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    m_unloaded = true;
    m_bytes.clear();
    m_bytes.shrink_to_fit();
    m_entries.clear();
    m_index.clear();
    m_loaded.clear();
    // Works on a local list, so the loops below do not depend on the member while assets are being
    // destroyed.
    auto created = std::move(m_created);
    m_created.clear();
    if (!unloadAllLoadedObjects) {
        std::lock_guard lock(g_registryMutex);
        for (auto& ref : created)
            if (ref) Orphans().push_back(std::move(ref));
        return;
    }
    for (const auto& ref : created)
        if (Asset* a = ref.Get()) Object::DestroyImmediate(a);
}

AssetBundle::~AssetBundle() {
    // A bundle that was unloaded has an empty list and leaves without locking. That matters
    // because GetAllLoadedAssetBundles may release the last reference to an unloaded bundle while
    // it holds this non-recursive mutex.
    if (m_created.empty()) return;
    std::lock_guard lock(g_registryMutex);
    for (auto& ref : m_created)
        if (ref) Orphans().push_back(std::move(ref));
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    std::lock_guard lock(g_registryMutex);
    for (const auto& w : Registry())
        if (auto b = w.lock(); b && !b->m_unloaded) out.push_back(std::move(b));
    return out;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllLoadedObjects) {
    // The snapshot is complete and the mutex free again before the first Unload, which may lock it
    // itself. The snapshot also keeps the bundles alive through the loop; those it alone kept
    // alive have expired by the time the registry is purged below.
    for (const auto& bundle : GetAllLoadedAssetBundles()) bundle->Unload(unloadAllLoadedObjects);
    std::lock_guard lock(g_registryMutex);
    std::erase_if(Registry(), [](const auto& w) { return w.expired(); });
}

int AssetBundle::DestroyUnreferencedOrphans() {
    std::vector<Asset*> doomed;
    {
        std::lock_guard lock(g_registryMutex);
        auto& orphans = Orphans();
        // Handles of assets destroyed elsewhere read empty. Dropping them first means Get() below
        // cannot answer null.
        std::erase_if(orphans, [](const Ref<Asset>& r) { return !r; });
        // The asset's own control block plus the orphan list's handle: nobody else holds it.
        for (const auto& ref : orphans)
            if (ref.Get()->Life().use_count() <= 2) doomed.push_back(ref.Get());
        // The list's handles go before the assets do. Counts were taken before anything was
        // destroyed, so a handle held by another doomed asset still protects its target in this
        // pass.
        std::erase_if(orphans, [&](const Ref<Asset>& r) { return std::ranges::find(doomed, r.Get()) != doomed.end(); });
    }
    // Runs after the lock is released, so code triggered by the destruction can use functions that
    // take the mutex.
    for (Asset* asset : doomed) Object::DestroyImmediate(asset);
    return static_cast<int>(doomed.size());
}

} // namespace engine
