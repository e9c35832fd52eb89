/*
 * Composes the file and folder names of a package and computes MD5 digests. Nothing is kept
 * between calls, and the name builders join their inputs without checking them. HashFile opens a
 * file and reports trouble through an empty text, not an exception.
 */
#include "platform/bundlepkg/PackageFiles.h"

#include "engine/app/Application.h"
#include "engine/io/Md5.h"

#include <array>
#include <fstream>
#include <vector>

namespace platform::bundlepkg {

std::string PackageFiles::VersionFileName(std::string_view packageName) { return std::string(packageName) + ".version"; }

std::string PackageFiles::ManifestFileName(std::string_view packageName, std::string_view version) {
    return std::string(packageName) + "_" + std::string(version) + ".json";
}

std::string PackageFiles::BundleFileName(std::string_view bundleName, std::string_view fileHash) {
    std::string stem(bundleName);
    const auto slash = stem.find_last_of("/\\");
    const auto dot = stem.find_last_of('.');
    // Cuts only a dot in the last path part, so it must run before separators become '_':
    // "prefabs/ball.pakx" gives "prefabs_ball", while "v1.2/ball" keeps its dot.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) stem.erase(dot);
    for (char& c : stem)
        if (c == '/' || c == '\\' || c == ':' || c == ' ') c = '_';
    return stem + "_" + std::string(fileHash) + ".bundle";
}

std::string PackageFiles::HashBytes(std::span<const std::uint8_t> bytes) {
    engine::Md5 md5;
    md5.Update(bytes.data(), bytes.size());
    return md5.FinishHex();
}

std::string PackageFiles::HashFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    engine::Md5 md5;
    std::array<char, 64 * 1024> buffer;
    while (in) {
        in.read(buffer.data(), buffer.size());
        // The last read usually comes up short and sets the fail state, yet its bytes count;
        // gcount says how many arrived.
        md5.Update(buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    // End of file also ends the loop, so only bad() tells a real read error apart.
    if (in.bad()) return {};
    return md5.FinishHex();
}

std::string PackageFiles::CacheFolder(std::string_view packageName) {
    return engine::Application::PersistentDataPath() + "/PackageCache/" + std::string(packageName);
}

std::string PackageFiles::LocalFolder(const std::string& folderOrAddress) {
    const std::string address = engine::Application::StreamingAssetsPath();
    const std::string folder = engine::Application::StreamingAssetsFolder();
    if (address != folder && folderOrAddress.starts_with(address))
        return folder + folderOrAddress.substr(address.size());
    return folderOrAddress;
}

} // namespace platform::bundlepkg
