/*
 * Fixes the text keys under which game code sends and listens for messages, so that both sides
 * share one constant instead of repeating a literal. A listener registers with a constant, as
 * GameCtrl does for GamePause, and a sender passes the same constant with an optional argument
 * array. The keys carry no argument types, so sender and handler must agree on these by
 * themselves. The framework has a class of the same name in its own namespace, and code that uses
 * both has to qualify it. The array at the end repeats the keys for code that needs to walk them.
 */
#pragma once

#include <array>
#include <string_view>

namespace Proj_ylm {

/// Names of the game's messages on the framework's message dispatch; each value is its own name
/// except RefreshGrowthFundDetailItem. The senders tell the arguments.
class GlobalEventType {
public:
    // The class only groups constants, so creating an object of it is a compile error.
    GlobalEventType() = delete;

    // GameCtrl reads the first argument as a bool and stores the current UTC time as the offline
    // time when it is true. It ignores a message with no arguments, with false or with another
    // type.
    static constexpr std::string_view GamePause = "GamePause";
    static constexpr std::string_view PlayerState = "PlayerState";
    static constexpr std::string_view WeaponHit = "WeaponHit";
    static constexpr std::string_view WhenMainPlayerLvUp = "WhenMainPlayerLvUp";
    static constexpr std::string_view RefreshLanguageBtn = "RefreshLanguageBtn";
    static constexpr std::string_view RefreshMainUIResItemBar = "RefreshMainUIResItemBar";
    // This key and the next differ by more than the ending: one has Bag, the other Beg. They are
    // separate messages, so take care which one a listener registers for.
    static constexpr std::string_view RefreshBagResItemNum = "RefreshBagResItemNum";
    static constexpr std::string_view RefreshBegResItem = "RefreshBegResItem";
    // The text lacks the leading Refresh of the constant's name. Code or data that spells the key
    // out must use GrowthFundDetailItem; the constant's own name as text would not match.
    static constexpr std::string_view RefreshGrowthFundDetailItem = "GrowthFundDetailItem";
    // The spelling is part of the key. Users of the constant follow a change of the text, but
    // anything that holds the text as a literal would stop matching.
    static constexpr std::string_view IapRefreshSpecialGfitPanel = "IapRefreshSpecialGfitPanel";
    static constexpr std::string_view RefreshShopUILayout = "RefreshShopUILayout";
    static constexpr std::string_view RefreshGrowthFundActive = "RefreshGrowthFundActive";
    static constexpr std::string_view RefreshGrowthFundUI = "RefreshGrowthFundUI";
    static constexpr std::string_view SkillItemClick = "SkillItemClick";
    static constexpr std::string_view RefreshSkillItem = "RefreshSkillItem";
    static constexpr std::string_view RefreshSkillTreeUIBubble = "RefreshSkillTreeUIBubble";
    static constexpr std::string_view RefreshSkillItemBoxLockState = "RefreshSkillItemBoxLockState";
    static constexpr std::string_view ShowMainUIMonsterCountTime = "ShowMainUIMonsterCountTime";
    static constexpr std::string_view IapConsumableBuyComplete = "IapConsumableBuyComplete";
    static constexpr std::string_view IapNonConsumableBuyComplete = "IapNonConsumableBuyComplete";
    static constexpr std::string_view EverySecondRefresh = "EverySecondRefresh";
    static constexpr std::string_view EveryMinuteRefresh = "EveryMinuteRefresh";
    static constexpr std::string_view EveryHourRefresh = "EveryHourRefresh";
    static constexpr std::string_view MapComplete = "MapComplete";
    static constexpr std::string_view TeachingHeroShield = "TeachingHeroShield";
    static constexpr std::string_view EnterReviveState = "EnterReviveState";
    static constexpr std::string_view PlayerBelocked = "PlayerBelocked";
    static constexpr std::string_view NotPlayerBelocked = "NotPlayerBelocked";
    static constexpr std::string_view HeroAttack = "HeroAttack";
    static constexpr std::string_view HeroSprint = "HeroSprint";
    static constexpr std::string_view HeroJump = "HeroJump";
    static constexpr std::string_view HeroDance = "HeroDance";
    static constexpr std::string_view HeroAttackSucces = "HeroAttackSucces";
    static constexpr std::string_view RazudGameState = "RazudGameState";
    static constexpr std::string_view RoleState = "RoleState";
    static constexpr std::string_view SkillCoolBegin = "SkillCoolBegin";
    static constexpr std::string_view SkillCoolEnd = "SkillCoolEnd";
    static constexpr std::string_view SkillDeployerEnd = "SkillDeployerEnd";
    static constexpr std::string_view RefreshPlayCount = "RefreshPlayCount";
    static constexpr std::string_view OnCompleteCamearBlendig = "OnCompleteCamearBlendig";
    static constexpr std::string_view InvincibleBuffState = "InvincibleBuffState";
    static constexpr std::string_view AllEnemyNumBerComplete = "AllEnemyNumBerComplete";
    static constexpr std::string_view RefreshChangeSkinUI = "RefreshChangeSkinUI";
    static constexpr std::string_view ChangeSelectState = "ChangeSelectState";
    static constexpr std::string_view RefreshGold = "RefreshGold";
    static constexpr std::string_view RefreshDiamond = "RefreshDiamond";
    static constexpr std::string_view BuyADS = "BuyADS";
    // GameCtrl::ReloadSavedRecord sends this without arguments, so a handler must cope with none
    // and fetch the ranking itself.
    static constexpr std::string_view RefreshKillRank = "RefreshKillRank";
    // ReloadSavedRecord sends one bool, the result of KillRankCtr's IsOpen, just before
    // RefreshKillRank.
    static constexpr std::string_view KillRankOpenState = "KillRankOpenState";
    static constexpr std::string_view TimelimitPackState = "TimelimitPackState";
    // ReloadSavedRecord sends one bool here, the result of WinPackCtr's isWinPackOpen.
    static constexpr std::string_view WinPackState = "WinPackState";
    static constexpr std::string_view AddSkinProp = "AddSkinProp";
    // A name added after this one also needs an entry in All and a larger array size. With the
    // size left at 53, a 54th entry does not compile; with the size raised to 54 but no entry
    // added, the last element is silently an empty string.
    static constexpr std::string_view GoodsChangeEvent = "GoodsChangeEvent";

    /// Every name above, in declaration order.
    static constexpr std::array<std::string_view, 53> All{
        GamePause,
        PlayerState,
        WeaponHit,
        WhenMainPlayerLvUp,
        RefreshLanguageBtn,
        RefreshMainUIResItemBar,
        RefreshBagResItemNum,
        RefreshBegResItem,
        RefreshGrowthFundDetailItem,
        IapRefreshSpecialGfitPanel,
        RefreshShopUILayout,
        RefreshGrowthFundActive,
        RefreshGrowthFundUI,
        SkillItemClick,
        RefreshSkillItem,
        RefreshSkillTreeUIBubble,
        RefreshSkillItemBoxLockState,
        ShowMainUIMonsterCountTime,
        IapConsumableBuyComplete,
        IapNonConsumableBuyComplete,
        EverySecondRefresh,
        EveryMinuteRefresh,
        EveryHourRefresh,
        MapComplete,
        TeachingHeroShield,
        EnterReviveState,
        PlayerBelocked,
        NotPlayerBelocked,
        HeroAttack,
        HeroSprint,
        HeroJump,
        HeroDance,
        HeroAttackSucces,
        RazudGameState,
        RoleState,
        SkillCoolBegin,
        SkillCoolEnd,
        SkillDeployerEnd,
        RefreshPlayCount,
        OnCompleteCamearBlendig,
        InvincibleBuffState,
        AllEnemyNumBerComplete,
        RefreshChangeSkinUI,
        ChangeSelectState,
        RefreshGold,
        RefreshDiamond,
        BuyADS,
        RefreshKillRank,
        KillRankOpenState,
        TimelimitPackState,
        WinPackState,
        AddSkinProp,
        GoodsChangeEvent,
    };
};

} // namespace Proj_ylm
