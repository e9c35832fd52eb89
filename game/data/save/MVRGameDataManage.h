#pragma once

#include "framework/data/DataManagerBase.h"
#include "game/data/save/GoodType.h"

#include <string>

namespace Proj_ylm {

/// The player's progress: level, finished matches, first launch and gold; a data model of the
/// pool (saved with the other models).
class MVRGameDataManage : public GameFramework::DataManagerBase {
    ENGINE_TYPE("Proj_ylm.MVRGameDataManage")

public:
    void OnInit() override { UpdataData(false); }
    void OnSave() override;
    void OnRelease() override {}
    void UpdateDataCallBack(const std::string& text) override;

    int LevelID = 1;              ///< the player's current level id
    int FinishGameNum = 0;        ///< finished matches
    bool IsFirstEnterGame = false;
    int Gold = 0;

    /// Adds `amount` gold, broadcasts "RefreshGold" with the amount and reports the item 1001.
    void SetGold(int amount, GoodType type, const std::string& source);
};

} // namespace Proj_ylm
