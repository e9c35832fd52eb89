#pragma once

#include "game/data/config/ABOnlineCfg.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MVRModuleABOnline {

class ABOnlineDefaultValueManager;

/// The A/B rows of one parameter name, filed by channel and by how specific they are
/// (2 when a row names languages, plus 1 when it names regions).
class ABOnlineData {
public:
    /// Files `row` under each of its channels (channel -1 when it names none).
    void AddConfig(const ABOnlineDefaultValueManager* manager, std::shared_ptr<const ABOnlineCfg> row);
    /// The value chosen for `channel`: its own rows first, then the channel-free ones, else
    /// the value of the last row filed (logged as missing).
    std::string GetValue(int channel) const;

    const ABOnlineDefaultValueManager* owner = nullptr;
    std::string name;
    std::shared_ptr<const ABOnlineCfg> lastRow;
    std::map<int, std::map<int, std::vector<std::shared_ptr<const ABOnlineCfg>>>> byChannel;

private:
    /// Empty when no row of the channel matches the device.
    std::string Select(int channel) const;
};

} // namespace MVRModuleABOnline
