// The saved record: its first-start form, the flag packing, slot ids outside the arrays, the
// enciphered data file, the unchanged-save skip and what a restart reads back.
#include "tests/game/data/save/SaveTestSupport.h"

#include <fstream>
#include <iterator>

namespace savetest {
namespace {

TEST_F(SaveTest, UsageExample) {
    MVRLoaclDataManager* local = Boot();
    local->SetIntSaved(IntSaved::Gold, 250);
    local->SetBoolSaved(BoolSaved::IsBuyADFree, true);
    // The setters change the record in memory. The values must be saved before the next start,
    // which reads the file.
    SaveAll();

    // Boot resets the pool and creates the managers again, so the earlier pointer must be replaced
    // and not used any more.
    local = Boot();

    EXPECT_EQ(local->GetIntSaved(IntSaved::Gold), 250);
    EXPECT_TRUE(local->GetBoolSaved(BoolSaved::IsBuyADFree));
}

TEST_F(SaveTest, AFreshFolderStartsWithTheFirstStartRecord) {
    MVRLoaclDataManager* local = Boot();
    // The record as the first start made it, before the game data wrote their slots.
    MVRLoaclData created;
    created.InitInfo();
    // ordered_json keeps the members in the order of the text. The plain json type would sort
    // them, and the order could not be compared.
    const auto j = nlohmann::ordered_json::parse(created.ToJson());
    std::vector<std::string> members;
    for (auto it = j.begin(); it != j.end(); ++it) members.push_back(it.key());
    EXPECT_EQ(members, (std::vector<std::string>{"dataDic", "StringSavedArray", "IntSavedArray", "FlotSavedArray", "BoolSavedArray"}));
    EXPECT_TRUE(j["dataDic"].is_object() && j["dataDic"].empty());
    ASSERT_EQ(j["StringSavedArray"].size(), 30u);
    // Unset strings are stored as null, which differs from an empty text.
    for (const auto& s : j["StringSavedArray"]) EXPECT_TRUE(s.is_null());
    ASSERT_EQ(j["IntSavedArray"].size(), 200u);
    ASSERT_EQ(j["FlotSavedArray"].size(), 100u);
    EXPECT_EQ(j["FlotSavedArray"][0], 1.0);
    EXPECT_EQ(j["FlotSavedArray"][1], 1.0);
    ASSERT_EQ(j["BoolSavedArray"].size(), 20u);
    // Five words are filled, so flags 0 to 5 * 30 - 1 = 149 start on and the remaining ones start
    // off.
    for (int w = 0; w < 20; ++w) EXPECT_EQ(j["BoolSavedArray"][w].get<int>(), w < 5 ? 2147483647 : 0) << w;
    // The manager starts from that record, then takes the defaults the tables give.
    MVRLoaclData loaded = *local->data();
    // The 12 and the 7 come from the setting row made in SetUp. Slots 26 and 27 are the horizontal
    // and vertical camera speeds.
    EXPECT_EQ(loaded.IntSavedArray[26], 12);
    EXPECT_EQ(loaded.IntSavedArray[27], 7);
    // Setting the slots filled by the load back to 0 allows the two records to be compared as
    // whole texts. It is done on a copy, so SaveAll below still writes the manager's own values.
    loaded.IntSavedArray[26] = loaded.IntSavedArray[27] = 0;
    loaded.IntSavedArray[28] = 0;  // the kill plan starts at the reward table's first row
    EXPECT_EQ(loaded.ToJson(), created.ToJson());
    SaveAll();
    const auto stored = StoredJson();
    std::vector<std::string> storedMembers;
    for (auto it = stored.begin(); it != stored.end(); ++it) storedMembers.push_back(it.key());
    // The saved file must list its members in the same order as a newly created record.
    EXPECT_EQ(storedMembers, members);
}

TEST_F(SaveTest, AFirstStartHasTheSwitchesOnAndTheLaterFlagsOff) {
    MVRLoaclDataManager* local = Boot();
    for (BoolSaved on : {BoolSaved::IsMusicBG, BoolSaved::IsSound, BoolSaved::IsVibrate, BoolSaved::IsRocker, BoolSaved::IsDamage,
                         BoolSaved::IsNeedGuide, BoolSaved::IsTrochal, BoolSaved::IsFirstReviveFree})
        EXPECT_TRUE(local->GetBoolSaved(on)) << static_cast<int>(on);
    // 150 is the first flag of word 5, the first word that starts at 0, and 599 is the last flag
    // of the twenty words.
    for (int id = 150; id < 600; ++id) {
        // Without a reward table the kill plan starts complete.
        if (id != static_cast<int>(BoolSaved::KillRewardComplete)) {
            EXPECT_FALSE(local->GetBoolSaved(static_cast<BoolSaved>(id))) << id;
        }
    }
    EXPECT_EQ(local->GetFloatSaved(FlotSaved::Music), 1.0f);
    EXPECT_EQ(local->GetFloatSaved(FlotSaved::Sound), 1.0f);
    EXPECT_EQ(MVRModule::GameData()->LevelID(), 1);
}

TEST_F(SaveTest, FlagsArePackedThirtyToAWord) {
    MVRLoaclDataManager* local = Boot();
    struct Case {
        int flag;
        int word;
        int bit;
    };
    // The cases sit on the edges: 29 is the last bit of word 0, 30 the first of word 1, and 599 =
    // 19 * 30 + 29 the last flag there is. 154 = 5 * 30 + 4 lies in the middle.
    for (const Case c : {Case{29, 0, 29}, Case{30, 1, 0}, Case{154, 5, 4}, Case{599, 19, 29}}) {
        // Comparing with the whole earlier word also proves that neighbouring flags keep their
        // values. Flags 29 and 30 start on and the other two off, so clearing and then setting
        // covers both changes.
        const std::int32_t before = local->data()->BoolSavedArray[c.word];
        local->SetBoolSaved(static_cast<BoolSaved>(c.flag), false);
        EXPECT_EQ(local->data()->BoolSavedArray[c.word], before & ~(1 << c.bit)) << c.flag;
        local->SetBoolSaved(static_cast<BoolSaved>(c.flag), true);
        EXPECT_EQ(local->data()->BoolSavedArray[c.word], before | (1 << c.bit)) << c.flag;
        EXPECT_TRUE(local->GetBoolSaved(static_cast<BoolSaved>(c.flag))) << c.flag;
    }
}

TEST_F(SaveTest, SlotIdsOutsideTheArraysReadTheDefaultAndIgnoreWrites) {
    MVRLoaclDataManager* local = Boot();
    // Saving first gives a stored text to compare with at the end. If an ignored write had reached
    // another slot, that text would differ.
    SaveAll();
    const std::string before = Stored();
    // 200 is the first id past the int array and also lies beyond the 100 float and 30 string
    // slots.
    for (int id : {-1, 200, 100000}) {
        local->SetIntSaved(static_cast<IntSaved>(id), 5);
        EXPECT_EQ(local->GetIntSaved(static_cast<IntSaved>(id)), 0) << id;
        // The sum is returned as 0 + 3 although no slot can hold it.
        EXPECT_EQ(local->AddIntSaved(static_cast<IntSaved>(id), 3), 3) << id;
        local->SetFloatSaved(static_cast<FlotSaved>(id), 2.0f);
        EXPECT_EQ(local->GetFloatSaved(static_cast<FlotSaved>(id)), 0.0f) << id;
        local->SetStringSaved(static_cast<StringSaved>(id), std::string("x"));
        EXPECT_FALSE(local->GetStringSaved(static_cast<StringSaved>(id))) << id;
    }
    // Twenty words of thirty flags end at 599, so 600 is the first flag outside.
    for (int flag : {-1, 600, 1 << 20}) {
        local->SetBoolSaved(static_cast<BoolSaved>(flag), true);
        EXPECT_FALSE(local->GetBoolSaved(static_cast<BoolSaved>(flag))) << flag;
    }
    SaveAll();
    EXPECT_EQ(Stored(), before);
}

TEST_F(SaveTest, TheFreeEntriesTakeOnlyNonEmptyKeysAndValues) {
    MVRLoaclDataManager* local = Boot();
    local->SetLocalData("", "v");
    local->SetLocalData("k", "");
    // Both calls above are ignored: one has an empty key, the other an empty value.
    EXPECT_TRUE(local->data()->dataDic.empty());
    local->SetLocalData("k", "v");
    EXPECT_TRUE(local->HasLoaclData("k"));
    EXPECT_EQ(local->GetLocalData("k"), "v");
    // Looking up an empty or unknown key gives no value, not an empty text.
    EXPECT_FALSE(local->GetLocalData(""));
    EXPECT_FALSE(local->GetLocalData("other"));
}

TEST_F(SaveTest, TheRecordIsStoredEncipheredAndAnUnchangedRecordIsNotWrittenAgain) {
    MVRLoaclDataManager* local = Boot();
    local->SetIntSaved(IntSaved::PlayCount, 3);
    SaveAll();
    const std::string path = FilePath();
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::path(path).filename(), "MVRLoaclDataManager.txt");
    std::ifstream raw(path, std::ios::binary);
    // The stream buffer iterators read the raw bytes, white space included, without going through
    // the cipher.
    const std::string bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("IntSavedArray"), std::string::npos) << "the file is enciphered";
    EXPECT_EQ(StoredJson()["IntSavedArray"][25], 3);

    // The file is deleted behind the manager's back. Because the record itself has not changed,
    // the next save must not bring it back, which makes a skipped write visible.
    fs::remove(path);
    Log log;
    SaveAll();
    EXPECT_FALSE(fs::exists(path)) << "nothing changed, nothing written";
    EXPECT_TRUE(log.Has("[MVRLoaclDataManager]数据没有发生变化，不存储"));
    // One changed value is enough to make the next save write the file again.
    local->SetIntSaved(IntSaved::PlayCount, 4);
    SaveAll();
    EXPECT_EQ(StoredJson()["IntSavedArray"][25], 4);
}

TEST_F(SaveTest, ARecordReadBackAfterARestartNeedsNoWrite) {
    MVRLoaclDataManager* local = Boot();
    local->SetIntSaved(IntSaved::WinGameNum, 2);
    local->SetIntSaved(IntSaved::CurrKillRewardID, 1);  // a seeded kill plan: the load changes nothing
    SaveAll();
    Boot();
    // After the restart, the file is removed so that a write would show. If loading changed a
    // single slot, SaveAll would create the file again.
    fs::remove(FilePath());
    SaveAll();
    EXPECT_FALSE(fs::exists(FilePath()));
    EXPECT_EQ(MVRModule::LocalData()->GetIntSaved(IntSaved::WinGameNum), 2);
}

TEST_F(SaveTest, AnOldRecordSkipsTheGuideAndSeedsTheKillPlan) {
    MVRLoaclData old;
    old.InitInfo();
    // Four finished matches with no level mark a record from before those slots were used. The
    // load derives the missing values from it.
    old.IntSavedArray[1] = 4;  // FinishGameNum; LevelID and CurrKillRewardID unset
    MVRLoaclDataManager* local = BootOn(old.ToJson());
    EXPECT_TRUE(local->GetBoolSaved(BoolSaved::IsSelectDifficulty));
    EXPECT_FALSE(local->GetBoolSaved(BoolSaved::IsNeedGuide));
    EXPECT_EQ(local->GetIntSaved(IntSaved::LevelID), 4) << "the level starts from the finished matches";
    // The speed slot is still 0 in this record, so the default of 12 from the setting row fills
    // it.
    EXPECT_EQ(local->GetIntSaved(IntSaved::HorCameraSpeed), 12);
}

TEST_F(SaveTest, SavedCameraSpeedsAreKept) {
    MVRLoaclData old;
    old.InitInfo();
    // Both speeds differ from the defaults 12 and 7, so a load that overwrote saved values would
    // be noticed.
    old.IntSavedArray[26] = 30;
    old.IntSavedArray[27] = 40;
    MVRLoaclDataManager* local = BootOn(old.ToJson());
    EXPECT_EQ(local->GetIntSaved(IntSaved::HorCameraSpeed), 30);
    EXPECT_EQ(local->GetIntSaved(IntSaved::VerCameraSpeed), 40);
}

TEST_F(SaveTest, CountersFreezeAtTheLargestInteger) {
    Boot();
    MVRGameDataManage* game = MVRModule::GameData();
    game->LevelID(2147483647);
    // At the largest int, a further call leaves the counter alone: the 5 neither replaces the
    // value nor makes it wrap to a negative number. The two counters below follow the same rule.
    game->LevelID(5);
    EXPECT_EQ(game->LevelID(), 2147483647);
    game->FinishGameNum(2147483647);
    game->FinishGameNum(1);
    EXPECT_EQ(game->FinishGameNum(), 2147483647);
    game->WinCount(2147483647);
    game->WinCount(1);
    EXPECT_EQ(game->WinCount(), 2147483647);
}

} // namespace
} // namespace savetest
