// The pack screens and the angel and demon offer: what they show, how each way of getting a
// pack grants it, and that a pack row that cannot be sold closes its screen with nothing
// granted or charged. Purchases go through the phone as in the app.
#include "tests/game/core/MatchTestSupport.h"
#include "tests/game/core/PhoneTestSupport.h"

#include "engine/animation/Animation.h"
#include "engine/render/Light.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/data/config/PackConfig.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/meta/LimitedPackCtr.h"
#include "game/data/meta/WinPackCtr.h"
#include "game/screens/store/DevilAngelUI.h"
#include "game/screens/store/InsertPackUI.h"
#include "game/screens/store/StoreADSItem.h"
#include "game/screens/store/TimelimitPackUI.h"
#include "game/screens/store/WinPackUI.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/MVRVideoBtn.h"
#include "platform/android/AndroidApp.h"
#include "sdk/hub/Util.h"
#include "sdk/iap/IapManager.h"

namespace matchtest {
namespace {

using platform::android::AndroidApp;
using Outcome = platform::android::PhonePurchases::Outcome;
using DevilAngeEnum = GameDefine::DevilAngeEnum;

// Runs the pack screens inside a booted game and drives them by calling their own handlers. A test
// first shapes the offer through the online config, the pack table or the saved win pack, then
// opens the screen, since the screens read that data as they open or as a side is chosen. It then
// presses a button or reports a video result and lets some frames pass. Results are read from
// three places: the saved ownership data, the GetPropUI window that appears on a grant, and the
// order calls the phone recorded.
class PackScreensTest : public MatchTest {
protected:
    // The phone starts and old commodity data is deleted before the boot, so the game comes up
    // against a fresh store. The wait for isInitialised comes last because the purchase tests need
    // the product table; the assert stops a test that would otherwise fail later for a less
    // obvious reason.
    void SetUp() override {
        MatchTest::SetUp();
        phonetest::StartPhone();
        Sdk::Util::DeleteCommodityInfo();
        BootToHall();
        ASSERT_TRUE(RunUntil([] { return IapController::I()->isInitialised; })) << "the product table did not load";
    }
    // Undoes SetUp from the inside out: any open purchase is ended while the phone still runs, and
    // the base fixture goes last. The manager is tested for null because a setup that failed early
    // may not have created it.
    void TearDown() override {
        if (Sdk::IapManager* manager = Sdk::IapManager::Instance()) manager->CloseIapProcedure();
        Sdk::Util::DeleteCommodityInfo();
        phonetest::StopPhone();
        MatchTest::TearDown();
    }
    // Opens a screen and waits until its scene object exists or the screen has closed itself.
    // Accepting both ends lets a screen that refuses to open finish the wait instead of timing
    // out, so the result can be null and callers must check it.
    template <class T>
    T* Open() {
        GameUI::OpenUI<T>();
        EXPECT_TRUE(RunUntil([] { return !GameUI::IsOpen<T>() || (GameUI::Get<T>() && static_cast<bool>(GameUI::Get<T>()->sceneObject)); }));
        player->Run(2);
        return GameUI::Get<T>();
    }
    static std::shared_ptr<PackConfig> Pack(int id) { return ConfigMgr::I()->dicPack[id]; }
    /// A changed copy of pack `id` in the table.
    static std::shared_ptr<PackConfig> ReplacePack(int id) {
        // The row is copied, not edited in place, because the table holds shared pointers. A saved
        // copy of the table points at the same rows, so putting it back undoes a swapped pointer
        // but not a change inside a row.
        auto copy = std::make_shared<PackConfig>(*Pack(id));
        ConfigMgr::I()->dicPack[id] = copy;
        return copy;
    }
    // Chooses how the angel and demon packs are obtained. Type 0 shows the buy button, type 1
    // gives the pack free once the total of watched videos reaches the value, and type 2 asks for
    // that many videos for the pack itself. For example, (2, 3) starts at "0/3".
    static void GetType(int type, int value) {
        OnlineDataConfig::I()->onlineAngleGiftGetType = type;
        OnlineDataConfig::I()->onlineAngleGiftValue = value;
    }
    static MVRGameDataManage* Game() { return MVRModule::GameData(); }
    static bool Owns(StringSaved kind, int id) { return Game()->GetPlayerHavaItem(kind)->IsHava(id); }
    // Null counts as not shown, and an active object under an inactive parent does too.
    static bool Shown(engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    static std::string TextOf(engine::Component* c) { return c ? static_cast<engine::Text*>(c)->GetText() : "<none>"; }
    // The reward window. The tests take its presence as the sign of a grant and null as the sign
    // that nothing was given.
    static GameFramework::BaseUI* GetProp() { return MVRModule::UI()->GetUI("GetPropUI"); }
    // Counts the order requests the phone has received since it started, which stands for the
    // number of charges.
    int Orders() const { return static_cast<int>(AndroidApp::Instance().CallsOf("newOrderInfoByGameStatic").size()); }
    // Gives the phone's reply a few frames to reach the game. Checks made straight after a
    // purchase call would come too early.
    void Answers() { player->Run(5); }
    // Reads the screen again after the choice, because choosing a side can itself close the screen
    // when the pack is refused. A pointer kept from before could then dangle.
    DevilAngelUI* OpenSide(DevilAngeEnum side) {
        DevilAngelUI* ui = Open<DevilAngelUI>();
        if (!ui) return nullptr;
        side == DevilAngeEnum::Angel ? ui->ChooseAngel() : ui->ChooseDemon();
        return GameUI::Get<DevilAngelUI>();
    }
    /// The scene's preview camera with its model root and light.
    static engine::Camera* MakeRawCam() {
        // Object names matter here: the win pack test looks up ObjRoot and Light by name. Call
        // this before opening the screen that draws into the camera.
        engine::GameObject* cam = engine::GameObject::Create("RawCam");
        auto* camera = cam->AddComponent<engine::Camera>();
        engine::GameObject* root = engine::GameObject::Create("ObjRoot");
        root->GetTransform()->SetParent(cam->GetTransform(), false);
        engine::GameObject* light = engine::GameObject::Create("Light");
        light->GetTransform()->SetParent(root->GetTransform(), false);
        light->AddComponent<engine::Light>();
        return camera;
    }
    // Writes the saved offer first and restarts the controller afterwards, so that Init picks up
    // these ids and not the ones from an earlier offer.
    static void OfferWinPack(int role, int weapon, int ball) {
        Game()->WinPackRoleCfgId(role);
        Game()->WinPackWeaponCfgId(weapon);
        Game()->WinPackBallCfgId(ball);
        // A positive duration marks a running offer; once the pack is granted the same value reads
        // -1.
        Game()->WinPackDuration(100);
        // The offer as the controller resumes it at start.
        WinPackCtr::I()->Dispose();
        WinPackCtr::I()->Init();
    }
};

// ---- The interstitial cover -------------------------------------------------------------------

TEST_F(PackScreensTest, TheInsertPackStopsGameTimeUntilItClosesWhicheverWay) {
    // Interstitials are due, so watching shows one; its pause must not keep the stopped time.
    OnlineDataConfig::I()->insertOpen = 1;
    OnlineDataConfig::I()->showInsert = 0;
    Game()->FinishGameNum(5);
    for (bool watch : {true, false}) {
        SCOPED_TRACE(watch ? "watch" : "ads removed");
        InsertPackUI* ui = Open<InsertPackUI>();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        // Confirms that the settings above really make an interstitial due. Without this the watch
        // pass could close with no interstitial and prove nothing about the pause.
        EXPECT_EQ(Game()->IsNeedInterTips(), 1);
        EXPECT_EQ(TextOf(ui->Get<engine::Text>("PriceTxt")), StoreADSItem::PriceText(StoreADSItem::RemoveAdsRow(nullptr)->price));
        // The first pass closes through the button. The second sends only the message that ads
        // were bought, with no purchase behind it, so the screen has to react to the message
        // itself.
        if (watch) ui->ClickNormal();
        else GameFramework::MsgDispatcher::SendMessage(GlobalEventType::BuyADS);
        EXPECT_FALSE(GameUI::IsOpen<InsertPackUI>());
        player->Run(60);  // the interstitial, when watched, has opened and closed again
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }
}

// ---- The win pack -------------------------------------------------------------------------

TEST_F(PackScreensTest, TheWinPackShowsItsThreeSkinsAndPreviewAndAVideoGrantsThem) {
    engine::Camera* cam = MakeRawCam();
    // The weapon id differs from the other two, so a weapon mixed up with the role or ball shows
    // in the checks below.
    OfferWinPack(1, 2, 1);
    WinPackUI* ui = Open<WinPackUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->Slots().size(), 3u);
    engine::Transform* group = ui->Slots()[0]->GetTransform()->GetParent();
    EXPECT_EQ(group->GetGameObject()->GetName(), "ItemGroup");
    EXPECT_EQ(group->GetChildCount(), 3);
    // The preview draws the role and the ball into the raw image.
    EXPECT_TRUE(cam->IsOrthographic());
    EXPECT_FLOAT_EQ(cam->GetOrthographicSize(), 1.35f);
    ASSERT_NE(ui->PreviewTexture(), nullptr);
    EXPECT_EQ(ui->PreviewTexture()->GetWidth(), WinPackUI::kTextureSize);
    EXPECT_EQ(ui->Get<engine::RawImage>("infoRawIma")->GetTexture(), ui->PreviewTexture());
    // The models arrive some frames after the window opens, so their parent and scale can be read
    // only after this wait.
    ASSERT_TRUE(RunUntil([ui] { return ui->RoleModel() && ui->BallModel(); }));
    engine::Transform* root = engine::GameObject::Find("ObjRoot")->GetTransform();
    EXPECT_EQ(ui->RoleModel()->GetTransform()->GetParent(), root);
    EXPECT_EQ(ui->BallModel()->GetTransform()->GetLocalScale(), engine::Vector3(0.45f, 0.45f, 0.45f));
    EXPECT_FLOAT_EQ(engine::GameObject::Find("Light")->GetComponent<engine::Light>()->GetIntensity(), 2.5f);

    // Video results are passed straight to the handler, so no real video has to play.
    ui->OnVideoResult(false);
    EXPECT_TRUE(GameUI::IsOpen<WinPackUI>()) << "a failed video keeps the window";
    EXPECT_FALSE(Owns(StringSaved::RoleItem, 1) && Owns(StringSaved::WeaponItem, 2) && Owns(StringSaved::BallItem, 1) &&
                 Game()->WinPackDuration() == -1);
    EXPECT_EQ(GetProp(), nullptr);

    // Taken before the grant closes the window. The reference turns false once the object is
    // destroyed, where a plain pointer would dangle.
    engine::Ref<engine::GameObject> role(ui->RoleModel());
    ui->OnVideoResult(true);
    EXPECT_FALSE(GameUI::IsOpen<WinPackUI>());
    EXPECT_TRUE(Owns(StringSaved::RoleItem, 1));
    EXPECT_TRUE(Owns(StringSaved::WeaponItem, 2));
    EXPECT_TRUE(Owns(StringSaved::BallItem, 1));
    EXPECT_TRUE(Game()->GetItemRedDotData()->IsShowRedDot(RedDotType::SkinWeapon, 2));
    EXPECT_EQ(Game()->WinPackDuration(), -1) << "the grant ends the offer";
    ASSERT_NE(GetProp(), nullptr);
    // The comparison depends on order: role, ball, then weapon, which is not the order
    // OfferWinPack takes them in. The middle value of each entry is the id, hence 2 for the
    // weapon.
    EXPECT_EQ(GetProp()->GetArg<std::vector<GetPropUIData>>(0),
              (std::vector<GetPropUIData>{{YLMPropType::RoleType, 1, 1}, {YLMPropType::BallType, 1, 1}, {YLMPropType::WeaponType, 2, 1}}));
    player->Run(2);
    EXPECT_EQ(cam->GetTargetTexture(), nullptr) << "the camera is given back";
    EXPECT_FALSE(static_cast<bool>(role)) << "the preview models go with the window";
}

// ---- The angel and demon offer ----------------------------------------------------------------

TEST_F(PackScreensTest, TheCloseButtonGoesBackToBothSidesThenCloses) {
    GetType(0, 0);
    DevilAngelUI* ui = Open<DevilAngelUI>();
    ASSERT_NE(ui, nullptr);
    // The argument true includes inactive children in the search.
    auto* anim = ui->sceneObject->GetComponentInChildren<engine::Animation>(true);
    ASSERT_NE(anim, nullptr);
    // The clips checked below come in pairs: 02 plays on choosing the angel and 04 on going back
    // from it, 03 and 05 do the same for the demon.
    EXPECT_EQ(anim->GetClipCount(), 5);
    ui->ChooseDemon();
    EXPECT_EQ(ui->Selected(), DevilAngeEnum::Demon);
    EXPECT_TRUE(anim->IsPlaying("YLM_UI_DevilAngelUI03"));
    ui->ChooseAngel();
    EXPECT_EQ(ui->Selected(), DevilAngeEnum::Demon) << "ignored while a side is chosen";
    // With a side chosen, close only returns to the choice; a second call closes the screen. That
    // is why other tests call it twice to leave.
    ui->ClickClose();
    EXPECT_EQ(ui->Selected(), DevilAngeEnum::None);
    EXPECT_TRUE(anim->IsPlaying("YLM_UI_DevilAngelUI05"));
    EXPECT_TRUE(GameUI::IsOpen<DevilAngelUI>());
    ui->ChooseAngel();
    EXPECT_TRUE(anim->IsPlaying("YLM_UI_DevilAngelUI02"));
    ui->ClickClose();
    EXPECT_TRUE(anim->IsPlaying("YLM_UI_DevilAngelUI04"));
    ui->ClickClose();
    EXPECT_FALSE(GameUI::IsOpen<DevilAngelUI>());
}

// Decision: the angel and demon panel reads its prices as the other pack screens do. Read the
// other way round, the buy button would show the price before the discount (the higher one)
// and the struck price the one that is charged.
TEST_F(PackScreensTest, TheAngelAndDemonPricesReadLikeThePackScreens) {
    GetType(0, 0);
    for (DevilAngeEnum side : {DevilAngeEnum::Angel, DevilAngeEnum::Demon}) {
        DevilAngelUI* ui = OpenSide(side);
        ASSERT_NE(ui, nullptr);
        // The side's enum value doubles as the id of its pack row.
        const auto pack = Pack(static_cast<int>(side));
        EXPECT_EQ(TextOf(ui->Item().OriginalPriceTxt.Get()), StoreADSItem::PriceText(pack->discountBefore));
        EXPECT_EQ(TextOf(ui->Item().buyPriceTxt.Get()), StoreADSItem::PriceText(pack->discountAfter));
        // Literal amounts are checked as well, because both sides of the comparisons above go
        // through PriceText and would still agree if it formatted wrongly.
        EXPECT_EQ(TextOf(ui->Item().OriginalPriceTxt.Get()), "$9.99");
        EXPECT_EQ(TextOf(ui->Item().buyPriceTxt.Get()), "$4.99");
        ui->ClickClose();
        ui->ClickClose();
        player->Run(2);
    }
}

TEST_F(PackScreensTest, TheDemonPackIsBoughtOnceAndShowsItsBoughtState) {
    GetType(0, 0);
    DevilAngelUI* ui = OpenSide(DevilAngeEnum::Demon);
    ASSERT_NE(ui, nullptr);
    // This reference belongs to the open window and must not be used after the window closes, so
    // the reopened screen is asked for its item again.
    DevilAngelItem& item = ui->Item();
    EXPECT_TRUE(Shown(item.BuyBtn.Get()));
    EXPECT_FALSE(Shown(item.videoBtn.Get()));
    item.ClickBuy();
    Answers();
    EXPECT_TRUE(Game()->IsHavaDemonPack());
    EXPECT_TRUE(Owns(StringSaved::RoleItem, 18));
    EXPECT_FALSE(item.BuyBtn->IsInteractable());
    // The label is looked up through the language module, so the check holds in whichever language
    // the game booted.
    EXPECT_EQ(TextOf(item.buyPriceTxt.Get()), GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>()->Get("Gift_11"));
    EXPECT_NE(GetProp(), nullptr);
    // Opened again, the pack is bought already.
    ui->ClickClose();
    ui->ClickClose();
    player->Run(2);
    ui = OpenSide(DevilAngeEnum::Demon);
    EXPECT_FALSE(ui->Item().BuyBtn->IsInteractable());
    // Still one order after reopening: showing a bought pack sends no new request.
    EXPECT_EQ(Orders(), 1);
}

// Remove-ads is a non-consumable too; its purchase must not mark the shown pack as bought.
TEST_F(PackScreensTest, ARemoveAdsPurchaseLeavesTheShownPackForSale) {
    GetType(0, 0);
    DevilAngelUI* ui = OpenSide(DevilAngeEnum::Angel);
    ASSERT_NE(ui, nullptr);
    IapController::I()->StoreBuyGoods(StoreADSItem::RemoveAdsRow(nullptr));
    Answers();
    // Guards the two checks below, which would also pass if the remove-ads purchase had never gone
    // through.
    ASSERT_TRUE(MVRModule::LocalData()->GetBoolSaved(BoolSaved::IsBuyADFree));
    EXPECT_TRUE(ui->Item().BuyBtn->IsInteractable());
    EXPECT_FALSE(Game()->IsHavaAngelPack());
}

// Type 2 with value 3: the failed video leaves the count at 0, two good ones bring it to "2/3"
// with the pack still locked, and the third grants it and disables the button.
TEST_F(PackScreensTest, ThePackForVideosIsGrantedAtTheLastOfThemAndAFailedVideoChangesNothing) {
    GetType(2, 3);
    DevilAngelUI* ui = OpenSide(DevilAngeEnum::Angel);
    ASSERT_NE(ui, nullptr);
    DevilAngelItem& item = ui->Item();
    MVRVideoBtn* video = item.videoBtn.Get();
    ASSERT_TRUE(Shown(video));
    EXPECT_FALSE(Shown(item.BuyBtn.Get()));
    EXPECT_EQ(video->State(), MVRVideoBtn::VideoBtnState::Video);
    auto* count = video->GetTransform()->Find("getDisTxt");
    EXPECT_EQ(TextOf(count->GetGameObject()->GetComponent<engine::Text>()), "0/3");
    item.OnVideoResult(false);
    EXPECT_EQ(Game()->AngelAllVideoNum(), 0);
    item.OnVideoResult(true);
    item.OnVideoResult(true);
    EXPECT_EQ(TextOf(count->GetGameObject()->GetComponent<engine::Text>()), "2/3");
    EXPECT_FALSE(Game()->IsHavaAngelPack());
    EXPECT_TRUE(video->IsInteractable());
    item.OnVideoResult(true);
    EXPECT_TRUE(Game()->IsHavaAngelPack());
    EXPECT_TRUE(Owns(StringSaved::BallItem, 26));
    EXPECT_FALSE(video->IsInteractable());
    EXPECT_FALSE(Shown(video->GetTransform()->Find("adPrefabs")->GetGameObject()->GetTransform()));
    EXPECT_EQ(Game()->DevilAllVideoNum(), 0) << "the other pack counts its own videos";
    EXPECT_NE(GetProp(), nullptr);
    EXPECT_EQ(Orders(), 0);
}

// Type 1 with value 2: a total of 1 shows "1/2" and keeps the button disabled, a total of 2
// enables it, and claiming sets the total back to 0.
TEST_F(PackScreensTest, TheFreePackWaitsForEnoughVideosInTotalAndResetsTheTotal) {
    GetType(1, 2);
    Game()->DevilAngelTotalAllVideoNum(1);
    DevilAngelUI* ui = OpenSide(DevilAngeEnum::Demon);
    ASSERT_NE(ui, nullptr);
    DevilAngelItem& item = ui->Item();
    ASSERT_TRUE(Shown(item.videoBtn.Get()));
    EXPECT_EQ(item.videoBtn->State(), MVRVideoBtn::VideoBtnState::Free);
    EXPECT_FALSE(item.videoBtn->IsInteractable());
    EXPECT_TRUE(Shown(item.totalVideotxt.Get()));
    EXPECT_EQ(TextOf(item.totalVideotxt.Get()), "1/2");
    ui->ClickClose();
    // One close only went back to the choice, so the window and the item reference are still
    // valid. Choosing the demon again makes the panel read the new total.
    Game()->DevilAngelTotalAllVideoNum(2);
    ui->ChooseDemon();
    EXPECT_TRUE(item.videoBtn->IsInteractable());
    item.OnVideoResult(true);
    EXPECT_TRUE(Game()->IsHavaDemonPack());
    EXPECT_EQ(Game()->DevilAngelTotalAllVideoNum(), 0);
    EXPECT_FALSE(Shown(item.totalVideotxt.Get()));
    EXPECT_FALSE(item.videoBtn->IsInteractable());
    // Opened again: claimed.
    ui->ClickClose();
    ui->ClickClose();
    player->Run(2);
    ui = OpenSide(DevilAngeEnum::Demon);
    EXPECT_FALSE(ui->Item().videoBtn->IsInteractable());
}

// ---- Rows that cannot be sold, and late answers ---------------------------------------------

TEST_F(PackScreensTest, APackThatCannotBeSoldLogsGrantsNothingChargesNothingAndCloses) {
    // One way to spoil a pack: spoil runs just before the named screen opens, and log is the
    // message the refusal must leave. In "1,9999" the second number is the role id written into
    // datas[1]; in the limited pack's message 4242 is the value written into datas[0].
    struct Case {
        const char* what;
        const char* screen;
        std::function<void()> spoil;
        const char* log;
    };
    // The limited pack cases also hand the changed row to the controller, which keeps its own
    // pointer; swapping the table entry alone would not reach it.
    const Case cases[] = {
        {"angel pack naming an unknown role", "DevilAngelUI", [] { ReplacePack(7)->rew[0].datas[1] = 9999; }, "皮肤不存在:1,9999"},
        {"angel pack at price 0", "DevilAngelUI", [] { ReplacePack(7)->discountAfter = 0; }, "价格无效"},
        {"angel pack below 0", "DevilAngelUI", [] { ReplacePack(7)->discountBefore = -1; }, "价格无效"},
        {"angel pack granting nothing", "DevilAngelUI", [] { ReplacePack(7)->rew.clear(); }, "没有奖励"},
        {"angel pack gone", "DevilAngelUI", [] { ConfigMgr::I()->dicPack[7] = nullptr; }, "礼包不存在"},
        {"limited pack naming unknown goods", "TimelimitPackUI", [] { LimitedPackCtr::I()->packConfig = ReplacePack(8), LimitedPackCtr::I()->packConfig->rew[0].datas[0] = 4242; }, "道具不存在:4242"},
        {"limited pack at price 0", "TimelimitPackUI", [] { LimitedPackCtr::I()->packConfig = ReplacePack(8), LimitedPackCtr::I()->packConfig->discountAfter = 0; }, "价格无效"},
        {"limited pack granting nothing", "TimelimitPackUI", [] { LimitedPackCtr::I()->packConfig = ReplacePack(8), LimitedPackCtr::I()->packConfig->rew.clear(); }, "没有奖励"},
        {"win pack naming an unknown role", "WinPackUI", [] { OfferWinPack(9999, 2, 1); }, "胜利礼包配置不存在"},
    };
    GetType(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies the table itself, while the rows stay shared. That is enough because the cases
        // replace or null entries and leave the original rows untouched.
        const auto saved = ConfigMgr::I()->dicPack;
        c.spoil();
        // Balances and owned roles are noted after the spoiling and before the screen opens, so a
        // difference later can come only from the screen.
        const int diamonds = Game()->GetDiamond(), gold = Game()->GetGold();
        const std::string roles = MVRModule::LocalData()->GetStringSaved(StringSaved::RoleItem).value_or("");
        LogLines log;
        GameUI::OpenUI(c.screen);
        // Some cases are refused while opening and others at a later step, so a closed screen ends
        // the wait as well as a built one.
        ASSERT_TRUE(RunUntil([&] { return !GameUI::IsOpen(c.screen) || GameUI::Get(c.screen)->sceneObject; }));
        // Presses on as far as the screen allows. The screen is fetched again before buying
        // because choosing the angel may already have closed it. The win pack case has no press at
        // all, so that screen must close by itself.
        if (auto* ui = GameUI::Get<DevilAngelUI>()) {
            ui->ChooseAngel();
            if (auto* still = GameUI::Get<DevilAngelUI>()) still->Item().ClickBuy();
        }
        if (auto* ui = GameUI::Get<TimelimitPackUI>()) ui->ClickBuy();
        Answers();
        EXPECT_FALSE(GameUI::IsOpen(c.screen));
        EXPECT_TRUE(log.Has(c.log));
        EXPECT_EQ(Orders(), 0) << "nothing charged";
        EXPECT_EQ(GetProp(), nullptr) << "nothing granted";
        EXPECT_FALSE(Game()->IsHavaAngelPack());
        EXPECT_EQ(Game()->GetDiamond(), diamonds);
        EXPECT_EQ(Game()->GetGold(), gold);
        EXPECT_EQ(MVRModule::LocalData()->GetStringSaved(StringSaved::RoleItem).value_or(""), roles);
        // Restores the table and drops the limited controller's pointer, so the next case starts
        // from unspoiled rows.
        ConfigMgr::I()->dicPack = saved;
        LimitedPackCtr::I()->packConfig = nullptr;
    }
}

TEST_F(PackScreensTest, APurchaseAnsweredAfterItsScreenClosedIsDeliveredOnce) {
    GetType(0, 0);
    AndroidApp& app = AndroidApp::Instance();
    // Makes the first purchase go unanswered, so the order is still pending when the screen
    // closes.
    app.Purchases().nextOutcomes = {Outcome::NoAnswer};
    DevilAngelUI* ui = OpenSide(DevilAngeEnum::Angel);
    ASSERT_NE(ui, nullptr);
    ui->Item().ClickBuy();
    Answers();
    ui->ClickClose();
    ui->ClickClose();
    player->Run(2);
    ASSERT_FALSE(GameUI::IsOpen<DevilAngelUI>());
    // Closing the screen must leave the order current, since the late answer is matched by this
    // id.
    ASSERT_EQ(IapController::I()->currentOrderId, "GPA.1");
    // The phone's answer comes now, as it would after the store's own dialog.
    app.Purchases().orders["GPA.1"] = {"com.arena.angel", false};
    // The answer goes to the callback object by name, not to a screen, and the order is registered
    // on the phone beforehand so it is known when the answer arrives.
    engine::GameObject::Find("ROZOVAZadezev")->SendMessage("platSucceedCallback", R"({"orderId":"GPA.1","json":"{}"})");
    Answers();
    EXPECT_TRUE(Game()->IsHavaAngelPack());
    EXPECT_TRUE(Owns(StringSaved::RoleItem, 19));
    // The rewards are read from the controller's receiver, as the screen that started the purchase
    // is gone. The single order below shows that the late delivery did not place another.
    EXPECT_EQ(IapController::I()->Receiver()->LastRewards().size(), 3u);
    EXPECT_NE(GetProp(), nullptr);
    EXPECT_EQ(Orders(), 1);
}

} // namespace
} // namespace matchtest
