#pragma once

#include "apps/bundletool/BundleToolWriter.h"
#include "platform/bundlepkg/BundleReadMethod.h"

#include <ostream>
#include <string>
#include <string_view>

namespace GameFramework {
class IBundleEncryption;
}

namespace bundletool {

/// What one run of the package writer reads and writes.
struct PackageWriterOptions {
    std::string assetsDir;                       ///< holds "bundles/", one folder per bundle
    std::string outDir;                          ///< replaced whole by the version file, manifest and bundle files
    std::string packageName = "DefaultPackage";  ///< names the version file and the manifest
    std::string packageVersion = "1";            ///< the version written
};

/// The build-time encryption service the package form uses for a bundle: scene bundles go to
/// the stream form, configuration bundles ("data/...") to the memory form, every other bundle
/// through ZELEncryption (the offset form for these names).
GameFramework::IBundleEncryption& PackageEncryptionFor(std::string_view bundleName);

/// The location of an asset of a bundle: the bundle folder's parent path, the asset name and
/// the extension of its kind (".prefab", ".scnx", ".spriteatlas", ".png", ".mat", ".txt" or
/// ".json" as in the source), lower case; e.g. "prefabs/ball.prefab" in bundle
/// "prefabs/ball.pakx"; tables of "data/" bundles lie at their own name ("projectconfigsample.json").
std::string PackageLocationOf(std::string_view bundleName, std::string_view assetName, std::string_view extension);

/// The location and bundle name of a short sound's raw-file row: its RawSoundNameOf lower-cased
/// with "once" made "onceraw" ("audio/onceraw/coin.wav"); empty for other sounds.
std::string PackageRawLocationOf(const BundleSource::Sound& sound);

/// Writes the package form of every bundle under options.assetsDir/bundles: each bundle file in
/// its stored form, the manifest (with tags read from the folder's bundle.json "tags") and the
/// version file. Each short sound (RawSoundFolder) also gets a raw-file row whose stored file
/// is the sound file itself, with a copy at <packageName>/<its bundle name> for the native
/// sound pool. On failure answers false with `error` set and leaves outDir untouched.
bool WritePackage(const PackageWriterOptions& options, std::ostream& log, std::string& error);

} // namespace bundletool
