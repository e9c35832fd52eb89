/*
 * Plays the Java side of an Android app inside the process. Game code gets objects by class path;
 * their methods lead through Invoke to handlers chosen by argument kinds, which read the loaded
 * profile and the other state held here. Answers that come later are queued by Send and handed to
 * the hub object by DeliverDue from a frame hook. Calls and deliveries are recorded, and Reset
 * returns this run state to its defaults while the method tables stay.
 */
#include "platform/android/AndroidApp.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace platform::android {

namespace {

char KindOf(const JavaValue& value) {
    // The numbers are the positions of the alternatives in JavaValue, so reordering that variant
    // changes the signatures and breaks overload lookup.
    switch (value.index()) {
    case 1: return 'Z';
    case 2: return 'I';
    case 3: return 'J';
    case 4: return 'F';
    case 5: return 'S';
    case 6: return '[';
    case 7: return 'A';  // text array
    default: return 'V';
    }
}

std::string SignatureOf(const std::vector<JavaValue>& args) {
    std::string signature;
    for (const auto& arg : args) signature += KindOf(arg);
    return signature;
}

} // namespace

AndroidApp& AndroidApp::Instance() {
    static AndroidApp app;
    return app;
}

AndroidApp::AndroidApp() {
    // Each class gets its table up front, so NewObject accepts these paths even when no method is
    // defined for them. The Define calls below then fill the tables; a later one replaces an
    // earlier one with the same class, method and signature.
    for (std::string_view path : {CommonGameActHelper, GameActHelper, BaseActivityHelper, UserAppHelper, AdsManagerTemplate,
                                  AdsManager, Cocos2dxAdsViewHelper, FeedAdsGameHelper, ShareHelper, PayManagerTemplate})
        m_classes.emplace(std::string(path), std::map<std::string, std::vector<Overload>>{});
    DefineAppInfoMethods();
    DefineAdsMethods();
    DefineToolMethods();
    DefineReportMethods();
    DefinePurchaseMethods();
    DefineNotifyMethods();
    DefineSoundPoolMethods();
    DefineUserMethods();
    DefineAssetPackMethods();
}

std::shared_ptr<JavaObject> AndroidApp::NewObject(const std::string& classPath) {
    auto cls = m_classes.find(classPath);
    if (cls == m_classes.end()) throw JavaException("java.lang.ClassNotFoundException: " + classPath);
    auto object = std::make_shared<JavaObject>(classPath);
    for (const auto& [method, overloads] : cls->second) Bind(*object, classPath, method);
    // The list holds weak references, so it does not keep objects alive. Clearing expired entries
    // here stops it from growing with each object ever made.
    std::erase_if(m_objects, [](const auto& weak) { return weak.expired(); });
    m_objects.push_back(object);
    return object;
}

void AndroidApp::Bind(JavaObject& object, const std::string& classPath, const std::string& method) {
    // Only the names are captured; the overloads are looked up at call time, so an object already
    // handed out follows later definitions.
    object.DefineMethod(method, [this, classPath, method](const std::vector<JavaValue>& args) {
        return Invoke(classPath, method, args);
    });
}

void AndroidApp::Define(std::string_view classPath, const std::string& method, std::string signature, Handler handler) {
    // Each method is entered under its own class and again under CommonGameActHelper, which
    // therefore offers the methods of all classes. Signature and handler are copied, not moved,
    // because the second pass needs them too.
    for (std::string_view path : {classPath, CommonGameActHelper}) {
        auto cls = m_classes.find(path);
        if (cls == m_classes.end()) cls = m_classes.emplace(std::string(path), std::map<std::string, std::vector<Overload>>{}).first;
        auto& overloads = cls->second[method];
        // At most one overload per signature is kept, so defining a method again replaces its
        // handler.
        std::erase_if(overloads, [&](const Overload& o) { return o.signature == signature; });
        overloads.push_back({signature, handler});
        // Living objects were bound to the methods known when they were made; a new method name
        // has to be added to them here.
        for (const auto& weak : m_objects)
            if (auto object = weak.lock(); object && object->ClassName() == path) Bind(*object, std::string(path), method);
        // When the class given is the common helper itself, the first pass has done all the work.
        if (path == CommonGameActHelper) break;
    }
}

void AndroidApp::DefineFact(std::string_view classPath, const std::string& method, char result) {
    // The profile is read when the call comes, so loading another profile changes the answers of
    // existing objects.
    Define(classPath, method, "", [this, method, result](const std::vector<JavaValue>&) { return FactValue(method, result); });
}

void AndroidApp::DefineAction(std::string_view classPath, const std::string& method, std::string signature) {
    Define(classPath, method, std::move(signature), [](const std::vector<JavaValue>&) { return JavaValue{}; });
}

JavaValue AndroidApp::Invoke(const std::string& classPath, const std::string& method, const std::vector<JavaValue>& args) {
    const std::string signature = SignatureOf(args);
    // Both lookups succeed because Bind is reached only for a class and method already in the
    // table, and entries are not removed from it.
    const auto& overloads = m_classes.at(classPath).at(method);
    auto it = std::find_if(overloads.begin(), overloads.end(), [&](const Overload& o) { return o.signature == signature; });
    if (it == overloads.end())
        throw JavaException("java.lang.NoSuchMethodError: " + classPath + "." + method + "(" + signature + ")");
    // Recorded before the handler runs, so a call that throws below still appears, with an empty
    // result. A call with no matching overload is not recorded.
    m_droppedCalls += Keep(m_calls, JavaCall{classPath, method, args, {}, engine::Time::FrameCount()});
    // The handler may call in again, and a full record drops its oldest entries: the entry is
    // found again by its number since the first call, if it is still kept.
    const std::size_t number = m_droppedCalls + m_calls.size() - 1;
    if (m_brokenMethods.count(method)) throw JavaException("java.lang.IllegalStateException: " + method);
    JavaValue result = it->handler(args);
    // With 10 dropped and 5 kept, the newest call is number 14; if nested calls push the dropped
    // count to 13, it now sits at index 1. Once 15 are dropped it is gone. The second test covers
    // a record emptied by Reset meanwhile.
    if (number >= m_droppedCalls && number - m_droppedCalls < m_calls.size()) m_calls[number - m_droppedCalls].result = result;
    return result;
}

JavaValue AndroidApp::FactValue(const std::string& method, char result) const {
    // A missing fact, or one of an unsuitable type, gives false, zero or empty text instead of an
    // exception. For 'Z' a non-zero number counts as true.
    const nlohmann::json* fact = m_profile.Fact(method);
    const bool number = fact && fact->is_number();
    switch (result) {
    case 'Z': return fact && (fact->is_boolean() ? fact->get<bool>() : number && fact->get<double>() != 0);
    // Read as a double and then cut, so 3.9 gives 3.
    case 'I': return number ? static_cast<std::int32_t>(fact->get<double>()) : std::int32_t{0};
    case 'J': return number ? fact->get<std::int64_t>() : std::int64_t{0};
    case 'F': return number ? fact->get<float>() : 0.0f;
    default:
        if (!fact || fact->is_null()) return std::string();
        // Text is returned without quotes; other values become their JSON form, such as "true" or
        // "[1,2]".
        return fact->is_string() ? fact->get<std::string>() : fact->dump();
    }
}

bool AndroidApp::LoadProfile(const std::string& path, std::string& error) {
    // Profile and orders are loaded into local copies and moved in only after both succeed, so a
    // failure leaves the current state untouched. A profile without "orders" keeps the present
    // purchases.
    DeviceProfile profile;
    if (!profile.Load(path, error)) return false;
    PhonePurchases purchases = m_purchases;
    if (auto orders = profile.Json().find("orders"); orders != profile.Json().end()) {
        std::string why;
        if (!purchases.LoadOrders(orders->dump(), why)) {
            error = path + ": " + why;
            return false;
        }
    }
    m_profile = std::move(profile);
    m_purchases = std::move(purchases);
    return true;
}

bool AndroidApp::IsAnswer(std::string_view method) {
    static constexpr std::string_view kAnswers[] = {
        // the hub's
        "onBackPressedCallback", "onBackPressedCallbackIOS", "showVexaGame", "notifyScreenSizeChanged", "applicationWillResignActive",
        "isRequestLocationInEeaOrUnknownCallback",
        // ads
        "afterVideo", "setVideoButtonStatus", "showInterstitialResult", "showInterstitialClose", "onAdsClick", "requestGameOverBigAdsCallback",
        // purchases
        "startNewOrderCallback", "platSucceedCallback", "payFailedCallback", "getFailedOrdersByPlatCallback", "getFixOrdersByPlatCallback",
        "startRestoreStaticCallback", "getRefundProductCallback", "TestGetRefundProductCallback",
        // app information, accounts, tools
        "OnlineIsoCountryCodeCallback", "loginCallback", "serverLoginResultCallBack", "serverLoginStateExitCallBack",
        "serverLoginUserOverCallBack", "checkTestModeCallback", "createQRcodeCallback", "checkThirdSensitiveInfoCallback",
        "showPhotoCameraAuthorizationCallback", "serverFileSelectorCallBack", "downloadGoogleAssetSuccessCallBack",
        "downloadGoogleAssetFailCallBack", "downloadGoogleAssetScheduleCallBack"};
    // The comparison is exact and case-sensitive.
    return std::find(std::begin(kAnswers), std::end(kAnswers), method) != std::end(kAnswers);
}

void AndroidApp::Reset() {
    m_profile = DeviceProfile{};
    m_calls.clear();
    // Must be cleared together with m_calls, since Invoke numbers its entries from both. The
    // method tables, the living objects and the hooked player are left alone, so objects stay
    // usable and the frame hook is not added twice.
    m_droppedCalls = 0;
    m_pending.clear();
    m_videoFreeAt = 0;
    m_brokenMethods.clear();
    m_delivered.clear();
    m_events.clear();
    m_notifies.clear();
    m_scheduled.clear();
    m_nextWidgetId = 1;
    m_keptRecords = KeptRecords;
    m_purchases = PhonePurchases{};
    m_soundPool.End();
}

std::vector<JavaCall> AndroidApp::CallsOf(std::string_view method) const {
    std::vector<JavaCall> out;
    for (const auto& call : m_calls)
        if (call.method == method) out.push_back(call);
    return out;
}

void AndroidApp::Send(std::string method, std::string text, double delaySeconds) {
    PhoneAnswer answer;
    answer.method = std::move(method);
    answer.text = std::move(text);
    // A negative delay counts as none. Even then the answer waits for a later frame, because
    // DeliverDue compares queuedFrame as well.
    answer.dueTime = engine::Time::RealtimeSinceStartup() + std::max(0.0, delaySeconds);
    answer.queuedFrame = engine::Time::FrameCount();
    m_pending.push_back(std::move(answer));
    EnsureFrameHook();
}

void AndroidApp::EnsureFrameHook() {
    engine::Player* player = engine::Player::Current();
    // Without a player the answer simply stays queued until a later Send finds one. The second
    // test keeps it to one hook per player.
    if (!player || player == m_hookedPlayer) return;
    m_hookedPlayer = player;
    player->AddFrameHook(engine::FramePhase::Input, [this] { DeliverDue(); });
    player->AddShutdownHook([this, player] {
        // Forgetting the player lets the next one be hooked even if it has the same address; the
        // comparison keeps an old player's shutdown from clearing a newer one.
        if (m_hookedPlayer == player) m_hookedPlayer = nullptr;
    });
}

void AndroidApp::DeliverDue() {
    const int frame = engine::Time::FrameCount();
    const double now = engine::Time::RealtimeSinceStartup();
    // Due answers are taken out before any is sent, because a receiver may call Send and change
    // m_pending during the loop. They go out in queue order, not by due time.
    std::vector<PhoneAnswer> due;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        // An answer queued in frame 10 goes out in frame 11 at the earliest, so the caller has
        // returned before its callback runs.
        if (it->queuedFrame < frame && it->dueTime <= now) {
            due.push_back(std::move(*it));
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& answer : due) {
        // Looked up for each answer, as handling the previous one may have changed the scene. An
        // answer without a receiver is logged and recorded, not retried.
        engine::GameObject* hub = engine::GameObject::Find(HubObject);
        answer.received = hub && hub->SendMessage(answer.method, answer.text);
        if (!answer.received) engine::Debug::LogWarning("android: no receiver on " + std::string(HubObject) + " for " + answer.method);
        Keep(m_delivered, std::move(answer));
    }
}

void AndroidApp::SetVideoReady(bool ready) {
    // The fact changes at once, so a direct query already sees the new state while the button
    // message is still queued.
    m_profile.SetFact("isVideoReadyStatic", ready);
    Send("setVideoButtonStatus", nlohmann::json{{"status", ready ? "2" : "1"}}.dump());
}

} // namespace platform::android
