#pragma once

#include "platform/bundlepkg/PackageOperation.h"

#include <string>

namespace platform::bundlepkg {

/// Asks the remote host for the newest package version.
class VersionRequestOperation : public PackageOperation {
public:
    /// The remote version text once succeeded; empty otherwise.
    const std::string& PackageVersion() const { return m_packageVersion; }

protected:
    void SetPackageVersion(std::string version) { m_packageVersion = std::move(version); }

private:
    std::string m_packageVersion;
};

} // namespace platform::bundlepkg
