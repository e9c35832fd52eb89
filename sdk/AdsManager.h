#pragma once

#include <string>

namespace Sdk {

/// Advertising.
class AdsManager {
public:
    /// The ads manager, or null while it does not exist (it never does with the SDK switched off).
    static AdsManager* Instance();
    std::string GameName;
    void HideBanner() {}
};

} // namespace Sdk
