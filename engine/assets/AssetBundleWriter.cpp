/*
 * Collects named payloads and lays them out as one bundle that AssetBundle can open. AddAsset
 * encodes an asset and passes it to AddRaw, which checks the name; ToBytes then writes header,
 * table and blobs in the order the assets were added. Adding and building are separate, so ToBytes
 * can be called repeatedly.
 */
#include "engine/assets/AssetBundleWriter.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetCodec.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
void PutUInt(std::vector<std::uint8_t>& out, std::uint64_t v, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
    // The length takes two bytes, which is why AddRaw refuses names longer than 65535 bytes.
    PutUInt(out, text.size(), 2);
    out.insert(out.end(), text.begin(), text.end());
}
} // namespace

bool AssetBundleWriter::AddAsset(const Asset& asset) {
    std::string error;
    auto payload = AssetCodec::Encode(asset, error);
    if (!error.empty()) {
        Debug::LogError("Asset '" + asset.GetName() + "' cannot be written to a bundle: " + error);
        return false;
    }
    return AddRaw(asset.GetName(), asset.Kind(), std::move(payload));
}

bool AssetBundleWriter::AddRaw(std::string name, AssetKind kind, std::vector<std::uint8_t> payload) {
    // Names must be unique across all kinds, because a bundle's index uses the name alone and
    // opening rejects duplicates.
    if (name.empty() || name.size() > std::numeric_limits<std::uint16_t>::max() ||
        std::any_of(m_assets.begin(), m_assets.end(), [&](const Pending& p) { return p.name == name; })) {
        Debug::LogError("Asset name '" + name + "' is empty, too long or already in the bundle");
        return false;
    }
    m_assets.push_back({std::move(name), kind, std::move(payload)});
    return true;
}

std::vector<std::uint8_t> AssetBundleWriter::ToBytes() const {
    std::vector<std::uint8_t> toc;
    std::size_t tocSize = 0;
    // The table's size is needed before the first offset can be written, so this sum must match
    // what the loop below emits. An asset "logo" of kind "Texture2D" takes 2 + 4 + 2 + 9 + 8 + 8 =
    // 33 bytes; alone in the bundle, its blob starts at 14 + 33 = 47.
    for (const auto& a : m_assets) tocSize += 2 + a.name.size() + 2 + AssetKindName(a.kind).size() + 8 + 8;
    std::uint64_t offset = AssetBundle::Magic.size() + 4 + 4 + tocSize;
    for (const auto& a : m_assets) {
        PutText(toc, a.name);
        PutText(toc, AssetKindName(a.kind));
        PutUInt(toc, offset, 8);
        PutUInt(toc, a.payload.size(), 8);
        offset += a.payload.size();
    }
    std::vector<std::uint8_t> out(AssetBundle::Magic.begin(), AssetBundle::Magic.end());
    PutUInt(out, m_assets.size(), 4);
    PutUInt(out, toc.size(), 4);
    out.insert(out.end(), toc.begin(), toc.end());
    // Same order as the table loop, with no padding, as the running offset assumed.
    for (const auto& a : m_assets) out.insert(out.end(), a.payload.begin(), a.payload.end());
    return out;
}

bool AssetBundleWriter::WriteToFile(const std::string& path) const {
    SafeFile::Error error;
    if (SafeFile::WriteAllBytes(path, ToBytes(), &error)) return true;
    Debug::LogError("Bundle '" + path + "' cannot be written: " + error.text);
    return false;
}

} // namespace engine
