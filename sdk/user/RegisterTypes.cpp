/*
 * Puts the accounts manager and its four named message handlers into the shared type registry,
 * then hands the registered entry to SdkOperation's guard.
 */
#include "sdk/user/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/hub/SdkOperation.h"
#include "sdk/user/AppUserManager.h"

namespace Sdk {

void RegisterUserTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<AppUserManager>()
        .Base<engine::Behaviour>()
        .Message("loginCallback", &AppUserManager::loginCallback)
        .Message("serverLoginResultCallBack", &AppUserManager::serverLoginResultCallBack)
        .Message("serverLoginStateExitCallBack", &AppUserManager::serverLoginStateExitCallBack)
        .Message("serverLoginUserOverCallBack", &AppUserManager::serverLoginUserOverCallBack);
    // Has to follow the registration, since Find looks the new entry up and its result is
    // dereferenced at once.
    SdkOperation::GuardAnswers(*r.Find<AppUserManager>());
}

} // namespace Sdk
