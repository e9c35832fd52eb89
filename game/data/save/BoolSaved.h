#pragma once

namespace Proj_ylm {

/// Flag ids of the saved record and the packing constants: flag n is bit n % 30 of word n / 30
/// of `BoolSavedArray`.
enum class BoolSaved : int {
    intBoolLeng = 30,            ///< flags per word
    MaxTrueType = 150,           ///< flags below this id are true in a new record
    MaxSaved = 600,              ///< flag id space (20 words of 30)
    IsMusicBG = 1,               ///< music switch
    IsSound = 2,
    IsVibrate = 3,               ///< vibration switch
    IsRocker = 4,
    IsDamage = 5,
    IsNeedGuide = 6,             ///< the guide is still to be shown
    IsTrochal = 7,
    IsFirstReviveFree = 8,       ///< the first revive is free
    IsFirstEnterGame = 151,
    IsFirstWin = 152,            ///< a match has been won
    ShowEvaluate_M = 153,        ///< rating prompt flag
    IsBuyADFree = 154,           ///< ads removed by purchase
    IsSelectDifficulty = 155,    ///< the first-start guide has been offered
    KillRewardComplete = 156,    ///< the kill-reward plan is complete
    IsLimitedPackAutoOpen = 157, ///< the limited pack opens by itself
    IsHavaAngelPack = 158,
    IsHavaDemonPack = 159,
};

} // namespace Proj_ylm
