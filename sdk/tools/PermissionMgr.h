#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Sdk {

enum class PermissionType { Push = 0, IDFA = 1 };

/// Priorities of the permission prompts; the higher one runs when both are due.
struct PermissionPriority {
    static constexpr int PushPriority = 10;
    static constexpr int IDFAPriority = 20;
};

/// One permission prompt with its thresholds, fixed when it is made.
class PermissionRequestBase {
public:
    virtual ~PermissionRequestBase() = default;

    /// Home-screen entries needed before the prompt may run.
    int needOpenUICount = 2;
    /// Seconds of play needed before the prompt may run.
    float needGameTimes = 60;
    /// The prompt is wanted at all.
    bool isNeedRequestPermission = false;

    virtual int Priority() const { return 0; }
    virtual bool CanRequest(int openUICount, float gameTime) = 0;
    /// Runs the system prompt.
    virtual void Request() = 0;
    virtual void ActivelyRequestPermission() {}

    /// Reads "count_seconds" into the thresholds; false (logged) for any other text.
    bool ParsingParams(const std::string& text);
};

/// The push-notification prompt (online parameter "Notice_touchtime").
class NotificationPermissionRequest : public PermissionRequestBase {
public:
    NotificationPermissionRequest();
    int Priority() const override { return PermissionPriority::PushPriority; }
    bool CanRequest(int openUICount, float gameTime) override;
    void Request() override;
    void ActivelyRequestPermission() override;
};

/// The tracking-consent prompt (online parameter "IDFA_touchtime").
class TrackingPermissionRequest : public PermissionRequestBase {
public:
    TrackingPermissionRequest();
    int Priority() const override { return PermissionPriority::IDFAPriority; }
    bool CanRequest(int openUICount, float gameTime) override;
    void Request() override;
};

/// The permission prompts the game defined; on each home-screen entry at most one runs, the one
/// of highest priority whose thresholds are met. Main thread.
class PermissionMgr {
public:
    PermissionMgr() = delete;

    static void DefineRequestPermission(PermissionType type);
    /// Picks and runs one prompt; called on every home-screen entry with the count of entries
    /// (1 on the first) and the game time in seconds.
    static void TryRequestPermission(int openUICount, float gameTime);
    static void ActivelyRequestPermission(PermissionType type);
    /// The notification permission is allowed.
    static bool UserNotificationPermission();
    /// Tracking is allowed.
    static bool IDFAPermission();
    /// Forgets every defined prompt (framework shutdown).
    static void ResetPermissions();
    static void Shutdown() { ResetPermissions(); }
    static bool IsDefined() { return isDefined; }
    static PermissionRequestBase* Find(PermissionType type);

private:
    static inline bool isDefined = false;
    static inline std::vector<std::pair<PermissionType, std::unique_ptr<PermissionRequestBase>>> requests;
};

} // namespace Sdk
