#pragma once

#include "framework/kernel/Any.h"
#include "framework/kernel/IControl.h"
#include "game/screens/boot/NotifyBase.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace GMModule {

/// Schedules the local notifications when the app loses focus and withdraws them when it comes
/// back: the fixed ones of the online parameter "CommonLocalNotify" and the delayed ones the game
/// adds, whose texts "CommonDelayNotify" may replace ("0" switches them off). Works once
/// registered with the game-logic module. Main thread.
class NotifyControl : public GameFramework::ControlBase<NotifyControl> {
public:
    using NotifyList = std::vector<std::pair<std::string, NotifyBase>>;

    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override;

    /// A delayed notification at `unixSeconds`, while delayed ones are on (logged).
    void AddDelayNotify(const std::string& id, std::int64_t unixSeconds, const std::string& title, const std::string& content);
    void AddDelayNotify(NotifyBase notify);
    void AddAppNotify(NotifyBase notify);
    /// Sets the formats of the notification `id` of that kind; an unknown id changes nothing.
    void ChangeFormat(NotifyType type, const std::string& id, const NotifyFormat& title, const NotifyFormat& content);
    void ClearNotifyDic();
    void ClearDelayNotifyByID(const std::string& id);
    /// Withdraws every scheduled notification and schedules them all anew.
    void SaveNotify();
    /// Withdraws the scheduled notifications.
    void ClearNotify();
    void Permission();

    /// Reads "CommonLocalNotify"; false when it is empty. A malformed entry is logged and skipped.
    bool LoadFixedNotifies();
    /// Reads "CommonDelayNotify". A malformed entry is logged and skipped.
    void LoadDelayTexts();

    const NotifyList& FixedNotifies() const { return fixedNotifies; }
    const NotifyList& DelayNotifies() const { return delayNotifies; }

    bool scheduleFixed = false;
    bool delayEnabled = true;

private:
    struct DelayText {
        std::string title;
        std::string content;
    };
    void OnGamePause(const GameFramework::ObjectArray* args);
    static void Put(NotifyList& list, NotifyBase notify);

    NotifyList fixedNotifies;
    NotifyList delayNotifies;
    std::vector<std::pair<std::string, DelayText>> delayTexts;
};

} // namespace GMModule
