#pragma once

namespace Sdk {

/// Purpose of a rewarded video, handed to the platform as its number.
enum class VideFlag : int { Flag1 = 0, Flag2 = 1, Flag3 = 2 };

} // namespace Sdk
