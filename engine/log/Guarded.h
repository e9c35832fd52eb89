#pragma once

#include "engine/log/Debug.h"

#include <exception>

namespace engine {

/// Runs `fn`; an exception is logged to the console instead of ending the caller's loop.
/// Used around every callback into user code from the frame loop.
template <class Fn>
void Guarded(Fn&& fn) {
    try {
        fn();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

} // namespace engine
