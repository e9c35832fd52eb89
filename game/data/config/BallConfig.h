#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"
#include "framework/ui/Lang.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of BallConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_BALL_CONFIG_COLUMNS(F)                                                                  \
    F(int, id, 0)                                                                                   \
    F(GameFramework::Lang, goodsName, {}) /* display name */                                        \
    F(int, killColor, 0)                  /* quality tier */                                        \
    F(int, isTryOut, 0)                   /* 1: may be tried before it is owned */                  \
    F(std::string, icon, {})              /* icon sprite */                                         \
    F(std::string, mod, {})               /* template name under "Ball/" */                         \
    F(int, ownerEffect, 0)                /* effect id shown on the skin */                         \
    F(std::string, showAngle, {})         /* preview angles */                                      \
    F(int, killEffect, 0)                 /* effect id at the victim */                             \
    F(int, killHit, 0)                    /* sound id of the kill */                                \
    F(int, weaponHitBall, 0)              /* sound id of a deflection */

/// A ball skin.
struct BallConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_BALL_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(BallConfig, YLM_BALL_CONFIG_COLUMNS)

} // namespace Proj_ylm
