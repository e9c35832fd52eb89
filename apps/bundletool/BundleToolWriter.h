#pragma once

#include "framework/resources/BundleStoredForm.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace bundletool {

/// What one run of the bundle tool reads and writes.
struct BundleToolOptions {
    std::string assetsDir;      ///< holds "bundles/", one folder per bundle, and "config/", the tables
    std::string outDir;         ///< replaced whole by the written bundles and index
    std::string gameName;       ///< names the manifest bundle
    std::string form = "classic";  ///< classic, offset, stream, memory or plain
    std::string seed;           ///< key of the enciphered forms; empty means their default keys
    /// Write "ABFiles.txt" enciphered under the package key, the form release builds read.
    bool releaseIndex = false;
};

/// One bundle folder found under "bundles/".
struct BundleSource {
    std::string name;                       ///< lower-cased relative path + ".pakx"
    std::string folder;                     ///< absolute folder path
    std::vector<std::string> moreFolders;   ///< folders whose files join the bundle too
    std::vector<std::string> dependencies;  ///< bundle names, normalised
    std::string variant;
    /// A generated sound instead of a folder: its clip path ("Audio/Once/Click.ogg"), shape
    /// ("tone", "chirp" or "noise"), pitch in Hz, seconds and peak level.
    struct Sound {
        std::string path;
        std::string kind = "tone";
        float hz = 440.0f;
        float seconds = 0.2f;
        float level = 0.5f;
    };
    std::optional<Sound> sound;
};

/// Folder of `assetsDir` holding "sounds.json", the sounds the tool generates: each becomes a
/// bundle named by its lower-cased path, holding one clip named by its file name up to the first ".".
inline constexpr std::string_view SoundsFolder = "sounds";

/// The stored form a form option gives a bundle; none for an unknown option.
std::optional<GameFramework::BundleStoredForm> StoredFormFor(std::string_view formOption, std::string_view bundleName);

/// The extension the loading facades add for the kind folder a bundle path starts with
/// (".prefab" for "prefabs/", ".scnx" for "scene/", ".png" for "textures/", ...); empty for other folders.
std::string_view KindExtensionOf(std::string_view bundlePath);

/// The bundle name of a folder path relative to "bundles/" (or of a dependency as written): lower
/// case, the kind extension of its folder, then ".pakx", as the loading facades form it. A name
/// already ending in ".pakx" stays as it is.
std::string BundleNameOf(std::string_view relativePath);

/// Folder of `assetsDir` holding the configuration tables, and the bundle they form.
inline constexpr std::string_view ConfigFolder = "config";
inline constexpr std::string_view ConfigBundle = "data/config";
/// Folder of `assetsDir` holding the language tables; they join the configuration bundle.
inline constexpr std::string_view LangFolder = "lang";

/// Every bundle folder under `assetsDir`/bundles, and the table folder `assetsDir`/config as the
/// configuration bundle, sorted by name; false with `error` naming the
/// offending file when a folder or bundle.json is unusable or a dependency is unknown.
bool ScanSources(const std::string& assetsDir, std::vector<BundleSource>& sources, std::string& error);

/// Lower-cased folder part of the generated sounds the native sound pool reads as plain files.
inline constexpr std::string_view RawSoundFolder = "audio/once";

/// The index name of a generated sound shipped as a plain file beside the bundles: its folder
/// lower-cased, then its file name as written ("audio/once/Coin.wav"); empty for a sound outside
/// RawSoundFolder.
std::string RawSoundNameOf(const BundleSource::Sound& sound);

/// The file bytes of a generated sound (WAV or Ogg Vorbis by its path's extension).
bool SoundFileBytes(const BundleSource::Sound& sound, std::vector<std::uint8_t>& bytes, std::string& error);

/// Writes every generated sound of `assetsDir` as a file at its path under `outDir` (the
/// built-in resources folder), folders made as needed; false with `error` on the first failure.
bool WriteSoundFiles(const std::string& assetsDir, const std::string& outDir, std::ostream& log, std::string& error);

/// The container bytes of one bundle; false with `error` naming the offending file.
bool BuildBundleBytes(const BundleSource& source, std::vector<std::uint8_t>& bytes, std::string& error);

/// Writes every bundle, the manifest bundle, the RawSoundFolder sounds as plain files and
/// "ABFiles.txt" (bundles first, then those files) into options.outDir, reporting
/// progress to `log`. On failure answers false with `error` set and leaves outDir untouched.
bool RunBundleTool(const BundleToolOptions& options, std::ostream& log, std::string& error);

} // namespace bundletool
