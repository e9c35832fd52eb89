#pragma once

#include "framework/kernel/Any.h"

namespace GameFramework::Debugger {

/// A page of the debugger overlay.
class IDebuggerWindow {
public:
    virtual ~IDebuggerWindow() = default;
    /// Once, when the page is registered; `args` may be empty.
    virtual void Initialize(const ObjectArray& args) = 0;
    /// When the page is unregistered or its group shuts down.
    virtual void Shutdown() = 0;
    /// The page became the selected one on screen.
    virtual void OnEnter() = 0;
    /// The page stopped being the selected one.
    virtual void OnLeave() = 0;
    /// Per frame, only for pages on the selected branch; seconds scaled and unscaled.
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
    /// Draws the page's content in the GUI pass.
    virtual void OnDraw() = 0;
};

} // namespace GameFramework::Debugger
