#pragma once

#include "engine/core/Behaviour.h"
#include "framework/kernel/Any.h"

namespace Proj_ylm {

/// Base of the game's screens as the match opens them: opened with an argument array, loaded
/// from the frame after it was opened, closed by the hub or by itself.
class GameScreen : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.GameScreen")

public:
    /// The screen's arguments arrived (each open).
    virtual void OnOpen(const GameFramework::ObjectArray& args) { (void)args; }
    /// The screen is about to close.
    virtual void OnClose() {}
    bool IsLoaded() const;
    /// Closes this screen through the hub.
    void CloseSelf();

private:
    friend class GameUI;
    int m_openFrame = 0;
};

} // namespace Proj_ylm
