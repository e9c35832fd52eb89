/*
 * Hands out the shared Java objects on which the bridge classes make their calls. Each role's
 * accessor goes through Role, which picks either the common object or the role's own, and Cached
 * creates the chosen one when its variable is still empty. The variables below hold a reference,
 * so an object outlives the callers that borrowed it.
 */
#include "sdk/hub/AndroidClass.h"

#include "platform/android/AndroidApp.h"
#include "sdk/hub/ROZOVAZadezev.h"

#include <string_view>

namespace Sdk {

namespace {

using platform::android::AndroidApp;

// The field is assigned only after NewObject returns, so a creation that throws leaves it empty
// and the next call tries again.
AndroidClass::JavaObjectPtr& Cached(AndroidClass::JavaObjectPtr& field, std::string_view classPath) {
    if (!field) field = AndroidApp::Instance().NewObject(std::string(classPath));
    return field;
}

AndroidClass::JavaObjectPtr GameActHelper_javaClass;
AndroidClass::JavaObjectPtr BaseActivityHelper_javaClass;
AndroidClass::JavaObjectPtr UserAppHelper_javaClass;
AndroidClass::JavaObjectPtr AdsManagerTemplate_javaClass;
AndroidClass::JavaObjectPtr Cocos2dxAdsViewHelper_javaClass;
AndroidClass::JavaObjectPtr FeedAdsGameHelper_javaClass;
AndroidClass::JavaObjectPtr AdsManager_javaClass;
AndroidClass::JavaObjectPtr ShareHelper_javaClass;
AndroidClass::JavaObjectPtr PayManagerTemplate_javaClass;
AndroidClass::JavaObjectPtr m_GameCommonActHelper;

// The flag is read on every call, not once. Switching it on leaves role objects that already exist
// in their variables, and they are answered again once it is off.
AndroidClass::JavaObjectPtr Role(AndroidClass::JavaObjectPtr& field, std::string_view classPath) {
    if (ROZOVAZadezev::useCommonGameActHelper) return AndroidClass::GameCommonActHelper_javaClass();
    return Cached(field, classPath);
}

} // namespace

// Ignores the flag and shares its variable with Role, so both ways lead to the same object.
AndroidClass::JavaObjectPtr AndroidClass::GameCommonActHelper_javaClass() {
    return Cached(m_GameCommonActHelper, AndroidApp::CommonGameActHelper);
}
AndroidClass::JavaObjectPtr AndroidClass::GameActHelper() { return Role(GameActHelper_javaClass, AndroidApp::GameActHelper); }
AndroidClass::JavaObjectPtr AndroidClass::BaseActivityHelper() {
    return Role(BaseActivityHelper_javaClass, AndroidApp::BaseActivityHelper);
}
AndroidClass::JavaObjectPtr AndroidClass::UserAppHelper() { return Role(UserAppHelper_javaClass, AndroidApp::UserAppHelper); }
AndroidClass::JavaObjectPtr AndroidClass::AdsManagerTemplate() {
    return Role(AdsManagerTemplate_javaClass, AndroidApp::AdsManagerTemplate);
}
AndroidClass::JavaObjectPtr AndroidClass::Cocos2dxAdsViewHelper() {
    return Role(Cocos2dxAdsViewHelper_javaClass, AndroidApp::Cocos2dxAdsViewHelper);
}
AndroidClass::JavaObjectPtr AndroidClass::FeedAdsGameHelper() {
    return Role(FeedAdsGameHelper_javaClass, AndroidApp::FeedAdsGameHelper);
}
AndroidClass::JavaObjectPtr AndroidClass::AdsManager() { return Role(AdsManager_javaClass, AndroidApp::AdsManager); }
AndroidClass::JavaObjectPtr AndroidClass::ShareHelper() { return Role(ShareHelper_javaClass, AndroidApp::ShareHelper); }
AndroidClass::JavaObjectPtr AndroidClass::PayManagerTemplate() {
    return Role(PayManagerTemplate_javaClass, AndroidApp::PayManagerTemplate);
}

} // namespace Sdk
