#pragma once

#include <string>

namespace platform::bundlepkg {

/// Supplied by the app in host mode: the download addresses of a remote file (version file,
/// manifest or bundle file, named as in PackageFiles). Retries alternate between the two.
class IRemoteUrlServices {
public:
    virtual ~IRemoteUrlServices() = default;
    virtual std::string GetRemoteMainURL(const std::string& fileName) = 0;
    virtual std::string GetRemoteFallbackURL(const std::string& fileName) = 0;
};

} // namespace platform::bundlepkg
