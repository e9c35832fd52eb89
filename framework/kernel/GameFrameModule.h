#pragma once

#include "engine/core/Reflectable.h"
#include "framework/kernel/Any.h"

#include <functional>

namespace GameFramework {

/// Base of every framework module. A module lives once per process in the module host's list,
/// ordered by priority; it is usable only after its Init has run.
class GameFrameModule : public engine::Reflectable {
    ENGINE_TYPE("GameFramework.GameFrameModule")

public:
    /// Finished initialising; set by the module's own Init.
    bool isInit = false;
    /// Completion callback, stored by GameFrameEntry::Initialize just before Init.
    std::function<void()> initCallback;

    /// Position in the module list; higher runs first.
    virtual int Priority() const { return 0; }
    /// Sets the module up, sets isInit, then calls initCallback (now or later).
    virtual void Init(const ObjectArray& args) = 0;
    /// Called once by GameFrameEntry::Start.
    virtual void Start() = 0;
    /// Per-frame tick: scaled and real frame time in seconds.
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void LateUpdate() {}
    /// Releases everything; only called on initialised modules.
    virtual void Shutdown() = 0;

protected:
    /// Marks the module initialised and reports to its callback.
    void FinishInit() {
        isInit = true;
        if (initCallback) initCallback();
    }
};

} // namespace GameFramework
