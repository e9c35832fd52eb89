// Damaged stored records: each gets a clear log line, keeps every slot that reads, never stops
// the start and is kept aside before the repaired record is saved; a text that is no record at
// all is kept aside for a fresh one.
#include "tests/game/data/save/SaveTestSupport.h"

namespace savetest {
namespace {

/// A full record with a few values set, as JSON to be damaged.
nlohmann::ordered_json GoodRecord() {
    // The record is built through MVRLoaclData and ToJson rather than typed out as JSON, so the
    // damage below is done to text the program itself writes.
    MVRLoaclData r;
    r.InitInfo();
    r.IntSavedArray[23] = 500;  // Gold
    r.IntSavedArray[25] = 9;    // PlayCount
    r.IntSavedArray[28] = 3;    // CurrKillRewardID
    r.FlotSavedArray[0] = 0.5f;
    r.StringSavedArray[0] = "5_3_0";
    // Flags are packed thirty to a word, so word 5, bit 4 is flag 5 * 30 + 4 = 154. Word 5 starts
    // at 0 in a first-start record, which lets a surviving flag be told apart from one that was
    // reset.
    r.BoolSavedArray[5] |= 1 << 4;  // IsBuyADFree
    return nlohmann::ordered_json::parse(r.ToJson());
}

// One way of damaging the record and what must still read afterwards. The text is a function, so
// each case damages its own copy of the good record when the loop reaches it. An empty logged
// marks a record that loads whole: the loop then skips the check of the log and expects nothing to
// be kept aside.
struct Damage {
    const char* name;
    std::function<std::string()> text;
    const char* logged;  ///< a fragment of the log line naming the damage
    int gold;            ///< the gold that must survive
    int playCount;
    bool adFree;         ///< IsBuyADFree survives
};

TEST_F(SaveTest, DamagedRecordsKeepEveryReadableSlot) {
    const Damage cases[] = {
        {"an int slot of the wrong type",
         [] {
             auto j = GoodRecord();
             // Slot 25 is PlayCount, so that value falls back to 0 while the gold in slot 23 of
             // the same array stays 500.
             j["IntSavedArray"][25] = "many";
             return j.dump();
         },
         "IntSavedArray 有 1 个无法读取的值", 500, 0, true},
        {"an int array of the wrong type",
         [] {
             auto j = GoodRecord();
             // With the whole array unreadable, both gold and play count fall to 0. The flag lives
             // in another array and must survive.
             j["IntSavedArray"] = "x";
             return j.dump();
         },
         "IntSavedArray 不是数组", 0, 0, true},
        {"a flag array as an object",
         [] {
             auto j = GoodRecord();
             // The opposite split to the case before: both counts survive and the flag is lost
             // with its array.
             j["BoolSavedArray"] = nlohmann::ordered_json::object();
             return j.dump();
         },
         "BoolSavedArray 不是数组", 500, 9, false},
        {"a string slot holding a number",
         [] {
             auto j = GoodRecord();
             j["StringSavedArray"][3] = 7;
             return j.dump();
         },
         "StringSavedArray 有 1 个无法读取的值", 500, 9, true},
        {"the free entries as an array",
         [] {
             auto j = GoodRecord();
             j["dataDic"] = nlohmann::ordered_json::array({1, 2});
             return j.dump();
         },
         "dataDic 不是对象", 500, 9, true},
        {"arrays too long",
         [] {
             auto j = GoodRecord();
             // The good record has 200 slots, so the log names 200 + 100000 = 100200. The values
             // sit in the first 200 slots and must survive the cut back to that size.
             for (int i = 0; i < 100000; ++i) j["IntSavedArray"].push_back(1);
             return j.dump();
         },
         "IntSavedArray 过长: 100200", 500, 9, true},
        {"arrays too short",
         [] {
             auto j = GoodRecord();
             // Five slots end before 23 and 25, so gold and play count read 0 once the array is
             // filled up to 200.
             j["IntSavedArray"] = nlohmann::ordered_json::array({0, 0, 0, 0, 0});
             auto words = nlohmann::ordered_json::array();
             // The first ten words include word 5, so the flag is kept although half of the array
             // is gone.
             for (int w = 0; w < 10; ++w) words.push_back(j["BoolSavedArray"][w]);
             j["BoolSavedArray"] = words;
             return j.dump();
         },
         "IntSavedArray 过短: 5", 0, 0, true},
        {"a count beyond 32 bits",
         [] {
             auto j = GoodRecord();
             // The value is above 2147483647. It must count as unreadable and leave 0, not some
             // number made of its lower bits.
             j["IntSavedArray"][23] = 99999999999LL;
             return j.dump();
         },
         "IntSavedArray 有 1 个无法读取的值", 0, 9, true},
        {"a negative count",
         [] {
             auto j = GoodRecord();
             // A negative number is a valid int, so this record is not damaged: -40 is read back
             // as it stands and no file is kept aside.
             j["IntSavedArray"][23] = -40;
             return j.dump();
         },
         "", -40, 9, true},
        {"a missing member",
         [] {
             auto j = GoodRecord();
             // The loop still expects 100 float slots, so an absent array has to be made anew and
             // not left empty.
             j.erase("FlotSavedArray");
             return j.dump();
         },
         "FlotSavedArray 缺失", 500, 9, true},
    };
    for (const Damage& c : cases) {
        // Each case starts with nothing kept aside by the one before.
        const fs::path folder = fs::path(FilePath()).parent_path();
        // The paths are gathered first and removed afterwards, because it is unspecified whether a
        // directory iterator still reports entries that are removed while it runs.
        std::vector<fs::path> aside;
        if (fs::exists(folder))
            for (auto& e : fs::directory_iterator(folder))
                if (e.path().string().find(".corrupt") != std::string::npos) aside.push_back(e.path());
        for (const fs::path& p : aside) fs::remove_all(p);
        // The log has to exist before BootOn, since the lines about damage are written while the
        // record loads.
        Log log;
        MVRLoaclDataManager* local = BootOn(c.text());
        ASSERT_TRUE(local && local->data()) << c.name;
        if (*c.logged) {
            EXPECT_TRUE(log.Has(c.logged)) << c.name;
        }
        EXPECT_EQ(local->GetIntSaved(IntSaved::Gold), c.gold) << c.name;
        EXPECT_EQ(local->GetIntSaved(IntSaved::PlayCount), c.playCount) << c.name;
        EXPECT_EQ(local->GetBoolSaved(BoolSaved::IsBuyADFree), c.adFree) << c.name;
        // The four sizes hold for every case, whichever array was damaged, because later code
        // indexes slots by fixed ids.
        EXPECT_EQ(local->data()->IntSavedArray.size(), 200u) << c.name;
        EXPECT_EQ(local->data()->BoolSavedArray.size(), 20u) << c.name;
        EXPECT_EQ(local->data()->FlotSavedArray.size(), 100u) << c.name;
        EXPECT_EQ(local->data()->StringSavedArray.size(), 30u) << c.name;
        // A record with damaged slots stays beside the repaired one, named with its file.
        const bool damaged = *c.logged != '\0';
        // KeptAside finds any file with .corrupt in its path, so this is right only because the
        // loop cleared earlier copies.
        EXPECT_EQ(KeptAside(), damaged) << c.name;
        if (damaged) {
            EXPECT_TRUE(log.Has("MVRLoaclDataManager.txt 的槽位已重置: ")) << c.name;
            EXPECT_TRUE(log.Has("本地存档原文件 ")) << c.name;
        }
        // What was read is written back whole.
        SaveAll();
        EXPECT_EQ(StoredJson()["IntSavedArray"].size(), 200u) << c.name;
    }
}

TEST_F(SaveTest, TextThatIsNoRecordIsKeptAsideAndAFreshRecordReachesTheGate) {
    // Half of this valid text serves as the truncated case, which breaks off inside the record.
    const std::string full = GoodRecord().dump();
    // Text that is no UTF-8 is refused by the data file reader itself, the rest by the record.
    const std::string notText = "读取[MVRLoaclDataManager]本地文件发生异常";
    // The array and the bare number are valid JSON and still have to be refused, because a record
    // is an object. Texts that contain zero bytes are built with an explicit length, as a plain
    // literal would end at the first one.
    const struct {
        const char* name;
        std::string text;
        std::string logged;
    } cases[] = {
        {"truncated", full.substr(0, full.size() / 2), "本地存档解析失败"},
        {"foreign bytes", std::string("\x89PNG\r\n\x1a\n\xff\xfe\x00garbage", 17), notText},
        {"invalid UTF-8 in a string", R"({"dataDic":{},"StringSavedArray":[")" + std::string("\xc3\x28") + R"("]})", notText},
        {"an array at the top", "[1,2,3]", "本地存档解析失败"},
        {"a bare number", "42", "本地存档解析失败"},
        {"binary zeros", std::string(64, '\0'), "本地存档解析失败"},
    };
    for (const auto& c : cases) {
        // The whole folder goes, not just the copies kept aside, so no case can load what SaveAll
        // wrote for the one before.
        fs::remove_all(fs::path(FilePath()).parent_path());
        Log log;
        MVRModule::Release();
        MVRLoaclDataManager* local = BootOn(c.text);
        ASSERT_TRUE(local && local->data()) << c.name;
        EXPECT_TRUE(log.Has(c.logged)) << c.name;
        EXPECT_TRUE(KeptAside()) << c.name;
        // The start must report its data as loaded even though the stored text was refused, or it
        // would wait at this gate.
        EXPECT_TRUE(log.Has("MVRStartModule :  LoadingUI:False  Procedure:False  LoadData:True  AssetBundle:False")) << c.name;
        // This is the first-start value of word 0, so the manager holds an initialised record and
        // not a zeroed one.
        EXPECT_EQ(local->data()->BoolSavedArray[0], 2147483647) << c.name;
        EXPECT_EQ(local->GetIntSaved(IntSaved::Gold), 0) << c.name;
        SaveAll();
        EXPECT_EQ(StoredJson()["BoolSavedArray"].size(), 20u) << c.name;
    }
}

TEST_F(SaveTest, AShortFlagArrayGrowsSoLaterFlagsAreKept) {
    auto j = GoodRecord();
    // Four words hold flags 0 to 119, so flag 154 has no word in the stored text. It must read
    // false and still be settable.
    j["BoolSavedArray"] = nlohmann::ordered_json::array({2147483647, 2147483647, 2147483647, 2147483647});
    MVRLoaclDataManager* local = BootOn(j.dump());
    EXPECT_FALSE(local->GetBoolSaved(BoolSaved::IsBuyADFree));
    local->SetBoolSaved(BoolSaved::IsBuyADFree, true);
    SaveAll();
    EXPECT_EQ(StoredJson()["BoolSavedArray"].size(), 20u);
    // The second start reads the flag from the file, which shows that the grown array was saved
    // and not just changed in memory.
    EXPECT_TRUE(Boot()->GetBoolSaved(BoolSaved::IsBuyADFree));
}

TEST_F(SaveTest, AShortIntArrayKeepsItsValuesInPlace) {
    auto j = GoodRecord();
    nlohmann::ordered_json ints = nlohmann::ordered_json::array();
    // Each slot gets a different value, 1000 to 1049, so a shift by even one place would show.
    for (int i = 0; i < 50; ++i) ints.push_back(i + 1000);
    j["IntSavedArray"] = ints;
    MVRLoaclDataManager* local = BootOn(j.dump());
    ASSERT_EQ(local->data()->IntSavedArray.size(), 200u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(local->data()->IntSavedArray[i], i + 1000) << i;
    // Slot 100 lies past the fifty stored values and therefore holds the 0 used for filling.
    EXPECT_EQ(local->GetIntSaved(static_cast<IntSaved>(100)), 0);
}

} // namespace
} // namespace savetest
