#pragma once

#include <string_view>

namespace Proj_ylm {

/// The package's build stamp (a build setting), copied into the app settings at start.
class AppBuildVersion {
public:
    static std::string_view Stamp();
    /// Copies the stamp into the app settings and logs "App打包版本：" with it.
    static void Start();
};

} // namespace Proj_ylm
