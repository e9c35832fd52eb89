#pragma once

#include "platform/bundlepkg/IBuiltinFileServices.h"
#include "platform/bundlepkg/IBundleDecryptionServices.h"
#include "platform/bundlepkg/IDeliveryFileServices.h"
#include "platform/bundlepkg/IRemoteUrlServices.h"
#include "platform/bundlepkg/PackageParameters.h"

#include <memory>
#include <string>

namespace platform::bundlepkg {

/// Host play: shipped content, the local cache under the persistent data folder and the remote
/// host. Initialisation itself makes no request; updates and downloads do.
class HostParameters : public PackageParameters {
public:
    PlayMode Mode() const override { return PlayMode::Host; }

    /// Reads bundles stored in a non-plain form; may be null when every bundle is plain.
    std::shared_ptr<IBundleDecryptionServices> DecryptionServices;
    /// Which bundle files are shipped; null means: those the built-in manifest lists.
    std::shared_ptr<IBuiltinFileServices> BuiltinQueryServices;
    /// Files delivered by other means; null means none.
    std::shared_ptr<IDeliveryFileServices> DeliveryQueryServices;
    /// Remote addresses; required.
    std::shared_ptr<IRemoteUrlServices> RemoteServices;
    /// Folder (or the streaming-assets address of one) of the shipped content.
    std::string BuiltinRootFolder;
};

} // namespace platform::bundlepkg
