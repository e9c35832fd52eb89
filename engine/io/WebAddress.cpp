/*
 * Tells by prefix whether an address is a web resource, a local path or neither, from the text
 * alone without looking at the disk. Any address that fits no form falls through to a default
 * WebAddress, whose kind is Unsupported.
 */
#include "engine/io/WebAddress.h"

#include <cctype>

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) return false;
    }
    return true;
}

// An empty path gives the Unsupported default, so a File result always carries a path.
WebAddress File(std::string path) {
    if (path.empty()) return {};
    return {WebAddress::Kind::File, std::move(path)};
}

} // namespace

WebAddress WebAddress::Parse(std::string_view url) {
    if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) return {Kind::Http, {}};

    constexpr std::string_view jarPrefix = "jar:file://";
    if (StartsWithNoCase(url, jarPrefix)) {
        std::string_view rest = url.substr(jarPrefix.size());
        std::size_t bang = rest.find("!/");
        if (bang == std::string_view::npos) return {};
        std::string package(rest.substr(0, bang));
        std::string_view inner = rest.substr(bang + 1);
        // Only the assets part of the package exists on disk, as the install's streaming assets.
        constexpr std::string_view assets = "/assets";
        if (inner == assets) return File(package + "/StreamingAssets");
        if (inner.starts_with("/assets/")) return File(package + "/StreamingAssets/" + std::string(inner.substr(assets.size() + 1)));
        return {};
    }

    constexpr std::string_view filePrefix = "file://";
    if (StartsWithNoCase(url, filePrefix)) {
        std::string_view path = url.substr(filePrefix.size());
        if (StartsWithNoCase(path, "localhost/")) path.remove_prefix(std::string_view("localhost").size());
        return File(std::string(path));
    }
    return {};
}

} // namespace engine
