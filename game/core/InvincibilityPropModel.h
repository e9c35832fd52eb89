#pragma once

#include "engine/ui/Text.h"
#include "game/core/PropModel.h"

namespace Proj_ylm {

/// The video-invincibility pick-up, showing the invincibility time.
class InvincibilityPropModel : public PropModel {
    ENGINE_TYPE("Proj_ylm.InvincibilityPropModel")

public:
    void Init(std::shared_ptr<PropConfig> cfg) override;
    /// The duration text ("30s"), as its label shows it.
    std::string TimeText() const { return _timeTxt ? _timeTxt->GetText() : m_timeText; }
    engine::Text* TimeLabel() const { return _timeTxt.Get(); }
    /// The label of the duration (template path).
    std::string timeTxtPath = "Dis/TimeTxt";

private:
    engine::Ref<engine::Text> _timeTxt;
    std::string m_timeText;
};

} // namespace Proj_ylm
