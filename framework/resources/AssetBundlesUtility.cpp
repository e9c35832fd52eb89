/*
 * Turns the running platform into its bundle folder name with one switch, asked anew on each call;
 * some names differ from their enumerators, as IPhonePlayer gives "iOS".
 */
#include "framework/resources/AssetBundlesUtility.h"

#include "engine/app/Application.h"

namespace GameFramework::AssetBundles {

std::string Utility::GetPlatformName() {
    switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::Android: return "Android";
    case engine::RuntimePlatform::IPhonePlayer: return "iOS";
    case engine::RuntimePlatform::WindowsPlayer: return "Windows";
    case engine::RuntimePlatform::OSXPlayer: return "OSX";
    case engine::RuntimePlatform::WebGLPlayer: return "WebGL";
    default: return {};
    }
}

} // namespace GameFramework::AssetBundles
