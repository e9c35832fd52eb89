#pragma once

#include "game/data/hub/GameState.h"
#include "game/data/report/ActivityEnum.h"
#include "game/data/report/LevelStruct.h"
#include "game/data/save/GoodType.h"

#include <optional>
#include <string>

namespace Proj_ylm {

/// The game's report calls, handed to the SDK layer's reporting.
class MVRADHelper {
public:
    /// The match-start record (sent for GameState::Start only).
    static void ReportGameLevel(GameState state, int levelId, int skinId, int skillId, int number, const std::string& weapon,
                                const std::string& ballEffect, const std::string& map, const std::string& aiGroup,
                                const std::string& text, int n1, int n2, int n3);
    /// The match-end record (sent for Victory or Fail only).
    static void ReportGameLevel_WinOrFail(GameState state, const LevelStruct& level);
    static void IPhoneShake(int time, int level);
    /// The mode-start report of the ordinary level mode.
    static void ReportModeStart();
    /// A currency gain: the item, the amount, the new total, its source and a text.
    static void ReportItem_Get(int itemId, int amount, int total, GoodType source, const std::string& text);
    /// A currency cost, as ReportItem_Get.
    static void ReportItem_Cost(int itemId, int amount, int total, GoodType source, const std::string& text);

    // Activity reports
    static void ReportActivity_Start(ActivityEnum a, const std::string& m1, const std::string& m2, const std::string& m3) { (void)a, (void)m1, (void)m2, (void)m3; }
    static void ReportActivity_Unlock(ActivityEnum a, const std::string& m1) { (void)a, (void)m1; }
    static void ReportActivity_Unlock(ActivityEnum a, const std::string& m1, const std::string& m2, const std::string& m3) { (void)a, (void)m1, (void)m2, (void)m3; }
    static void ReportActivity_Reward(ActivityEnum a, const std::string& m1, const std::string& m2, const std::string& m3) { (void)a, (void)m1, (void)m2, (void)m3; }
    static void ReportActivity_Complete(ActivityEnum a, const std::string& m1, const std::string& m2, const std::string& m3) { (void)a, (void)m1, (void)m2, (void)m3; }
    static void ReportActivity_Giveup(ActivityEnum a, const std::string& m1, const std::string& m2, const std::string& m3) { (void)a, (void)m1, (void)m2, (void)m3; }
    /// True when an interstitial was requested.
    static bool ShowADInterst(bool isWin) { return (void)isWin, false; }
    /// True when the rating prompt opened.
    static bool ShowEvaluate(int count) { return (void)count, false; }

    /// The last records sent, for the debug tools and tests.
    static inline std::string lastStartRecord;
    static inline std::optional<LevelStruct> lastEndRecord;
    static inline GameState lastEndState = GameState::None;
};

} // namespace Proj_ylm
