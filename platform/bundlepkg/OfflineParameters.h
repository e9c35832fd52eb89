#pragma once

#include "platform/bundlepkg/IBundleDecryptionServices.h"
#include "platform/bundlepkg/PackageParameters.h"

#include <memory>
#include <string>

namespace platform::bundlepkg {

/// Offline play: only the content shipped under the built-in root.
class OfflineParameters : public PackageParameters {
public:
    PlayMode Mode() const override { return PlayMode::Offline; }

    /// Reads bundles stored in a non-plain form; may be null when every bundle is plain.
    std::shared_ptr<IBundleDecryptionServices> DecryptionServices;
    /// Folder (or the streaming-assets address of one) holding the shipped version file, manifest
    /// and bundle files.
    std::string BuiltinRootFolder;
};

} // namespace platform::bundlepkg
