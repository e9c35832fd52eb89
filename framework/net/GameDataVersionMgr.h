#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

/// The save-data version sync with the account server. Until the network layer exists it
/// counts the local versions of each data key and remembers which keys were asked of the
/// server; no answer arrives. Main thread.
class GameDataVersionMgr {
public:
    /// The instance, created on first use.
    static GameDataVersionMgr* Instance();

    /// Counts one more local version of `key` (a key never counted stands at 0); an empty key
    /// only logs an error.
    void AddGameVer(std::string_view key);
    /// The local version of `key`; 0 for a key never counted.
    int GetGameVer(std::string_view key) const;

    /// Asks the server for the stored data of `keys`; the answers would come back through
    /// DataManagerPool::OnServerData.
    void RequestGameData(const std::vector<std::string>& keys);
    /// Every key asked for so far, in order.
    const std::vector<std::string>& RequestedKeys() const { return m_requested; }

    /// Forgets the versions and requests (tests, a new boot).
    void Reset();

private:
    GameDataVersionMgr() = default;

    std::map<std::string, int, std::less<>> m_versions;
    std::vector<std::string> m_requested;
};

} // namespace GameFramework
