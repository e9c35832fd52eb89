#pragma once
// The phone side with the shipped device profile, and the SDK layer started on it, for game
// tests whose videos, purchases and analytics go through the phone.
#include "framework/kernel/SdkServices.h"
#include "platform/android/AndroidApp.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/start/FrameworkBridge.h"

#include <gtest/gtest.h>

#include <string>

namespace phonetest {

/// Resets the phone to the shipped profile and starts the SDK layer on it, reached by the
/// framework through its bridge as in the app.
inline void StartPhone() {
    platform::android::AndroidApp& app = platform::android::AndroidApp::Instance();
    app.Reset();
    std::string error;
    ASSERT_TRUE(app.Profile().Load(std::string(GF_GAME_ASSETS_DIR) + "/device/DeviceProfile.json", error)) << error;
    Sdk::InstallFrameworkBridge();
    Sdk::ROZOVAZadezev::InitSDK();
}

inline void StopPhone() {
    Sdk::ROZOVAZadezev::Shutdown();
    GameFramework::SdkServices::Install(nullptr);
    platform::android::AndroidApp::Instance().Reset();
}

} // namespace phonetest
