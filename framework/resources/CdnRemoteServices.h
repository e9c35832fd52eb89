#pragma once

#include "platform/bundlepkg/IRemoteUrlServices.h"

#include <string>

namespace GameFramework {

/// Forms the download addresses of remote package files from two host roots.
class CdnRemoteServices : public platform::bundlepkg::IRemoteUrlServices {
public:
    CdnRemoteServices(std::string mainHostUrl, std::string fallbackHostUrl)
        : mainHostUrl(std::move(mainHostUrl)), fallbackHostUrl(std::move(fallbackHostUrl)) {}

    std::string mainHostUrl;      ///< root of the main address, without a trailing "/"
    std::string fallbackHostUrl;  ///< root of the fallback address, without a trailing "/"

    /// mainHostUrl + "/" + fileName.
    std::string GetRemoteMainURL(const std::string& fileName) override { return mainHostUrl + "/" + fileName; }
    /// fallbackHostUrl + "/" + fileName.
    std::string GetRemoteFallbackURL(const std::string& fileName) override { return fallbackHostUrl + "/" + fileName; }
};

} // namespace GameFramework
