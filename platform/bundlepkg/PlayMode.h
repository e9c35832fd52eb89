#pragma once

namespace platform::bundlepkg {

/// Where a package takes its content from. The values are stored by callers as plain ints.
enum class PlayMode {
    EditorSimulate = 1,  ///< a manifest folder prepared by the editor tooling, read as it is
    Offline = 2,         ///< only the bundles shipped inside the app
    Host = 3,            ///< shipped bundles, the local cache and the remote host
};

} // namespace platform::bundlepkg
