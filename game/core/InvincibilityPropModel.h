#pragma once

#include "game/core/PropModel.h"

namespace Proj_ylm {

/// The video-invincibility pick-up, showing the invincibility time.
class InvincibilityPropModel : public PropModel {
    ENGINE_TYPE("Proj_ylm.InvincibilityPropModel")

public:
    void Init(std::shared_ptr<PropConfig> cfg) override;
    /// The duration text ("30s").
    const std::string& TimeText() const { return _timeTxt; }

private:
    std::string _timeTxt;
};

} // namespace Proj_ylm
