#include "framework/data/GlobalData.h"

#include "framework/data/AppSetting.h"
#include "framework/data/UserDataKey.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/SDKExtension.h"
#include "framework/kernel/SdkServices.h"

namespace GameFramework {

// ---- In-memory flags

bool GlobalData::JumpVideo() { return !IsReleaseVersion() && s_jumpVideo; }
void GlobalData::JumpVideo(bool value) { s_jumpVideo = value; }
bool GlobalData::HideVideo() { return !IsReleaseVersion() && s_hideVideo; }
void GlobalData::HideVideo(bool value) { s_hideVideo = value; }
bool GlobalData::ActiveVideoBtn() { return SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, false); }

void GlobalData::ResetFlags() {
    MineAppName = "-1";
    appDefaultLangType = ELangType::ZH_CN;
    localELangLibrary = LocalELangLibrary::ZH_CN;
    EngineType = 0;
    GameName.clear();
    IsLookVideo = false;
    UseGameCollectionNetVersion = false;
    IsUseApplicationFocus = true;
    IsFirstStartGame = true;
    s_jumpVideo = false;
    s_hideVideo = false;
}

// ---- Build and platform

bool GlobalData::IsReleaseVersion() {
    if (AppSetting::IsVersionPackage) return true;
    return !SdkServices::Get().IsDebugVer();
}

int GlobalData::InstallDay() { return SdkServices::Get().GetDaysByFirstLaunch(); }

bool GlobalData::IsGamePause() { return GameFrameEntry::IsPauseGame(); }

void GlobalData::PauseGame(bool pause) { GameFrameEntry::PauseGame(pause, true); }

void GlobalData::CheckNewDay() {
    const int previousDay = Day();
    const int installDay = InstallDay();
    if (previousDay == installDay) return;
    Day(installDay);
    MsgDispatcher::SendMessage("GameEnterNewDay", ObjectArray{installDay, previousDay});
}

// ---- Persisted settings

float GlobalData::MusicGameVolume() { return UserDataPrefs::GetFloat(UserDataKey::MusicGameVolume, 1.0f); }
void GlobalData::MusicGameVolume(float value) { UserDataPrefs::SetFloat(UserDataKey::MusicGameVolume, value); }
float GlobalData::SoundGameVolume() { return UserDataPrefs::GetFloat(UserDataKey::SoundGameVolume, 1.0f); }
void GlobalData::SoundGameVolume(float value) { UserDataPrefs::SetFloat(UserDataKey::SoundGameVolume, value); }
int GlobalData::Vibration() { return UserDataPrefs::GetInt(UserDataKey::Vibration, 0); }
void GlobalData::Vibration(int value) { UserDataPrefs::SetInt(UserDataKey::Vibration, value); }
std::string GlobalData::MineGameMainGame() { return UserDataPrefs::GetString(UserDataKey::MineGameMainGame, ""); }
void GlobalData::MineGameMainGame(const std::string& value) { UserDataPrefs::SetString(UserDataKey::MineGameMainGame, value); }
int GlobalData::IsFirstStart() { return UserDataPrefs::GetInt(UserDataKey::FirstStart, 0); }
void GlobalData::IsFirstStart(int value) { UserDataPrefs::SetInt(UserDataKey::FirstStart, value); }
int GlobalData::Day() { return UserDataPrefs::GetInt(UserDataKey::Day, 0); }
void GlobalData::Day(int value) { UserDataPrefs::SetInt(UserDataKey::Day, value); }
int GlobalData::CommonGold() { return UserDataPrefs::GetInt(UserDataKey::CommonGold, 0); }
void GlobalData::CommonGold(int value) { UserDataPrefs::SetInt(UserDataKey::CommonGold, value); }
int GlobalData::IsShowEvaluate() { return UserDataPrefs::GetInt(UserDataKey::IsShowEvaluate, 0); }
void GlobalData::IsShowEvaluate(int value) { UserDataPrefs::SetInt(UserDataKey::IsShowEvaluate, value); }
int GlobalData::LastShowEvaluateUIDay() { return UserDataPrefs::GetInt(UserDataKey::LastShowEvaluateUIDay, -1); }
void GlobalData::LastShowEvaluateUIDay(int value) { UserDataPrefs::SetInt(UserDataKey::LastShowEvaluateUIDay, value); }
int GlobalData::ShowEvaluateUICount() { return UserDataPrefs::GetInt(UserDataKey::ShowEvaluateUICount, 0); }
void GlobalData::ShowEvaluateUICount(int value) { UserDataPrefs::SetInt(UserDataKey::ShowEvaluateUICount, value); }
int GlobalData::ClickUserProtocol() { return UserDataPrefs::GetInt(UserDataKey::ClickUserProtocol, 0); }
void GlobalData::ClickUserProtocol(int value) { UserDataPrefs::SetInt(UserDataKey::ClickUserProtocol, value); }
std::string GlobalData::IDFATouchtime() { return UserDataPrefs::GetString(UserDataKey::IDFA_Touchtime, ""); }
void GlobalData::IDFATouchtime(const std::string& value) { UserDataPrefs::SetString(UserDataKey::IDFA_Touchtime, value); }
std::string GlobalData::NoticeTouchtime() { return UserDataPrefs::GetString(UserDataKey::Notice_Touchtime, ""); }
void GlobalData::NoticeTouchtime(const std::string& value) { UserDataPrefs::SetString(UserDataKey::Notice_Touchtime, value); }
int GlobalData::NoticeCount() { return UserDataPrefs::GetInt(UserDataKey::NoticeCount, 0); }
void GlobalData::NoticeCount(int value) { UserDataPrefs::SetInt(UserDataKey::NoticeCount, value); }
int GlobalData::IDFAIsOpen() { return UserDataPrefs::GetInt(UserDataKey::IDFAIsOpen, 0); }
void GlobalData::IDFAIsOpen(int value) { UserDataPrefs::SetInt(UserDataKey::IDFAIsOpen, value); }
int GlobalData::IDFAReceiveAward() { return UserDataPrefs::GetInt(UserDataKey::IDFAReceiveAward, 0); }
void GlobalData::IDFAReceiveAward(int value) { UserDataPrefs::SetInt(UserDataKey::IDFAReceiveAward, value); }

std::string GlobalData::LoginUserID() { return UserDataPrefs::GetString(UserDataKey::LoginUserID, ""); }
void GlobalData::LoginUserID(const std::string& value) {
    SdkServices::Get().ReportLoginUserIDChange(LoginUserID(), value);
    UserDataPrefs::SetString(UserDataKey::LoginUserID, value);
}
int GlobalData::IsSynLocalData() { return UserDataPrefs::GetInt(UserDataKey::LoginUserID, 0); }
void GlobalData::IsSynLocalData(int value) { UserDataPrefs::SetInt(UserDataKey::LoginUserID, value); }

} // namespace GameFramework
