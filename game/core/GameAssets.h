#pragma once

#include "framework/resources/IResCallBackInfo.h"

#include <functional>
#include <memory>
#include <string>

namespace Proj_ylm {

/// The game's template loads: an object template by path (under the classic back end's
/// template folder), answered on the main thread with the load result, or null when the path
/// did not load. The loader can be replaced (tools and tests load from memory).
class GameAssets {
public:
    using Result = std::shared_ptr<GameFramework::IResCallBackInfo>;
    using Callback = std::function<void(Result)>;
    using Loader = std::function<void(const std::string& path, Callback done)>;

    static void LoadTemplate(const std::string& path, Callback done);
    /// Any other asset by its full load path (e.g. "Materials/Role/Role_Ghost.mat"), through the
    /// same loader.
    static void LoadAsset(const std::string& path, Callback done);
    /// Installs a loader; an empty one restores the resource module's.
    static void SetLoader(Loader loader);
    /// Gives a load result back to its back end, which unloads the bundle once nobody holds it;
    /// results of a test loader are only dropped.
    static void Release(Result& result);

private:
    static inline Loader s_loader;
};

} // namespace Proj_ylm
