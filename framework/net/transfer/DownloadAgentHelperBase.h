#pragma once

#include "engine/core/Behaviour.h"
#include "framework/net/transfer/IDownloadAgentHelper.h"

namespace GameFramework {

/// A download helper that lives as a scene component and survives scene loads.
class DownloadAgentHelperBase : public engine::Behaviour, public IDownloadAgentHelper {
    ENGINE_TYPE("GameFramework.DownloadAgentHelperBase")

public:
    /// The HTTP status of a range the server cannot serve; its error deletes the partial file.
    static constexpr long RangeNotSatisfiableErrorCode = 416;

protected:
    void Awake() override;
};

} // namespace GameFramework
