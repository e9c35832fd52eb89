#pragma once

#include "platform/bundlepkg/IBuiltinFileServices.h"

#include <memory>
#include <string>

namespace platform::bundlepkg {
class AssetPackage;
} // namespace platform::bundlepkg

namespace GameFramework {

/// Answers the package whether a bundle file belongs to the content shipped inside the app.
class GameQueryServices : public platform::bundlepkg::IBuiltinFileServices {
public:
    /// Weak: the package holds these services in its parameters.
    explicit GameQueryServices(std::weak_ptr<platform::bundlepkg::AssetPackage> package) : package(std::move(package)) {}

    /// The package whose built-in manifest is asked.
    std::weak_ptr<platform::bundlepkg::AssetPackage> package;

    /// True when the package's built-in manifest lists `bundleName` stored as `fileName`;
    /// `packageName` is not used. False once the package is gone.
    bool QueryStreamingAssets(const std::string& packageName, const std::string& fileName,
                              const std::string& bundleName) override;
};

} // namespace GameFramework
