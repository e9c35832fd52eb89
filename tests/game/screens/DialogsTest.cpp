// The item and tip dialogs and the settings screen: the reward dialog grants, sells or plays a
// video for its skin (and refuses rows it cannot show), the tip dialog takes the caller's texts
// and actions, the items-received screen fills its tiles, the settings are saved as they change.
#include "tests/game/core/MatchTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/config/RewardConfig.h"
#include "game/data/save/FlotSaved.h"
#include "game/screens/dialogs/CommonPropUI.h"
#include "game/screens/dialogs/CommonTipUI.h"
#include "game/screens/dialogs/GetPropUI.h"
#include "game/screens/dialogs/PropCommonItem.h"
#include "game/screens/dialogs/SettingUI.h"
#include "game/screens/widgets/LangText.h"

namespace matchtest {
namespace {

// Fixture for the dialogs, which need the save data, the configuration tables and the UI module
// that the boot to the hall brings up. Tests add their own reward rows, open a dialog, press its
// buttons or call its handlers, and then read gold, owned skins and settings from the game's data
// instead of from the screen alone.
class DialogsTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        BootToHall();
    }
    int Gold() { return MVRModule::LocalData()->GetIntSaved(IntSaved::Gold); }
    void SetGold(int gold) { MVRModule::LocalData()->SetIntSaved(IntSaved::Gold, gold); }
    /// A reward row of the kill plan, added to the reward table.
    static int AddRow(int id, std::vector<int> way, int rewardType = 1, int skin = 7) {
        auto row = std::make_shared<RewardConfig>();
        row->id = id;
        row->type = 1;
        // The first number picks how the reward is obtained: 1 is free, 2 is by video, 3 is for
        // gold with the price as second number. {3, 200} is therefore a skin for 200 gold.
        row->way = std::move(way);
        row->rewardType = rewardType;
        row->skin = skin;
        row->Params = 5;
        // The row goes into the shared table and replaces one with the same id, so each test takes
        // ids of its own.
        ConfigMgr::I()->dicReward()[id] = row;
        return id;
    }
    // Waits for the screen to be registered and for its scene object, as either can lag behind the
    // call. The screen is asked for again after the last frames, so the result is the one
    // registered at that moment. Use it only for screens expected to stay open.
    template <class T>
    T* OpenLoaded(GameFramework::ObjectArray args = {}) {
        GameUI::OpenUI<T>(std::move(args));
        EXPECT_TRUE(RunUntil([] { return GameUI::Get<T>() && static_cast<bool>(GameUI::Get<T>()->sceneObject); }));
        player->Run(2);  // the open routine's later step
        return GameUI::Get<T>();
    }
    static bool Owns(int skin) { return ChangeSkinCtr::I()->IsHava(ChangeSkinEnum::Exterio, skin); }
    // False for an element that is hidden and also for one the template does not have.
    static bool Active(GameFramework::BaseUI* ui, const char* name) { return ui->Get(name) && ui->Get(name)->ActiveSelf(); }
};

TEST_F(DialogsTest, ARewardRowThatCannotBeShownClosesTheDialogAndGrantsOrChargesNothing) {
    struct Case {
        const char* what;
        int id;
    };
    // A price of 0 would pass any balance check, so it has to be refused as a row and not as a
    // purchase.
    AddRow(801, {3, 0});          // a price of 0
    // Charging a negative price would add gold: 500 - (-50) = 550. The unchanged 500 below rules
    // that out.
    AddRow(802, {3, -50});        // a price below 0
    AddRow(803, {1}, 1, 9999);    // a skin no table knows
    // Id 799 is not added by any AddRow call here, so it stands for a reward the table does not
    // know.
    const Case cases[] = {{"unknown reward id", 799}, {"price 0", 801}, {"negative price", 802}, {"unknown skin", 803}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetGold(500);
        LogLines log;
        // Opened without OpenLoaded, because that helper waits for a loaded screen and this one is
        // expected to close itself.
        GameUI::OpenUI<CommonPropUI>({c.id});
        EXPECT_TRUE(RunUntil([] { return !GameUI::IsOpen<CommonPropUI>(); })) << "the dialog closes itself";
        EXPECT_EQ(Gold(), 500);
        // Row 803 is a free reward, the kind that is granted on opening, so the unknown skin has
        // to be noticed before the grant.
        EXPECT_FALSE(Owns(9999));
        // The searched word means "reward", so the check accepts any of the log lines for the
        // different refusals.
        EXPECT_TRUE(log.Has("奖励")) << "a log line names the row";
    }
}

TEST_F(DialogsTest, AFreeRewardIsGrantedOnOpeningAndGivingUpKeepsItUnequipped) {
    // The worn skin is remembered first, because giving up must leave it as it was, whichever one
    // the boot selected.
    const int equipped = ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Exterio);
    CommonPropUI* ui = OpenLoaded<CommonPropUI>({AddRow(810, {1}, 1, 5)});
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Owns(5)) << "granted before any button is pressed";
    EXPECT_TRUE(MVRModule::GameData()->GetItemRedDotData()->IsShowRedDot(RedDotType::SkinRole, 5)) << "with a new-item badge";
    EXPECT_TRUE(Active(ui, "Equip_btn"));
    // Giving up declines only the equipping. The free skin was handed over on opening and stays
    // owned.
    ui->ClickGiveUp();
    EXPECT_FALSE(GameUI::IsOpen<CommonPropUI>());
    EXPECT_TRUE(Owns(5));
    EXPECT_EQ(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Exterio), equipped);
}

TEST_F(DialogsTest, AGoldRewardChecksTheBalanceThenChargesGrantsAndEquips) {
    const int row = AddRow(820, {3, 200}, 1, 6);
    // One gold below the price of 200, the closest balance that must still be refused.
    SetGold(199);
    CommonPropUI* ui = OpenLoaded<CommonPropUI>({row});
    ui->ClickEquip();
    EXPECT_TRUE(GameUI::IsOpen<CommonPropUI>()) << "not enough gold: the dialog stays";
    EXPECT_EQ(Gold(), 199);
    EXPECT_FALSE(Owns(6));
    // The dialog stayed open after the refusal, so the same one is used again. A balance equal to
    // the price is enough: 200 - 200 leaves 0.
    SetGold(200);
    ui->ClickEquip();
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(Owns(6));
    EXPECT_EQ(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Exterio), 6);
    EXPECT_FALSE(GameUI::IsOpen<CommonPropUI>());
}

TEST_F(DialogsTest, AGoldRewardAlreadyOwnedIsEquippedWithoutBeingPaidForAgain) {
    const int row = AddRow(830, {3, 200}, 1, 8);
    // The skin is owned before the dialog opens, so the gold row has nothing left to sell.
    ChangeSkinCtr::I()->AddItem(ChangeSkinEnum::Exterio, 8);
    SetGold(1000);
    // The second round meets a skin that is owned and also already worn, and it must be free as
    // well. A single charge would leave 800 of the 1000 gold.
    for (int open = 0; open < 2; ++open) {
        CommonPropUI* ui = OpenLoaded<CommonPropUI>({row});
        ASSERT_NE(ui, nullptr);
        ui->ClickEquip();
        EXPECT_FALSE(GameUI::IsOpen<CommonPropUI>());
        player->Run(2);
    }
    EXPECT_EQ(Gold(), 1000) << "a skin owned is never charged";
    EXPECT_EQ(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Exterio), 8);
}

TEST_F(DialogsTest, AVideoRewardShowsTheVideoButtonUnlessOwnedAndPaysOnlyOnSuccess) {
    const int row = AddRow(840, {2}, 1, 9);
    CommonPropUI* ui = OpenLoaded<CommonPropUI>({row});
    EXPECT_FALSE(Active(ui, "Equip_btn"));
    // The result handler is called directly, so no video has to play. A failed video leaves the
    // dialog open and grants nothing, and the same dialog can then take a success.
    ui->OnVideoResult(false);
    EXPECT_TRUE(GameUI::IsOpen<CommonPropUI>());
    EXPECT_FALSE(Owns(9));
    ui->OnVideoResult(true);
    EXPECT_TRUE(Owns(9));
    EXPECT_EQ(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Exterio), 9);
    EXPECT_FALSE(GameUI::IsOpen<CommonPropUI>());
    player->Run(2);
    // Owned now: the equip button instead of the video.
    ui = OpenLoaded<CommonPropUI>({row});
    EXPECT_TRUE(Active(ui, "Equip_btn"));
    EXPECT_FALSE(Active(ui, "GetReward_btn"));
}

TEST_F(DialogsTest, TheTipDialogTakesTheCallersTextsAndActions) {
    // Opened by name with its texts, as the network prompt does: one button.
    int oks = 0;
    // The arguments travel in one mixed array, so the lambda is given its std::function type first
    // and the texts are wrapped as std::string instead of being passed as bare literals.
    std::function<void()> ok = [&oks] { ++oks; };
    // The order here is title, text, action, button label. ChangeInfo further down takes the text
    // before the title, so the two calls are not interchangeable.
    GameUI::OpenUI("CommonTipUI", {std::string("Title"), std::string("Text"), ok, std::string("Retry")});
    ASSERT_TRUE(RunUntil([] { return GameUI::Get<CommonTipUI>() && static_cast<bool>(GameUI::Get<CommonTipUI>()->sceneObject); }));
    player->Run(2);
    auto* tip = GameUI::Get<CommonTipUI>();
    EXPECT_EQ(tip->Get<engine::Text>("titleTT")->GetText(), "Title");
    EXPECT_EQ(tip->Get<engine::Text>("disTT")->GetText(), "Text");
    EXPECT_EQ(tip->Get<engine::Text>("okBtnTT")->GetText(), "Retry");
    // No cancel action was passed, so the cancel button is hidden.
    EXPECT_FALSE(Active(tip, "cancelBtn"));
    tip->Get<engine::Button>("okBtn")->onClick.Invoke();
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(GameUI::IsOpen<CommonTipUI>()) << "the dialog never closes itself";
    // The two-button form: text first; an empty cancel label keeps the scene's.
    const std::string sceneCancel = tip->Get<engine::Text>("cancelBtnTT")->GetText();
    int cancels = 0;
    // The same open dialog is refilled. A cancel action is given this time, which brings the
    // cancel button back, and both labels are empty.
    tip->ChangeInfo("Text2", "Title2", ok, [&cancels] { ++cancels; }, "", "");
    EXPECT_EQ(tip->Get<engine::Text>("titleTT")->GetText(), "Title2");
    EXPECT_EQ(tip->Get<engine::Text>("disTT")->GetText(), "Text2");
    EXPECT_EQ(tip->Get<engine::Text>("cancelBtnTT")->GetText(), sceneCancel);
    EXPECT_TRUE(Active(tip, "cancelBtn"));
    tip->Get<engine::Button>("cancelBtn")->onClick.Invoke();
    EXPECT_EQ(cancels, 1);
}

TEST_F(DialogsTest, TheItemsScreenFillsOneTilePerEntryAndAnEmptyListClosesIt) {
    // Five entries for a template with four tiles: the first four are shown in list order and the
    // fifth gets no tile.
    GetPropUI::List list{{YLMPropType::GoodsType, 1001, 50}, {YLMPropType::RoleType, 3, 1}, {YLMPropType::WeaponType, 2, 1},
                         {YLMPropType::BallType, 4, 1}, {YLMPropType::BallType, 5, 1}};
    GetPropUI* ui = OpenLoaded<GetPropUI>({list});
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->Tiles().size(), 4u) << "the template's tiles";
    for (std::size_t i = 0; i < 4; ++i) {
        PropCommonItem* tile = ui->Tiles()[i].Get();
        EXPECT_TRUE(tile->GetGameObject()->ActiveSelf());
        EXPECT_EQ(tile->TableId(), list[i].m_TableID);
        EXPECT_EQ(tile->Num(), list[i].m_Num);
    }
    ui->ClickClose();
    EXPECT_FALSE(GameUI::IsOpen<GetPropUI>());
    player->Run(2);
    LogLines log;
    GameUI::OpenUI<GetPropUI>({GetPropUI::List{}});
    // An empty list leaves nothing to show, so the screen closes itself and logs that the list of
    // received items is empty.
    EXPECT_TRUE(RunUntil([] { return !GameUI::IsOpen<GetPropUI>(); }));
    EXPECT_TRUE(log.Has("获得道具列表为空"));
}

TEST_F(DialogsTest, AProgressAboveItsMaximumShowsTheMaximumAndAnEmptyOverlay) {
    GetPropUI* ui = OpenLoaded<GetPropUI>({GetPropUI::List{{YLMPropType::RoleType, 2, 1}}});
    PropCommonItem* tile = ui->Tiles()[0].Get();
    // The last two arguments are the progress and its maximum. 7 of 5 is capped to "5/5", and the
    // overlay stands for the part still missing, so its fill is 1 - 5/5 = 0.
    tile->SetUnlock(YLMPropType::RoleType, 2, 7, 5);
    engine::Transform* unlock = tile->GetTransform()->Find("unlock");
    ASSERT_NE(unlock, nullptr);
    EXPECT_TRUE(unlock->GetGameObject()->ActiveSelf());
    EXPECT_EQ(unlock->Find("DesGroup/PlanStr")->GetGameObject()->GetComponent<engine::Text>()->GetText(), "5/5");
    EXPECT_FLOAT_EQ(unlock->GetGameObject()->GetComponent<engine::Image>()->GetFillAmount(), 0.0f);
    bool done = false;
    // This form moves the overlay over several frames and reports the end through the callback.
    // For 2 of 4 the fill ends at 1 - 2/4 = 0.5; the 30 frames give it 0.6 s.
    tile->SetUnlockMove(2, 4, [&done] { done = true; });
    player->Run(30);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(unlock->GetGameObject()->GetComponent<engine::Image>()->GetFillAmount(), 0.5f);
}

TEST_F(DialogsTest, SettingsAreSavedAsTheyChangeAndReadBackAfterARestart) {
    // Saved before the screen opens, because the switch takes its position from the stored value
    // on opening.
    MVRModule::LocalData()->SetFloatSaved(FlotSaved::Music, 0.05f);
    SettingUI* ui = OpenLoaded<SettingUI>();
    ASSERT_NE(ui, nullptr);
    auto* music = ui->Get("music")->GetTransform()->Find("switch")->GetGameObject()->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(music->GetValue(), 0.0f) << "0.05 reads as off";
    // The switch reads as off, so one press turns it on and stores a full 1.0 at once, without
    // waiting for the screen to close.
    ui->Get<engine::Button>("music_Btn")->onClick.Invoke();
    EXPECT_FLOAT_EQ(MVRModule::LocalData()->GetFloatSaved(FlotSaved::Music), 1.0f);
    EXPECT_FLOAT_EQ(music->GetValue(), 1.0f);
    ui->Get<engine::Button>("shock_Btn")->onClick.Invoke();
    // The value after the press is taken as it is, whatever the setting was before, and serves as
    // the expectation after the restart.
    const bool vibrate = MVRModule::LocalData()->GetBoolSaved(BoolSaved::IsVibrate);
    ui->ApplySwitch(SettingUI::Line::Sound, 0.0f);
    // The speed sliders: 0 saves 1, full saves the maximum.
    auto* hor = ui->Get("CameraSwHorSpeed")->GetComponentInChildren<engine::Slider>(true);
    ASSERT_NE(hor, nullptr);
    hor->SetValue(0.0f);
    // The lowest stored speed is 1, so the slider's zero end does not store 0.
    EXPECT_EQ(MVRModule::LocalData()->GetIntSaved(IntSaved::HorCameraSpeed), 1);
    hor->SetValue(1.0f);
    // The upper end comes from the configuration, so the test holds when that maximum is changed.
    const int max = ConfigMgr::I()->settingConfig->HorCameraSpeedMax;
    EXPECT_EQ(MVRModule::LocalData()->GetIntSaved(IntSaved::HorCameraSpeed), max);
    EXPECT_EQ(ui->Get<engine::Text>("HorSpeedStr")->GetText(), std::to_string(max));
    ui->ClickClose();
    EXPECT_FALSE(GameUI::IsOpen<SettingUI>());

    // A restart on the same data folder reads the same settings back.
    GameFramework::DataManagerPool::Instance()->SaveData();
    // The data has been saved just before, since the new player has to read it back from the
    // folder. Elements fetched before this point belong to the old player; the copied values of
    // max and vibrate remain usable.
    StopPlayer();
    StartPlayer();
    BootToHall();
    EXPECT_FLOAT_EQ(MVRModule::LocalData()->GetFloatSaved(FlotSaved::Music), 1.0f);
    EXPECT_FLOAT_EQ(MVRModule::LocalData()->GetFloatSaved(FlotSaved::Sound), 0.0f);
    EXPECT_EQ(MVRModule::LocalData()->GetBoolSaved(BoolSaved::IsVibrate), vibrate);
    EXPECT_EQ(MVRModule::LocalData()->GetIntSaved(IntSaved::HorCameraSpeed), max);
    ui = OpenLoaded<SettingUI>();
    EXPECT_FLOAT_EQ(ui->Get("music")->GetTransform()->Find("switch")->GetGameObject()->GetComponent<engine::Slider>()->GetValue(), 1.0f);
    EXPECT_FLOAT_EQ(ui->Get("sound")->GetTransform()->Find("switch")->GetGameObject()->GetComponent<engine::Slider>()->GetValue(), 0.0f);
}

TEST_F(DialogsTest, TheMatchVariantHidesShareAndConsentAndRunsTheLeaveActionBeforeClosing) {
    bool left = false;
    // Passing a leave action is what selects the match variant. It is given the type
    // SettingUI::Action explicitly, as it travels in the argument array.
    SettingUI::Action leave = [&left] { left = true; };
    SettingUI* ui = OpenLoaded<SettingUI>({leave});
    // The variant switches the object around each button, so the state is read from the parent and
    // not from the button.
    EXPECT_FALSE(ui->Get("share_Btn")->GetTransform()->GetParent()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(ui->Get("gdpr_Btn")->GetTransform()->GetParent()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(ui->Get("gameClose_Btn")->GetTransform()->GetParent()->GetGameObject()->ActiveSelf());
    ui->ClickLeaveMatch();
    EXPECT_TRUE(left);
    EXPECT_FALSE(GameUI::IsOpen<SettingUI>());
}

} // namespace
} // namespace matchtest
