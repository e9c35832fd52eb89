// The compliance half of the account manager: the minors' notice, the organic-install query and
// the gates and openings of the store-rating prompt.
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/ResourceCollection.h"
#include "framework/ui/UIModule.h"
#include "sdk/hub/AndroidBridge.h"
#include "sdk/hub/AndroidClass.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/hub/SdkDispatch.h"
#include "sdk/tools/EvaluateUI.h"
#include "sdk/tools/IDriveEvaluateProcedure.h"
#include "sdk/tools/SDKToolManager.h"
#include "sdk/user/AppUserManager.h"
#include "sdk/user/IAntiAddiction.h"

#include <sstream>

namespace Sdk {

using GameFramework::CLog;
using GameFramework::GlobalData;
using GameFramework::LogTAG;
using GameFramework::SDKOpenFunction;

namespace {
// A missing hub counts as a closed switch, so a gate asked before the hub exists refuses.
bool IsOpen(SDKOpenFunction function) {
    ROZOVAZadezev* hub = ROZOVAZadezev::Instance();
    return hub && hub->GetSDKOpenFunctionState(function, false);
}

// Stream formatting drops trailing zeros for the log: 90 prints as "90" and 1.5 as "1.5", where
// std::to_string would give "90.000000". The result goes into log text and decides nothing.
std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
} // namespace

// ---- Minors' notice --------------------------------------------------------------------------

void AppUserManager::LoadAntiAddiction() {
    // A missing template leaves antiAddiction null, which ShowAntiAddiction and CloseAntiAddiction
    // both test, so the notice then stays silent instead of failing.
    auto* tpl = engine::Resources::Load<engine::GameObjectTemplate>("AntiAddiction");
    if (!tpl) {
        CLog::Warning("内置界面资源不存在:AntiAddiction");
        return;
    }
    m_notice = tpl->Instantiate(GetTransform());
    // The view is found by interface, not by concrete type, and the first component that
    // implements it wins. antiAddiction points into a component held by the notice object, so it
    // must not be used after that object is gone.
    for (const auto& c : m_notice->GetAllComponents())
        if (auto* view = dynamic_cast<IAntiAddiction*>(c.get())) {
            antiAddiction = view;
            break;
        }
}

void AppUserManager::ShowAntiAddiction(bool IsTop, float OffsetY, const std::string& ContentCorlor, const std::string& txtContent) {
    // Page version 2 means the common information page is enabled, as the log text says.
    // CloseAntiAddiction makes the same test, so in that mode neither method touches the view.
    if (SDKToolManager::GetAppInfoPageVersion() == 2) {
        CLog::SDKLog("显示防沉迷失败----启用公共信息页");
        return;
    }
    if (!antiAddiction) return;
    GameFramework::UIModule* ui = GameFramework::GameFrameEntry::GetModule<GameFramework::UIModule>();
    // Without a UI module both the parent and the root go to the view as null. InitAntiAddiction
    // places the view and runs before the text is set, on every show, so a changed IsTop or
    // OffsetY takes effect.
    engine::Transform* parent = ui ? ui->_GetUINode(std::string(GameFramework::EUINodeName(GameFramework::EUINode::UIMessage))) : nullptr;
    antiAddiction->InitAntiAddiction(parent, ui ? ui->UIRoot.Get() : nullptr, IsTop, OffsetY);
    antiAddiction->ShowAntiAddiction(ContentCorlor, txtContent);
}

void AppUserManager::CloseAntiAddiction() {
    if (SDKToolManager::GetAppInfoPageVersion() == 2) return;
    if (antiAddiction) antiAddiction->CloseAntiAddiction();
}

// CanShowEvaluate reads the answer as -1 for an unknown user type and 0 for an organic install;
// other values let the rewarded rating go on.
std::int32_t AppUserManager::GetOrganicInstallStatic() {
    return SdkDispatch::Run<std::int32_t>([](ISDK& sdk) { return sdk.GetOrganicInstallStatic(); }, [] {
        const auto result = AndroidBridge::Query<std::int32_t>(LogTAG::SDK, AndroidClass::GameActHelper(), "getOrganicInstallStatic");
        CLog::SDKLog("调用代理层getOrganicInstallStatic: 结果为:[" + std::to_string(result) + "]");
        return result;
    });
}

// ---- Rating prompt ---------------------------------------------------------------------------

void AppUserManager::DriveEvaluateUserChoise(int StarNum) {
    if (!driveEvaluate) {
        CLog::SDKLog("激励评价流程未赋值，请调用:SetDriveEvaluateProcedure");
        return;
    }
    // Passes the star count on unchanged; the procedure is the same object that CanShowEvaluate
    // starts with Begin.
    driveEvaluate->OnUserChoice(StarNum);
}

bool AppUserManager::IsCanShowEvaluate() {
    bool rewarded = false;
    // The flag is dropped here, so a true answer does not tell the caller whether the dialog may
    // open or a rewarded run has already begun.
    return CanShowEvaluate(rewarded);
}

// Tests the gates in order and stops at the first refusal, logging its reason. True with
// `rewarded` false means the caller opens the dialog; true with `rewarded` set means the procedure
// has taken over and the caller must open nothing.
bool AppUserManager::CanShowEvaluate(bool& rewarded) {
    rewarded = false;
    const std::string value = AppInfoManager::GetOnlineConfigParams("pingjia2020");
    const auto refuse = [](const char* why) {
        CLog::SDKLog(why);
        return false;
    };
    if (SDKToolManager::GetNetworkingStateStatic() == 0) return refuse("显示评价失败----网络未打开");
    if (GlobalData::IsShowEvaluate() == 1) return refuse("显示评价失败----已经弹出了评价");
    GlobalData::CheckNewDay();
    // CheckNewDay comes first so that the comparison uses the current day. With a last prompt on
    // day 4, day 4 is refused and day 5 passes.
    if (GlobalData::LastShowEvaluateUIDay() >= GlobalData::Day()) return refuse("显示评价失败----今天已经弹出了评价了");
    if (!IsOpen(SDKOpenFunction::ShowEvaluate)) return refuse("显示评价失败----评价开关被关闭");
    if (value == "0") return refuse("显示评价失败----pingjia2020在线参数为0");
    // A value that maps to no rating version ends here. The line is logged directly because
    // `refuse` takes a fixed text and this one includes the value.
    if (EvaluateVersionOf(value) == EvaluateVersion::Close) {
        CLog::SDKLog("显示评价失败----pingjia2020在线参数[" + value + "]无效");
        return false;
    }
    if (!IsOpen(SDKOpenFunction::DesignMode)) return refuse("显示评价失败----开了审核");
    const float time = static_cast<float>(SDKToolManager::GetDurationTimeStatic());
    // Reaching the limit exactly is enough: with a limit of 300, 299 is refused and 300 passes.
    // The default limit of 0 lets the prompt through from the start.
    const bool long_enough = time >= FirstEvaluateTimes;
    CLog::SDKLog("App运行时长为[" + Number(time) + "],设置的评价第一次显示时间为[" + Number(FirstEvaluateTimes) + "] 是否显示评价[" +
                 (long_enough ? "True" : "False") + "]");
    if (!long_enough) return refuse("显示评价失败----时长还未达到");
    // Plain versions are settled here; the checks below concern the rewarded values "3.4" and
    // "3.5".
    if (value != "3.4" && value != "3.5") return true;

    const int install = GetOrganicInstallStatic();
    // An unknown user type falls back to the ordinary dialog, because `rewarded` is still false.
    // This test must stay ahead of the one for 0, which refuses the prompt altogether.
    if (install == -1) {
        CLog::SDKLog("在线参数配置了激励评价，但是平台获取不到用户类型。使用2.5评价");
        return true;
    }
    CLog::SDKLog("使用激励评价");
    if (install == 0) return refuse("显示激励评价失败----该用户是自然量用户");
    if (!driveEvaluate) return refuse("显示激励评价失败----激励评价流程未赋值，请调用:SetDriveEvaluateProcedure");
    // One ordinary rating dialog already counted is enough to rule out the rewarded one.
    if (GlobalData::ShowEvaluateUICount() != 0) return refuse("显示激励评价失败----已经显示了普通评价");
    // The rewarded view is the prompt: the rating dialog does not open over it.
    rewarded = true;
    driveEvaluate->Begin(value);
    return true;
}

bool AppUserManager::ShowEvaluate_M(engine::GameObject* dialog, std::function<void()> CloseBackCall) {
    bool rewarded = false;
    if (!CanShowEvaluate(rewarded)) return false;
    // CloseBackCall goes to the dialog alone. After a refusal or a rewarded start it is dropped
    // uncalled, so callers must not wait for it just because the answer was true.
    if (!rewarded) EvaluateUI::Open(AppInfoManager::GetOnlineConfigParams("pingjia2020"), dialog, std::move(CloseBackCall));
    return true;
}

bool AppUserManager::ShowEvaluate_M(int domainGroup, std::function<void()> CloseBackCall) {
    bool rewarded = false;
    if (!CanShowEvaluate(rewarded)) return false;
    if (rewarded) return true;
    const std::string group(GameFramework::DomainGroupName(static_cast<GameFramework::DomainGroup>(domainGroup)));
    // The template is looked up after the gates, so a refused prompt loads nothing. Unlike the
    // overload without a dialog or group, a missing template here answers false and opens no
    // dialog.
    auto* tpl = engine::Resources::Load<engine::GameObjectTemplate>("Evaluate" + group);
    if (!tpl) {
        CLog::Warning("显示评价失败：请导入对应域名[" + group + "]的相应评价资源");
        return false;
    }
    EvaluateUI::Open(AppInfoManager::GetOnlineConfigParams("pingjia2020"), tpl->Instantiate(), std::move(CloseBackCall));
    return true;
}

bool AppUserManager::ShowEvaluate_M(std::function<void()> CloseBackCall) {
    bool rewarded = false;
    if (!CanShowEvaluate(rewarded)) return false;
    if (rewarded) return true;
    engine::GameObject* dialog = nullptr;
    try {
        if (auto collection = GameFramework::ResourceCollection::LoadBuiltIn()) {
            const engine::GameObjectTemplate* tpl = collection->Evaluate.Get();
            CLog::SDKLog("评价采取域名[" + std::string(GameFramework::DomainGroupName(collection->domainGroup)) + "]的资源[" +
                         (tpl ? tpl->GetName() : std::string()) + "]");
            // The dialog stays null when there is no collection, its group is None or it has no
            // template. EvaluateUI::Open is still called then, with the null dialog.
            if (collection->domainGroup != GameFramework::DomainGroup::None && tpl) dialog = tpl->Instantiate();
        }
    } catch (const std::exception& e) {
        // A failure while loading the collection costs the custom dialog, not the prompt: the
        // pointer is reset and the call below still runs.
        CLog::Warning(std::string("线上评价异常：") + e.what());
        dialog = nullptr;
    }
    EvaluateUI::Open(AppInfoManager::GetOnlineConfigParams("pingjia2020"), dialog, std::move(CloseBackCall));
    return true;
}

} // namespace Sdk
