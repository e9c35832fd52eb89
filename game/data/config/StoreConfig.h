#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of StoreConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_STORE_CONFIG_COLUMNS(F)                                                                                    \
    F(int, id, 0)                                                                                                      \
    F(int, type, 0)                                                                                                    \
    F(std::string, goodsName, {})                                         /* language key */                           \
    F(int, storeType, 0)                                                                                               \
    F(std::vector<GameFramework::BaseConfig::ListArrayInt>, getProps, {}) /* goods granted, each [goods id, amount] */ \
    F(int, currencyType, 0)                                                                                            \
    F(float, price, 0)                                                                                                 \
    F(int, isDouble, 0)                                                   /* 1: the first purchase grants double */    \
    F(std::string, iconName, {})                                                                                       \
    F(std::string, IOSGameKey, {})                                        /* Apple product key */                      \
    F(std::string, GPGameKey, {})                                         /* Google product key */                     \
    F(int, timeLimitID, 0)                                                /* pack id of a limited offer, 0 = none */

/// Goods of the store.
struct StoreConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_STORE_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(StoreConfig, YLM_STORE_CONFIG_COLUMNS)

} // namespace Proj_ylm
