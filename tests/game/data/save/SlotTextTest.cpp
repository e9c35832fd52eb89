// The texts kept in string slots: goods table, owned items, store record, badge lists and the
// pause time, each read and written back as one table of texts, with the malformed forms.
#include "tests/game/data/save/SaveTestSupport.h"

#include "engine/app/PlayerPrefs.h"
#include "game/data/meta/KillRankData.h"

namespace savetest {
namespace {

// A stored text and its form after one read and write. Where the two differ, reading has tidied or
// dropped something; where they are equal, the text must survive unchanged.
struct TextCase {
    std::string text;      ///< stored text
    std::string written;   ///< text written back after reading it
};

TEST_F(SaveTest, OwnedItemTextsRoundTrip) {
    // Before the semicolon stand the id in use and then the owned ids; after it come video counts
    // as id+count. "3_1_3;3+2_5+1" means 3 in use, 1 and 3 owned, two videos watched for 3 and one
    // for 5. The semicolon is written even when no counts follow, so "4_7" becomes "4_7;".
    const TextCase cases[] = {
        {"3_1_3;3+2_5+1", "3_1_3;3+2_5+1"},
        {"3_1_3;", "3_1_3;"},
        {"4_7", "4_7;"},
        {" 2 _ 1 _ 9 ;", "2_1_9;"},
        {"2_;", "2_;"},                  // in use, nothing owned: stays so
        {"2_1_x;", "2_1_0;"},            // a field that is no number reads 0
        {"1_1_1;", "1_1_1;"},            // repeated owned ids are kept
        {"1_1;3+2_bad_5+1", "1_1;3+2"},  // a malformed video entry ends the list
        {"1_1;3+2_3+4", "1_1;3+2"},      // so does a repeated one
        {"", "0_;"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(PlayerHavaItem(c.text).ToString(), c.written) << c.text;
    const PlayerHavaItem item("3_1_3;3+2_5+1");
    EXPECT_EQ(item.useId, 3);
    EXPECT_EQ(item.ids, (std::vector<int>{1, 3}));
    EXPECT_EQ(item.GetLookVideoCount(3), 2);
    EXPECT_EQ(item.GetLookVideoCount(5), 1);
    // An id without an entry counts as no videos watched.
    EXPECT_EQ(item.GetLookVideoCount(9), 0);
    // The empty field after the underscore must not be read as an owned id 0.
    EXPECT_TRUE(PlayerHavaItem("2_;").ids.empty()) << "no phantom owned id";
}

TEST_F(SaveTest, OwnedItemsGrowOnce) {
    PlayerHavaItem item;
    item.AddItem(4);
    // Owning is a yes or no, so the second call adds nothing, while the second video below raises
    // the count to 2. That gives "4_4;4+2".
    item.AddItem(4);
    item.AddLookVideo(4);
    item.AddLookVideo(4);
    item.SetUseId(4);
    EXPECT_EQ(item.ToString(), "4_4;4+2");
    EXPECT_TRUE(item.IsHava(4));
    EXPECT_FALSE(item.IsHava(5));
}

TEST_F(SaveTest, StoreTextsRoundTrip) {
    // The first part lists ids already bought, the second pairs an id with its end time. In
    // "12_9_9" the extra field is ignored and 12 keeps the end time 9.
    const TextCase cases[] = {
        {"5_7_|12_1700000000000;13_1700003600000|", "5_7_|12_1700000000000;13_1700003600000|"},
        {"||", "||"},
        {"5_x_7_|12_1;bad;13|", "5_7_|12_1|"},  // fields that are no number are dropped
        {"5_7_", "5_7_||"},                      // no second part: no end times
        {"|12_9_9|", "|12_9|"},
    };
    for (const TextCase& c : cases) {
        // Each case needs a new object, because reading into a used one is checked separately
        // below.
        StoreData store;
        store.DesSerialize(c.text);
        EXPECT_EQ(store.Serialize(), c.written) << c.text;
    }
    StoreData store;
    store.DesSerialize("5_|12_99|");
    // An absent text must leave the 5 and the end time of 12 in place, not clear them.
    store.DesSerialize(std::nullopt);
    EXPECT_EQ(store.Serialize(), "5_|12_99|") << "no text changes nothing";
    EXPECT_TRUE(store.IsFirstBuy(6));
    store.SetFristBuy(6);
    // Marking the same id again is harmless.
    store.SetFristBuy(6);
    EXPECT_FALSE(store.IsFirstBuy(6));
    EXPECT_EQ(store.GetEndTime(12), 99);
    // Even an end time as small as 99 counts here; the state ends when CloseTime drops the entry,
    // after which the end time reads 0.
    EXPECT_TRUE(store.IsCDTime(12));
    store.CloseTime(12);
    EXPECT_FALSE(store.IsCDTime(12));
    EXPECT_EQ(store.GetEndTime(12), 0);
}

TEST_F(SaveTest, BadgeTextsRoundTrip) {
    // Groups are split by semicolons, and each is a type followed by its ids. A group whose type
    // is no number is dropped whole, as with "x|5", while a bad id costs just itself: "2|y|6"
    // becomes "2|6". A type without ids is kept.
    const TextCase cases[] = {
        {"1|101|102;3|7", "1|101|102;3|7"},
        {"1|101|102;3|7;", "1|101|102;3|7"},
        {" 1 | 101 ; ; 3|7", "1|101;3|7"},
        {"x|5;2|y|6", "2|6"},
        {"4", "4"},
        {"", ""},
    };
    for (const TextCase& c : cases) EXPECT_EQ(ItemRedDotData(c.text).ToString(), c.written) << c.text;
    // In this text 1 stands for SkinWeapon; the 3 written further down is SkinBall.
    ItemRedDotData dots("1|101");
    EXPECT_TRUE(dots.IsShowRedDot(RedDotType::SkinWeapon, 101));
    EXPECT_FALSE(dots.IsShowRedDot(RedDotType::SkinBall, 101));
    EXPECT_FALSE(dots.IsShowRedDot(RedDotType::SkinBall));
    // The badge is already there and must not be listed twice.
    dots.AddRedDot(RedDotType::SkinWeapon, 101);
    dots.AddRedDot(RedDotType::SkinBall, 8);
    // Removing an id that is not listed changes nothing.
    dots.DelRedDot(RedDotType::SkinWeapon, 5);
    EXPECT_EQ(dots.ToString(), "1|101;3|8");
    dots.DelRedDot(RedDotType::SkinWeapon, 101);
    // The type stays behind without ids after its last badge goes, which is why "1" must also be
    // readable on its own.
    EXPECT_EQ(dots.ToString(), "1;3|8");
}

TEST_F(SaveTest, GoodsTableTextsRoundTrip) {
    // Entries are split by bars and begin with the goods id. Blank entries are dropped, and a
    // field that is no number reads 0, so "7_x_2" becomes "7_0_2".
    const TextCase cases[] = {
        {"5_3_0|7_1_0", "5_3_0|7_1_0"},
        {"5_ 3 |", "5_3"},
        {"5_3_0||7_x_2", "5_3_0|7_0_2"},
        {"5_3_0|5_9_0", "5_9_0"},  // a later entry of an id replaces the earlier one
    };
    for (const TextCase& c : cases) {
        MVRLoaclDataManager* local = Boot();
        local->SetStringSaved(StringSaved::GoodsAllData, c.text);
        // With true the slot's text is parsed into the goods table, with false the table is
        // written back. The text must be set before the first call.
        MVRModule::GameData()->DealInitData(true);
        MVRModule::GameData()->DealInitData(false);
        EXPECT_EQ(local->GetStringSaved(StringSaved::GoodsAllData), c.written) << c.text;
    }
    MVRModule::GameData()->SetGoodsNum(9, 4);
    EXPECT_EQ(MVRModule::GameData()->GetGoodsNum(9), 4);
    // The second argument is what comes back for goods the table does not hold.
    EXPECT_EQ(MVRModule::GameData()->GetGoodsNum(10, -1), -1);
    // The count asked for comes first and the count held second. Only 4 of 5 are held here, so the
    // held count is coloured; at 4 of 4 it is plain.
    EXPECT_EQ(MVRModule::GameData()->GetStrColorByGoodsCount(9, 5), "5/<color=#dd5c29>4</color>");
    EXPECT_EQ(MVRModule::GameData()->GetStrColorByGoodsCount(9, 4), "4/4");
}

TEST_F(SaveTest, AnEmptyGoodsTableLeavesItsSlotAsItWas) {
    MVRLoaclDataManager* local = Boot();
    // A blank text gives no entries. Writing back must then leave the slot alone, so the two
    // spaces are still there.
    local->SetStringSaved(StringSaved::GoodsAllData, std::string("  "));
    MVRModule::GameData()->DealInitData(true);
    MVRModule::GameData()->DealInitData(false);
    EXPECT_EQ(local->GetStringSaved(StringSaved::GoodsAllData), "  ");
}

TEST_F(SaveTest, ThePauseTimeRoundTripsAndReadsNowWhenAbsentOrBroken) {
    MVRLoaclDataManager* local = Boot();
    MVRGameDataManage* game = MVRModule::GameData();
    // Called with a value, OfflineTime stores it as text; called without one, it reads that text
    // back.
    game->OfflineTime(1700000000123);
    EXPECT_EQ(local->GetStringSaved(StringSaved::OfflineTime), "1700000000123");
    EXPECT_EQ(game->OfflineTime(), 1700000000123);
    engine::PlayerPrefs::SetInt("isLocal", 1);  // the device clock
    for (const char* text : {"", "soon"}) {
        local->SetStringSaved(StringSaved::OfflineTime, std::string(text));
        const std::int64_t t = game->OfflineTime();
        // The exact present time cannot be known here, so a bound well below it is used. A result
        // of 0 from the empty or unreadable text would fail.
        EXPECT_GT(t, 1600000000000) << text;
    }
}

TEST_F(SaveTest, AFirstStartOwnsTheStartingItems) {
    Boot();
    ConfigMgr::I()->settingConfig = std::make_shared<SettingConfig>();
    MVRGameDataManage* game = MVRModule::GameData();
    // Each of these slots has one item owned from the start, with the skill ids beginning at 1001
    // here. The item in use must be set as well.
    for (auto [slot, owned] : {std::pair{StringSaved::RoleItem, 1}, std::pair{StringSaved::BallItem, 1}, std::pair{StringSaved::SkillItem, 1001},
                               std::pair{StringSaved::WeaponItem, 1}}) {
        PlayerHavaItem* item = game->GetPlayerHavaItem(slot);
        ASSERT_TRUE(item) << static_cast<int>(slot);
        EXPECT_EQ(item->ids, std::vector<int>{owned}) << static_cast<int>(slot);
        EXPECT_NE(item->useId, 0) << static_cast<int>(slot);
    }
    // The store record is kept in a string slot too, but it is no list of owned items, so there is
    // none to return.
    EXPECT_FALSE(game->GetPlayerHavaItem(StringSaved::StoreData));
}

TEST_F(SaveTest, ASecondLoadReplacesEveryParsedObject) {
    MVRLoaclDataManager* local = Boot();
    MVRGameDataManage* game = MVRModule::GameData();
    // This changes the parsed object and not the newer text. The 5 must be gone after the sync,
    // which shows that the object is replaced and not merged.
    game->GetPlayerHavaItem(StringSaved::RoleItem)->AddItem(5);
    // Newer text from a sync.
    MVRLoaclData newer;
    newer.InitInfo();
    newer.StringSavedArray[static_cast<int>(StringSaved::RoleItem)] = "7_1_7;";
    const std::string board = R"([{"confID":3,"killNum":2,"lastRank":1},{"confID":0,"killNum":1,"lastRank":2}]_1_0_0)";
    newer.StringSavedArray[static_cast<int>(StringSaved::KillRankData)] = board;
    newer.StringSavedArray[static_cast<int>(StringSaved::StoreData)] = "3_||";
    newer.StringSavedArray[static_cast<int>(StringSaved::ItemRedDotData)] = "0|7";
    // The callback receives a whole record as text, in the same form as the stored file.
    local->UpdateDataCallBack(newer.ToJson());
    EXPECT_EQ(game->GetPlayerHavaItem(StringSaved::RoleItem)->ToString(), "7_1_7;");
    ASSERT_TRUE(game->KillRankData);
    EXPECT_EQ(game->KillRankData->ToString(), board);
    // The newer store text lists 3 as bought, so it is no longer a first purchase.
    EXPECT_FALSE(game->GetStoreData()->IsFirstBuy(3));
    EXPECT_TRUE(game->GetItemRedDotData()->IsShowRedDot(RedDotType::SkinRole, 7));
    // Saving writes the parsed objects back into their slots. An object left over from before the
    // sync would overwrite the newer text here.
    SaveAll();
    const auto j = StoredJson();
    EXPECT_EQ(j["StringSavedArray"][static_cast<int>(StringSaved::RoleItem)], "7_1_7;");
    EXPECT_EQ(j["StringSavedArray"][static_cast<int>(StringSaved::KillRankData)], board);
}

TEST_F(SaveTest, GoldAndDiamondsChangeWithTheirMessages) {
    Boot();
    std::vector<std::string> seen;
    GameFramework::MsgDispatcher::AddEventListener("RefreshGold", GameFramework::EventHandler::From(this, "g", [&](const GameFramework::ObjectArray* a) {
        // The message carries the change and not the new balance, so spending 5 of 20 gold is seen
        // as "gold -5".
        seen.push_back("gold " + std::to_string(*(*a)[0].As<int>()));
    }));
    GameFramework::MsgDispatcher::AddEventListener("RefreshDiamond", GameFramework::EventHandler::From(this, "d", [&](const GameFramework::ObjectArray*) {
        seen.push_back("diamond");
    }));
    MVRGameDataManage* game = MVRModule::GameData();
    game->SetGold(20, GoodType::Game, "gold1");
    // A change of 0 is still announced, which is why "gold 0" appears in the list.
    game->SetGold(0, GoodType::Game, "gold1");
    game->SetGold(-5, GoodType::Shop, "buy");
    game->SetDiamond(3, GoodType::Gift, "gift");
    // 20 + 0 - 5 leaves 15 gold.
    EXPECT_EQ(game->GetGold(), 15);
    EXPECT_EQ(game->GetDiamond(), 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"gold 20", "gold 0", "gold -5", "diamond"}));
}

} // namespace
} // namespace savetest
