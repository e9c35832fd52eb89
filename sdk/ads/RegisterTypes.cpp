/*
 * Enters AdsManager in the engine's type registry with the messages it answers by name, then
 * passes that entry to SdkOperation::GuardAnswers.
 */
#include "sdk/ads/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/hub/SdkOperation.h"

namespace Sdk {

void RegisterAdsTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<AdsManager>()
        .Base<engine::Behaviour>()
        .Message("afterVideo", &AdsManager::afterVideo)
        .Message("setVideoButtonStatus", &AdsManager::setVideoButtonStatus)
        .Message("showInterstitialResult", &AdsManager::showInterstitialResult)
        .Message("showInterstitialClose", &AdsManager::showInterstitialCloseMessage)
        .Message("onAdsClick", &AdsManager::onAdsClick)
        .Message("requestGameOverBigAdsCallback", &AdsManager::requestGameOverBigAdsCallback);
    // Has to follow the registration, because the result of Find is dereferenced without a check.
    SdkOperation::GuardAnswers(*r.Find<AdsManager>());
}

} // namespace Sdk
