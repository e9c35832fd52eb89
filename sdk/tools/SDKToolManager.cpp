// The tools component: creation and first frame, plain pass-throughs, tools with logic of their
// own, the tester gate and the answers of the general tools. Notifications, the sound pool,
// domains and asset packs are in SDKToolManagerServices.cpp.
#include "sdk/tools/SDKToolManager.h"

#include "engine/app/Application.h"
#include "framework/data/AppSetting.h"
#include "framework/data/GlobalData.h"
#include "framework/data/NumberText.h"
#include "framework/kernel/CLog.h"
#include "framework/ui/LangModule.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/hub/SdkDispatch.h"
#include "sdk/hub/SdkJson.h"
#include "sdk/hub/Util.h"
#include "sdk/report/ReportManager.h"
#include "sdk/tools/SDKToolAndroid.h"
#include "sdk/tools/SDKToolRun.h"

#include "engine/log/Debug.h"

#include <exception>

namespace Sdk {

using GameFramework::AppSetting;
using GameFramework::CLog;

namespace {
// Set by Awake and emptied by OnDestroy, so Instance gives null outside that span and its users
// have to check.
engine::Ref<SDKToolManager> g_instance;

// Text that is not an integer reads as 0, so in the checks for 1 below it counts as a refusal.
int ToInt(const std::string& text) { return GameFramework::NumberText::ParseInt32(text).value_or(0); }
} // namespace

SDKToolManager* SDKToolManager::Instance() { return g_instance.Get(); }

// ---- Creation and first frame -----------------------------------------------------------------

void SDKToolManager::Awake() {
    g_instance = engine::Ref<SDKToolManager>(this);
    IsDebugVer = IsDebugVersion();
    // This must follow the query above, which would otherwise overwrite it. An app that ignores
    // the SDK counts as a debug build, which also opens the tester gate without a check.
    if (AppSetting::IsIgnoreSDK) IsDebugVer = true;
}

void SDKToolManager::Start() {
    // Relies on Awake having settled IsDebugVer. A version package shows no warning even when it
    // is a debug build.
    if (!AppSetting::IsVersionPackage && IsDebugVer) ShowToast("请注意，这个包是测试包！！！！");
    InitConfig();
    StartRoutine(LoadGameInfo());
}

void SDKToolManager::OnDestroy() {
    // The comparison protects a newer component: if its Awake has already taken the slot,
    // destroying the older one leaves it registered.
    if (g_instance.Get() == this) g_instance = {};
}

void SDKToolManager::ResetStatics() { m_gameInfoReadOver = false; }

// ---- Plain dispatched operations --------------------------------------------------------------

#define SDK_TOOL_QUERY_BODY(Name, Java, Type, Role) \
    Type SDKToolManager::Name() { return SDK_TOOL_RUN(Type, Name()); }
// The Java and Role columns are unused here, but the macro must still accept them because the
// lists pass them to every X.
#define SDK_TOOL_ACTION_BODY(Name, Java, Role) \
    void SDKToolManager::Name() { SDK_TOOL_RUN(void, Name()); }
// With R as void this returns a void expression, which C++ allows in a void function, so actions
// and queries need no separate macros.
#define SDK_TOOL_1_BODY(Name, Java, R, T1, a1, Role) \
    R SDKToolManager::Name(T1 a1) { return SDK_TOOL_RUN(R, Name(a1)); }
#define SDK_TOOL_2_BODY(Name, Java, R, T1, a1, T2, a2, Role) \
    R SDKToolManager::Name(T1 a1, T2 a2) { return SDK_TOOL_RUN(R, Name(a1, a2)); }
#define SDK_TOOL_3_BODY(Name, Java, R, T1, a1, T2, a2, T3, a3, Role) \
    R SDKToolManager::Name(T1 a1, T2 a2, T3 a3) { return SDK_TOOL_RUN(R, Name(a1, a2, a3)); }
#define SDK_TOOL_4_BODY(Name, Java, R, T1, a1, T2, a2, T3, a3, T4, a4, Role) \
    R SDKToolManager::Name(T1 a1, T2 a2, T3 a3, T4 a4) { return SDK_TOOL_RUN(R, Name(a1, a2, a3, a4)); }
// From the row for ShowToast comes a ShowToast method whose body runs ShowToast(msg) through
// SDK_TOOL_RUN. The operation therefore needs the same name and argument order wherever that macro
// sends it.
SDK_TOOL_QUERIES(SDK_TOOL_QUERY_BODY)
SDK_TOOL_ACTIONS(SDK_TOOL_ACTION_BODY)
SDK_TOOL_CALLS1(SDK_TOOL_1_BODY)
SDK_TOOL_CALLS2(SDK_TOOL_2_BODY)
SDK_TOOL_CALLS3(SDK_TOOL_3_BODY)
SDK_TOOL_CALLS4(SDK_TOOL_4_BODY)
#undef SDK_TOOL_QUERY_BODY
#undef SDK_TOOL_ACTION_BODY
#undef SDK_TOOL_1_BODY
#undef SDK_TOOL_2_BODY
#undef SDK_TOOL_3_BODY
#undef SDK_TOOL_4_BODY

std::int64_t SDKToolManager::GetServerTimeByServerTimeZoneStatic() { return SDK_TOOL_RUN(std::int64_t, GetServerTimeByServerTimeZoneStatic()); }

bool SDKToolManager::CanShowOppoGameCenterStatic() {
    const bool result = SDK_TOOL_RUN(bool, CanShowOppoGameCenterStatic());
    CLog::SDKLog("调用代理层canShowOppoGameCenterStatic: 结果为:[" + std::string(result ? "True" : "False") + "]");
    return result;
}

std::string SDKToolManager::GetOpenAppUserInfoStatic() {
    // The second branch has no such operation and answers with an empty text, so an empty result
    // can just mean that the platform does not offer it.
    return SdkDispatch::Run<std::string>([](ISDK& sdk) { return sdk.GetOpenAppUserInfoStatic(); }, [] { return std::string(); });
}

void SDKToolManager::CleanAllFileCache() {
    CLog::SDKLog("CleanAllFileCache清除缓存");
    // The hub and its SDK can each be null; then the log line above is the whole effect and no
    // cache is cleaned.
    if (ROZOVAZadezev* hub = ROZOVAZadezev::Existing())
        if (ISDK* sdk = hub->otherPlatformSdk()) sdk->CleanAllFileCache();
}

// ---- Tools with logic of their own ------------------------------------------------------------

void SDKToolManager::VexGameStart_Override() { VexGameStart(); }

void SDKToolManager::VibrateStatic_Override(std::int64_t milliseconds, std::int32_t shakeLevel) {
    // A Vibration setting of 0 drops the request here. A direct call of VibrateStatic does not
    // look at the setting.
    if (GameFramework::GlobalData::Vibration() != 0) VibrateStatic(milliseconds, shakeLevel);
}

std::int64_t SDKToolManager::GetServerTimeByServerTimeZone() {
    const std::int64_t time = GetServerTimeByServerTimeZoneStatic();
    // A time of 0 is passed on unchanged, because subtracting would turn it into -28800000 and
    // callers could no longer test for 0. A time of 100000000 becomes 71200000.
    return time == 0 ? 0 : time - 28800000;
}

std::int64_t SDKToolManager::GetServerTimeStaticZeroZone() { return GetServerTimeStatic(); }

void SDKToolManager::StartSettingStatic_M(const std::string& pageTitle) {
    // The && binds tighter than the ?:, so the default title needs both conditions. An empty title
    // on a phone that is not Chinese is passed on empty.
    StartSettingStatic(GameFramework::LangModule::IsChinaPhone && pageTitle.empty() ? std::string("更多设置") : pageTitle);
}

bool SDKToolManager::IsGameHomeInEngine() { return GetGameHomePageEngineStatic() == 1; }

void SDKToolManager::AppQuit() { engine::Application::Quit(); }

void SDKToolManager::FileSelector(const std::string& fileFormat, std::function<void(const std::string&)> callBack) {
    // The callback is stored before the request, so an answer that arrives during the call already
    // finds it. There is one slot: a second request made before the first answer replaces the
    // first callback.
    fileSelectorCallBack = std::move(callBack);
    FileSelectorStatic(fileFormat);
}

void SDKToolManager::createQRcodeAsyncStatic_Override(const std::string& content, int widthPix, int heightPix, int padding,
                                                      std::function<void(const std::string&)> callback) {
    // The same single slot and order as in FileSelector; the answer text is later handed to this
    // callback unparsed.
    QRcodeCallback = std::move(callback);
    CreateQRcodeAsyncStatic(content, widthPix, heightPix, padding);
}

void SDKToolManager::CheckThirdSensitiveInfo_M(const std::string& checkInfo, std::function<void(const CheckSensitiveReult&)> callBack,
                                               int etype, const std::string& scenestr) {
    CheckThirdSensitiveInfoCallBack = std::move(callBack);
    // The platform call takes etype first, while this method takes it after the callback.
    CheckThirdSensitiveInfoStatic(etype, checkInfo, scenestr);
}

void SDKToolManager::ShowPhotoCameraAuthorizationStatic_Override(int type, std::function<void(int, int)> Result) {
    ShowPhotoCameraAuthorizationCallback = std::move(Result);
    ShowPhotoCameraAuthorizationStatic(type);
}

// ---- Tester gate ------------------------------------------------------------------------------

engine::Task<bool> SDKToolManager::IsCanShowGM() {
    // Debug builds pass at once, with no intranet check and no look at the online parameter.
    if (IsDebugVer) co_return true;
    IsIntranet();
    // The component lives as long as the app; one destroyed meanwhile ends the wait with a refusal.
    co_await engine::WaitUntil([] { return !Instance() || Instance()->IsIntranetCheckOver; });
    // The instance is fetched again because the wait may have outlived this object. The members
    // after it are read through self for the same reason.
    SDKToolManager* self = Instance();
    if (!self) co_return false;
    const std::string param = AppInfoManager::GetOnlineConfigParams("gm_tool_param");
    // An online parameter, when present, outranks the intranet answer: "1" opens the tools and any
    // other text, such as "0" or "abc", refuses even on the intranet. The intranet result decides
    // when the parameter is empty.
    if (param.empty()) co_return self->IntranetResult;
    const int value = ToInt(param);
    engine::Debug::Log("GM在线参数值为" + std::to_string(value));
    if (value == 1) {
        ShowToast("警告！，GM在线参数为1");
        co_return true;
    }
    co_return false;
}

void SDKToolManager::IsIntranet() {
    // Both flags are cleared before the check starts. An old answer would otherwise end the wait
    // in IsCanShowGM at once, and clearing them afterwards could erase an answer that came during
    // the call.
    IntranetResult = false;
    IsIntranetCheckOver = false;
    CheckTestModeStatic();
}

// ---- Answers ----------------------------------------------------------------------------------

void SDKToolManager::checkTestModeCallback(const std::string& data) {
    engine::Debug::Log("获取内网情况：" + Util::LogSafe(data));
    const auto map = Util::DataParse(data);
    if (ToInt(Util::GetText(map, "code")) == 1) {
        // Code 1 also turns logging on for the app, and a release version additionally warns on
        // screen and reports it. Other codes leave IntranetResult at the false set by IsIntranet.
        IntranetResult = true;
        CLog::SetIsShowLog(true);
        if (GameFramework::GlobalData::IsReleaseVersion()) {
            ShowToast("警告：正式包开启GM模块");
            if (ReportManager* report = ReportManager::Instance()) report->ReportGMLogOpen();
        }
    }
    // Set last and for any code: the waiting IsCanShowGM then finds IntranetResult settled, and a
    // refusal ends its wait as well.
    IsIntranetCheckOver = true;
}

void SDKToolManager::createQRcodeCallback(const std::string& data) {
    if (QRcodeCallback) QRcodeCallback(data);
}

void SDKToolManager::checkThirdSensitiveInfoCallback(const std::string& data) {
    CLog::SDKLog("checkThirdSensitiveInfoCallback回调：" + Util::LogSafe(data));
    CheckSensitiveReult result;
    try {
        const auto outer = SdkJson::ParseObject(data);
        const auto it = outer.find("result");
        // The answer is JSON within JSON: the outer object holds "result" as a text, which is
        // parsed a second time to reach code and data. A result that is missing or not a text
        // counts as a failed parse.
        if (it == outer.end() || !it->is_string()) throw std::runtime_error("no result text");
        const auto answer = SdkJson::ParseObject(it->get<std::string>());
        std::string code;
        if (auto c = answer.find("code"); c != answer.end()) SdkJson::Read(*c, "code", code);
        bool levelFlag = false;
        // Missing or null data, or data without levelFlag, is accepted and leaves the flag false.
        // Data or a levelFlag of the wrong type throws and ends in the catch below.
        if (auto d = answer.find("data"); d != answer.end() && !d->is_null()) {
            if (!d->is_object()) throw std::runtime_error("data is not an object");
            if (auto f = d->find("levelFlag"); f != d->end()) {
                if (!f->is_boolean()) throw std::runtime_error("levelFlag is not a bool");
                levelFlag = f->get<bool>();
            }
        }
        // Both parts must agree: code "200" with levelFlag false or absent still means not OK.
        result.IsOk = code == "200" && levelFlag;
    } catch (const std::exception& e) {
        CLog::Warning("解析checkThirdSensitiveInfoCallback回调数据异常：" + std::string(e.what()));
        // An unreadable answer counts as not OK, and the callback below still runs, so the caller
        // is not left waiting.
        result.IsOk = false;
    }
    if (CheckThirdSensitiveInfoCallBack) CheckThirdSensitiveInfoCallBack(result);
}

void SDKToolManager::showPhotoCameraAuthorizationCallback(const std::string& data) {
    const auto map = Util::DataParse(data);
    const std::string type = Util::GetText(map, "type");
    const std::string result = Util::GetText(map, "result");
    engine::Debug::Log("解析相机/相册权限申请回调：videoFlag[" + type + "] result[" + result + "] ");
    // Either value turns into 0 when its text is not a number, so the receiver cannot tell that
    // case from a real 0.
    if (ShowPhotoCameraAuthorizationCallback) ShowPhotoCameraAuthorizationCallback(ToInt(type), ToInt(result));
}

void SDKToolManager::serverFileSelectorCallBack(const std::string& data) {
    CLog::SDKLog("serverFileSelectorCallBack：" + Util::LogSafe(data));
    const std::string path = Util::GetText(Util::DataParse(data), "path");
    // The callback gets the path as read, with no check here, so the receiver has to handle an
    // empty one.
    if (fileSelectorCallBack) fileSelectorCallBack(path);
}

} // namespace Sdk
