#pragma once

namespace GameFramework {

/// How much the asset-bundle manager's callers log.
enum class LogMode { All = 0, JustErrors = 1 };

} // namespace GameFramework
