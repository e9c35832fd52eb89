#pragma once

#include <functional>
#include <string>

namespace Sdk {

/// Accounts.
class AppUserManager {
public:
    /// Asks the platform side for its update dialog (nothing with the SDK switched off).
    static void ShowUpdateDalogStatic();
    /// Non-zero when an under-age limit level applies, as the platform side reports it.
    static int GetUnderAgeLimitLevelStatic() { return underAgeLimitLevel; }
    /// The platform side's under-age limit level; 0 without one.
    static inline int underAgeLimitLevel = 0;

    // Switch queries and click actions of the hub (switched-off answers until accounts are built)
    static bool IsShowShare_Override() { return false; }
    static bool ShowLogin_Override() { return false; }
    static bool IsShowFeedback() { return false; }
    static bool IsRequestLocationInEeaOrUnknownStatic() { return false; }
    static bool IsShowEvaluate() { return false; }
    static void LoginComStatic(int /*type*/) {}
    static void ShowFeedback() {}
    static void ShowGDPRDialogStatic() {}
    /// The platform's share page.
    static void ShowShareApp(int shareType, const std::string& title, const std::string& text) { (void)shareType, (void)title, (void)text; }
    /// The pending store-rating trigger; a repeated SDK start-up clears it.
    static inline std::function<void()> driveEvaluate;
};

} // namespace Sdk
