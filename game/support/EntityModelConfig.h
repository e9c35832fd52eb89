#pragma once

#include <string>
#include <utility>

namespace Proj_ylm {

/// One entity kind of the entity pools.
struct EntityModelConfig {
    EntityModelConfig(int id_, std::string assetName, std::string path, int poolNum, int maxPoolNum, int agentModel)
        : id(id_), AssetName(std::move(assetName)), Path(std::move(path)), PoolNum(poolNum), MaxPoolNum(maxPoolNum),
          AgentModel(agentModel) {}

    int id;                 ///< entity id, key of every per-entity table
    std::string AssetName;  ///< name of every object of this entity; a returned object finds its pool by it
    std::string Path;       ///< template folder; the full template path once registered
    int PoolNum;            ///< idle objects kept when the pools are trimmed
    int MaxPoolNum;         ///< idle queue cap: at most MaxPoolNum - 1 idle objects stay
    int AgentModel;         ///< below 1: the template loads at registration; 1 and above: never by the pool
};

} // namespace Proj_ylm
