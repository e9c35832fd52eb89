#pragma once

#include "framework/kernel/SDKOpenFunction.h"

#include <memory>
#include <string>

namespace Sdk {

/// What the hub and its app-information manager ask of the managers above them (ads, purchases,
/// reporting, accounts, tools). Those managers include the hub, so the SDK layer's start-up
/// installs the implementation; until then every call answers as with no manager added.
class HubManagers {
public:
    using SDKOpenFunction = GameFramework::SDKOpenFunction;

    virtual ~HubManagers() = default;

    /// The installed links, or the ones without managers.
    static HubManagers& Get();
    /// Installs the SDK layer's links; null restores the ones without managers.
    static void Install(std::shared_ptr<HubManagers> managers);

    // Feature switches
    /// The uncached state of a switch a manager above the hub decides. Without: false.
    virtual bool GetState(SDKOpenFunction /*function*/) { return false; }
    /// The click action of a switch a manager above the hub serves. Without: nothing.
    virtual void RunAction(SDKOpenFunction /*function*/) {}

    // Start-up
    /// A later InitSDK: reporting starts again, the ads manager's video reports stop, the
    /// rewarded-rating procedure is dropped.
    virtual void ReArmReporting() {}

    // Platform services of the managers
    /// The tools' toast.
    virtual void ShowToast(const std::string& /*message*/) {}
    /// The tools' exit dialog of the platform.
    virtual void ShowExitDialog() {}
    /// The ads manager's answer to a change of the screen size.
    virtual void NotifyScreenSizeChanged() {}
    /// The analytics report of one online-parameter read: its key and "1" for a value, "0" for none.
    virtual void ReportOnlineConfigParams(const std::string& /*key*/, const std::string& /*result*/) {}
};

} // namespace Sdk
