#pragma once

#include <string>

namespace GameFramework {

/// Handle of a loaded bundle. Stand-in until the classic resource module exists: a handle that
/// names its bundle and holds nothing.
class ResourcesInfo {
public:
    explicit ResourcesInfo(std::string bundleName) : m_bundleName(std::move(bundleName)) {}
    const std::string& BundleName() const { return m_bundleName; }
    /// No bundle behind the handle.
    bool IsEmpty() const { return true; }

private:
    std::string m_bundleName;
};

} // namespace GameFramework
