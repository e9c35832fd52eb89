#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

/// Where the data models hand what the account server keeps: local versions, requests for the
/// stored data and uploads. The network layer sits above the data layer, so it installs its
/// sync (RegisterNetTypes); until then, or with null installed, nothing is synchronised.
class SaveDataSync {
public:
    virtual ~SaveDataSync() = default;

    /// The installed sync, or the one that does nothing.
    static SaveDataSync& Get();
    /// Installs the network layer's sync; null restores the one that does nothing.
    static void Install(std::shared_ptr<SaveDataSync> sync);

    /// A new local version of `key` reached the disk.
    virtual void AddGameVer(std::string_view /*key*/) {}
    /// Asks the server for the stored data of `keys`.
    virtual void RequestGameData(const std::vector<std::string>& /*keys*/) {}
    /// Queues `text` for upload under `key`.
    virtual void QueueDataUpload(std::string_view /*key*/, std::string_view /*text*/) {}
};

} // namespace GameFramework
