#pragma once

#include "engine/core/Behaviour.h"
#include "game/data/meta/RedDotType.h"

#include <vector>

namespace Proj_ylm {

/// A badge on a screen object, watching one or more badge types: registered when created,
/// given its state before its first frame, unregistered when destroyed.
class RedDotItemBase : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.RedDotItemBase")

public:
    std::vector<RedDotType> redDotTypes;
    bool isShowing = false;

    virtual void SetRedDotVisible(bool show) = 0;
    /// Applies the controller's answer even when unchanged.
    void CheckRedDot();
    void SetData(bool show, bool force);
    const std::vector<RedDotType>& GetRedDotTypes() const { return redDotTypes; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool m_registered = false;
};

} // namespace Proj_ylm
