#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Goods of the store.
struct StoreConfig : GameFramework::BaseConfig {
    int id = 0;
    int type = 0;
    std::string goodsName;                                           ///< language key
    int storeType = 0;
    std::vector<GameFramework::BaseConfig::ListArrayInt> getProps;   ///< goods granted, each [goods id, amount]
    int currencyType = 0;
    float price = 0;
    int isDouble = 0;                                                ///< 1: the first purchase grants double
    std::string iconName;
    std::string IOSGameKey;                                          ///< Apple product key
    std::string GPGameKey;                                           ///< Google product key
    int timeLimitID = 0;                                             ///< pack id of a limited offer, 0 = none

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(StoreConfig, id, type, goodsName, storeType, getProps, currencyType, price, isDouble, iconName,
                 IOSGameKey, GPGameKey, timeLimitID)

} // namespace Proj_ylm
