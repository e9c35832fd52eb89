/*
 * Turns the scanned bundle sources into a package: stored files named from their content hash, a
 * JSON manifest with one row per stored file, and a text file holding the version. WritePackage
 * drives the run: it validates the names, scans the sources, then fills a staging folder through
 * WriteBundle and WriteRawSound, each of which writes a file and completes the matching manifest
 * row. The manifest is created once all rows exist, and the staging folder is committed last.
 * Failures travel up as false with the shared error text set, and the first one ends the run.
 */
#include "apps/bundletool/PackageWriter.h"

#include "apps/bundletool/BundleToolWriter.h"
#include "apps/bundletool/StagingFolder.h"
#include "engine/log/AsciiText.h"

#include "platform/bundlepkg/PackageFiles.h"
#include "platform/bundlepkg/PackageManifest.h"

#include "engine/assets/AssetBundle.h"
#include "framework/resources/FileStreamEncryption.h"
#include "framework/resources/MemoryEncryption.h"
#include "framework/resources/ZELEncryption.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace bundletool {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
namespace pkg = platform::bundlepkg;

// Maps the load method reported by the encryption to the manifest's own enum. Plain leaves the
// switch and shares the final return, which also catches a value outside the listed cases.
pkg::BundleReadMethod ReadMethodOf(GameFramework::BundleLoadMethod method) {
    switch (method) {
    case GameFramework::BundleLoadMethod::FromOffset: return pkg::BundleReadMethod::FileOffset;
    case GameFramework::BundleLoadMethod::FromMemory: return pkg::BundleReadMethod::Memory;
    case GameFramework::BundleLoadMethod::FromStream: return pkg::BundleReadMethod::Stream;
    case GameFramework::BundleLoadMethod::Plain: break;
    }
    return pkg::BundleReadMethod::Plain;
}

/// The "tags" of a bundle folder's bundle.json; none when the file or the key is absent.
bool ReadTags(const BundleSource& source, std::vector<std::string>& tags, std::string& error) {
    const fs::path path = fs::path(source.folder) / "bundle.json";
    std::error_code ec;
    // A missing bundle.json is normal and leaves the tags empty; only a file that exists but is
    // malformed counts as a failure.
    if (!fs::exists(path, ec)) return true;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    json j;
    try {
        j = json::parse(text.str());
    } catch (const json::exception& e) {
        // The comma expression sets the error text first and then yields false as the return
        // value; the same idiom is used for the other failures here.
        return error = path.string() + ": malformed JSON (" + e.what() + ")", false;
    }
    if (!j.is_object() || !j.contains("tags")) return true;
    if (!j["tags"].is_array()) return error = path.string() + ": 'tags' must be an array of texts", false;
    for (const json& t : j["tags"]) {
        // The type test must come first, because get<std::string>() throws on a non-string value,
        // and this loop is outside the try block. Tags keep their written order, and duplicates
        // are kept.
        if (!t.is_string() || t.get<std::string>().empty()) return error = path.string() + ": 'tags' must be an array of texts", false;
        tags.push_back(t.get<std::string>());
    }
    return true;
}

/// The extension of a bundle entry's location.
std::string ExtensionOf(const BundleSource& source, const engine::AssetBundle::Entry& entry) {
    // A generated sound has no source folder to look in, so its own path decides:
    // "Audio/Once/Click.ogg" gives ".ogg", and a WAV sound keeps ".wav" instead of the fixed clip
    // extension below.
    if (source.sound) return fs::path(source.sound->path).extension().string();
    switch (entry.kind) {
    case engine::AssetKind::GameObjectTemplate: return ".prefab";
    case engine::AssetKind::SceneAsset: return ".scnx";
    case engine::AssetKind::SpriteAtlas: return ".spriteatlas";
    case engine::AssetKind::Texture2D: return ".png";
    case engine::AssetKind::Sprite: return ".sprite";
    case engine::AssetKind::Material: return ".mat";
    case engine::AssetKind::Font: return ".ttf";
    case engine::AssetKind::AudioClip: return ".ogg";
    case engine::AssetKind::AnimationClip: return ".anim";
    case engine::AssetKind::AnimatorController: return ".controller";
    case engine::AssetKind::AssetBundleManifest: return ".manifest";
    case engine::AssetKind::Text: break;
    }
    std::error_code ec;
    // The asset kind alone can't tell the text formats apart, so the source folder is checked for
    // a matching ".txt" file; otherwise the entry is listed as ".json".
    return fs::exists(fs::path(source.folder) / (entry.name + ".txt"), ec) ? ".txt" : ".json";
}

// Closing before testing the stream matters: buffered bytes may reach the disk only at close, so a
// late write error shows up only then. A failed open also leaves the stream in a failed state and
// ends in false.
bool WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

// Binary mode keeps line ends exactly as they are in the text on every platform; success is judged
// after close, as in WriteBytes.
bool WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

/// Builds one bundle's stored file in `staging` and its manifest row.
bool WriteBundle(const BundleSource& source, const fs::path& staging, pkg::PackageBundle& row, std::string& error) {
    std::vector<std::uint8_t> plain;
    if (!BuildBundleBytes(source, plain, error)) return false;
    // Reading the fresh bytes back checks that they load and also supplies the entry list from
    // which the asset rows are made further down.
    auto container = engine::AssetBundle::LoadFromMemory(plain);
    if (!container) return error = source.name + ": the built bundle cannot be read back", false;

    // Encrypt takes a file path, so the plain container is parked in a scratch file. Every bundle
    // reuses this one name, so bundles must be built one after another, and it is removed
    // afterwards to keep it out of the package.
    const fs::path built = staging / ".built";
    if (!WriteBytes(built, plain)) return error = built.string() + ": cannot be written", false;
    GameFramework::BundleEncryptResult stored;
    try {
        stored = PackageEncryptionFor(source.name).Encrypt({source.name, built.string()});
    } catch (const std::exception& e) {
        return error = source.name + ": the stored form cannot be made (" + e.what() + ")", false;
    }
    std::error_code ec;
    fs::remove(built, ec);

    row.BundleName = source.name;
    row.ReadMethod = ReadMethodOf(stored.LoadMethod);
    // Hash and size are taken from the stored bytes, not the plain container, so they describe the
    // file that is actually shipped. The hash must be set before the file name, which is built
    // from it.
    row.FileHash = pkg::PackageFiles::HashBytes(stored.EncryptedData);
    row.FileSize = stored.EncryptedData.size();
    row.FileName = pkg::PackageFiles::BundleFileName(source.name, row.FileHash);
    row.Dependencies = source.dependencies;
    if (!ReadTags(source, row.Tags, error)) return false;
    for (const auto& entry : container->Entries())
        row.Assets.push_back({PackageLocationOf(source.name, entry.name, ExtensionOf(source, entry)), entry.name, entry.kind});
    if (!WriteBytes(staging / row.FileName, stored.EncryptedData)) return error = (staging / row.FileName).string() + ": cannot be written", false;
    return true;
}

/// Builds a short sound's raw-file row: the sound file itself is the stored file, and a copy
/// lies at <package name>/<bundle name> where the native sound pool reads it.
bool WriteRawSound(const BundleSource& source, const std::string& packageName, const fs::path& staging, pkg::PackageBundle& row,
                   std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!SoundFileBytes(*source.sound, bytes, error)) return false;
    // The caller must pass a source that has a sound inside RawSoundFolder; for others this
    // location is empty and could not name a file.
    const std::string location = PackageRawLocationOf(*source.sound);
    const std::string file = fs::path(source.sound->path).filename().string();
    row.BundleName = location;
    row.ReadMethod = pkg::BundleReadMethod::Plain;
    row.FileHash = pkg::PackageFiles::HashBytes(bytes);
    row.FileSize = bytes.size();
    row.FileName = pkg::PackageFiles::BundleFileName(location, row.FileHash);
    // The asset name ends at the first dot, so "Coin.wav" becomes "Coin" and "Coin.big.wav" does
    // too; a name without a dot is kept whole.
    row.Assets.push_back({location, file.substr(0, file.find('.')), engine::AssetKind::AudioClip});
    // The same bytes are written twice: under the hashed name listed in the manifest, and under
    // the readable location, for example "<package>/audio/onceraw/coin.wav".
    const fs::path copy = staging / packageName / location;
    std::error_code ec;
    fs::create_directories(copy.parent_path(), ec);
    if (ec) return error = copy.parent_path().string() + ": cannot be created (" + ec.message() + ")", false;
    if (!WriteBytes(staging / row.FileName, bytes)) return error = (staging / row.FileName).string() + ": cannot be written", false;
    if (!WriteBytes(copy, bytes)) return error = copy.string() + ": cannot be written", false;
    return true;
}

} // namespace

// Gives the raw copy of a sound a location distinct from the one its bundle's clip gets.
// "Audio/Once/Coin.wav" becomes "audio/once/coin.wav" and then "audio/onceraw/coin.wav". A sound
// outside RawSoundFolder yields an empty text.
std::string PackageRawLocationOf(const BundleSource::Sound& sound) {
    std::string location = engine::AsciiText::Lower(RawSoundNameOf(sound));
    if (location.empty()) return location;
    const std::string_view from = "once", to = "onceraw";
    // Every "once" is replaced, in the file name as well. The search resumes behind the inserted
    // text, because "onceraw" itself starts with "once" and would otherwise match forever.
    for (std::size_t at = location.find(from); at != std::string::npos; at = location.find(from, at + to.size()))
        location.replace(at, from.size(), to);
    return location;
}

// Picks the cipher by the bundle name's leading folder, which is matched case-sensitively, so
// names must already be lower case. The returned objects are static and shared by all callers,
// which must not keep per-bundle state in them.
GameFramework::IBundleEncryption& PackageEncryptionFor(std::string_view bundleName) {
    static GameFramework::FileStreamEncryption stream;
    static GameFramework::MemoryEncryption memory;
    static GameFramework::ZELEncryption zel;
    if (bundleName.starts_with("scene/")) return stream;
    if (bundleName.starts_with("data/")) return memory;
    return zel;
}

// Joins the bundle's folder with the asset name. "prefabs/ui/shop.prefab.pakx" with asset "Shop"
// and ".prefab" gives "prefabs/ui/shop.prefab", while "data/config.pakx" with "Items" and ".json"
// gives just "items.json".
std::string PackageLocationOf(std::string_view bundleName, std::string_view assetName, std::string_view extension) {
    std::string folder(bundleName);
    if (folder.ends_with(".pakx")) folder.resize(folder.size() - 5);
    const auto slash = folder.find_last_of('/');
    // Configuration tables are asked for by their table name alone.
    const bool table = bundleName.starts_with("data/");
    const std::string parent = slash == std::string::npos || table ? std::string() : folder.substr(0, slash + 1);
    return engine::AsciiText::Lower(parent + std::string(assetName) + std::string(extension));
}

bool WritePackage(const PackageWriterOptions& options, std::ostream& log, std::string& error) {
    // Both texts become part of file names and the package name also names a folder, so they are
    // checked before anything is scanned or staged.
    if (options.packageName.empty() || !pkg::PackageManifest::IsValidFileName(options.packageName))
        return error = "the package name '" + options.packageName + "' cannot name files", false;
    if (!pkg::PackageManifest::IsValidVersionText(options.packageVersion))
        return error = "the package version '" + options.packageVersion + "' is not a valid version text", false;
    std::vector<BundleSource> sources;
    if (!ScanSources(options.assetsDir, sources, error)) return false;

    StagingFolder staging(options.outDir);
    if (!staging.Create(error)) return false;
    const auto fail = [] { return false; };

    std::vector<pkg::PackageBundle> rows;
    std::uint64_t bytes = 0;
    for (const BundleSource& source : sources) {
        pkg::PackageBundle row;
        if (!WriteBundle(source, staging.Path(), row, error)) return fail();
        log << "[package " << rows.size() + 1 << "/" << sources.size() << "] wrote " << row.BundleName << " -> " << row.FileName
            << " (" << pkg::BundleReadMethodName(row.ReadMethod) << ", " << row.FileSize << " bytes)\n";
        // Counts bundle bytes only; raw files are left out, as the closing log line shows. Size
        // and names must be read before the row is moved away.
        bytes += row.FileSize;
        rows.push_back(std::move(row));
    }
    // Taken before raw rows join the same list, so that the raw count can later be found by
    // subtraction.
    const std::size_t bundleCount = rows.size();
    for (const BundleSource& source : sources) {
        // Sounds in RawSoundFolder are shipped a second time as raw files, in addition to their
        // bundle; folder bundles and other sounds are skipped.
        if (!source.sound || RawSoundNameOf(*source.sound).empty()) continue;
        pkg::PackageBundle row;
        if (!WriteRawSound(source, options.packageName, staging.Path(), row, error)) return fail();
        log << "[package raw] wrote " << row.BundleName << " -> " << row.FileName << " (" << row.FileSize << " bytes)\n";
        rows.push_back(std::move(row));
    }
    const std::size_t rawCount = rows.size() - bundleCount;
    // The rows are moved into the manifest here, so both counts have to be settled by now.
    auto manifest = pkg::PackageManifest::Create(options.packageName, options.packageVersion, std::move(rows), error);
    if (!manifest) return fail();
    const fs::path manifestPath = staging.Path() / pkg::PackageFiles::ManifestFileName(options.packageName, options.packageVersion);
    const fs::path versionPath = staging.Path() / pkg::PackageFiles::VersionFileName(options.packageName);
    if (!WriteText(manifestPath, manifest->ToJson())) return error = manifestPath.string() + ": cannot be written", fail();
    if (!WriteText(versionPath, options.packageVersion)) return error = versionPath.string() + ": cannot be written", fail();

    // Runs only after every stored file, the manifest and the version file have been written, so
    // an earlier failure never commits a partial package.
    if (!staging.Commit(error)) return false;
    log << "wrote package " << options.packageName << " version " << options.packageVersion << ": "
        << bundleCount << " bundles (" << bytes << " bytes) and " << rawCount << " raw files to " << staging.Output().string() << "\n";
    return true;
}

} // namespace bundletool
