/*
 * Enters IapManager in the engine's type registry with engine::Behaviour as its base and ties
 * message names to its callback methods, so that an answer can be routed by name. The finished
 * entry is then handed to SdkOperation::GuardAnswers.
 */
#include "sdk/iap/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/hub/SdkOperation.h"
#include "sdk/iap/IapManager.h"

namespace Sdk {

void RegisterIapTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<IapManager>()
        .Base<engine::Behaviour>()
        .Message("startNewOrderCallback", &IapManager::startNewOrderCallback)
        .Message("platSucceedCallback", &IapManager::platSucceedCallback)
        .Message("payFailedCallback", &IapManager::payFailedCallback)
        .Message("getFailedOrdersByPlatCallback", &IapManager::getFailedOrdersByPlatCallback)
        .Message("getFixOrdersByPlatCallback", &IapManager::getFixOrdersByPlatCallback)
        .Message("startRestoreStaticCallback", &IapManager::startRestoreStaticCallback)
        .Message("getRefundProductCallback", &IapManager::getRefundProductCallback)
        .Message("TestGetRefundProductCallback", &IapManager::TestGetRefundProductCallback);
    // Has to follow the registration above, because the result of Find is dereferenced without a
    // check.
    SdkOperation::GuardAnswers(*r.Find<IapManager>());
}

} // namespace Sdk
