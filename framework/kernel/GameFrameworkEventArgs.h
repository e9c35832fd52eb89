#pragma once

#include "framework/kernel/IReference.h"

namespace GameFramework {

/// Base of the event arguments of the framework's components (web requests, downloads).
/// Poolable: `Clear` resets the fields.
class GameFrameworkEventArgs : public IReference {
public:
    ~GameFrameworkEventArgs() override = default;
    /// Resets every field to its empty value.
    void Clear() override = 0;
};

} // namespace GameFramework
