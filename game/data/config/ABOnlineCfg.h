#pragma once

#include <string>
#include <vector>

namespace MVRModuleABOnline {

/// One A/B default row with its names turned into the codes the device reports.
struct ABOnlineCfg {
    std::string ID;
    std::string Name;
    std::string Value;
    std::vector<std::string> Channel_id;  ///< channel codes "0" to "7"; empty = any channel
    std::vector<int> Language;            ///< language codes; empty = any language
    std::vector<int> Local_country;       ///< region codes; empty = any region
};

} // namespace MVRModuleABOnline
