// The ads policy and every analytics record the helper fills, read back field by field as the
// phone's analytics side received them.
#include "tests/game/data/meta/MetaTestSupport.h"

#include "engine/app/PlayerPrefs.h"
#include "framework/data/GlobalData.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/kernel/SdkServices.h"
#include "game/data/meta/IAAMgr.h"
#include "game/data/report/MVRADHelper.h"
#include "platform/android/AndroidApp.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/start/FrameworkBridge.h"

#include <set>

namespace metatest {
namespace {

using nlohmann::json;

/// Properties the SDK stamps on its own.
const std::set<std::string> kStamped = {"game_name", "mode_name", "mode_level", "_duration"};

/// Every property in `expected` is received with that value, and nothing else but stamps.
void ExpectProps(const Event& e, const json& expected, const std::string& label) {
    // A missing property reads as null here, so it fails the comparison with its name in the
    // message and does not throw.
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(e.props.value(key, json()), value) << label << " " << key;
    // The other direction: a property that is neither expected nor stamped fails. A stamped one
    // may be expected too, such as mode_level, and then the first loop has checked its value.
    for (const auto& [key, value] : e.props.items())
        EXPECT_TRUE(expected.contains(key) || kStamped.count(key)) << label << " sent " << key << "=" << value;
}

// Puts the real SDK layer between the helper and a simulated phone. Ads are judged by the calls
// that reach the phone, analytics by the records received there.
class MVRADHelperTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        // The bridge and the phone's answers are in place before InitSDK runs. The frame after it
        // lets start-up work finish, and Received then throws away the records of the start.
        Sdk::InstallFrameworkBridge();
        app().Profile().SetFact("isInterstitialReadyStatic", true);
        app().Profile().SetFact("getRemoveAdsState", 0);
        Sdk::ROZOVAZadezev::InitSDK();
        Frames(1);
        Received();
    }
    void TearDown() override {
        Sdk::ROZOVAZadezev::Shutdown();
        Frames(1);
        // The bridge is uninstalled, so that the next fixture does not send through an SDK that
        // was shut down.
        GameFramework::SdkServices::Install(nullptr);
        MetaTest::TearDown();
    }
    /// The interstitial names the phone was asked to show since the last read.
    std::vector<std::string> Interstitials() {
        std::vector<std::string> out;
        for (const auto& call : app().CallsOf("showInterstitialResult")) out.push_back(std::get<std::string>(call.args.at(1)));
        // This clears all recorded phone calls, not just the interstitials, so a test that needs
        // other calls must read them first.
        app().ClearCalls();
        return out;
    }
};

TEST_F(MVRADHelperTest, InterstitialsFollowTheFinishedMatchesAndTheInsertPackComesFirst) {
    Online()->insertOpen = 1;
    Online()->showInsert = 3;
    // With showInsert at 3, finished counts 0 to 3 are refused and 4 is the first allowed: the
    // count must be greater, not equal.
    for (int finished = 0; finished <= 3; ++finished) {
        Game()->FinishGameNum(finished);
        EXPECT_FALSE(MVRADHelper::ShowADInterst(true)) << finished;
        EXPECT_FALSE(IsOpen("InsertPackUI")) << finished;
    }
    Game()->FinishGameNum(4);
    // The answer is still false here, because the pack screen was opened in place of an advert.
    EXPECT_FALSE(MVRADHelper::ShowADInterst(true));
    EXPECT_TRUE(IsOpen("InsertPackUI")) << "the first allowed time shows the pack screen";
    EXPECT_TRUE(Interstitials().empty());
    Local()->SetIntSaved(IntSaved::IsNeedInterTips, 1);  // set by the pack screen
    // With the saved flag at 1 the pack screen no longer steps in, and the same call now reaches
    // the phone.
    EXPECT_TRUE(MVRADHelper::ShowADInterst(true));
    EXPECT_EQ(Interstitials(), std::vector<std::string>{"win"});
}

TEST_F(MVRADHelperTest, ALostMatchRequestsTheFailInterstitial) {
    Online()->insertOpen = 1;
    Online()->showInsert = 0;
    Game()->FinishGameNum(2);
    // Skips the pack screen, so that this test sees just the advert's name for a lost match.
    Local()->SetIntSaved(IntSaved::IsNeedInterTips, 1);
    EXPECT_TRUE(MVRADHelper::ShowADInterst(false));
    EXPECT_EQ(Interstitials(), std::vector<std::string>{"fail"});
}

TEST_F(MVRADHelperTest, BoughtAdFreeStopsInterstitialsAndBannersButStillHides) {
    Online()->insertOpen = 1;
    Online()->showInsert = 0;
    Online()->showBanner = 2;
    Game()->FinishGameNum(3);
    Local()->SetIntSaved(IntSaved::IsNeedInterTips, 1);
    MVRADHelper::ShowBanner();
    // A banner shown before the purchase proves that the conditions are met, so its absence
    // afterwards can be put down to the purchase.
    EXPECT_EQ(app().CallsOf("showBannerStatic").size(), 1u);
    Local()->SetBoolSaved(BoolSaved::IsBuyADFree, true);
    // Without this the earlier banner call would still be on the list and spoil the check for
    // none.
    app().ClearCalls();
    EXPECT_FALSE(MVRADHelper::ShowADInterst(true));
    MVRADHelper::ShowBanner();
    MVRADHelper::HideBanner();
    EXPECT_TRUE(app().CallsOf("showInterstitialResult").empty());
    EXPECT_TRUE(app().CallsOf("showBannerStatic").empty());
    EXPECT_EQ(app().CallsOf("hideBannerStatic").size(), 1u);
    Online()->insertOpen = 0;
    // The purchase is taken back, leaving the online switch as the one thing that can refuse the
    // advert.
    Local()->SetBoolSaved(BoolSaved::IsBuyADFree, false);
    EXPECT_FALSE(MVRADHelper::ShowADInterst(true)) << "switched off online";
}

TEST_F(MVRADHelperTest, TheRatingPromptNeedsMoreWinsThanTheOnlineCountAndTheSdk) {
    Online()->showEval = 3;
    // 3 wins do not exceed the online count of 3; 4 do, and that call gets as far as the SDK.
    EXPECT_FALSE(MVRADHelper::ShowEvaluate(3));
    EXPECT_FALSE(MVRADHelper::ShowEvaluate(4)) << "the SDK layer refuses the prompt";
    // The mark is set only after a prompt was accepted, so a refusal leaves a later attempt open.
    EXPECT_FALSE(Local()->GetBoolSaved(BoolSaved::ShowEvaluate_M)) << "a refused prompt is not marked shown";
    Local()->SetBoolSaved(BoolSaved::ShowEvaluate_M, true);
    EXPECT_FALSE(MVRADHelper::ShowEvaluate(10));
}

TEST_F(MVRADHelperTest, VibrationOpensTheSdkGateAndFollowsTheGameSetting) {
    Log log;
    GameFramework::UserDataPrefs::OnInit();
    // Starts with the SDK's own vibration setting at 0, so that finding 1 afterwards shows that
    // IPhoneShake raised it. It does so even while the game's setting is off; the game's setting
    // alone then decides whether the phone is called.
    GameFramework::GlobalData::Vibration(0);
    Local()->SetBoolSaved(BoolSaved::IsVibrate, false);
    platform::android::AndroidApp& phone = platform::android::AndroidApp::Instance();
    phone.ClearCalls();
    MVRADHelper::IPhoneShake(200, 3);
    EXPECT_EQ(GameFramework::GlobalData::Vibration(), 1);
    EXPECT_TRUE(phone.CallsOf("vibrateStatic").empty());
    Local()->SetBoolSaved(BoolSaved::IsVibrate, true);
    MVRADHelper::IPhoneShake(200, 3);
    const auto shakes = phone.CallsOf("vibrateStatic");
    ASSERT_EQ(shakes.size(), 1u);
    // The arguments are variants and std::get throws on a different type, so this also fixes the
    // duration as 64-bit and the strength as 32-bit.
    EXPECT_EQ(std::get<std::int64_t>(shakes[0].args.at(0)), 200);
    EXPECT_EQ(std::get<std::int32_t>(shakes[0].args.at(1)), 3);
}

struct RecordCase {
    const char* name;
    // Held as a function so that building the table sends nothing; the loop sends each record
    // after it has cleared the list.
    std::function<void()> send;
    const char* eventId;
    json props;
};

TEST_F(MVRADHelperTest, EveryRecordCarriesExactlyItsFields) {
    LevelStruct level;
    int v = 1;
    // Numbers the fields 1 to 18 in this order, so each has a value of its own and a swapped pair
    // shows up. LevelId is 1, skinID 5, batNum 7, ballSpeed 8 and clickInvincibleBtnNum 18.
    for (int* f : {&level.LevelId, &level.skillUseNum, &level.reviveNum, &level.invincibleNum, &level.skinID, &level.aiGroup,
                   &level.batNum, &level.ballSpeed, &level.skillId, &level.killNum, &level.playerRank, &level.weaponId,
                   &level.killEffId, &level.mapId, &level.pickUpGold, &level.clickDanceNum, &level.triggerInvincibleProgNum,
                   &level.clickInvincibleBtnNum})
        *f = v++;
    // Some values are text and some numbers, and JSON keeps "5" and 5 apart, so the type is
    // checked along with the value. The numbers lead back to the fields: killNum, the tenth,
    // arrives as activity_mode2 "10".
    const json levelEnd = {{"mode_level", 1},         {"mode_level_skin", "5"},     {"activity_mode1", "9"},
                           {"activity_param1", "12"}, {"activity_param2", "13"},    {"activity_param3", "14"},
                           {"activity_mode3", "11"},  {"activity_mode2", "10"},     {"mode_level_answer", "6"},
                           {"mode_level_progress", 7}, {"mode_currentnum", 2},      {"mode_maxnum", 3},
                           {"mode_level_error", 4},   {"mode_startnum", 15},        {"activity_step_old", 16},
                           {"activity_step_old2", 17}, {"activity_step_old3", 18}};
    // A loss sends all that a win sends and one property more, the ballSpeed value 8, which a win
    // leaves out.
    json levelFail = levelEnd;
    levelFail["mode_level_score"] = 8;
    // Rules to keep when adding rows: an empty text argument leaves its property out, as the
    // second mode in "reward" shows. An amount of 0 counts as a cost, not a gain. A goods cost is
    // sent without its sign, -4 as 4, and without economy_type. The gold row's expected count is
    // read while the table is built, so no row before it may change the gold.
    const RecordCase cases[] = {
        {"start", [] { MVRADHelper::ReportActivity_Start(ActivityEnum::Guide, "a", "b", "c"); }, "activity_start",
         {{"activity_name", "Guide"}, {"activity_mode1", "a"}, {"activity_mode2", "b"}, {"activity_mode3", "c"}}},
        {"unlock1", [] { MVRADHelper::ReportActivity_Unlock(ActivityEnum::Share, "x"); }, "activity_unlock",
         {{"activity_name", "Share"}, {"activity_mode1", "x"}}},
        {"unlock3", [] { MVRADHelper::ReportActivity_Unlock(ActivityEnum::BtnClick, "x", "y", "z"); }, "activity_unlock",
         {{"activity_name", "BtnClick"}, {"activity_mode1", "x"}, {"activity_mode2", "y"}, {"activity_mode3", "z"}}},
        {"unlockInts", [] { MVRADHelper::ReportActivity_Unlock(ActivityEnum::skinUnlock, "ball", 14, -2); }, "activity_unlock",
         {{"activity_name", "skinUnlock"}, {"activity_mode1", "ball"}, {"activity_mode2", "14"}, {"activity_mode3", "-2"}}},
        {"reward", [] { MVRADHelper::ReportActivity_Reward(ActivityEnum::KillReward, "1", "", "3"); }, "activity_reward",
         {{"activity_name", "KillReward"}, {"activity_mode1", "1"}, {"activity_mode3", "3"}}},
        {"complete", [] { MVRADHelper::ReportActivity_Complete(ActivityEnum::KillMatch, "r", "s", "t"); }, "activity_complete",
         {{"activity_name", "KillMatch"}, {"activity_mode1", "r"}, {"activity_mode2", "s"}, {"activity_mode3", "t"}}},
        {"giveup", [] { MVRADHelper::ReportActivity_Giveup(ActivityEnum::InsertSelect, "g", "h", "i"); }, "activity_giveup",
         {{"activity_name", "InsertSelect"}, {"activity_mode1", "g"}, {"activity_mode2", "h"}, {"activity_mode3", "i"}}},
        {"itemGet", [] { MVRADHelper::ReportItem_Get(1001, 50, 150, GoodType::Game, "gold1"); }, "item_get",
         {{"item_id", 1001}, {"item_number", 50}, {"item_count", 150}, {"economy_type", "Game"}, {"activity_mode2", "gold1"}}},
        {"itemCost", [] { MVRADHelper::ReportItem_Cost(1002, 5, 0, GoodType::SkinShop, "skin"); }, "item_cost",
         {{"item_id", 1002}, {"item_number", 5}, {"item_count", 0}, {"economy_type", "SkinShop"}, {"activity_mode3", "skin"}}},
        {"goldChangeOfZero", [] { MVRModule::GameData()->SetGold(0, GoodType::Shop, "none"); }, "item_cost",
         {{"item_id", 1001}, {"item_number", 0}, {"item_count", MVRModule::GameData()->GetGold()}, {"economy_type", "Shop"},
          {"activity_mode3", "none"}}},
        {"goodsGain", [] { MVRADHelper::ReportGoodsInfo(5, 1, 2, 3, 10, ReportGoodsEnum::IAP); }, "item_get",
         {{"item_id", 5}, {"item_type1", 1}, {"item_type2", 2}, {"item_number", 3}, {"item_count", 10}, {"economy_type", "IAP"}}},
        {"goodsZero", [] { MVRADHelper::ReportGoodsInfo(5, 1, 2, 0, 10, ReportGoodsEnum::IAP); }, "item_cost",
         {{"item_id", 5}, {"item_type1", 1}, {"item_type2", 2}, {"item_number", 0}, {"item_count", 10}}},
        {"goodsCost", [] { MVRADHelper::ReportGoodsInfo(6, 3, 4, -4, 1, ReportGoodsEnum::GM); }, "item_cost",
         {{"item_id", 6}, {"item_type1", 3}, {"item_type2", 4}, {"item_number", 4}, {"item_count", 1}}},
        {"goodsUse", [] { MVRADHelper::ReportGoodsUse(7, 1, 0); }, "item_use", {{"item_id", 7}, {"item_type1", 1}, {"item_type2", 0}}},
        {"talent", [] { MVRADHelper::ReportTalentlevelup(3); }, "develop_levelup",
         {{"develop_name", "Talent_levelup"}, {"develop_type", "3"}}},
        {"matchStart",
         [] { MVRADHelper::ReportGameLevel(GameState::Start, 4, 2, 1003, 0, "5", "6", "7", "8", "", 0, 0, 0); }, "game_start",
         {{"mode_level", 4}, {"mode_level_skin", "2"}, {"activity_mode1", "1003"}, {"activity_param1", "5"},
          {"activity_param2", "6"}, {"activity_param3", "7"}, {"mode_level_answer", "8"}}},
        {"matchWin", [&] { MVRADHelper::ReportGameLevel_WinOrFail(GameState::Victory, level); }, "game_complete", levelEnd},
        {"matchLoss", [&] { MVRADHelper::ReportGameLevel_WinOrFail(GameState::Fail, level); }, "game_fail", levelFail},
        {"pause", [] { MVRADHelper::ReportGameLevel(GameState::Pause, 0, 0, 0, 0, "", "", "", "", "", 0, 0, 0); }, "game_pause", json::object()},
    };
    for (const RecordCase& c : cases) {
        const std::string name = c.name;
        // The end and pause records are sent within a running match, so one is started first. Its
        // level, skin, skill and text values equal those in the level struct, so start and end
        // describe the same match.
        if (name == "matchWin" || name == "matchLoss" || name == "pause")
            MVRADHelper::ReportGameLevel(GameState::Start, 1, 5, 9, 0, "12", "13", "14", "6", "", 0, 0, 0);
        // Placed after the match start, so that its game_start record is dropped and only the
        // record under test is left.
        Received();
        c.send();
        const auto events = ReceivedOf(c.eventId);
        // Exactly one record must arrive; the ASSERT also guards the access to events[0] below.
        ASSERT_EQ(events.size(), 1u) << c.name;
        ExpectProps(events[0], c.props, c.name);
    }
    Received();
    // Pause is neither outcome, so nothing at all may be sent, not even under another event name.
    MVRADHelper::ReportGameLevel_WinOrFail(GameState::Pause, level);
    EXPECT_TRUE(Received().empty()) << "only a win or a loss";
}

TEST_F(MVRADHelperTest, TheInterstitialCoverClosesAfterThreeSeconds) {
    IAAMgr* iaa = IAAMgr::I();
    iaa->ShowADInterst("pause", false);
    EXPECT_EQ(Interstitials(), std::vector<std::string>{"pause"});
    EXPECT_TRUE(iaa->IsCoverShown());
    EXPECT_TRUE(IsOpen("LoadVideoUI"));
    // 2.9 s and then 0.2 s more fall on either side of the three seconds: still covered at 2.9,
    // gone at 3.1.
    Seconds(2.9f);
    EXPECT_TRUE(IsOpen("LoadVideoUI"));
    Seconds(0.2f);
    EXPECT_FALSE(IsOpen("LoadVideoUI"));
    // The manager's own flag has to go together with the screen, or it would still report a cover
    // that is no longer there.
    EXPECT_FALSE(iaa->IsCoverShown());
}

} // namespace
} // namespace metatest
