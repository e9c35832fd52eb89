#pragma once

#include "platform/bundlepkg/AssetPackage.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::bundlepkg {

/// The process-wide registry of packages and their frame step. Initialize hooks the step into
/// the current engine player's frame (after routines and main-thread posts); the hook goes with
/// that player. Main thread only.
class PackageSystem {
public:
    /// Hooks the frame step into the current player. Again on the same player: nothing happens;
    /// on a new player the hook moves there. No player throws std::logic_error.
    static void Initialize();
    static bool IsInitialized();
    /// Tears everything down: every package is shut down and forgotten, the hook removed.
    static void Destroy();

    /// Time each frame step may spend in package operations, in milliseconds (default 30); a step
    /// always finishes the operation it is in. Negative throws std::invalid_argument.
    static void SetOperationBudget(std::int64_t milliseconds);
    static std::int64_t GetOperationBudget();

    // Packages
    /// A new package; throws std::logic_error before Initialize or when the name is taken, and
    /// std::invalid_argument for an empty name.
    static std::shared_ptr<AssetPackage> CreatePackage(const std::string& packageName);
    /// The package of that name; null when none.
    static std::shared_ptr<AssetPackage> GetPackage(const std::string& packageName);
    /// The package answered by GetDefaultPackage.
    static void SetDefaultPackage(std::shared_ptr<AssetPackage> package);
    /// Null until set.
    static std::shared_ptr<AssetPackage> GetDefaultPackage();

    /// One frame step of every package (the frame hook calls it).
    static void Update();
};

} // namespace platform::bundlepkg
