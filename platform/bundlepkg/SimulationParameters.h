#pragma once

#include "platform/bundlepkg/IBundleDecryptionServices.h"
#include "platform/bundlepkg/PackageParameters.h"

#include <memory>
#include <string>

namespace platform::bundlepkg {

/// Editor simulation: the package reads the version file, manifest and bundles of one folder
/// prepared by the editor tooling, without cache or remote host.
class SimulationParameters : public PackageParameters {
public:
    PlayMode Mode() const override { return PlayMode::EditorSimulate; }

    /// The folder the editor tooling prepares for `packageName`:
    /// <streaming assets folder>/Simulate/<packageName>.
    static std::string SimulateManifestFolder(const std::string& packageName);

    /// Folder holding the version file, the manifest and the bundle files.
    std::string SimulateManifestFilePath;
    /// Needed only for bundles stored in a non-plain form; may be null.
    std::shared_ptr<IBundleDecryptionServices> DecryptionServices;
};

} // namespace platform::bundlepkg
