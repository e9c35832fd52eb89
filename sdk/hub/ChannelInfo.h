#pragma once

#include <string>

namespace Sdk {

/// The platform's channel record (the keys of its channel JSON).
struct ChannelInfo {
    std::string chnlAzb;
    std::string chnlAb;
    std::string chnlFlag;
    std::string chnlCountry;
};

} // namespace Sdk
