#pragma once

#include "game/data/config/GameAiConfig.h"
#include "game/support/Singleton.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Proj_ylm {

/// The game's online parameters. `OnInit` resolves each one: the remote value of its key, else
/// the A/B default, else the default text below. Keys holding several values separate them
/// with "_"; a value that does not parse keeps the default.
class OnlineDataConfig : public Singleton<OnlineDataConfig> {
public:
    /// Remote and A/B values by key, as the SDK layer hands them over (empty without it).
    static inline std::map<std::string, std::string> remoteValues;
    static inline std::map<std::string, std::string> abDefaults;

    void OnInit();

    float ballSpeed = 7;             ///< "ylm_ballSpeed" 0
    float ballSpeedAcc = 6;          ///< "ylm_ballSpeedAcc" 0
    float ballMaxSpeed = 80;         ///< "ylm_ballMaxSpeed" 0
    float ballKillCD = 3;            ///< "ylm_ballKillCD" 0, seconds
    float aiInvincible = 10;         ///< "ylm_aiInvincible" 0, seconds
    int onlineRevive = 2;            ///< "ylm_revive" 0: finished matches before the revive offer
    int onlineInvincibleOpen = 3;    ///< "ylm_invincible" 0: finished matches before the video pick-up
    int onlineInvincibleTime = 30;   ///< "ylm_invincible" 1: seconds of invincibility
    int onlineInvincibleCD = 20;     ///< "ylm_invincible" 2: respawn seconds
    int onlinePickUpGold = 3;        ///< "ylm_goldPickup" 0: finished matches before gold pick-ups
    int aiAtkCoefficient = 100;      ///< "ylm_aiAtkCoefficient" 0: percent factor on the AI parry chance
    /// "ylm_gameAiConfig": the AI groups offered online.
    std::vector<std::shared_ptr<GameAiConfig>> gameAiConfigs;

    /// Text of the default AI-group table.
    static std::string DefaultGameAiConfigText();
};

} // namespace Proj_ylm
