#pragma once
// Bundle layout (all integers little-endian; offsets count from the bundle's first byte, so a
// bundle may sit at any offset inside a larger file):
//   magic      6 bytes  "ABNDL1"
//   count      u32      number of table entries
//   tocSize    u32      bytes of the table that follows
//   table      count x { u16 nameLength, name (UTF-8), u16 kindLength, kind name, u64 offset, u64 size }
//   blobs      the payloads, each at its entry's offset (see AssetCodec for their encodings)
// Asset names are unique within a bundle. Bytes after the last blob are ignored.

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundleCreateRequest.h"
#include "engine/assets/AssetBundleRequest.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An opened bundle: its table of contents and payloads, decoded into assets on request.
/// Assets it loads live in the asset store; Unload(true) destroys them.
class AssetBundle {
public:
    /// One table entry.
    struct Entry {
        std::string name;
        AssetKind kind = AssetKind::Text;
        std::uint64_t offset = 0;  ///< from the bundle's first byte
        std::uint64_t size = 0;    ///< bytes
    };

    /// First bytes of every bundle.
    static constexpr std::string_view Magic = "ABNDL1";

    // Opening (failures log the reason and answer null)
    /// Opens the bundle that starts `offset` bytes into the file; a "jar:file://<X>!/assets/<rest>"
    /// path reads "<X>/StreamingAssets/<rest>".
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::uint64_t offset = 0);
    /// Opens a bundle from a copy of `bytes`.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> bytes);
    /// Reads at once and completes on a later frame (at once without a player).
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path, std::uint64_t offset = 0);
    /// LoadFromMemory completing on a later frame.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::vector<std::uint8_t> bytes);

    /// Where the bundle came from (file path, or "memory").
    const std::string& GetName() const { return m_name; }

    // Contents
    /// Names in table order; empty once unloaded.
    std::vector<std::string> GetAllAssetNames() const;
    /// True when the table lists that name (false once unloaded).
    bool Contains(std::string_view assetName) const;
    /// The table of contents.
    const std::vector<Entry>& Entries() const { return m_entries; }

    // Loading (the same live asset is answered on repeated loads)
    /// The asset of that name and kind; null (logged) when missing, of another kind or corrupt.
    Asset* LoadAsset(std::string_view assetName, AssetKind kind);
    /// LoadAsset for the kind of T.
    template <class T>
    T* LoadAsset(std::string_view assetName) {
        return static_cast<T*>(LoadAsset(assetName, T::StaticKind));
    }
    /// Decodes at once and completes on a later frame (at once without a player).
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName, AssetKind kind);

    // Unloading
    /// Drops the payloads; with `unloadAllLoadedObjects` also destroys every asset this bundle
    /// created. Later loads fail.
    void Unload(bool unloadAllLoadedObjects);
    /// True after Unload.
    bool IsUnloaded() const { return m_unloaded; }

    // Process-wide
    /// Every bundle that is alive and not unloaded, in the order they were opened.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    /// Unloads every live bundle (see Unload).
    static void UnloadAllAssetBundles(bool unloadAllLoadedObjects);
    /// Destroys the assets of bundles unloaded without their objects (or freed) that no Ref
    /// handle refers to any more; answers how many went. Raw pointers do not count as references.
    static int DestroyUnreferencedOrphans();

    ~AssetBundle();

private:
    AssetBundle() = default;
    /// Parses the header and table; null with `error` filled on bad input.
    static std::shared_ptr<AssetBundle> Parse(std::vector<std::uint8_t> bytes, std::string name, std::string& error);
    static std::shared_ptr<AssetBundle> Open(std::vector<std::uint8_t> bytes, std::string name);
    static std::shared_ptr<AssetBundleCreateRequest> Finish(std::shared_ptr<AssetBundle> bundle);
    const Entry* Find(std::string_view assetName) const;

    std::string m_name;
    std::vector<std::uint8_t> m_bytes;
    std::vector<Entry> m_entries;
    std::map<std::string, std::size_t, std::less<>> m_index;  ///< entry of each name
    std::map<std::string, Ref<Asset>, std::less<>> m_loaded;
    std::vector<Ref<Asset>> m_created;  ///< every asset made, including atlas sprites
    int m_loadDepth = 0;
    bool m_unloaded = false;
};

} // namespace engine
