#pragma once

namespace Audio {

/// How the background music changes clip: at once, out then in on one source, or both at once.
enum class MusicTransition { Swift = 0, LinearFade = 1, CrossFade = 2 };

} // namespace Audio
