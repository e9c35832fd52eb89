// The app's tool methods: plain answers come from the profile's facts by Java method name; the
// asynchronous ones answer the hub object with what the fact of their method holds:
//   "checkTestModeStatic": the code of the test-mode answer (1 test mode, missing 0);
//   "createQRcodeAsyncStatic": the image path; "fileSelectorStatic": the picked path;
//   "checkThirdSensitiveInfoStatic": the text of the check's "result";
//   "showPhotoCameraAuthorizationStatic": the answer object ({"type", "result"}).
#include "platform/android/AndroidApp.h"

#include "engine/time/Time.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform::android {

namespace {
// The entry `key` of an object fact, or null.
const nlohmann::json* Entry(const nlohmann::json* fact, const std::string& key) {
    // Accepts null, so lookups can be chained without a check between them: a missing module gives
    // null, and asking that for a key gives null again. The result points into the fact's own JSON
    // and is good only while that stays unchanged.
    if (!fact || !fact->is_object()) return nullptr;
    auto it = fact->find(key);
    return it == fact->end() ? nullptr : &*it;
}

// A string comes back without JSON quotes, while other values are written as JSON: 12 gives "12"
// and an object gives its full text. Missing and null both give an empty text.
std::string TextOf(const nlohmann::json* value) {
    if (!value || value->is_null()) return {};
    return value->is_string() ? value->get<std::string>() : value->dump();
}
} // namespace

// Plain queries and recorded actions are registered from tables; the handlers written out singly
// are those that take arguments, change a fact or answer by message. The asynchronous ones read
// their fact at the time of the call, so a later change of the profile does not alter an answer
// already queued.
void AndroidApp::DefineToolMethods() {
    const struct {
        const char* method;
        char result;
    } facts[] = {
        {"isDebugVersion", 'Z'},           {"isSupportLogStatic", 'Z'},         {"getGameHomePageEngineStatic", 'I'},
        {"isCurrentVersionOnlineParam", 'Z'}, {"onlineResStatic", 'Z'},         {"isAutoTestStatic", 'Z'},
        {"isShowMoreSettingStatic", 'Z'},  {"getGameBanHaoType", 'I'},          {"getShiLingTiShiStatic", 'S'},
        {"getAppInfoPageVersion", 'I'},    {"isShowPolicy", 'Z'},               {"isShowRealNameRegistration", 'Z'},
        {"isShowContactInformation", 'Z'}, {"getClipboardMsg", 'S'},            {"getNetworkTypeStatic", 'S'},
        {"getNetworkingStateStatic", 'I'}, {"getKeyboardHeightStatic", 'I'},    {"getDaysByFirstLaunch", 'I'},
        {"getPreviousVersion", 'S'},       {"getServerTimeStatic", 'J'},        {"getServerTimeByServerTimeZoneStatic", 'J'},
        {"gameGetDevicePerformanceScore", 'I'}, {"gameGetDevicePerformanceJson", 'S'}, {"gameGetNotificationOpenState", 'Z'},
        {"getGlobeIntent", 'S'},           {"getGameNetGroup", 'S'},            {"canShowOppoGameCenterStatic", 'Z'},
    };
    for (const auto& fact : facts) DefineFact(GameActHelper, fact.method, fact.result);
    // The caller passes the level it asks about (1); the answer is the level the app runs at.
    Define(BaseActivityHelper, "getAppDebugStatic", "I", [this](const std::vector<JavaValue>&) { return FactValue("getAppDebugStatic", 'I'); });
    // The app's running time in whole seconds, unless the profile fixes it.
    Define(GameActHelper, "getDurationTimeStatic", "", [this](const std::vector<JavaValue>&) -> JavaValue {
        // Checked first, so a profile can hold the time still for a repeatable run.
        if (m_profile.Fact("getDurationTimeStatic")) return FactValue("getDurationTimeStatic", 'I');
        // The cast drops the fraction: 12.9 seconds answer 12.
        return static_cast<std::int32_t>(engine::Time::RealtimeSinceStartup());
    });

    const struct {
        const char* method;
        const char* signature;
    } actions[] = {
        {"vexGameStart", ""},          {"showExitDialog", ""},         {"showGameBanHao", ""},
        {"gotoTermsServiceStatic", ""}, {"gotoPrivacyPolicyStatic", ""}, {"goUnionGameHomeStatic", ""},
        {"openOppoGameCenterStatic", ""}, {"showToast", "S"},          {"startSettingStatic", "S"},
        {"setForbiddenBackPressStatic", "Z"}, {"openUrl", "S"},        {"gotoAppStore", "S"},
        {"openApp", "I"},              {"copy2SystemDCIM", "S"},       {"checkSensitiveWordByUrlStatic", "S"},
        {"showUnionGameStatic", "IS"}, {"vibrateStatic", "JI"},        {"setUserProperty", "SZ"},
    };
    for (const auto& action : actions) DefineAction(GameActHelper, action.method, action.signature);
    Define(BaseActivityHelper, "setAppDebugStatic", "I", [this](const std::vector<JavaValue>& args) {
        // Written under the getter's name, so `getAppDebugStatic` reports the new level from the
        // next call on.
        m_profile.SetFact("getAppDebugStatic", std::get<std::int32_t>(args[0]));
        return JavaValue{};
    });
    // The arguments of this and the following queries are ignored: one fact answers for whichever
    // app, word or action is asked about.
    Define(GameActHelper, "isAppInstalled", "I", [this](const std::vector<JavaValue>&) { return FactValue("isAppInstalled", 'Z'); });
    Define(GameActHelper, "checkCanOpenAppStatic", "SS", [this](const std::vector<JavaValue>&) { return FactValue("checkCanOpenAppStatic", 'Z'); });
    Define(GameActHelper, "openJumpAppActionStatic", "SS", [this](const std::vector<JavaValue>&) { return FactValue("openJumpAppActionStatic", 'Z'); });
    Define(GameActHelper, "checkSensitiveWord", "S", [this](const std::vector<JavaValue>&) { return FactValue("checkSensitiveWord", 'S'); });
    Define(GameActHelper, "getPhotoCameraAuthorizationStateStatic", "I",
           [this](const std::vector<JavaValue>&) { return FactValue("getPhotoCameraAuthorizationStateStatic", 'I'); });
    Define(GameActHelper, "createQRcodeSyncStatic", "SIII", [this](const std::vector<JavaValue>&) { return FactValue("createQRcodeSyncStatic", 'S'); });
    // The clipboard keeps what was copied.
    Define(GameActHelper, "copyMsgToClipboard", "S", [this](const std::vector<JavaValue>& args) {
        // Pasting works through the same fact: `getClipboardMsg` reads what is written here,
        // replacing any value the profile started with.
        m_profile.SetFact("getClipboardMsg", std::get<std::string>(args[0]));
        return JavaValue{};
    });
    Define(GameActHelper, "setGlobeIntent", "S", [this](const std::vector<JavaValue>& args) {
        // Read back by `getGlobeIntent`, in the same way as the clipboard text.
        m_profile.SetFact("getGlobeIntent", std::get<std::string>(args[0]));
        return JavaValue{};
    });

    // Answers that come later, as a message to the hub object.
    Define(GameActHelper, "checkTestModeStatic", "", [this](const std::vector<JavaValue>&) {
        const nlohmann::json* code = m_profile.Fact("checkTestModeStatic");
        // A fact that is not a number counts as missing and sends the code 0.
        Send("checkTestModeCallback", nlohmann::json{{"code", code && code->is_number() ? code->get<int>() : 0}}.dump());
        return JavaValue{};
    });
    Define(GameActHelper, "createQRcodeAsyncStatic", "SIII", [this](const std::vector<JavaValue>&) {
        // The path is the whole message, not wrapped in an object as in the next two answers;
        // without a fact the text is empty.
        Send("createQRcodeCallback", TextOf(m_profile.Fact("createQRcodeAsyncStatic")));
        return JavaValue{};
    });
    Define(GameActHelper, "fileSelectorStatic", "S", [this](const std::vector<JavaValue>&) {
        Send("serverFileSelectorCallBack", nlohmann::json{{"path", TextOf(m_profile.Fact("fileSelectorStatic"))}}.dump());
        return JavaValue{};
    });
    Define(GameActHelper, "checkThirdSensitiveInfoStatic", "ISS", [this](const std::vector<JavaValue>&) {
        Send("checkThirdSensitiveInfoCallback", nlohmann::json{{"result", TextOf(m_profile.Fact("checkThirdSensitiveInfoStatic"))}}.dump());
        return JavaValue{};
    });
    Define(GameActHelper, "showPhotoCameraAuthorizationStatic", "I", [this](const std::vector<JavaValue>& args) {
        const nlohmann::json* answer = m_profile.Fact("showPhotoCameraAuthorizationStatic");
        // A fact replaces the whole answer, including its "type". Without one the asked type is
        // echoed with the result "0": a call with 2 sends {"type":"2","result":"0"}.
        Send("showPhotoCameraAuthorizationCallback",
             answer ? TextOf(answer) : nlohmann::json{{"type", std::to_string(std::get<std::int32_t>(args[0]))}, {"result", "0"}}.dump());
        return JavaValue{};
    });
}

// Passes each call on to `m_soundPool`. The number returned by `playEffect` is what the stop,
// pause and resume calls expect, so the game has to keep it; preloading and unloading go by the
// sound's name instead.
void AndroidApp::DefineSoundPoolMethods() {
    Define(GameActHelper, "preloadEffect", "S", [this](const std::vector<JavaValue>& args) {
        m_soundPool.Preload(std::get<std::string>(args[0]));
        return JavaValue{};
    });
    // The short form plays with 1.0, 0.0 and 1.0 in place of the three floats the longer overload
    // takes from the caller.
    Define(GameActHelper, "playEffect", "SZ", [this](const std::vector<JavaValue>& args) -> JavaValue {
        return static_cast<std::int32_t>(m_soundPool.Play(std::get<std::string>(args[0]), std::get<bool>(args[1]), 1.0f, 0.0f, 1.0f));
    });
    Define(GameActHelper, "playEffect", "SZFFF", [this](const std::vector<JavaValue>& args) -> JavaValue {
        return static_cast<std::int32_t>(m_soundPool.Play(std::get<std::string>(args[0]), std::get<bool>(args[1]), std::get<float>(args[2]),
                                                          std::get<float>(args[3]), std::get<float>(args[4])));
    });
    Define(GameActHelper, "stopEffect", "I", [this](const std::vector<JavaValue>& args) {
        m_soundPool.Stop(std::get<std::int32_t>(args[0]));
        return JavaValue{};
    });
    Define(GameActHelper, "pauseEffect", "I", [this](const std::vector<JavaValue>& args) {
        m_soundPool.Pause(std::get<std::int32_t>(args[0]));
        return JavaValue{};
    });
    Define(GameActHelper, "resumeEffect", "I", [this](const std::vector<JavaValue>& args) {
        m_soundPool.Resume(std::get<std::int32_t>(args[0]));
        return JavaValue{};
    });
    Define(GameActHelper, "getEffectsVolume", "", [this](const std::vector<JavaValue>&) -> JavaValue { return m_soundPool.Volume(); });
    Define(GameActHelper, "setEffectsVolume", "F", [this](const std::vector<JavaValue>& args) {
        m_soundPool.SetVolume(std::get<float>(args[0]));
        return JavaValue{};
    });
    Define(GameActHelper, "unloadEffect", "S", [this](const std::vector<JavaValue>& args) {
        m_soundPool.Unload(std::get<std::string>(args[0]));
        return JavaValue{};
    });
    Define(GameActHelper, "pauseAllEffects", "", [this](const std::vector<JavaValue>&) {
        // Pausing and resuming everything is one pool method with a flag; true pauses and false
        // resumes.
        m_soundPool.PauseAll(true);
        return JavaValue{};
    });
    Define(GameActHelper, "resumeAllEffects", "", [this](const std::vector<JavaValue>&) {
        m_soundPool.PauseAll(false);
        return JavaValue{};
    });
    Define(GameActHelper, "stopAllEffects", "", [this](const std::vector<JavaValue>&) {
        m_soundPool.StopAll();
        return JavaValue{};
    });
    DefineAction(GameActHelper, "setAudioFocus", "Z");
    Define(GameActHelper, "end", "", [this](const std::vector<JavaValue>&) {
        m_soundPool.End();
        return JavaValue{};
    });
}

// Domains and asset packs. Facts:
//   "getGameBizDomainStatic" / "getGameBizIpStatic": {"<game>/<business>": text};
//   "getGameCDNDomainStatic": {"<region key>": domain};
//   "getGoogleAssetPath": {"<module>": folder} (missing: not on the device);
//   "downloadGoogleAsset": {"<module>": {"totalSize", "steps", "errorCode", "path"}}: a download
//   answers "steps" progress messages, then the failure with "errorCode" when given, else the
//   success, after which the module's path is "path" (default "AssetPacks/<module>").
void AndroidApp::DefineAssetPackMethods() {
    // Both arguments form one key: "a" and "b" look up "a/b". A pair the fact does not hold
    // answers an empty text, as does a missing fact.
    Define(GameActHelper, "getGameBizDomainStatic", "SS", [this](const std::vector<JavaValue>& args) -> JavaValue {
        return TextOf(Entry(m_profile.Fact("getGameBizDomainStatic"), std::get<std::string>(args[0]) + "/" + std::get<std::string>(args[1])));
    });
    Define(GameActHelper, "getGameBizIpStatic", "SS", [this](const std::vector<JavaValue>& args) -> JavaValue {
        return TextOf(Entry(m_profile.Fact("getGameBizIpStatic"), std::get<std::string>(args[0]) + "/" + std::get<std::string>(args[1])));
    });
    Define(GameActHelper, "getGameCDNDomainStatic", "S", [this](const std::vector<JavaValue>& args) -> JavaValue {
        return TextOf(Entry(m_profile.Fact("getGameCDNDomainStatic"), std::get<std::string>(args[0])));
    });
    Define(GameActHelper, "getGoogleAssetPath", "S", [this](const std::vector<JavaValue>& args) -> JavaValue {
        const std::string& module = std::get<std::string>(args[0]);
        // While the download's answers are still on their way the pack is not on the device.
        const std::string quoted = nlohmann::json(module).dump();
        // `downloadGoogleAsset` writes the new path as soon as it is called, so without this scan
        // the pack would seem present before the game got its success message. Searching for the
        // quoted name keeps "map" from matching a pending "map2", and quoting it by `dump` gives
        // the same escapes as in the queued text.
        for (const PhoneAnswer& answer : m_pending)
            if (answer.method.starts_with("downloadGoogleAsset") && answer.text.find(quoted) != std::string::npos) return std::string();
        return TextOf(Entry(m_profile.Fact("getGoogleAssetPath"), module));
    });
    // Answers 0 when the fact, the module or the key is missing, or when the value is not an
    // integer, so the size queries always return a number.
    auto sizeOf = [this](const std::string& module, const char* key) -> std::int64_t {
        const nlohmann::json* pack = Entry(m_profile.Fact("downloadGoogleAsset"), module);
        const nlohmann::json* value = Entry(pack, key);
        return value && value->is_number_integer() ? value->get<std::int64_t>() : 0;
    };
    Define(GameActHelper, "getGoogleAssetTotalSize", "S", [sizeOf](const std::vector<JavaValue>& args) -> JavaValue {
        return sizeOf(std::get<std::string>(args[0]), "totalSize");
    });
    Define(GameActHelper, "getGoogleAssetDownloadSize", "S", [sizeOf](const std::vector<JavaValue>& args) -> JavaValue {
        return sizeOf(std::get<std::string>(args[0]), "downloadSize");
    });
    Define(GameActHelper, "downloadGoogleAsset", "S", [this](const std::vector<JavaValue>& args) {
        const std::string module = std::get<std::string>(args[0]);
        // Null for a module the profile does not describe. Its download still succeeds, with one
        // progress message, a size of 0 and the default path.
        const nlohmann::json* pack = Entry(m_profile.Fact("downloadGoogleAsset"), module);
        const nlohmann::json* total = Entry(pack, "totalSize");
        const nlohmann::json* steps = Entry(pack, "steps");
        const std::int64_t size = total && total->is_number_integer() ? total->get<std::int64_t>() : 0;
        // Limited to 0 to 100 so that a profile cannot flood the queue. With 0 the loop does not
        // run, which also keeps the division by `count` from being reached.
        const int count = steps && steps->is_number_integer() ? std::clamp(steps->get<int>(), 0, 100) : 1;
        // The amounts round down but end on the full size: 10 in 3 steps reports 3, 6 and 10.
        // Multiplying before dividing is what makes the last one exact.
        for (int i = 1; i <= count; ++i)
            Send("downloadGoogleAssetScheduleCallBack",
                 nlohmann::json{{"moduleName", module}, {"totalSize", std::to_string(size)}, {"downloadSize", std::to_string(size * i / count)}}.dump());
        // The presence of the key alone decides. A failure follows the progress messages and
        // leaves the module's path fact as it was.
        if (const nlohmann::json* code = Entry(pack, "errorCode")) {
            Send("downloadGoogleAssetFailCallBack", nlohmann::json{{"moduleName", module}, {"errorCode", TextOf(code)}}.dump());
            return JavaValue{};
        }
        const nlohmann::json* path = Entry(pack, "path");
        // Works on a copy of the present paths so that modules downloaded earlier keep theirs; a
        // fact that is missing or not an object is replaced by a new object.
        nlohmann::json paths = m_profile.Fact("getGoogleAssetPath") && m_profile.Fact("getGoogleAssetPath")->is_object()
                                   ? *m_profile.Fact("getGoogleAssetPath")
                                   : nlohmann::json::object();
        // `path` points into the profile's JSON, so it is read here, before `SetFact` changes the
        // profile.
        paths[module] = path && path->is_string() ? path->get<std::string>() : "AssetPacks/" + module;
        m_profile.SetFact("getGoogleAssetPath", paths);
        // Queued last, so it arrives after the progress messages; once it has left the queue,
        // `getGoogleAssetPath` starts to answer the path stored above.
        Send("downloadGoogleAssetSuccessCallBack", nlohmann::json{{"moduleName", module}}.dump());
        return JavaValue{};
    });
}

} // namespace platform::android
