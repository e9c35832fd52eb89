#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of GameAiConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_GAME_AI_CONFIG_COLUMNS(F)                                                               \
    F(int, id, 0)                                                                                   \
    F(int, assessScore, 0)                                                                          \
    F(std::vector<int>, param, {})        /* one aiOffset per opponent */                           \
    F(int, gameNum, 0)                                                                              \
    F(std::vector<float>, ballAtt, {})    /* ball start speed, acceleration, maximum speed */       \
    F(std::vector<float>, aiToPlayer, {}) /* the four player-pressure values */

/// An AI group: the opponents of one match.
struct GameAiConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_GAME_AI_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(GameAiConfig, YLM_GAME_AI_CONFIG_COLUMNS)

} // namespace Proj_ylm
