#pragma once

#include <string_view>

namespace GameFramework {

/// Layer node a screen is placed under; a screen's node name is the value's name.
enum class EUINode { UIMain = 0, UIWindow = 1, UIPopup = 2, UITip = 3, UIAlert = 4, UIStory = 5, UIMessage = 6 };

/// The node's name ("UIMain", "UIWindow", ...).
constexpr std::string_view EUINodeName(EUINode node) {
    constexpr std::string_view names[] = {"UIMain", "UIWindow", "UIPopup", "UITip", "UIAlert", "UIStory", "UIMessage"};
    auto i = static_cast<int>(node);
    return i >= 0 && i < 7 ? names[i] : std::string_view{};
}

/// Open or close animation of a screen.
enum class EUIAnim { None = 0, FadeIn = 1, FadeOut = 2, ScaleIn = 3, ScaleOut = 4, Customize = 5 };

} // namespace GameFramework
