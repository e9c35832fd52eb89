/*
 * Loads assets by path and kind from the Resources folder under the data path, and keeps them in a
 * process-wide cache. A load checks the path, tries the cache, then reads the first file whose
 * extension fits the kind, decodes it, hands the asset to the store through Adopt and records it.
 * Loading a folder goes through the same single load for each name, so both share cached objects.
 * Unloading walks that cache and destroys what nothing else holds.
 */
#include "engine/assets/Resources.h"

#include "engine/app/Application.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetCodec.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Material.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/SoundFile.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace engine {

namespace {
/// Install folder and path, and the kind.
using Key = std::pair<std::string, AssetKind>;

// The kind is part of the key, so one path can hold a text and a sound side by side. An entry may
// outlive its asset, so users must check Get() for null.
std::map<Key, Ref<Asset>>& Cache() {
    static std::map<Key, Ref<Asset>> cache;
    return cache;
}

// An empty file gives an empty string, while a missing or unopenable one gives nullopt. Binary
// mode keeps the bytes unchanged, which sound files need.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The first existing file of `path` with one of the extensions, and its text.
std::optional<std::pair<std::filesystem::path, std::string>> Find(std::string_view path,
                                                                  std::initializer_list<const char*> extensions) {
    const std::filesystem::path root = std::filesystem::path(Application::DataPath()) / "Resources";
    // List order is priority: for a text, "a.txt" hides "a.json".
    for (const char* ext : extensions) {
        std::filesystem::path file = root / (std::string(path) + ext);
        if (auto text = ReadText(file)) return std::make_pair(file, std::move(*text));
    }
    return std::nullopt;
}

/// A path that stays inside the folder: relative, without "." or ".." parts.
bool IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    // Compares whole parts, so "ui/../x" is refused but "a..b" passes.
    for (const auto& part : std::filesystem::path(path))
        if (part == ".." || part == "." || part.has_root_name()) return false;
    return true;
}
} // namespace

Asset* Resources::Load(std::string_view path, AssetKind kind) {
    if (!IsSafePath(path)) return nullptr;
    // Keyed by the install folder too: a player installed elsewhere has resources of its own.
    Key key{Application::DataPath() + "\n" + std::string(path), kind};
    if (auto it = Cache().find(key); it != Cache().end()) {
        if (Asset* live = it->second.Get()) return live;
        // The asset was destroyed elsewhere, so the stale entry goes and the file is read again.
        Cache().erase(it);
    }
    const std::string name = std::filesystem::path(path).filename().string();
    Asset* asset = nullptr;
    if (kind == AssetKind::Text) {
        if (auto found = Find(path, {".txt", ".bytes", ".json"}))
            asset = Asset::Adopt(std::make_unique<TextAsset>(name, std::move(found->second)));
    } else if (kind == AssetKind::GameObjectTemplate) {
        if (auto found = Find(path, {".prefab"})) {
            // FromJson logs the reason itself; the message below adds which file it was.
            auto made = GameObjectTemplate::FromJson(name, found->second);
            if (!made) Debug::LogError("Resource '" + found->first.string() + "' is not a valid object template");
            else asset = Asset::Adopt(std::move(made));
        }
    } else if (kind == AssetKind::Material || kind == AssetKind::Font) {
        const bool material = kind == AssetKind::Material;
        if (auto found = Find(path, {material ? ".mat" : ".font"})) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(found->second.data());
            // The span borrows found->second, which must stay alive during the call. The resolver
            // is empty because a lone file has no bundle to search.
            AssetCodec::Decoded made = AssetCodec::Decode(kind, name, {bytes, found->second.size()}, {});
            if (!made.asset)
                Debug::LogError("Resource '" + found->first.string() + "' is not a valid " + (material ? "material: " : "font: ") + made.error);
            else asset = Asset::Adopt(std::move(made.asset));
        }
    } else if (kind == AssetKind::AudioClip) {
        if (auto found = Find(path, {".wav", ".ogg"})) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(found->second.data());
            std::string error;
            auto made = SoundFile::Decode(name, {bytes, found->second.size()}, error);
            if (!made) Debug::LogError("Resource '" + found->first.string() + "' is not a readable sound: " + error);
            else asset = Asset::Adopt(std::move(made));
        }
    }
    // Failures are not cached, so a later call looks for the file again. The key is moved only
    // here, after its last use.
    if (asset) Cache()[std::move(key)] = asset;
    return asset;
}

std::vector<Asset*> Resources::LoadAll(std::string_view folder, AssetKind kind) {
    std::vector<Asset*> out;
    if (!folder.empty() && !IsSafePath(folder)) return out;
    const std::filesystem::path dir = std::filesystem::path(Application::DataPath()) / "Resources" / std::string(folder);
    std::error_code ec;
    std::vector<std::string> stems;
    // A missing folder sets ec and gives an empty result. Subfolders are not entered.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) stems.push_back(it->path().stem().string());
    // Sorting makes the result independent of directory order and brings equal stems together, as
    // unique removes only neighbours. "click.wav" and "click.txt" thus give one "click", loaded
    // once for the requested kind.
    std::sort(stems.begin(), stems.end());
    stems.erase(std::unique(stems.begin(), stems.end()), stems.end());
    for (const auto& stem : stems) {
        const std::string path = folder.empty() ? stem : std::string(folder) + "/" + stem;
        if (Asset* a = Load(path, kind)) out.push_back(a);
    }
    return out;
}

// Bundle orphans go first and count towards the result. With 2 of those, plus cached assets at use
// counts 3 and 2 and one dead entry, the answer is 3: the dead entry is erased but not counted.
int Resources::UnloadUnusedAssets() {
    int freed = AssetBundle::DestroyUnreferencedOrphans();
    std::vector<Asset*> doomed;
    for (auto it = Cache().begin(); it != Cache().end();) {
        Asset* asset = it->second.Get();
        if (asset && asset->Life().use_count() > 2) {
            ++it;
            continue;
        }
        if (asset) doomed.push_back(asset);
        it = Cache().erase(it);
    }
    // Destroyed after the loop, when the cache no longer lists them and no iterator into it is in
    // use.
    for (Asset* asset : doomed) Object::DestroyImmediate(asset);
    return freed + static_cast<int>(doomed.size());
}

} // namespace engine
