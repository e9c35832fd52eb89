// The skin shop and its previews: the four tabs list their rows, an entry selects, equips or
// plays a video; the price buys with gold or diamonds, unlocks after its videos or leads to the
// pack offer, and a row it cannot sell gives nothing away. The previews draw into textures that
// go with their screens; the ball preview flies a ball at a role and closes itself.
#include "tests/game/core/MatchTestSupport.h"

#include "engine/assets/Asset.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/WeaponModel.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/save/ItemRedDotData.h"
#include "game/data/save/PlayerHavaItem.h"
#include "game/screens/results/GameOverRawImg.h"
#include "game/screens/skins/ChangeSkinMoveLogic.h"
#include "game/screens/skins/ChangeSkinUI.h"
#include "game/screens/skins/PreViewUI.h"
#include "game/screens/skins/RoleInfoItem.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/MVRVideoBtn.h"
#include "game/screens/widgets/ScrollView.h"

namespace matchtest {
namespace {

using Prices = std::vector<std::vector<int>>;

// Runs the skin shop, its list entries and the ball preview as live screens inside a booted game,
// then checks both what they show and what they save. A test usually prepares config, balances or
// owned items first, opens a screen through GameUI, calls its handlers directly and advances
// frames with player->Run before looking at the result. The helpers share the game's singletons
// (ConfigMgr, ChangeSkinCtr, MVRModule), so a price or balance set through them holds for later
// openings in the same test.
class SkinScreensTest : public MatchTest {
protected:
    void SetUp() override {
        // The base fixture and the hall come first, and the cameras are in place before a test
        // opens a screen that draws through them.
        MatchTest::SetUp();
        BootToHall();
        AddPreviewCameras();
    }
    /// The scene's preview cameras, as the game scene has them.
    static void AddPreviewCameras() {
        // The two rigs differ in shape: RawCam carries the camera on its root with ObjRoot and
        // Light below it, while RawPreViewCam is a bare root whose camera sits on a child named
        // Camera. The names matter, because tests look up "RawPreViewCam" and "Camera" and expect
        // the shop's model under "ObjRoot".
        engine::GameObject* raw = engine::GameObject::Create("RawCam");
        raw->AddComponent<engine::Camera>();
        for (const char* name : {"ObjRoot", "Light"}) engine::GameObject::Create(name)->GetTransform()->SetParent(raw->GetTransform(), false);
        raw->GetTransform()->Find("Light")->GetGameObject()->AddComponent<engine::Light>();
        engine::GameObject* preview = engine::GameObject::Create("RawPreViewCam");
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->GetTransform()->SetParent(preview->GetTransform(), false);
        cam->AddComponent<engine::Camera>();
        engine::GameObject::Create("ObjRoot")->GetTransform()->SetParent(preview->GetTransform(), false);
    }
    ChangeSkinUI* OpenShop() {
        GameUI::OpenUI<ChangeSkinUI>();
        // Waits for the scene object as well as the instance; the null test stands first so that
        // the second part is not evaluated before the screen exists. The three frames afterwards
        // let the rows and the model settle. A timeout records a failure but does not stop here,
        // so the result can be null.
        EXPECT_TRUE(RunUntil([] { return GameUI::Get<ChangeSkinUI>() && static_cast<bool>(GameUI::Get<ChangeSkinUI>()->sceneObject); }));
        player->Run(3);
        return GameUI::Get<ChangeSkinUI>();
    }
    // The close is checked a few frames after the request. Treat the shop pointer as dead
    // afterwards; the tests open a new shop instead of reusing it.
    void CloseShop(ChangeSkinUI* shop) {
        shop->Close();
        player->Run(3);
        EXPECT_FALSE(GameUI::IsOpen<ChangeSkinUI>());
    }
    /// Replaces the price of (kind, id); a missing row is added.
    static void Price(ChangeSkinEnum kind, int id, const Prices& prices) {
        auto row = ConfigMgr::I()->GetGoodsSkinConfig(static_cast<int>(kind), id);
        ASSERT_NE(row, nullptr);
        // Writes into the shared config row, so tests set prices before the shop opens. An inner
        // list is {kind, amount}: {0, 3} means three videos, {1, 300} means 300 gold and {2, 80}
        // means 80 diamonds.
        row->sellingPrice.clear();
        for (const auto& p : prices) row->sellingPrice.push_back({p});
    }
    // Looks through the visible entries, so a row scrolled out of view gives null even though
    // ItemList holds it. Fetch the entry again after a list refresh instead of relying on an older
    // pointer.
    static RoleInfoItem* Entry(ChangeSkinUI* shop, int id) {
        for (GameFramework::ScrollItem* item : shop->List()->VisibleItems())
            if (auto* entry = dynamic_cast<RoleInfoItem*>(item); entry && ChangeSkinUI::RowId(entry->Config().get()) == id) return entry;
        return nullptr;
    }
    // Uses the hierarchy state, so a button under a hidden parent counts as hidden. A name that
    // does not exist also gives false, which means a misspelt name would pass an EXPECT_FALSE.
    static bool Shows(ChangeSkinUI* shop, const char* name) {
        engine::GameObject* go = shop->Get(name);
        return go && go->ActiveInHierarchy();
    }
    /// Selects row `id` of the open tab as a press on its entry does (without a video).
    void Select(ChangeSkinUI* shop, int id) {
        // Searches the tab's data instead of the visible entries, so the row need not be scrolled
        // into view. The tab that owns the id must already be open.
        ChangeSkinUI::Row row;
        for (const auto& r : shop->ItemList())
            if (ChangeSkinUI::RowId(r.get()) == id) row = r;
        ASSERT_NE(row, nullptr) << id;
        // Going through the message leaves the entry's video handling out, so selecting a
        // video-priced row this way adds nothing to its count.
        GameFramework::MsgDispatcher::SendMessage(GlobalEventType::RefreshChangeSkinUI, GameFramework::ObjectArray{row, true});
        player->Run(3);
    }
    // Parses the stored string afresh, so a check against it proves that the change was saved and
    // not merely held by ChangeSkinCtr. An unset slot is parsed as an empty string.
    static PlayerHavaItem Saved(StringSaved slot) { return PlayerHavaItem(MVRModule::LocalData()->GetStringSaved(slot).value_or("")); }
    MVRGameDataManage* Game() { return MVRModule::GameData(); }
    // The game's SetGold takes a change, not a total, so the difference is passed: with 300 held
    // and 5000 wanted, it receives 4700. SetDiamond works the same way.
    void SetGold(int gold) { Game()->SetGold(gold - Game()->GetGold(), GoodType::Shop, ""); }
    void SetDiamond(int diamonds) { Game()->SetDiamond(diamonds - Game()->GetDiamond(), GoodType::Shop, ""); }
};

// ---- The drag and the circle path ----------------------------------------------------------

TEST_F(SkinScreensTest, ADragTurnsTheRootAboutItsOwnVerticalAxisAndIgnoresHeight) {
    engine::GameObject* image = engine::GameObject::Create("icon");
    auto* logic = image->AddComponent<ChangeSkinMoveLogic>();
    engine::PointerEventData data;
    data.position = {100, 100};
    logic->OnBeginDrag(data);
    data.position = {110, 300};
    logic->OnDrag(data);  // no target: nothing to turn, nothing breaks
    engine::GameObject* root = engine::GameObject::Create("ObjRoot");
    root->GetTransform()->SetLocalEulerAngles({0, 20, 0});
    logic->SetTarGetObj(root->GetTransform());
    // The drag without a target still moved the remembered position to x = 110, so this step is 10
    // pixels and the angle goes from 20 to 17. Had that drag been dropped, the step would be 20
    // pixels and the angle 14.
    data.position = {120, 50};
    logic->OnDrag(data);
    EXPECT_NEAR(root->GetTransform()->GetLocalEulerAngles().y, 17.0f, 1e-3f) << "10 pixels right turn it by -3 degrees";
    // The pointer's height fell from 300 to 50 in the same drag, and none of that may reach the x
    // angle.
    EXPECT_NEAR(root->GetTransform()->GetLocalEulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(SkinScreensTest, TheCirclePathSkipsTheEighteenDegreePointAndEndsOnItsStart) {
    const engine::Vector3 start{1, 2, 3}, centre{1, 2, 6};
    const auto points = ChangeSkinMoveLogic::GetCirclePoints(20, start, centre);
    ASSERT_EQ(points.size(), 20u);
    EXPECT_EQ(points[0], start);
    // Twenty points make steps of 18 degrees, but after the start the path continues at 36: index
    // i from 1 on lies at 18 * (i + 1) degrees, so index 1 is at 36 and index 19 at 360.
    const engine::Vector3 at36 = centre + engine::Quaternion::AngleAxis(36, engine::Vector3::Up()) * (start - centre);
    EXPECT_NEAR((points[1] - at36).Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR((points[19] - start).Magnitude(), 0.0f, 1e-4f) << "the last point is 360 degrees round";
    // Start and centre differ by 3 along z alone, so the radius is 3 for the whole path.
    for (const auto& p : points) EXPECT_NEAR((p - centre).Magnitude(), 3.0f, 1e-4f);

    engine::GameObject* parent = engine::GameObject::Create("Cam");
    engine::GameObject* root = engine::GameObject::Create("ObjRoot");
    root->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* logic = engine::GameObject::Create("icon")->AddComponent<ChangeSkinMoveLogic>();
    logic->SetTarGetObj(root->GetTransform());
    logic->PlayBallMove(0, 0.1f, 0.2f, 3.3f);
    player->Run(5);
    EXPECT_TRUE(logic->IsMoving());
    // Called five frames into the first move, so it has to replace a running move, not start from
    // rest.
    logic->PlayBallMove(0, 0.1f, 0.2f, 3.3f);  // a second one starts again at once
    EXPECT_TRUE(logic->IsMoving());
    player->Run(40);
    EXPECT_FALSE(logic->IsMoving());
    // The last three arguments of PlayBallMove are the resting position. The parent stays at the
    // origin, so world and local position agree here.
    EXPECT_NEAR((root->GetTransform()->GetPosition() - engine::Vector3{0.1f, 0.2f, 3.3f}).Magnitude(), 0.0f, 1e-3f);
}

// ---- The shop ------------------------------------------------------------------------------

TEST_F(SkinScreensTest, TheShopOpensOnTheRoleTabWithTheRoleInUseSelectedAndItsTexture) {
    ChangeSkinUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->NowType(), ChangeSkinEnum::Exterio);
    const int inUse = ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Exterio);
    EXPECT_EQ(ChangeSkinUI::RowId(shop->SelectConfig().get()), inUse);
    EXPECT_EQ(shop->ItemList().size(), ConfigMgr::I()->dicRole.size());
    // Comparing neighbours is enough to prove the whole order. The casts hold because the role tab
    // is open and its rows are RoleConfig objects.
    for (std::size_t i = 1; i < shop->ItemList().size(); ++i) {
        auto* a = static_cast<RoleConfig*>(shop->ItemList()[i - 1].get());
        auto* b = static_cast<RoleConfig*>(shop->ItemList()[i].get());
        EXPECT_TRUE(a->roleColor < b->roleColor || (a->roleColor == b->roleColor && a->id < b->id)) << "sorted by quality, then id";
    }
    // The in-use row, owned: none of the acting buttons.
    for (const char* b : {"ok_Btn", "buy_Btn", "ad_Btn"}) EXPECT_FALSE(Shows(shop, b)) << b;
    EXPECT_FALSE(Shows(shop, "previewBtn"));
    RoleInfoItem* used = Entry(shop, inUse);
    ASSERT_NE(used, nullptr);
    EXPECT_TRUE(used->Shows("nowUse"));
    EXPECT_TRUE(used->Shows("select"));
    EXPECT_FALSE(used->Shows("unlock"));
    // Role 7 stands for a role that is neither owned nor selected, so it shows the lock and
    // neither mark.
    RoleInfoItem* locked = Entry(shop, 7);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->Shows("unlock"));
    EXPECT_FALSE(locked->Shows("nowUse"));
    EXPECT_FALSE(locked->Shows("select"));
    // The preview: the camera draws the role model into the screen's own texture.
    ASSERT_NE(shop->Texture(), nullptr);
    EXPECT_EQ(shop->Texture()->GetWidth(), ChangeSkinUI::kTextureSize);
    // Camera, screen and image must share one texture: the camera draws into it and the "icon"
    // image displays it. If one of them held another texture, the view would stay empty or stale.
    EXPECT_EQ(shop->PreviewCamera()->GetTargetTexture(), shop->Texture());
    EXPECT_EQ(shop->Get<engine::RawImage>("icon")->GetTexture(), shop->Texture());
    ASSERT_NE(shop->RoleModel(), nullptr);
    EXPECT_EQ(shop->RoleModel()->GetTransform()->GetParent()->GetGameObject()->GetName(), "ObjRoot");
    // A hidden mask means that the model has finished loading.
    EXPECT_FALSE(Shows(shop, "Mask"));
}

TEST_F(SkinScreensTest, TheTabsKeepTheRoleModelShowTheSkillTextAndThePreviewButtonOnlyForBalls) {
    ChangeSkinUI* shop = OpenShop();
    // A Ref turns false once its object is destroyed, so later checks can tell a kept model from a
    // rebuilt one.
    engine::Ref<engine::GameObject> role(shop->RoleModel());
    ASSERT_TRUE(role);
    shop->ShowWeaponTab();
    player->Run(3);
    EXPECT_EQ(shop->NowType(), ChangeSkinEnum::Arms);
    EXPECT_EQ(shop->RoleModel(), role.Get()) << "the role model is kept";
    Select(shop, 6);
    EXPECT_EQ(role->GetComponent<WeaponModel>()->m_curWeaponId(), 6) << "the selected weapon is in the role's hand";
    shop->ShowSkillTab();
    player->Run(3);
    EXPECT_EQ(shop->RoleModel(), role.Get());
    // The text's parent is what gets switched on and off, so the parent's own state is checked.
    EXPECT_TRUE(shop->Get("skillDesText")->GetTransform()->GetParent()->GetGameObject()->ActiveSelf());
    Select(shop, 2);
    EXPECT_EQ(shop->Get<RQDFramework::UI::LangText>("skillName")->GetKey(), "Skill_FourHop");
    EXPECT_EQ(shop->Get<RQDFramework::UI::LangText>("skillDesText")->GetKey(), "SkillDesc_FourHop");
    // The weapon chosen on the previous tab stays in the hand; selecting skill 2 must not be taken
    // for weapon 2.
    EXPECT_EQ(role->GetComponent<WeaponModel>()->m_curWeaponId(), 6) << "a skill changes no weapon";
    EXPECT_FALSE(Shows(shop, "previewBtn"));
    // A ball whose angle text is not in the x_y form still shows.
    ConfigMgr::I()->GetBallcfg(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::BallEffects))->showAngle = "0,30,0";
    LogLines log;
    // The ball in use is selected as the tab opens, so its broken angle text is read during this
    // load. The log is created beforehand to catch the message.
    shop->ShowBallTab();
    player->Run(5);
    EXPECT_TRUE(log.Has("球展示角度配置无效"));
    EXPECT_FALSE(Shows(shop, "Mask")) << "a bad angle text still ends the load";
    EXPECT_TRUE(Shows(shop, "previewBtn"));
    // The role is switched off, not destroyed, which lets the role tab bring the same object back
    // below.
    EXPECT_FALSE(role->ActiveSelf()) << "the ball view hides the role";
    ASSERT_NE(shop->BallModel(), nullptr);
    EXPECT_TRUE(shop->BallModel()->ActiveSelf());
    EXPECT_FALSE(shop->Get("skillDesText")->GetTransform()->GetParent()->GetGameObject()->ActiveSelf());
    shop->OnPreviewClick();
    EXPECT_TRUE(GameUI::IsOpen<PreViewUI>()) << "a ball row opens its preview";
    // The shop stays open beneath the preview, so its tabs can still be changed.
    shop->ShowRoleTab();
    player->Run(2);
    EXPECT_TRUE(role->ActiveSelf());
    EXPECT_FALSE(shop->BallModel()->ActiveSelf());
}

TEST_F(SkinScreensTest, TheVideoPriceCountsWatchedVideosAndTheLastOneGrantsEquipsAndSaves) {
    Price(ChangeSkinEnum::Exterio, 2, {{0, 3}});
    // Two prices are needed because the counter depends on the number: one video hides it, three
    // show it as "0/3".
    Price(ChangeSkinEnum::Exterio, 3, {{0, 1}});
    ChangeSkinUI* shop = OpenShop();
    Select(shop, 3);
    EXPECT_EQ(shop->NeedVideoCount(), 1);
    EXPECT_FALSE(shop->Get("lookVideoCount")->GetTransform()->GetParent()->GetGameObject()->ActiveSelf()) << "one video: no counter";
    Select(shop, 2);
    EXPECT_EQ(shop->NeedVideoCount(), 3);
    auto counter = [&] { return shop->Get<engine::Text>("lookVideoCount")->GetText(); };
    EXPECT_EQ(counter(), "0/3");
    shop->ADClick(false);
    EXPECT_EQ(counter(), "0/3") << "a failed video counts nothing";
    shop->ADClick(true);
    EXPECT_EQ(counter(), "1/3");
    shop->ADClick(true);
    // Two of three videos have been watched, so the role must still be locked; the next one
    // completes the price.
    EXPECT_FALSE(ChangeSkinCtr::I()->IsHava(ChangeSkinEnum::Exterio, 2));
    shop->ADClick(true);
    EXPECT_TRUE(ChangeSkinCtr::I()->IsHava(ChangeSkinEnum::Exterio, 2));
    EXPECT_EQ(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Exterio), 2);
    const PlayerHavaItem saved = Saved(StringSaved::RoleItem);
    EXPECT_TRUE(saved.IsHava(2));
    EXPECT_EQ(saved.useId, 2);
    // The list redraws over the next frames, so the entry is looked up after them.
    player->Run(2);
    EXPECT_TRUE(Entry(shop, 2)->Shows("nowUse")) << "the redrawn list marks the new role";
    for (const char* b : {"ok_Btn", "buy_Btn", "ad_Btn"}) EXPECT_FALSE(Shows(shop, b)) << b;
}

TEST_F(SkinScreensTest, GoldAndDiamondPricesChargeTheExactAmountOrShowTheirTip) {
    struct Case {
        const char* what;
        int priceType, amount, balance;
        bool bought;
    };
    // One case sits exactly on the price and one a single unit below it, for both currencies. This
    // catches a comparison that demands more than the price as well as one that lets the balance
    // go below zero.
    const Case cases[] = {{"exact gold", 1, 300, 300, true}, {"one gold short", 1, 300, 299, false},
                          {"exact diamonds", 2, 80, 80, true}, {"one diamond short", 2, 80, 79, false}};
    // A new role is used per case, 7 to 10, because a role bought in one case would no longer
    // offer the buy button in the next.
    int id = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Price(ChangeSkinEnum::Exterio, id, {{c.priceType, c.amount}});
        const bool gold = c.priceType == 1;
        if (gold) SetGold(c.balance);
        else SetDiamond(c.balance);
        ChangeSkinUI* shop = OpenShop();
        Select(shop, id);
        ASSERT_TRUE(Shows(shop, "buy_Btn"));
        EXPECT_EQ(shop->Get<engine::Text>("buyNum_Txt")->GetText(), std::to_string(c.amount));
        shop->OnBuyClick();
        EXPECT_EQ(ChangeSkinCtr::I()->IsHava(ChangeSkinEnum::Exterio, id), c.bought);
        // A purchase leaves 300 - 300 = 0, while a refused one leaves the 299 untouched.
        EXPECT_EQ(gold ? Game()->GetGold() : Game()->GetDiamond(), c.bought ? 0 : c.balance);
        // Buying also equips. After role 7 is bought, the refused case for role 8 must leave the
        // saved id in use at something other than 8.
        EXPECT_EQ(Saved(StringSaved::RoleItem).useId == id, c.bought);
        CloseShop(shop);
        ++id;
    }
}

TEST_F(SkinScreensTest, APackPriceOpensTheAngelAndDemonOfferAndGrantsNothing) {
    ChangeSkinUI* shop = OpenShop();
    Select(shop, 18);
    // No price is set here: role 18 gets its pack price from the loaded config, so a change to
    // that table can break this test.
    EXPECT_EQ(shop->PackPrice(), 6);
    ASSERT_TRUE(Shows(shop, "buy_Btn"));
    EXPECT_FALSE(shop->Get("buy_Btn")->GetTransform()->Find("Image")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(shop->Get<RQDFramework::UI::LangText>("buyNum_Txt")->GetKey(), "Gift_12");
    const int gold = Game()->GetGold();
    LogLines log;
    shop->OnBuyClick();
    player->Run(3);
    // The press closes the shop by itself, so the shop pointer is not used again after this point.
    EXPECT_FALSE(GameUI::IsOpen<ChangeSkinUI>());
    EXPECT_FALSE(ChangeSkinCtr::I()->IsHava(ChangeSkinEnum::Exterio, 18));
    EXPECT_EQ(Game()->GetGold(), gold);
}

TEST_F(SkinScreensTest, ARowTheShopCannotSellIsLoggedAndGivesNothingAway) {
    struct Case {
        const char* what;
        Prices prices;
        const char* log;
    };
    // The first five cases have an entry with a bad kind or amount, {1} having no amount at all,
    // and they share one message. The empty list has nothing to judge and gets its own message.
    const Case cases[] = {{"gold price 0", {{1, 0}}, "皮肤价格配置无效"},
                          {"negative diamonds", {{2, -5}}, "皮肤价格配置无效"},
                          {"video count 0", {{0, 0}}, "皮肤价格配置无效"},
                          {"unknown price kind", {{9, 100}}, "皮肤价格配置无效"},
                          {"no amount", {{1}}, "皮肤价格配置无效"},
                          {"no price entry", {}, "皮肤没有可用的价格"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Price(ChangeSkinEnum::Exterio, 9, c.prices);
        // Both balances are ample, so a refusal can come from the price alone and not from a lack
        // of money.
        SetGold(5000);
        SetDiamond(5000);
        // Taken before the shop opens, so that any write to the save during the whole visit would
        // show up.
        const std::string slot = MVRModule::LocalData()->GetStringSaved(StringSaved::RoleItem).value_or("");
        LogLines log;
        ChangeSkinUI* shop = OpenShop();
        Select(shop, 9);
        for (const char* b : {"buy_Btn", "ad_Btn"}) EXPECT_FALSE(Shows(shop, b)) << b;
        // Both handlers are called although their buttons are hidden, because the refusal has to
        // sit in the handlers too. The video result is a success, yet it must not be counted.
        shop->OnBuyClick();
        shop->ADClick(true);
        EXPECT_TRUE(log.Has(c.log));
        EXPECT_FALSE(ChangeSkinCtr::I()->IsHava(ChangeSkinEnum::Exterio, 9));
        EXPECT_EQ(Game()->GetGold(), 5000);
        EXPECT_EQ(Game()->GetDiamond(), 5000);
        EXPECT_EQ(ChangeSkinCtr::I()->GetLookVideoCount(ChangeSkinEnum::Exterio, 9), 0);
        EXPECT_EQ(MVRModule::LocalData()->GetStringSaved(StringSaved::RoleItem).value_or(""), slot);
        CloseShop(shop);
    }
}

TEST_F(SkinScreensTest, ARowWithoutAPriceRowOrAnUnknownIdInUseOpensAndClosesCleanly) {
    // A role the price table does not know.
    auto role = std::make_shared<RoleConfig>(*ConfigMgr::I()->GetRolecfg(1));
    // Copying role 1 gives the new role valid data apart from its id, so the missing price row is
    // the one thing under test. It joins the table before the shop opens and builds its list.
    role->id = 77;
    ConfigMgr::I()->dicRole[77] = role;
    {
        // The inner block ends this log before the second half starts its own.
        LogLines log;
        ChangeSkinUI* shop = OpenShop();
        Select(shop, 77);
        EXPECT_TRUE(log.Has("GoodsSkinConfig配置表没有对应皮肤界面配置表ID77"));
        shop->OnBuyClick();
        shop->ADClick(true);
        EXPECT_FALSE(ChangeSkinCtr::I()->IsHava(ChangeSkinEnum::Exterio, 77));
        CloseShop(shop);
    }
    // An id in use that no row names: no selection, nothing shown to act on.
    ChangeSkinCtr::I()->SetNowUseId(ChangeSkinEnum::Arms, 999);
    LogLines log;
    ChangeSkinUI* shop = OpenShop();
    shop->ShowWeaponTab();
    player->Run(3);
    // With id 999 in use no row matches, so the selection is null and the buy press below has to
    // cope with that.
    EXPECT_EQ(shop->SelectConfig(), nullptr);
    EXPECT_TRUE(log.Has("皮肤界面没有选中的配置"));
    const int gold = Game()->GetGold();
    shop->OnBuyClick();
    EXPECT_EQ(Game()->GetGold(), gold);
    CloseShop(shop);
}

// ---- The list entries ------------------------------------------------------------------------

TEST_F(SkinScreensTest, AnEntryEquipsWhenOwnedAndSelectsOrPlaysAVideoWhenNot) {
    Price(ChangeSkinEnum::Exterio, 2, {{0, 3}});
    // Role 4 is owned but not in use, which is the state where a press equips.
    ChangeSkinCtr::I()->AddItem(ChangeSkinEnum::Exterio, 4);
    ChangeSkinUI* shop = OpenShop();
    // Owned: a press equips at once.
    Entry(shop, 4)->OnVideoResult(true);
    // Equipping redraws the list, so a few frames pass before the entry is fetched again.
    player->Run(2);
    EXPECT_EQ(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Exterio), 4);
    EXPECT_EQ(Saved(StringSaved::RoleItem).useId, 4);
    EXPECT_TRUE(Entry(shop, 4)->Shows("nowUse"));
    EXPECT_TRUE(Entry(shop, 4)->Shows("select"));
    EXPECT_TRUE(Shows(shop, "ok_Btn") == false);
    // Video-priced, videos on: the entry is a video button; a watched video selects and counts.
    RoleInfoItem* video = Entry(shop, 2);
    EXPECT_EQ(video->VideoBtn()->State(), MVRVideoBtn::VideoBtnState::Video);
    video->OnVideoResult(false);
    EXPECT_EQ(ChangeSkinCtr::I()->GetLookVideoCount(ChangeSkinEnum::Exterio, 2), 0);
    // One result does two things at once: it selects the row and raises its count from 0 to 1 of
    // the 3 videos needed. No frames are run before the checks.
    video->OnVideoResult(true);
    EXPECT_EQ(ChangeSkinUI::RowId(shop->SelectConfig().get()), 2);
    EXPECT_EQ(ChangeSkinCtr::I()->GetLookVideoCount(ChangeSkinEnum::Exterio, 2), 1);
    EXPECT_TRUE(video->Shows("select"));
    EXPECT_FALSE(Entry(shop, 4)->Shows("select")) << "the other entries drop their frame";
    // Gold-priced: a press selects and buys nothing.
    const int gold = Game()->GetGold();
    RoleInfoItem* goldEntry = Entry(shop, 7);
    // Free entries report a press through the same OnVideoResult(true), so the price kind has to
    // decide what the press means. Here it must neither spend gold nor grant the role.
    EXPECT_EQ(goldEntry->VideoBtn()->State(), MVRVideoBtn::VideoBtnState::Free);
    goldEntry->OnVideoResult(true);
    player->Run(2);
    EXPECT_EQ(ChangeSkinUI::RowId(shop->SelectConfig().get()), 7);
    EXPECT_EQ(Game()->GetGold(), gold);
    EXPECT_FALSE(ChangeSkinCtr::I()->IsHava(ChangeSkinEnum::Exterio, 7));
    // Videos switched off online: the video-priced entry selects at once and counts nothing.
    OnlineDataConfig::I()->onlineSkinUIVideoShow = 0;
    // The switch changes while the shop is open, so the list must be refreshed before the entry's
    // button takes its new state.
    shop->List()->RefreshList();
    video = Entry(shop, 2);
    EXPECT_EQ(video->VideoBtn()->State(), MVRVideoBtn::VideoBtnState::Free);
    video->OnVideoResult(true);
    EXPECT_EQ(ChangeSkinUI::RowId(shop->SelectConfig().get()), 2);
    // The count stays at the 1 reached earlier, since this press played no video.
    EXPECT_EQ(ChangeSkinCtr::I()->GetLookVideoCount(ChangeSkinEnum::Exterio, 2), 1);
}

TEST_F(SkinScreensTest, PressingAnEntryWithABadgeRemovesTheBadge) {
    // The badge is set before the shop opens, and role 7 serves as the neighbour without one.
    Game()->GetItemRedDotData()->AddRedDot(RedDotType::SkinRole, 8);
    ChangeSkinUI* shop = OpenShop();
    RoleInfoItem* entry = Entry(shop, 8);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->Shows("redPoint"));
    EXPECT_FALSE(Entry(shop, 7)->Shows("redPoint"));
    entry->OnVideoResult(true);
    EXPECT_FALSE(entry->Shows("redPoint"));
    // The stored badge has to go as well as the visible one, or it would come back when the list
    // is next drawn.
    EXPECT_FALSE(Game()->GetItemRedDotData()->IsShowRedDot(RedDotType::SkinRole, 8));
}

// ---- The ball preview ------------------------------------------------------------------------

TEST_F(SkinScreensTest, TheBallFliesAtTheRoleHitsItAndThePreviewClosesItself) {
    // Set before the preview opens, because its role model is given the weapon in use.
    ChangeSkinCtr::I()->SetNowUseId(ChangeSkinEnum::Arms, 3);
    auto ball = ConfigMgr::I()->GetBallcfg(2);
    // Emptying the recorded effects ensures that a kill effect found later came from this hit.
    GameFx::Clear();
    GameUI::OpenUI<PreViewUI>(GameFramework::ObjectArray{ball});
    ASSERT_TRUE(RunUntil([] { return GameUI::Get<PreViewUI>() && GameUI::Get<PreViewUI>()->IsFlying(); }));
    PreViewUI* preview = GameUI::Get<PreViewUI>();
    ASSERT_NE(preview->Texture(), nullptr);
    EXPECT_EQ(preview->Texture()->GetWidth(), PreViewUI::kTextureWidth);
    EXPECT_EQ(preview->Texture()->GetHeight(), PreViewUI::kTextureHeight);
    EXPECT_EQ(preview->Get<engine::RawImage>("showRaw")->GetTexture(), preview->Texture());
    ASSERT_NE(preview->RoleModel(), nullptr);
    EXPECT_EQ(preview->RoleModel()->GetComponent<WeaponModel>()->m_curWeaponId(), 3) << "the role carries the weapon in use";
    ASSERT_NE(preview->MapModel(), nullptr);
    ASSERT_TRUE(RunUntil([preview] { return !preview->IsFlying(); }));
    EXPECT_FALSE(preview->HasHit()) << "the hit comes 0.3 s after the ball arrives";
    // At 0.02 s a frame, 0.3 s is 15 frames, so 16 are enough for the hit. The 2.5 s until closing
    // are then 125 frames, which lie between the 120 and the 130 run below. A different frame
    // length would need new counts.
    player->Run(16);
    EXPECT_TRUE(preview->HasHit());
    EXPECT_NE(std::find(GameFx::effects.begin(), GameFx::effects.end(), ball->killEffect), GameFx::effects.end());
    player->Run(120);
    EXPECT_TRUE(GameUI::IsOpen<PreViewUI>());
    player->Run(10);
    EXPECT_FALSE(GameUI::IsOpen<PreViewUI>()) << "closed by itself 2.5 s after the hit";
}

TEST_F(SkinScreensTest, ClosingThePreviewDuringTheFlightEndsEverythingAndRestoresTheCamera) {
    // The camera belongs to the scene and outlives the preview, so its pose is recorded before
    // opening and compared after closing.
    engine::Transform* cam = engine::GameObject::Find("RawPreViewCam")->GetTransform()->Find("Camera");
    const engine::Vector3 pose = cam->GetLocalPosition();
    GameUI::OpenUI<PreViewUI>(GameFramework::ObjectArray{ConfigMgr::I()->GetBallcfg(1)});
    ASSERT_TRUE(RunUntil([] { return GameUI::Get<PreViewUI>() && GameUI::Get<PreViewUI>()->IsFlying(); }));
    PreViewUI* preview = GameUI::Get<PreViewUI>();
    // Weak handles are taken while the three models still exist; they turn false when the models
    // are destroyed, where raw pointers would dangle.
    engine::Ref<engine::GameObject> role(preview->RoleModel()), ball(preview->BallModel()), map(preview->MapModel());
    // Pressed twice in a row without a frame between, so closing must tolerate a repeated request.
    preview->OnMaskClick();
    preview->OnMaskClick();
    player->Run(2);
    EXPECT_FALSE(GameUI::IsOpen<PreViewUI>());
    EXPECT_FALSE(role);
    EXPECT_FALSE(ball);
    EXPECT_FALSE(map);
    EXPECT_EQ(cam->GetLocalPosition(), pose);
    // The texture goes with the screen, so the camera must let go of it or it would keep pointing
    // at a destroyed target.
    EXPECT_EQ(cam->GetGameObject()->GetComponent<engine::Camera>()->GetTargetTexture(), nullptr);
    player->Run(200);  // the hit and the automatic close that would have followed do nothing
    EXPECT_FALSE(GameUI::IsOpen<PreViewUI>());
}

// ---- Render textures -------------------------------------------------------------------------

TEST_F(SkinScreensTest, ThePreviewsRenderTexturesGoWithTheirScreensHoweverOftenTheyOpen) {
    // The result screen's hero view too.
    engine::GameObject* heroRoot = engine::GameObject::Create("GameOverRawImgCam");
    // The result screen's rig needs a child camera of this name for its hero view.
    engine::GameObject* heroCam = engine::GameObject::Create("Cam01");
    heroCam->GetTransform()->SetParent(heroRoot->GetTransform(), false);
    heroCam->AddComponent<engine::Camera>();
    // Repeating the round shows that a later opening releases its textures too, including when the
    // scene cameras have been used before.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("opening " + std::to_string(i));
        std::vector<engine::Ref<engine::Texture2D>> textures;
        ChangeSkinUI* shop = OpenShop();
        textures.emplace_back(shop->Texture());
        // The texture must exist now, otherwise the final check would pass simply because there
        // was never one.
        ASSERT_TRUE(textures.back());
        // The preview opens from a ball row, so the ball tab has to be shown first.
        shop->ShowBallTab();
        player->Run(5);
        shop->OnPreviewClick();
        ASSERT_TRUE(RunUntil([] { return GameUI::Get<PreViewUI>() && GameUI::Get<PreViewUI>()->Texture(); }));
        textures.emplace_back(GameUI::Get<PreViewUI>()->Texture());
        ASSERT_TRUE(textures.back());
        // The preview lies over the shop and is closed first; the shop then waits the frames in
        // which both go.
        GameUI::Get<PreViewUI>()->OnMaskClick();
        CloseShop(shop);
        GameOverTipLogicCtr::I()->GameOver(DeadUIData{});
        WaitResultShown();
        GameOverUI* over = GameUI::Get<GameOverUI>();
        textures.emplace_back(over->Get<GameOverRawImg>("gameOverRawImg")->Texture());
        ASSERT_TRUE(textures.back());
        over->ClickClose();
        player->Run(3);
        // Index 0 is the shop's texture, 1 the ball preview's and 2 the result screen's, so the
        // number in a failure names the screen that leaked.
        for (std::size_t t = 0; t < textures.size(); ++t) EXPECT_FALSE(textures[t]) << "texture " << t << " outlived its screen";
    }
}

} // namespace
} // namespace matchtest
