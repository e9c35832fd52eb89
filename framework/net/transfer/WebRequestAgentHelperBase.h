#pragma once

#include "engine/core/Behaviour.h"
#include "framework/net/transfer/IWebRequestAgentHelper.h"

namespace GameFramework {

/// A web-request helper that lives as a scene component and survives scene loads.
class WebRequestAgentHelperBase : public engine::Behaviour, public IWebRequestAgentHelper {
    ENGINE_TYPE("GameFramework.WebRequestAgentHelperBase")

protected:
    void Awake() override;
};

} // namespace GameFramework
