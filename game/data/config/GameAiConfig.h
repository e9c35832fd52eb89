#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// An AI group: the opponents of one match.
struct GameAiConfig : GameFramework::BaseConfig {
    int id = 0;
    int assessScore = 0;
    std::vector<int> param;          ///< one aiOffset per opponent
    int gameNum = 0;
    std::vector<float> ballAtt;      ///< ball start speed, acceleration, maximum speed
    std::vector<float> aiToPlayer;   ///< the four player-pressure values

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(GameAiConfig, id, assessScore, param, gameNum, ballAtt, aiToPlayer)

} // namespace Proj_ylm
