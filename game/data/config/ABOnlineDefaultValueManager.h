#pragma once

#include "game/data/config/ABOnlineCfg.h"
#include "game/data/config/ABOnlineData.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MVRModuleABOnline {

/// Chooses the A/B default of an online parameter for this app's channel and the device's
/// region and language.
class ABOnlineDefaultValueManager {
public:
    /// The device's region and language codes, asked at each choice.
    struct Device {
        std::function<int()> region;
        std::function<int()> language;
    };

    ABOnlineDefaultValueManager(int channelId, int localStatic, int localeLanguage, const std::vector<ABOnlineCfg>& rows,
                                Device device = {});
    // Its name data point back at it.
    ABOnlineDefaultValueManager(const ABOnlineDefaultValueManager&) = delete;
    ABOnlineDefaultValueManager& operator=(const ABOnlineDefaultValueManager&) = delete;

    /// False (and `value` empty) when no row has that name.
    bool GetValue(const std::string& name, std::string& value) const;
    /// The chosen value; `defaultValue` when no row has that name or the choice is empty.
    std::string GetValue(const std::string& name, const std::string& defaultValue) const;

    int DeviceRegion() const { return m_device.region ? m_device.region() : m_localStatic; }
    int DeviceLanguage() const { return m_device.language ? m_device.language() : m_localeLanguage; }

    int m_channelId = 0;
    int m_localStatic = 0;
    int m_localeLanguage = 0;
    std::vector<std::shared_ptr<const ABOnlineCfg>> configRows;
    std::map<std::string, ABOnlineData> dataByName;

private:
    Device m_device;
};

} // namespace MVRModuleABOnline
