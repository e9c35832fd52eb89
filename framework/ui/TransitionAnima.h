#pragma once

#include <functional>

namespace GameFramework {

/// The scene-transition animation. Stand-in until the UI layer exists: it is always hidden.
class TransitionAnima {
public:
    static TransitionAnima* I();
    /// Plays the hide half and then calls `done`; already hidden, calls it at once.
    void Hide(const std::function<void()>& done);
};

} // namespace GameFramework
