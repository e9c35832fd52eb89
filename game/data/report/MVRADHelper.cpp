/*
 * Decides when ads, banners and the rating prompt may appear, and translates game events into
 * analytics records. The ad decisions compare online thresholds with the finished-match count and
 * look at saved flags. Each report method that sends properties obtains a fresh record, fills its
 * generic fields with game values and passes it to the matching report manager call. The only
 * state kept here is the last match-end record and its state, written by
 * ReportGameLevel_WinOrFail.
 */
#include "game/data/report/MVRADHelper.h"

#include "framework/data/AppSetting.h"
#include "framework/data/GlobalData.h"
#include "game/data/meta/MetaScreens.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/save/MVRGameDataManage.h"
#include "sdk/user/AppUserManager.h"
#include "sdk/tools/SDKToolManager.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/report/ReportManager.h"
#include "sdk/report/events/ReportEvents.h"

namespace Proj_ylm {

using Sdk::ReportManager;

namespace {

ReportManager* Reports() { return ReportManager::Instance(); }

// T selects the event type. The shared pointer keeps the record alive while the caller fills it
// and passes it on by reference.
template <class T>
std::shared_ptr<T> Record() {
    return Reports()->GetNewReportJsonData<T>(true, false);
}

int FinishGameNum() { return MVRModule::GameData()->FinishGameNum(); }


// Overloaded on the source type, so ReportItem_Get and ReportItem_Cost pick this one and
// ReportGoodsInfo the other. A value outside the enumeration gives an empty name.
const char* NameOf(GoodType source) {
    switch (source) {
    case GoodType::SkinShop: return "SkinShop";
    case GoodType::Shop: return "Shop";
    case GoodType::Game: return "Game";
    case GoodType::Gift: return "Gift";
    }
    return "";
}

const char* NameOf(ReportGoodsEnum source) {
    switch (source) {
    case ReportGoodsEnum::None: return "None";
    case ReportGoodsEnum::GM: return "GM";
    case ReportGoodsEnum::Talent: return "Talent";
    case ReportGoodsEnum::AD: return "AD";
    case ReportGoodsEnum::IAP: return "IAP";
    case ReportGoodsEnum::LevelAward: return "LevelAward";
    case ReportGoodsEnum::Equipment: return "Equipment";
    }
    // Differs from ReportGoodsEnum::None, which is sent as the text "None".
    return "";
}

/// The four activity properties every activity record carries.
template <class T>
void FillActivity(T& record, ActivityEnum activity, const std::string& mode1, const std::string& mode2, const std::string& mode3) {
    // The template needs nothing but these four fields, so the start, unlock, reward, complete and
    // giveup records can share it without a common base type.
    record.activity_name = ActivityName(activity);
    record.activity_mode1 = mode1;
    record.activity_mode2 = mode2;
    record.activity_mode3 = mode3;
}

/// The properties game_complete and game_fail share.
template <class T>
void FillLevelEnd(T& record, const LevelStruct& level) {
    // The report fields have generic names, so this mapping is what gives them meaning:
    // activity_mode2 carries the kills, activity_mode3 the rank and mode_maxnum the revives.
    // Moving a value to another field changes how its past and future reports compare.
    // FillLevelState must agree with it on the fields both set.
    record.mode_level = level.LevelId;
    record.mode_level_skin = std::to_string(level.skinID);
    record.activity_mode1 = std::to_string(level.skillId);
    record.activity_param1 = std::to_string(level.weaponId);
    record.activity_param2 = std::to_string(level.killEffId);
    record.activity_param3 = std::to_string(level.mapId);
    record.activity_mode3 = std::to_string(level.playerRank);
    record.activity_mode2 = std::to_string(level.killNum);
    record.mode_level_answer = std::to_string(level.aiGroup);
    record.mode_level_progress = level.batNum;
    record.mode_currentnum = level.skillUseNum;
    record.mode_maxnum = level.reviveNum;
    record.mode_level_error = level.invincibleNum;
    record.mode_startnum = level.pickUpGold;
    record.activity_step_old = level.clickDanceNum;
    record.activity_step_old2 = level.triggerInvincibleProgNum;
    record.activity_step_old3 = level.clickInvincibleBtnNum;
}

/// The properties of ReportGameLevel's complete and fail records.
template <class T>
void FillLevelState(T& record, int levelId, int skinId, int killNum, const std::string& weaponId, const std::string& killEffId,
                    const std::string& mapId, const std::string& aiGroup, const std::string& playerRank, int batNum,
                    int skillUseNum) {
    // Sets a subset of the fields FillLevelEnd sets, since ReportGameLevel receives no revive,
    // invincible, gold or dance counts. The weapon, effect, map, group and rank arrive as text and
    // are passed through unchanged.
    record.mode_level = levelId;
    record.mode_level_skin = std::to_string(skinId);
    record.activity_param1 = weaponId;
    record.activity_param2 = killEffId;
    record.activity_param3 = mapId;
    record.activity_mode3 = playerRank;
    record.mode_level_progress = batNum;
    record.mode_currentnum = skillUseNum;
    record.activity_mode2 = std::to_string(killNum);
    record.mode_level_answer = aiGroup;
}

} // namespace

// ---- Ads and prompts ----

bool MVRADHelper::ShowADInterst(bool isWin) {
    OnlineDataConfig* online = OnlineDataConfig::I();
    // An insertOpen of 0 switches interstitials off from the online parameters, and the
    // insert-pack screen with them.
    if (online->insertOpen == 0) return false;
    // The match count must exceed the threshold: with showInsert 3, three finished matches still
    // refuse (3 >= 3) and the fourth lets the call through. A remove-ads purchase refuses at any
    // count.
    if (online->showInsert >= FinishGameNum() || MVRModule::SavedFlag(BoolSaved::IsBuyADFree)) return false;
    // This method reads the slot but does not write it; a non-zero value selects the ad, 0 the
    // insert-pack screen.
    if (MVRModule::SavedInt(IntSaved::IsNeedInterTips) != 0) {
        if (Sdk::AdsManager* ads = Sdk::AdsManager::Instance()) ads->ShowInterstNew(isWin ? "win" : "fail", true);
        // True means the ad branch was taken, not that an ad appeared; it is returned even when
        // there is no ads manager.
        return true;
    }
    MetaScreens::Open(InsertPackScreen);
    // The opened screen is not an ad, so the answer is the same false as for a refusal.
    return false;
}

void MVRADHelper::ShowBanner() {
    // Bought remove-ads wins over the match threshold, which is strict here too: showBanner 2
    // needs a third finished match.
    if (MVRModule::SavedFlag(BoolSaved::IsBuyADFree)) return;
    if (OnlineDataConfig::I()->showBanner < FinishGameNum())
        if (Sdk::AdsManager* ads = Sdk::AdsManager::Instance()) ads->ShowBanner(1, true);
}

void MVRADHelper::HideBanner() {
    // Uses the threshold of ShowBanner but not its purchase test, so a banner already on screen
    // when remove-ads is bought can still be hidden.
    if (OnlineDataConfig::I()->showBanner < FinishGameNum())
        if (Sdk::AdsManager* ads = Sdk::AdsManager::Instance()) ads->HideBanner();
}

bool MVRADHelper::ShowEvaluate(int count) {
    if (MVRModule::SavedFlag(BoolSaved::ShowEvaluate_M)) return false;
    // The count has to pass the threshold: with showEval 2, a count of 2 is refused and 3 goes on
    // to the prompt.
    if (OnlineDataConfig::I()->showEval >= count) return false;
    Sdk::AppUserManager* user = Sdk::AppUserManager::Instance();
    // The function passed is empty because nothing here waits for the outcome of the prompt.
    if (!user || !user->ShowEvaluate_M(std::function<void()>())) return false;
    // Saved only after the SDK accepted the request, so a missing user manager or a refusal leaves
    // the prompt available for a later call.
    MVRModule::SaveFlag(BoolSaved::ShowEvaluate_M, true);
    return true;
}

void MVRADHelper::IPhoneShake(std::int64_t milliseconds, int level) {
    // The SDK's own vibration gate stays open; the game's setting decides.
    if (GameFramework::GlobalData::Vibration() == 0) GameFramework::GlobalData::Vibration(1);
    // The gate above is opened even when this flag is off, so the flag alone decides whether the
    // call reaches the SDK.
    if (MVRModule::SavedFlag(BoolSaved::IsVibrate)) Sdk::SDKToolManager::VibrateStatic(milliseconds, level);
}

// ---- Match reports ----

void MVRADHelper::ReportModeStart() { Reports()->StartGameModel("putong_LevelModel"); }

void MVRADHelper::ReportGameLevel(GameState state, int levelId, int skinId, int skillId, int killNum, const std::string& weaponId,
                                  const std::string& killEffId, const std::string& mapId, const std::string& aiGroup,
                                  const std::string& playerRank, int batNum, int skillUseNum, int ballSpeed) {
    switch (state) {
    // Returning to the hall sends no record; it resets the report manager's game model, which
    // ReportModeStart sets for a match.
    case GameState::Hall: Reports()->StartGameModel(GameFramework::MineGameModel::None); break;
    case GameState::Start: {
        auto record = Record<Sdk::game_start>();
        record->mode_level = levelId;
        record->mode_level_skin = std::to_string(skinId);
        record->activity_mode1 = std::to_string(skillId);
        record->activity_param1 = weaponId;
        record->activity_param2 = killEffId;
        record->activity_param3 = mapId;
        record->mode_level_answer = aiGroup;
        // The level id travels twice, as a property of the record and as an argument of its own;
        // both must be the same level.
        Reports()->NewReportGameStart(*record, levelId);
        break;
    }
    case GameState::Pause: Reports()->NewReportGamePause(*Record<Sdk::game_pause>()); break;
    case GameState::Continue: Reports()->NewReportGameContinue(*Record<Sdk::game_continue>()); break;
    case GameState::Victory: {
        auto record = Record<Sdk::game_complete>();
        FillLevelState(*record, levelId, skinId, killNum, weaponId, killEffId, mapId, aiGroup, playerRank, batNum, skillUseNum);
        Reports()->NewReportGameComplete(*record, std::nullopt);
        break;
    }
    case GameState::Fail: {
        auto record = Record<Sdk::game_fail>();
        FillLevelState(*record, levelId, skinId, killNum, weaponId, killEffId, mapId, aiGroup, playerRank, batNum, skillUseNum);
        // The ball speed is reported on a fail but not on a victory, which is why the shared
        // filler leaves it to this branch.
        record->mode_level_score = ballSpeed;
        Reports()->NewReportGameFail(*record, std::nullopt);
        break;
    }
    case GameState::Quit: Reports()->NewReportGameQuit(); break;
    case GameState::Skip: Reports()->NewReportGameSkip(*Record<Sdk::game_skip>()); break;
    // States without a case, such as None, send nothing.
    default: break;
    }
}

void MVRADHelper::ReportGameLevel_WinOrFail(GameState state, const LevelStruct& level) {
    if (state == GameState::Victory) {
        auto record = Record<Sdk::game_complete>();
        FillLevelEnd(*record, level);
        Reports()->NewReportGameComplete(*record, std::nullopt);
    } else if (state == GameState::Fail) {
        auto record = Record<Sdk::game_fail>();
        FillLevelEnd(*record, level);
        // An integer in hundredths: a speed of 12.5 arrives as 1250.
        record->mode_level_score = level.ballSpeed;
        Reports()->NewReportGameFail(*record, std::nullopt);
    } else {
        // Leaves before the assignments below, so a state other than Victory or Fail keeps the
        // previous match-end facts.
        return;
    }
    // Record and state are replaced together after the report was handed over, so they describe
    // the same match. ReportGameLevel does not touch them, even for its own Victory and Fail.
    lastEndRecord = level;
    lastEndState = state;
}

// ---- Activity reports ----

void MVRADHelper::ReportActivity_Start(ActivityEnum activity, const std::string& mode1, const std::string& mode2,
                                       const std::string& mode3) {
    auto record = Record<Sdk::activity_start>();
    FillActivity(*record, activity, mode1, mode2, mode3);
    Reports()->NewReport_activity_start(*record);
}

void MVRADHelper::ReportActivity_Unlock(ActivityEnum activity, const std::string& mode1) {
    auto record = Record<Sdk::activity_unlock>();
    // Fills the name and first mode directly instead of using FillActivity, so the other two modes
    // keep the values of a new record rather than being set to empty text.
    record->activity_name = ActivityName(activity);
    record->activity_mode1 = mode1;
    Reports()->NewReport_activity_unlock(*record);
}

void MVRADHelper::ReportActivity_Unlock(ActivityEnum activity, const std::string& mode1, const std::string& mode2,
                                        const std::string& mode3) {
    auto record = Record<Sdk::activity_unlock>();
    FillActivity(*record, activity, mode1, mode2, mode3);
    Reports()->NewReport_activity_unlock(*record);
}

void MVRADHelper::ReportActivity_Unlock(ActivityEnum activity, const std::string& mode1, int mode2, int mode3) {
    // Integer modes become decimal text and go through the string overload: 7 and 0 are sent as
    // "7" and "0", so a zero is not dropped.
    ReportActivity_Unlock(activity, mode1, std::to_string(mode2), std::to_string(mode3));
}

void MVRADHelper::ReportActivity_Reward(ActivityEnum activity, const std::string& mode1, const std::string& mode2,
                                        const std::string& mode3) {
    auto record = Record<Sdk::activity_reward>();
    FillActivity(*record, activity, mode1, mode2, mode3);
    Reports()->NewReport_activity_reward(*record);
}

void MVRADHelper::ReportActivity_Complete(ActivityEnum activity, const std::string& mode1, const std::string& mode2,
                                          const std::string& mode3) {
    auto record = Record<Sdk::activity_complete>();
    FillActivity(*record, activity, mode1, mode2, mode3);
    Reports()->NewReport_activity_complete(*record);
}

void MVRADHelper::ReportActivity_Giveup(ActivityEnum activity, const std::string& mode1, const std::string& mode2,
                                        const std::string& mode3) {
    auto record = Record<Sdk::activity_giveup>();
    FillActivity(*record, activity, mode1, mode2, mode3);
    Reports()->NewReport_activity_giveup(*record);
}

// ---- Currency and goods reports ----

void MVRADHelper::ReportItem_Get(int itemId, int amount, int total, GoodType source, const std::string& text) {
    auto record = Record<Sdk::item_get>();
    record->item_id = itemId;
    record->item_number = amount;
    record->item_count = total;
    record->economy_type = NameOf(source);
    // The free text of a gain goes into activity_mode2, that of a cost into activity_mode3; keep
    // the two apart when changing either method.
    record->activity_mode2 = text;
    Reports()->NewReport_item_get(*record);
}

void MVRADHelper::ReportItem_Cost(int itemId, int amount, int total, GoodType source, const std::string& text) {
    auto record = Record<Sdk::item_cost>();
    record->item_id = itemId;
    record->item_number = amount;
    record->item_count = total;
    record->economy_type = NameOf(source);
    record->activity_mode3 = text;
    Reports()->NewReport_item_cost(*record);
}

void MVRADHelper::ReportGoodsInfo(int itemId, int type1, int type2, int delta, int count, ReportGoodsEnum source) {
    // The sign of delta picks the event: 5 is sent as item_get with number 5, -3 as item_cost with
    // number 3. A delta of 0 also falls to the cost branch, with number 0.
    if (delta >= 1) {
        auto record = Record<Sdk::item_get>();
        record->item_id = itemId;
        record->item_type1 = type1;
        record->item_type2 = type2;
        record->item_number = delta;
        record->item_count = count;
        record->economy_type = NameOf(source);
        Reports()->NewReport_item_get(*record);
        return;
    }
    auto record = Record<Sdk::item_cost>();
    record->item_id = itemId;
    record->item_type1 = type1;
    record->item_type2 = type2;
    // Negated because the event itself already says that goods were spent.
    record->item_number = -delta;
    record->item_count = count;
    Reports()->NewReport_item_cost(*record);
}

void MVRADHelper::ReportGoodsUse(int itemId, int type1, int type2) {
    auto record = Record<Sdk::item_use>();
    record->item_id = itemId;
    record->item_type1 = type1;
    record->item_type2 = type2;
    Reports()->NewReport_item_use(*record);
}

void MVRADHelper::ReportTalentlevelup(int level) {
    auto record = Record<Sdk::develop_levelup>();
    record->develop_name = "Talent_levelup";
    // The level is sent as text in the type field; the name stays fixed for all talent levels.
    record->develop_type = std::to_string(level);
    Reports()->NewReport_develop_levelup(*record);
}

} // namespace Proj_ylm
