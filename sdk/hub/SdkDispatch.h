#pragma once

#include "sdk/hub/ISDK.h"

#include <type_traits>

namespace Sdk {

/// How every platform operation picks its target: the SDK switched off gives no call and the
/// empty result; native mini-game mode with an ISDK installed calls the ISDK; otherwise Java.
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
        if (ISDK* sdk = NativeSdk()) return native(*sdk);
        return java();
    }
};

} // namespace Sdk
