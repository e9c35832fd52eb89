#pragma once

#include "platform/android/DeviceProfile.h"
#include "platform/android/JavaCall.h"
#include "platform/android/JavaObject.h"
#include "platform/android/NativeSoundPool.h"
#include "platform/android/PhoneAnswer.h"
#include "platform/android/PhonePurchases.h"
#include "platform/android/ReceivedEvent.h"
#include "platform/android/ReceivedNotify.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Player;
}

namespace platform::android {

/// The Java side of the app: its classes by path, each with the static methods it offers, answering
/// from a device profile. Calls are answered at once (the result) or later by a message to the hub
/// object "ROZOVAZadezev" with one JSON text, delivered by the engine's send-message in the input
/// phase of a later frame. Every call and every delivered answer is recorded. Main thread.
///
/// Method signatures are written with one letter per argument: S string, I int, J long, Z bool,
/// F float, [ int array. A call whose arguments do not match a signature of the method fails as
/// the Java bridge does (NoSuchMethodError).
class AndroidApp {
public:
    using Handler = std::function<JavaValue(const std::vector<JavaValue>& args)>;

    // Class paths of the app
    static constexpr std::string_view CommonGameActHelper = "com.common.game.GameActHelper";
    static constexpr std::string_view GameActHelper = "com.lumacor.game.GameActHelper";
    static constexpr std::string_view BaseActivityHelper = "com.lumacor.common.BaseActivityHelper";
    static constexpr std::string_view UserAppHelper = "com.lumacor.common.UserAppHelper";
    static constexpr std::string_view AdsManagerTemplate = "com.lumacor.ad.AdsManagerTemplate";
    static constexpr std::string_view AdsManager = "com.lumacor.ad.AdsManager";
    static constexpr std::string_view Cocos2dxAdsViewHelper = "com.lumacor.game.feed.Cocos2dxAdsViewHelper";
    static constexpr std::string_view FeedAdsGameHelper = "com.lumacor.game.feed.FeedAdsGameHelper";
    static constexpr std::string_view ShareHelper = "com.lumacor.game.helper.ShareHelper";
    static constexpr std::string_view PayManagerTemplate = "com.lumacor.ad.PayManagerTemplate";
    /// The object that receives the app's answers.
    static constexpr std::string_view HubObject = "ROZOVAZadezev";

    /// The app of this process.
    static AndroidApp& Instance();

    // Classes and methods
    /// A new instance of the class `classPath` (its no-argument constructor). Throws JavaException
    /// (ClassNotFoundException) for a class the app does not have.
    std::shared_ptr<JavaObject> NewObject(const std::string& classPath);
    /// Defines the static method `method` with `signature` on `classPath` and on the common class,
    /// which offers every method of every class. Another signature under the same name is an
    /// overload. Objects created earlier see it too.
    void Define(std::string_view classPath, const std::string& method, std::string signature, Handler handler);
    /// A query answered by the profile's fact of the same name, as `result` (Z, I, J, F or S).
    void DefineFact(std::string_view classPath, const std::string& method, char result);
    /// An action that is only recorded.
    void DefineAction(std::string_view classPath, const std::string& method, std::string signature);

    // Device profile
    DeviceProfile& Profile() { return m_profile; }
    /// Reads the profile at `path`; its "orders" section (the shape of PhonePurchases::OrdersJson)
    /// becomes the store's recorded orders. False with `error` set, nothing changed, when either
    /// cannot be read.
    bool LoadProfile(const std::string& path, std::string& error);
    /// An empty profile, no recorded calls or events, no queued or delivered answers, no ad widgets.
    void Reset();

    // Record. Each record keeps its latest `KeptRecords` entries at the most (older ones are
    // dropped half a record at a time), so that a long run does not grow without end.
    static constexpr std::size_t KeptRecords = 20000;
    /// A run that reads none of the records keeps `limit` entries of each at the most (at least 2);
    /// `Reset` goes back to `KeptRecords`.
    void SetKeptRecords(std::size_t limit) { m_keptRecords = limit < 2 ? 2 : limit; }
    std::size_t KeptRecordsLimit() const { return m_keptRecords; }
    /// Appends `entry` to `record`, dropping its older entries down to half the limit when it is
    /// full; answers how many were dropped.
    template <class T>
    std::size_t Keep(std::vector<T>& record, T entry) const {
        std::size_t dropped = 0;
        if (record.size() >= m_keptRecords) {
            dropped = record.size() - m_keptRecords / 2;
            record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(dropped));
        }
        record.push_back(std::move(entry));
        return dropped;
    }
    const std::vector<JavaCall>& Calls() const { return m_calls; }
    /// The recorded calls of `method`, in order.
    std::vector<JavaCall> CallsOf(std::string_view method) const;
    void ClearCalls() {
        m_droppedCalls += m_calls.size();
        m_calls.clear();
    }
    /// Answers delivered so far, in order.
    const std::vector<PhoneAnswer>& Delivered() const { return m_delivered; }
    /// Analytics events received so far, in order.
    const std::vector<ReceivedEvent>& Events() const { return m_events; }
    void ClearEvents() { m_events.clear(); }
    /// Local-notification calls received so far, in order.
    const std::vector<ReceivedNotify>& Notifies() const { return m_notifies; }
    /// The notifications scheduled now, in the order they were scheduled: (id, JSON object).
    const std::vector<std::pair<std::string, std::string>>& Scheduled() const { return m_scheduled; }

    // Answers
    /// Queues the message `method` with `text` for the hub object, due `delaySeconds` of real time
    /// from now and never before the next frame.
    void Send(std::string method, std::string text, double delaySeconds = 0);
    const std::deque<PhoneAnswer>& Pending() const { return m_pending; }
    /// Delivers every due answer in queue order (the frame hook calls it).
    void DeliverDue();

    // What a journey or test changes while the game runs
    /// Every call of `method` (any class) throws JavaException
    /// ("java.lang.IllegalStateException: " + method) until `Break(method, false)` or `Reset`.
    void Break(const std::string& method, bool broken = true) {
        if (broken) m_brokenMethods.insert(method);
        else m_brokenMethods.erase(method);
    }
    /// The answers the phone sends to the hub object by name (the hub's, the managers').
    static bool IsAnswer(std::string_view method);
    /// Video readiness changes: the fact "isVideoReadyStatic" and the button status message.
    void SetVideoReady(bool ready);
    /// The phone's store: orders, their outcomes and what the app told it.
    PhonePurchases& Purchases() { return m_purchases; }
    /// The phone's pool of short sounds behind the sound-pool methods.
    NativeSoundPool& SoundPool() { return m_soundPool; }

private:
    struct Overload {
        std::string signature;
        Handler handler;
    };
    AndroidApp();
    void DefineAppInfoMethods();
    void DefineAdsMethods();
    void DefineToolMethods();
    void DefineReportMethods();
    void DefinePurchaseMethods();
    void DefineNotifyMethods();
    void DefineSoundPoolMethods();
    void DefineUserMethods();
    void DefineAssetPackMethods();
    void Bind(JavaObject& object, const std::string& classPath, const std::string& method);
    JavaValue Invoke(const std::string& classPath, const std::string& method, const std::vector<JavaValue>& args);
    JavaValue FactValue(const std::string& method, char result) const;
    void EnsureFrameHook();

    DeviceProfile m_profile;
    PhonePurchases m_purchases;
    NativeSoundPool m_soundPool;
    /// class path -> method -> overloads
    std::map<std::string, std::map<std::string, std::vector<Overload>>, std::less<>> m_classes;
    /// objects created so far, to define later methods on them
    std::vector<std::weak_ptr<JavaObject>> m_objects;
    std::vector<JavaCall> m_calls;
    /// Calls dropped from the front of m_calls so far (a call's number minus this is its index).
    std::size_t m_droppedCalls = 0;
    std::deque<PhoneAnswer> m_pending;
    /// Real time at which the video now playing ends.
    double m_videoFreeAt = 0;
    std::set<std::string> m_brokenMethods;
    std::vector<PhoneAnswer> m_delivered;
    std::vector<ReceivedEvent> m_events;
    std::vector<ReceivedNotify> m_notifies;
    std::vector<std::pair<std::string, std::string>> m_scheduled;
    int m_nextWidgetId = 1;
    std::size_t m_keptRecords = KeptRecords;
    engine::Player* m_hookedPlayer = nullptr;
};

} // namespace platform::android
