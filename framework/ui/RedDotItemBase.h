#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

namespace GameFramework {

/// A badge: declares its red-dot types and shows or hides its graphics when the module says
/// one of them wants attention.
class RedDotItemBase : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.RedDotItemBase")

public:
    std::vector<int> redDotTypes;
    bool m_lastState = false;

    /// Fills redDotTypes.
    virtual void SaveRedDotTyoes() = 0;
    /// Shows or hides the badge graphics.
    virtual void RefreshRedDot(bool show) = 0;
    /// Evaluates the badge's types and applies the state.
    void CheckRedDot();

protected:
    void Awake() override;
    void Start() override { CheckRedDot(); }
    void OnDestroy() override;
};

} // namespace GameFramework
