#pragma once

namespace GameFramework {

/// The kinds of audio node.
enum class AudioCompositeType { Parallel = 1, Sequence = 2, Single = 3 };

} // namespace GameFramework
