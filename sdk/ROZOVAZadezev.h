#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "framework/kernel/Any.h"
#include "framework/kernel/SDKOpenFunction.h"

#include <map>
#include <vector>

namespace Sdk {

/// The SDK hub: a component on the scene object "ROZOVAZadezev", kept across scene loads.
class ROZOVAZadezev : public engine::Behaviour {
    ENGINE_TYPE("Sdk.ROZOVAZadezev")

public:
    /// The hub, created with its object when none exists.
    static ROZOVAZadezev* Instance();
    /// First call creates the hub; later calls only re-initialise reporting.
    static void InitSDK();
    int InitCount() const { return m_initCount; }

    // Feature switches
    /// Whether the feature is open: cached per feature, asked from the platform again when not
    /// cached or when `refresh` is set. The platform side is absent, so every feature is closed.
    bool GetSDKOpenFunctionState(GameFramework::SDKOpenFunction feature, bool refresh);
    /// Remembers the buttons of the feature and shows or hides them by its current state.
    void BindFunctionBtn(GameFramework::SDKOpenFunction feature, const std::vector<engine::GameObject*>& buttons,
                         const GameFramework::ObjectArray& args);
    /// The live buttons remembered for the feature.
    std::vector<engine::GameObject*> BoundButtons(GameFramework::SDKOpenFunction feature) const;

private:
    int m_initCount = 0;
    std::map<GameFramework::SDKOpenFunction, bool> m_featureStates;
    std::map<GameFramework::SDKOpenFunction, std::vector<engine::Ref<engine::GameObject>>> m_buttons;
};

} // namespace Sdk
