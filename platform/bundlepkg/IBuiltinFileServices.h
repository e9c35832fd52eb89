#pragma once

#include <string>

namespace platform::bundlepkg {

/// Supplied by the app in host mode: whether a bundle file is shipped inside the app (under the
/// built-in root) rather than to be taken from the cache or the remote host.
class IBuiltinFileServices {
public:
    virtual ~IBuiltinFileServices() = default;
    virtual bool QueryStreamingAssets(const std::string& packageName, const std::string& fileName,
                                      const std::string& bundleName) = 0;
};

} // namespace platform::bundlepkg
