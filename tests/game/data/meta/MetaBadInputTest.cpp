// Damaged saved texts of the meta controllers and a device clock set back: each damaged text
// reads as empty with a log line and nothing else of the record is lost; no countdown goes
// negative and no offer or growth is given twice.
#include "tests/game/data/meta/MetaTestSupport.h"

#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/meta/KillRankCtr.h"
#include "game/data/meta/KillRankData.h"
#include "game/data/meta/LimitedPackCtr.h"
#include "game/data/meta/PackOfferClock.h"
#include "game/data/meta/WinPackCtr.h"

namespace metatest {
namespace {

// Runs one scenario over a table of damaged saves. The test stores a healthy record, lets a row's
// `damage` spoil part of it, boots again and starts the controllers on new objects. After eleven
// seconds of frames, the row's `check` looks at the damaged part. The shared expectations then
// confirm that gold, the weapon skin and both countdowns came through. `DamagedBoard` edits the
// stored file itself, while `Saved` goes through the game's own setters.
struct BadInput {
    const char* name;
    std::function<void()> damage;      ///< damages the stored record before the restart
    std::function<void()> check;       ///< after the restart and the controllers' start
    const char* logged;                ///< a fragment of the log line, or null for none needed
};

// GoogleTest finds this by argument lookup and prints the row's name; otherwise a failure would
// show the struct as raw bytes.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class MetaBadInputTest : public MetaTest, public ::testing::WithParamInterface<BadInput> {
protected:
    // The controllers are disposed before the base class shuts down the UI and time modules.
    void TearDown() override {
        KillRankCtr::I()->Dispose();
        LimitedPackCtr::I()->Dispose();
        WinPackCtr::I()->Dispose();
        MetaTest::TearDown();
    }
};

TEST_P(MetaBadInputTest, ReadsAsEmptyAndKeepsTheRest) {
    const BadInput& c = GetParam();
    Online()->onlineLimitedOpen = 1;
    // The gold and the weapon text are witnesses: no row damages them, so a changed value at the
    // end means the damage spread.
    Game()->SetGold(345, GoodType::Game, "test");
    Local()->SetStringSaved(StringSaved::WeaponItem, "3_1_3;");
    // The healthy record has to be on disk before `damage` runs, since `DamagedBoard` parses the
    // stored file.
    SaveAll();
    c.damage();
    // Created before `Boot` so that lines written while the record loads are caught as well as
    // those from `Init`.
    Log log;
    Boot();
    for (auto release : {&ChangeSkinCtr::Release, &KillRankCtr::Release, &LimitedPackCtr::Release, &WinPackCtr::Release}) release();
    ChangeSkinCtr::I()->Init();
    KillRankCtr::I()->Init();
    LimitedPackCtr::I()->Init();
    WinPackCtr::I()->Init();
    // Eleven seconds are 660 frames: eleven one-second countdown steps, and long enough to pass
    // the day check that PackOffersTest waits 10.1 seconds for.
    Seconds(11);
    c.check();
    if (c.logged) {
        EXPECT_TRUE(log.Has(c.logged)) << c.name;
    }
    EXPECT_EQ(Game()->GetGold(), 345) << c.name;
    EXPECT_EQ(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Arms), 3) << c.name;
    EXPECT_GE(Game()->LimitedPackRemainingTime(), 0) << c.name;
    // -1 is allowed here because it is the duration left behind when a win pack ends; the limited
    // offer ends at 0.
    EXPECT_GE(Game()->WinPackDuration(), -1) << c.name;
}

/// Writes `text` into the board's slot of the stored record file.
void DamagedBoard(const char* text) {
    auto record = nlohmann::ordered_json::parse(GameFramework::DataCipher::ReadDataFile(savetest::kKey, false));
    record["StringSavedArray"][static_cast<int>(StringSaved::KillRankData)] = text;
    GameFramework::DataCipher::SaveDataFile(savetest::kKey, record.dump(), false);
}
/// Changes the record through the save manager and stores it.
void Saved(const std::function<void()>& change) {
    change();
    GameFramework::DataManagerPool::Instance()->SaveData();
}
void ExpectEmptyBoard() {
    const KillRankData* board = KillRankCtr::I()->Data();
    EXPECT_TRUE(board->KillRankInfoLst.empty());
    // Several damaged texts carry a 1 after the list, so a reader that kept the readable parts
    // could leave this sum above zero.
    EXPECT_EQ(board->IsActivityOpen + board->ActivityEndLv + board->IsNeedGetRew, 0);
    EXPECT_FALSE(KillRankCtr::I()->IsOpen());
}

// The board rows depart from a list followed by three numbers, joined by underscores: no structure
// at all, one number short, a letter for a number, a row without `killNum`, and an object in place
// of the list.
const BadInput kBadInputs[] = {
    {"BoardNotJson", [] { DamagedBoard("rank-2"); }, ExpectEmptyBoard, "KillRankData 存档损坏"},
    {"BoardMissingParts", [] { DamagedBoard(R"([{"confID":0,"killNum":1,"lastRank":1}]_1_0)"); }, ExpectEmptyBoard, "KillRankData 存档损坏"},
    {"BoardBadNumber", [] { DamagedBoard(R"([{"confID":0,"killNum":1,"lastRank":1}]_x_0_0)"); }, ExpectEmptyBoard, "KillRankData 存档损坏"},
    {"BoardRowMissingAMember", [] { DamagedBoard(R"([{"confID":0,"lastRank":1}]_1_0_0)"); }, ExpectEmptyBoard, "KillRankData 存档损坏"},
    {"BoardRowsNotAList", [] { DamagedBoard(R"({"confID":0}_1_0_0)"); }, ExpectEmptyBoard, "KillRankData 存档损坏"},
    {"OwnedSkinsGarbage",
     [] { Saved([] { MVRModule::LocalData()->SetStringSaved(StringSaved::RoleItem, "abc;+"); }); },
     [] {
         const PlayerHavaItem* roles = ChangeSkinCtr::I()->GetPlayerHavaItem(ChangeSkinEnum::Exterio);
         EXPECT_GT(roles->useId, 0) << "the starting role";
         EXPECT_EQ(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Exterio), roles->useId);
     },
     "皮肤存档损坏"},
    {"OfferDayTextGarbage",
     [] {
         Saved([] {
             MVRModule::GameData()->DayLimitedPackFirstOpenTime(std::string("yesterday"));
             MVRModule::GameData()->DaytTriggerLimitedPackNum(1);
         });
     },
     [] {
         EXPECT_EQ(MVRModule::GameData()->DaytTriggerLimitedPackNum(), 1) << "a damaged date gives no new offers";
         std::int64_t stored = 0;
         EXPECT_TRUE(PackOfferClock::ParseMs(MVRModule::GameData()->DayLimitedPackFirstOpenTime().value_or(""), stored))
             << "replaced by a readable time";
     },
     "DayLimitedPackFirstOpenTime 存档损坏"},
    {"OfferOfAPackNotInTheTable",
     [] {
         // With 30 seconds stored and 11 played, the offer could not have run out by itself, so
         // its being closed comes from the unknown pack id.
         Saved([] {
             MVRModule::GameData()->LimitedPackID(987654);
             MVRModule::GameData()->LimitedPackRemainingTime(30);
         });
     },
     [] { EXPECT_FALSE(LimitedPackCtr::I()->IsAllowOpen()); },
     nullptr},
    {"PauseTimeInTheFuture",
     [] {
         Saved([] {
             MVRModule::GameData()->LimitedPackID(0);
             MVRModule::GameData()->WinPackDuration(50);
             MVRModule::GameData()->OfflineTime(MVR::TimeUtils::GetUTCTimeZone() + 3600000);
         });
     },
     [] { EXPECT_EQ(MVRModule::GameData()->WinPackDuration(), 39) << "nothing taken off for a clock set back"; },
     nullptr},
    {"DayCheckWithTheClockSetBack",
     [] {
         Saved([] {
             // Two days ahead of the test clock: the date differs from today's but is later, so a
             // check for mere inequality would reset the count to 0.
             MVRModule::GameData()->DayLimitedPackFirstOpenTime(std::to_string(MVR::TimeUtils::GetUTCTimeZone() + 2 * 86400000LL));
             MVRModule::GameData()->DaytTriggerLimitedPackNum(1);
         });
     },
     [] { EXPECT_EQ(MVRModule::GameData()->DaytTriggerLimitedPackNum(), 1) << "an earlier date gives no offers again"; },
     nullptr},
};

// Row names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MetaBadInputTest, ::testing::ValuesIn(kBadInputs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace metatest
