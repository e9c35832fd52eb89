/*
 * Carries out what the GM menu's pages offer: showing app information and online parameters, and
 * changing live game data, the camera, vibration and SDK switches. Actions that take input read
 * the page's typed text, check it with the helpers at the top, and toast a refusal instead of
 * writing a bad value. RegisterGmPages describes the pages and their members to the type registry,
 * so a new action needs both its method and an entry there. Switching the test mode sends a
 * message that the information page listens for between Init and OnDispose.
 */
#include "debug/gm/GmPages.h"

#include "debug/debugger/DebuggerSystem.h"
#include "debug/gm/DebugSettingsController.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/UIModule.h"
#include "game/core/CameraCtrl.h"
#include "game/core/OrbitCameraCtrl.h"
#include "game/core/PlayerConst.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/meta/KillMoveGoldCtr.h"
#include "game/data/meta/KillRankCtr.h"
#include "game/data/meta/RedDotType.h"
#include "game/data/meta/TipCtr.h"
#include "game/data/save/ItemRedDotData.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/data/save/PlayerHavaItem.h"
#include "game/screens/widgets/UIVideoBtn.h"
#include "game/support/TimeUtils.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/tools/SDKToolManager.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <limits>
#include <sstream>

namespace Proj_ylm {

using namespace CommonGameModule::GM;
using Sdk::SDKToolManager;

namespace {

constexpr int kNoInt = std::numeric_limits<int>::min();

void Refuse(const std::string& text) { SDKToolManager::ShowToast(std::string(RefusedInputToast) + text); }

/// The typed whole number within [min, max]. Empty text: none, quietly. Any other text that is
/// not such a number: none, with the refusal toast.
std::optional<int> TypedInt(const DebugMenu& page, long long min, long long max) {
    // The bounds are wider than int so that a caller can derive them from a balance without
    // wrapping. An empty result has two meanings, nothing typed or text refused; a caller that
    // treats them differently has to look at the text first, as AddCurrency does.
    const std::string text = page.string_TextValue();
    if (text.empty()) return std::nullopt;
    auto v = ParseDebugInt(text);
    if (!v || *v < min || *v > max) {
        Refuse(text);
        return std::nullopt;
    }
    return v;
}

std::optional<float> ParseFloat(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Text made of spaces alone ends up here and counts as no number, so a caller that saw
    // non-empty text refuses it.
    if (text.empty()) return std::nullopt;
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character that does not fit, so the end check is what turns
    // down "1.5x". It also accepts "inf" and "nan", which the finite test removes.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Gives one piece more than there are separators and keeps the empty ones: "1_2_" becomes "1", "2"
// and "", and empty text becomes a single empty piece. Callers rely on the count to tell whether
// the shape is right.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

/// Groups of `parts` floats split on ";" then "_", each handed to `apply`; a group of another
/// size is skipped, a group that is not numbers ends the action with the refusal toast.
template <class F>
void ForEachGroup(const std::string& text, size_t parts, F apply) {
    if (text.empty()) return;
    for (const std::string& group : Split(text, ';')) {
        std::vector<std::string> p = Split(group, '_');
        // With three parts wanted, "1_2_3;4_5;6_7_8" applies the first and last groups. A trailing
        // ";" leaves an empty group of one piece, which is passed over here too.
        if (p.size() != parts) continue;
        std::vector<float> values;
        for (const std::string& s : p) {
            auto v = ParseFloat(s);
            if (!v) {
                // Groups are applied as they are read, so for "1_2_3;4_x_6" the first has already
                // taken effect when the second is refused, and it stays in effect. The toast shows
                // the whole typed text, not just the bad group.
                Refuse(text);
                return;
            }
            values.push_back(*v);
        }
        apply(values);
    }
}

// Null while there is no camera controller. The camera actions check this before they look at the
// text, so without a camera they end with no toast, even for bad input.
OrbitCameraCtrl* Orbit() {
    CameraCtrl* cam = CameraCtrl::I();
    return cam ? cam->GetOrbitCameraCtrl() : nullptr;
}

GameFramework::UIModule* Ui() { return GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>(); }

} // namespace

// ---- Main ----------------------------------------------------------------------------------

bool MainDebugMenu::WuDi() const { return PlayerConst::wudi; }
void MainDebugMenu::WuDi(bool value) { PlayerConst::wudi = value; }

void MainDebugMenu::ChangeWinCount() {
    // Accepts 1 to 2147483646. Stopping one below the largest int means that adding one to the
    // value still fits.
    if (auto v = TypedInt(*this, 1, std::numeric_limits<int>::max() - 1)) MVRModule::GameData()->WinCount(*v);
}

void MainDebugMenu::ChangePlayGameCount() {
    if (auto v = TypedInt(*this, 1, std::numeric_limits<int>::max() - 1)) MVRModule::GameData()->LevelID(*v);
}

// A typed amount is added (a negative one taken, never below nothing); with nothing typed
// 10000 are added and the counter animates.
void MainDebugMenu::AddCurrency(bool gold) {
    MVRGameDataManage* data = MVRModule::GameData();
    const long long balance = gold ? data->GetGold() : data->GetDiamond();
    if (!string_TextValue().empty()) {
        // The limits follow from the balance, so the sum can neither drop below zero nor overflow
        // an int: a balance of 300 allows -300 to 2147483347. The balance is held as long long to
        // keep both subtractions exact.
        auto v = TypedInt(*this, -balance, std::numeric_limits<int>::max() - balance);
        // The text is known to be non-empty here, so no value means it was refused and the toast
        // has been shown.
        if (!v) return;
        if (gold) data->SetGold(*v, GoodType::Game, "");
        else data->SetDiamond(*v, GoodType::Game, "");
        return;
    }
    constexpr int amount = 10000;
    // The fixed amount needs the same overflow guard as a typed one: any balance above 2147473647
    // is refused. Subtracting on the limit's side avoids overflow in the test itself.
    if (balance > std::numeric_limits<int>::max() - amount) {
        Refuse(std::to_string(amount));
        return;
    }
    if (gold) data->SetGold(amount, GoodType::Game, "");
    else data->SetDiamond(amount, GoodType::Game, "");
    // Read after the amount has been handed over, so the animation gets the total as saved at that
    // point together with the step of 10000.
    const int total = MVRModule::LocalData()->GetIntSaved(gold ? IntSaved::Gold : IntSaved::Diamond);
    TipCtr::I()->PlayGoldAnim(engine::Vector3(0, 0, 0), total, amount, gold ? 1001 : 1002);
}

void MainDebugMenu::AddGold() { AddCurrency(true); }
void MainDebugMenu::AddDiamond() { AddCurrency(false); }

void MainDebugMenu::SetGoldSpeed() {
    const std::string text = string_TextValue();
    if (text.empty()) return;
    auto v = ParseFloat(text);
    // Fractions are allowed, so this goes through ParseFloat rather than TypedInt and has to toast
    // its own refusal. Zero and negative speeds are turned down, and the old speed then stays.
    if (!v || *v <= 0) {
        Refuse(text);
        return;
    }
    KillMoveGoldCtr::GoldSpeed = *v;
}

void MainDebugMenu::SetUpOffPos() {
    OrbitCameraCtrl* orbit = Orbit();
    if (!orbit) return;
    // ForEachGroup passes on exactly the number of values asked for, which is what keeps the three
    // indexes in range. Change the count and the lambda together. If several groups are typed,
    // UpPos is called once for each, in order.
    ForEachGroup(string_TextValue(), 3, [orbit](const std::vector<float>& v) { orbit->UpPos({v[0], v[1], v[2]}); });
}

void MainDebugMenu::SetDownOffPos() {
    OrbitCameraCtrl* orbit = Orbit();
    if (!orbit) return;
    ForEachGroup(string_TextValue(), 3, [orbit](const std::vector<float>& v) { orbit->DownPos({v[0], v[1], v[2]}); });
}

void MainDebugMenu::SetUpDownLimit() {
    OrbitCameraCtrl* orbit = Orbit();
    if (!orbit) return;
    // Takes pairs, so "10_60" makes one call with 10 and 60, while a triple meant for the offset
    // actions is skipped.
    ForEachGroup(string_TextValue(), 2, [orbit](const std::vector<float>& v) { orbit->UpAndDownLimit({v[0], v[1]}); });
}

void MainDebugMenu::SetBallSpeed() {
    if (auto v = TypedInt(*this, 1, std::numeric_limits<int>::max())) MVRModule::OnlineData()->ballSpeedAcc = static_cast<float>(*v);
}

void MainDebugMenu::SetRotateSpeed() {
    OrbitCameraCtrl* orbit = Orbit();
    if (!orbit) return;
    // Zero is a valid entry here and for the vertical speed, unlike the ball speed, which starts
    // at 1.
    if (auto v = TypedInt(*this, 0, std::numeric_limits<int>::max())) orbit->RotateSpeed(*v);
}

void MainDebugMenu::SetUpDownRotateSpeed() {
    OrbitCameraCtrl* orbit = Orbit();
    if (!orbit) return;
    if (auto v = TypedInt(*this, 0, std::numeric_limits<int>::max())) orbit->UpAndDownSpeed(*v);
}

void MainDebugMenu::GameWin() {
    const int typed = int_TextValue();
    // A typed number of zero or less is passed on as 0, so the state change never receives a
    // negative value.
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Win, typed > 0 ? typed : 0);
    // Comes after the state change, so time runs at normal speed afterwards even if the change
    // altered the scale.
    engine::Time::SetTimeScale(1);
}

// ---- Skins, ranking, vibration, AI ---------------------------------------------------------

void SKinSystem::AddSkin() {
    const std::string text = string_TextValue();
    if (text.empty()) return;
    std::vector<std::string> parts = Split(text, '_');
    // Text with fewer than two pieces leaves both values empty and is refused below along with bad
    // numbers. Pieces after the second are ignored, so "2_15_9" acts like "2_15".
    std::optional<int> kind = parts.size() >= 2 ? ParseDebugInt(parts[0]) : std::nullopt;
    std::optional<int> id = parts.size() >= 2 ? ParseDebugInt(parts[1]) : std::nullopt;
    if (!kind || !id || *kind < 1 || *kind > 4 || *id < 0) {
        Refuse(text);
        return;
    }
    ChangeSkinCtr* skins = ChangeSkinCtr::I();
    const auto k = static_cast<ChangeSkinEnum>(*kind);
    PlayerHavaItem* record = skins->GetPlayerHavaItem(k);
    if (!record) return;
    record->AddItem(*id);
    // The save must follow AddItem, as it is handed the record with the new id already in it.
    skins->SavePlayerHavaItem(k, *record);
    // Kinds 1 to 3 become the red dot value one lower, so "2_15" marks id 15 under value 1. Kind 4
    // is mapped by name instead of by arithmetic; extending the accepted range means revisiting
    // this line.
    const RedDotType type = *kind <= 3 ? static_cast<RedDotType>(*kind - 1) : RedDotType::SkinBall;
    if (ItemRedDotData* marks = MVRModule::GameData()->GetItemRedDotData()) marks->AddRedDot(type, *id);
}

void KillRankGM::RefreshAIKill() { KillRankCtr::I()->RefreshAiInfo(); }

namespace {
// The field is a reference to one of GameDefine's shared values, so an accepted number is written
// straight into it. Empty or refused text leaves the field alone and logs nothing.
void Shock(const DebugMenu& page, int& field, int min) {
    if (auto v = TypedInt(page, min, std::numeric_limits<int>::max())) {
        field = *v;
        engine::Debug::LogWarning("修改震动为=====" + std::to_string(*v));
    }
}
} // namespace

// Zero is accepted only for this field; the five below start at 1.
void ShockDebugMenu::Debug01() { Shock(*this, GameDefine::killAiLv, 0); }
void ShockDebugMenu::Debug02() { Shock(*this, GameDefine::killAiTime, 1); }
void ShockDebugMenu::Debug03() { Shock(*this, GameDefine::skillLv, 1); }
void ShockDebugMenu::Debug04() { Shock(*this, GameDefine::skillTime, 1); }
void ShockDebugMenu::Debug05() { Shock(*this, GameDefine::playBallLv, 1); }
void ShockDebugMenu::Debug06() { Shock(*this, GameDefine::playBallTime, 1); }

int GameAIGM::AIId() const { return RoleCtrl::I()->GameAIid; }

// ---- Information ---------------------------------------------------------------------------

void InfoDebugMenu::Init() {
    using Sdk::AppInfoManager;
    // The labels are filled once, when Init runs. Label10 is the one that is renewed later, by the
    // listener added at the end; the current language in Label12, for example, stays as it was
    // read here.
    Label1 = std::to_string(AppInfoManager::GetAppChannelId());
    Label_GetAppChannel = AppInfoManager::GetAppChannel();
    Label2 = AppInfoManager::GetPackageName();
    Label3 = AppInfoManager::GetVersionName();
    Label4 = AppInfoManager::GetInstallVersion();
    Label5 = AppInfoManager::IsInstallVersion() ? "True" : "False";
    Label6 = AppInfoManager::GetDeviceId();
    Label7 = GetDeviceRegion(AppInfoManager::GetDeviceLocalStatic());
    Label8 = std::to_string(AppInfoManager::GetPublishCountryCode());
    Label9 = AppInfoManager::GetPhoneInfo();
    // Called directly for the first value, because the listener runs only when a change is
    // announced.
    SetAppDebugStatic();
    Label11 = GameFramework::ELangTypeName(GameFramework::GlobalData::appDefaultLangType);
    if (auto* langs = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>()) Label12 = GameFramework::ELangTypeName(langs->LangType());
    Label13 = std::to_string(AppInfoManager::GetScreenWidth()) + "X" + std::to_string(AppInfoManager::GetScreenHeight());
    if (auto* ui = Ui(); ui && ui->canvas)
        if (auto* scaler = ui->canvas->GetComponent<engine::CanvasScaler>()) {
            // Stream output drops needless zeros, so 1080 is shown as "1080" where std::to_string
            // would give "1080.000000", and 1080.5 keeps its fraction. Label14 is left untouched
            // if the UI module, its canvas or the scaler is absent.
            auto shortest = [](float f) {
                std::ostringstream out;
                out << f;
                return out.str();
            };
            Label14 = shortest(scaler->GetReferenceResolution().x) + "X" + shortest(scaler->GetReferenceResolution().y);
        }
    // Kept in a member because OnDispose has to hand the same handler back to remove it. It is
    // bound to this page, so OnDispose must run before the page is destroyed, or a later message
    // would reach a dead object.
    m_handler = GameFramework::EventHandler::From(this, &InfoDebugMenu::SetAppDebugStatic);
    GameFramework::MsgDispatcher::AddEventListener("GM.AppChangeTestMode", m_handler);
}

void InfoDebugMenu::OnDispose() { GameFramework::MsgDispatcher::RemoveEventListener("GM.AppChangeTestMode", m_handler); }

// Ignores the message's arguments and asks the SDK layer again, which lets Init call it and lets
// the sender send no payload.
void InfoDebugMenu::SetAppDebugStatic(const GameFramework::ObjectArray*) {
    Label10 = SDKToolManager::GetAppDebugStatic(1) == 1 ? "测试模式" : "正式模式";
}

std::string InfoDebugMenu::GetDeviceRegion(int code) {
    switch (code) {
    case 0: return "国内";
    case 1: return "google play";
    case 100: return "中国大陆";
    case 101: return "中国港澳台地区";
    case 102: return "日本";
    case 103: return "美国";
    case 104: return "印度";
    case 105: return "巴西";
    case 106: return "墨西哥";
    case 107: return "韩国";
    case 108: return "法国";
    case 109: return "菲律宾";
    case 110: return "塞内加尔";
    case 111: return "委内瑞拉";
    case 112: return "阿根廷";
    case 113: return "喀麦隆";
    case 114: return "西班牙";
    case 115: return "加拿大";
    case 116: return "德国";
    case 117: return "英国";
    case 118: return "意大利";
    case 999: return "其他";
    // A code with no name is shown with its number, so 120 reads "未找到：120" and can be added to the
    // list above.
    default: return "未找到：" + std::to_string(code);
    }
}

// ---- Online parameters ---------------------------------------------------------------------

void OnlineDataDebugMenu::Init() { ParseParams(Sdk::AppInfoManager::GetAllOnlineConfigParamsStatic()); }

// Turns "a=1, b=2" into the labels "a:[1]" and "b:[2]". Labels are appended to those already
// present, so parsing a second time without emptying the list would show each entry twice.
void OnlineDataDebugMenu::ParseParams(const std::string& all) {
    if (all.empty()) return;
    try {
        std::string text;
        for (size_t i = 0; i < all.size(); ++i) {
            // Only a comma followed by a space separates entries, so a value such as "1,2" stays
            // whole. The pair becomes a single "|", with the extra step over the space; a "|"
            // already in the text separates as well.
            if (all[i] == ',' && i + 1 < all.size() && all[i + 1] == ' ') {
                text += '|';
                ++i;
            } else {
                text += all[i];
            }
        }
        for (const std::string& piece : Split(text, '|')) {
            if (piece.empty()) continue;
            std::vector<std::string> kv = Split(piece, '=');
            // Needs exactly one "=": "k=" passes and gives "k:[]", while "k" and "k=a=b" are
            // dropped. The next check also drops a piece with a brace on either side.
            if (kv.size() != 2) continue;
            auto braces = [](const std::string& s) { return s.find_first_of("{}") != std::string::npos; };
            if (braces(kv[0]) || braces(kv[1])) continue;
            Labels.push_back(kv[0] + ":[" + kv[1] + "]");
        }
    } catch (const std::exception& e) {
        GameFramework::CLog::Error(e.what());
    }
}

// ---- System --------------------------------------------------------------------------------

void SystemDebugMenu::IsShowAllBtn(bool value) {
    _isShowAllBtn = value;
    if (value) ShowBtn();
    else HideBtn();
    SDKToolManager::ShowToast(value ? "显示全部按钮" : "隐藏全部按钮");
}

void SystemDebugMenu::HideBtn() {
    GameFramework::UIModule* ui = Ui();
    // Written with its full namespace because the page has a member of the same name, used further
    // down, that hides the class here.
    auto* gm = CommonGameModule::GM::DebugSettingsController::Instance();
    _btns.clear();
    if (ui && ui->UIRoot)
        for (engine::Button* b : ui->UIRoot->GetGameObject()->GetComponentsInChildren<engine::Button>()) {
            // Each button is recorded as it is switched off, since ShowBtn works from this list
            // alone and does not search the UI again.
            _btns.emplace_back(b);
            b->GetGameObject()->SetActive(false);
        }
    if (gm) gm->GetGameObject()->SetActive(false);
}

void SystemDebugMenu::ShowBtn() {
    for (auto& b : _btns)
        if (b) b->GetGameObject()->SetActive(true);
}

void SystemDebugMenu::IsShowRewardBtnAd(bool value) {
    _isShowBtnAd = value;
    if (value) ShowRewardBtnAd();
    else HideRewardBtnAd();
    SDKToolManager::ShowToast(value ? "显示激励视频图标" : "隐藏激励视频图标");
}

void SystemDebugMenu::HideRewardBtnAd() {
    // Emptied before the UI check, so if there is no UI root a later show has nothing left to
    // switch on.
    _rewardAds.clear();
    GameFramework::UIModule* ui = Ui();
    if (!ui || !ui->UIRoot) return;
    for (UIVideoBtn* btn : ui->UIRoot->GetGameObject()->GetComponentsInChildren<UIVideoBtn>()) {
        auto* own = btn->GetGameObject()->GetComponent<engine::Image>();
        for (engine::Image* image : btn->GetGameObject()->GetComponentsInChildren<engine::Image>()) {
            // The image on the button's own object stays, so only the pictures beneath it vanish.
            // Images that were already disabled are not recorded, which keeps ShowRewardBtnAd from
            // enabling something that was off before.
            if (image == own || !image->IsEnabled()) continue;
            _rewardAds.emplace_back(image);
            image->SetEnabled(false);
        }
    }
}

void SystemDebugMenu::ShowRewardBtnAd() {
    for (auto& image : _rewardAds)
        if (image) image->SetEnabled(true);
}

// Read from the stored preference on every call instead of from a member as with the two switches
// above; a missing entry counts as off.
bool SystemDebugMenu::IsLocaTime() const { return engine::PlayerPrefs::GetInt(MVR::TimeUtils::IsLocalKey, 0) != 0; }

void SystemDebugMenu::IsLocaTime(bool value) {
    engine::PlayerPrefs::SetInt(MVR::TimeUtils::IsLocalKey, value ? 1 : 0);
    SDKToolManager::ShowToast(value ? "使用本地时间" : "取消使用本地时间");
}

void SystemDebugMenu::ChangeTestMode() {
    const int cur = SDKToolManager::GetAppDebugStatic(1);
    SDKToolManager::SetAppDebugStatic(cur == 0 ? 1 : 0);
    SDKToolManager::ShowToast(cur != 0 ? "启动正式模式" : "启动测试模式");
    // This text must equal DebugUIShowControl::AppTestModeKey, the key from which its Init
    // restores the mode. From mode 0 the SDK layer is set to 1 and 1 is stored; from any other
    // mode both become 0.
    engine::PlayerPrefs::SetInt("AppTestModeValue", cur != 0 ? 0 : 1);
    engine::PlayerPrefs::Save();
    // Sent last, because the information page answers by reading the mode back from the SDK layer
    // and would show the old one if told earlier.
    GameFramework::MsgDispatcher::SendMessage("GM.AppChangeTestMode");
}

void SystemDebugMenu::Debugshowdebugsystem() {
    if (auto* overlay = CommonGameModule::Debugger::DebuggerSystem::I()) overlay->GetGameObject()->SetActive(true);
}

void SystemDebugMenu::Debughidedebugsystem() {
    if (auto* overlay = CommonGameModule::Debugger::DebuggerSystem::I()) overlay->GetGameObject()->SetActive(false);
}

void SystemDebugMenu::DebugOpenLeftRightGM() {
    if (DebugSettingsController) DebugSettingsController->SwitchSidingDebug(true);
}

void SystemDebugMenu::DebugLangChange() {
    if (DebugSettingsController) DebugSettingsController->ShowLangChangeUI();
}

void SystemDebugMenu::ReMoveVideo() {
    if (auto* ads = Sdk::AdsManager::Instance()) {
        ads->SetRemoveAds_M();
        ads->HideBanner();
    }
}

void SystemDebugMenu::RestReMoveVideo() {
    auto* ads = Sdk::AdsManager::Instance();
    // Logged before the null check, so the log also tells when there was no ads manager to act on.
    GameFramework::CLog::Log(std::string("<color=red>--------------恢复去广告---AdsManager.Instance--") + (ads ? "AdsManager" : "null") + "</color>");
    if (ads) ads->SetRestoreAdsStatic_Override();
}

namespace {
// "yyyy-MM-dd HH:mm:ss" as "yyyy年MM月dd HH时mm分ss秒".
std::string ChineseTime(std::int64_t milliseconds) {
    const std::string t = MVR::TimeUtils::ToString(milliseconds / 1000);
    // The cuts below go by fixed positions and need all 19 characters, as substr throws when it
    // starts past the end; shorter text is returned unchanged. "2024-05-06 07:08:09" becomes
    // "2024年05月06 07时08分09秒". Milliseconds are dropped by the division above.
    if (t.size() < 19) return t;
    return t.substr(0, 4) + "年" + t.substr(5, 2) + "月" + t.substr(8, 2) + " " + t.substr(11, 2) + "时" + t.substr(14, 2) + "分" +
           t.substr(17, 2) + "秒";
}
} // namespace

void SystemDebugMenu::ShowNowTime() { SDKToolManager::ShowToast(ChineseTime(MVR::TimeUtils::GetUTCTimeZone())); }
void SystemDebugMenu::ShowNowTime02() { SDKToolManager::ShowToast(ChineseTime(MVR::TimeUtils::GetCurrentTimeZone())); }

// ---- Registration --------------------------------------------------------------------------

void RegisterGmPages() {
    auto& r = engine::TypeRegistry::Instance();
    // InfoDebugMenu stands for the whole set: once it is registered, a second call leaves
    // everything below alone, including SidePages. It must therefore stay among the types
    // registered here.
    if (r.Find<InfoDebugMenu>()) return;
    using M = DebugMethod;
    using Mini = DebugMiniMethod;
    r.Register<InfoDebugMenu>()
        .Base<DebugMenu>()
        .WithAttribute<DebugClass>("基本信息", 98)
        .WithAttribute<DebugMemberTable>(DebugMembersOf<InfoDebugMenu>()
                                             .Field("Label1", &InfoDebugMenu::Label1, DebugLabel("渠道ID"))
                                             .Field("Label_GetAppChannel", &InfoDebugMenu::Label_GetAppChannel, DebugLabel("渠道标识符"))
                                             .Field("Label2", &InfoDebugMenu::Label2, DebugLabel("应用程序包名"))
                                             .Field("Label3", &InfoDebugMenu::Label3, DebugLabel("当前版本号"))
                                             .Field("Label4", &InfoDebugMenu::Label4, DebugLabel("安装版本号"))
                                             .Field("Label5", &InfoDebugMenu::Label5, DebugLabel("是否是安装版本"))
                                             .Field("Label6", &InfoDebugMenu::Label6, DebugLabel("设备id"))
                                             .Field("Label7", &InfoDebugMenu::Label7, DebugLabel("地区"))
                                             .Field("Label8", &InfoDebugMenu::Label8, DebugLabel("App发布地区(0:国内，1海外，2国际版)"))
                                             .Field("Label9", &InfoDebugMenu::Label9, DebugLabel("设备信息"))
                                             .Field("Label10", &InfoDebugMenu::Label10, DebugLabel("测试模式"))
                                             .Field("Label11", &InfoDebugMenu::Label11, DebugLabel("默认语言"))
                                             .Field("Label12", &InfoDebugMenu::Label12, DebugLabel("当前语言"))
                                             .Field("Label13", &InfoDebugMenu::Label13, DebugLabel("实际分辨率"))
                                             .Field("Label14", &InfoDebugMenu::Label14, DebugLabel("设计分辨率"))
                                             .Build());
    // The two side pages carry a flag, false here and true for the right one, in place of a title
    // and number. They have no member table in this function.
    r.Register<LeftDebugMenu>().Base<DebugMenu>().WithAttribute<DebugClass>(false);
    // Has no member table, since its entries are not known in advance: they are the Labels that
    // ParseParams builds at run time.
    r.Register<OnlineDataDebugMenu>().Base<DebugMenu>().WithAttribute<DebugClass>("在线参数", 100);
    r.Register<RightDebugMenu>().Base<DebugMenu>().WithAttribute<DebugClass>(true);
    // Each property names the same function twice: the first use picks the getter overload and the
    // second the setter, by signature alone. Changing either signature breaks the entry.
    r.Register<SystemDebugMenu>()
        .Base<DebugMenu>()
        .WithAttribute<DebugClass>("系统", 99)
        .WithAttribute<DebugMemberTable>(
            DebugMembersOf<SystemDebugMenu>()
                .Property("IsShowAllBtn", &SystemDebugMenu::IsShowAllBtn, &SystemDebugMenu::IsShowAllBtn, DebugField("显示/隐藏全部按钮"))
                .Property("IsShowRewardBtnAd", &SystemDebugMenu::IsShowRewardBtnAd, &SystemDebugMenu::IsShowRewardBtnAd,
                          DebugField("显示/隐藏激励视频图标"))
                .Property("IsLocaTime", &SystemDebugMenu::IsLocaTime, &SystemDebugMenu::IsLocaTime, DebugField("使用本地时间"))
                .Method("ChangeTestMode", &SystemDebugMenu::ChangeTestMode, M("切换测试模式"))
                .Method("Debugshowdebugsystem", &SystemDebugMenu::Debugshowdebugsystem, M("显示Debugsystem"))
                .Method("Debughidedebugsystem", &SystemDebugMenu::Debughidedebugsystem, M("隐藏Debugsystem"))
                .Method("DebugOpenLeftRightGM", &SystemDebugMenu::DebugOpenLeftRightGM, M("开关侧面gm"))
                .Method("DebugLangChange", &SystemDebugMenu::DebugLangChange, M("多语言界面"))
                .Method("ReMoveVideo", &SystemDebugMenu::ReMoveVideo, M("去广告"))
                .Method("RestReMoveVideo", &SystemDebugMenu::RestReMoveVideo, M("恢复插屏"))
                .Method("ShowNowTime", &SystemDebugMenu::ShowNowTime, M("显示当前时间(GetUTCTimeZone)"))
                .Method("ShowNowTime02", &SystemDebugMenu::ShowNowTime02, M("显示当前时间(GetCurrentTimeZone)"))
                .Build());
    // AddDiamond, AddGold and GameWin are tagged with DebugMiniMethod, the others with
    // DebugMethod. The labels also document the input, such as "x_y_z" for the offsets, so they
    // should change along with the parsing.
    r.Register<MainDebugMenu>()
        .Base<DebugMenu>()
        .WithAttribute<DebugClass>("Main", 0)
        .WithAttribute<DebugMemberTable>(DebugMembersOf<MainDebugMenu>()
                                             .Property("WuDi", &MainDebugMenu::WuDi, &MainDebugMenu::WuDi, DebugField("无敌"))
                                             .Method("ChangeWinCount", &MainDebugMenu::ChangeWinCount, M("设置胜利次数"))
                                             .Method("AddDiamond", &MainDebugMenu::AddDiamond, Mini("加钻石"))
                                             .Method("SetGoldSpeed", &MainDebugMenu::SetGoldSpeed, M("调整金币飞行速度,默认为10,可调小数"))
                                             .Method("SetUpOffPos", &MainDebugMenu::SetUpOffPos, M("最高时的偏移x_y_z"))
                                             .Method("AddGold", &MainDebugMenu::AddGold, Mini("加钱"))
                                             .Method("SetBallSpeed", &MainDebugMenu::SetBallSpeed, M("设置球的加速度(1-100)"))
                                             .Method("SetDownOffPos", &MainDebugMenu::SetDownOffPos, M("最低时的偏移x_y_z"))
                                             .Method("SetUpDownLimit", &MainDebugMenu::SetUpDownLimit, M("设置上下滑动边界限制a_b"))
                                             .Method("SetRotateSpeed", &MainDebugMenu::SetRotateSpeed, M("设置相机水平旋转速度"))
                                             .Method("GameWin", &MainDebugMenu::GameWin, Mini("胜利"))
                                             .Method("ChangePlayGameCount", &MainDebugMenu::ChangePlayGameCount, M("设置关卡ID"))
                                             .Method("SetUpDownRotateSpeed", &MainDebugMenu::SetUpDownRotateSpeed, M("设置相机垂直旋转速度"))
                                             .Build());
    r.Register<SKinSystem>()
        .Base<DebugMenu>()
        .WithAttribute<DebugClass>("SKinSystem", 0)
        .WithAttribute<DebugMemberTable>(DebugMembersOf<SKinSystem>().Method("AddSkin", &SKinSystem::AddSkin, M("新增皮肤(类型_id)")).Build());
    r.Register<KillRankGM>()
        .Base<DebugMenu>()
        .WithAttribute<DebugClass>("排行(Rank)", 0)
        .WithAttribute<DebugMemberTable>(DebugMembersOf<KillRankGM>().Method("RefreshAIKill", &KillRankGM::RefreshAIKill, M("RefreshAIKill")).Build());
    // The method names tell nothing, so the label is what links an entry to its effect: Debug01
    // writes killAiLv and Debug05 writes playBallLv. Keep name, pointer and label together when
    // moving entries.
    r.Register<ShockDebugMenu>()
        .Base<DebugMenu>()
        .WithAttribute<DebugClass>("震动(Shock)", 0)
        .WithAttribute<DebugMemberTable>(DebugMembersOf<ShockDebugMenu>()
                                             .Method("Debug04", &ShockDebugMenu::Debug04, M("释放技能震动时间(1000*N)"))
                                             .Method("Debug03", &ShockDebugMenu::Debug03, M("释放技能震动等级"))
                                             .Method("Debug01", &ShockDebugMenu::Debug01, M("击杀AI震动等级(0-1-2)"))
                                             .Method("Debug02", &ShockDebugMenu::Debug02, M("击杀AI震动时间(1000*N)"))
                                             .Method("Debug06", &ShockDebugMenu::Debug06, M("击球震动时间(1000*N)"))
                                             .Method("Debug05", &ShockDebugMenu::Debug05, M("击球震动等级"))
                                             .Build());
    // A null setter makes AIId read-only, and the getter asks RoleCtrl each time instead of
    // keeping a copy.
    r.Register<GameAIGM>()
        .Base<DebugMenu>()
        .WithAttribute<DebugClass>("GameAIGM", 0)
        .WithAttribute<DebugMemberTable>(DebugMembersOf<GameAIGM>().Property<int>("AIId", &GameAIGM::AIId, nullptr, DebugLabel("AI组")).Build());
    // Gives the settings controller a way to create side pages by a left or right flag; the caller
    // owns the page it gets. The stated return type is required, since the two branches make
    // pointers to different classes.
    DebugSettingsController::SidePages = [](bool isLeft) -> std::unique_ptr<DebugMenu> {
        if (isLeft) return std::make_unique<LeftDebugMenu>();
        return std::make_unique<RightDebugMenu>();
    };
}

} // namespace Proj_ylm
