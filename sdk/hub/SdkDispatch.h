#pragma once

#include "sdk/hub/ISDK.h"
#include "sdk/hub/SdkOperation.h"

#include <type_traits>
#include <typeinfo>

namespace Sdk {

/// How every platform operation picks its target: the SDK switched off gives no call and the
/// empty result; native mini-game mode with an ISDK installed calls the ISDK; otherwise Java.
/// The call is a platform call of SdkOperation: made outside any operation, an error in it ends
/// just it.
class SdkDispatch {
public:
    SdkDispatch() = delete;

    /// Switched off (AppSetting::IsIgnoreSDK).
    static bool IsIgnoreSDK();
    /// The installed ISDK while in native mini-game mode, else null.
    static ISDK* NativeSdk();

    template <class R, class Native, class Java>
    static R Run(Native&& native, Java&& java) {
        if (IsIgnoreSDK()) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return SdkOperation::PlatformCall(
            [&]() -> R {
                if (ISDK* sdk = NativeSdk()) return native(*sdk);
                return java();
            },
            typeid(Java));
    }
};

} // namespace Sdk
