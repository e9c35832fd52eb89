#pragma once

#include "framework/ui/BaseUI.h"
#include "game/data/report/ActivityEnum.h"

#include <memory>
#include <string>

namespace Proj_ylm {

struct RewardConfig;

/// The skin-reward dialog of the level and kill reward plans, opened with a reward row id: the
/// skin is taken free (granted on opening), for gold, or by a rewarded video, or given up.
class CommonPropUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.CommonPropUI")

public:
    CommonPropUI();
    void ClickGiveUp();
    /// The equip button: buy (gold way) and equip.
    void ClickEquip();
    void OnVideoResult(bool success);

    /// The reward row; null before the argument arrived or for an unknown id.
    const RewardConfig* Row() const { return m_row.get(); }
    /// Grants the skin of `row` (and equips it when asked), with its new-item badge.
    static void GrantSkin(const RewardConfig& row, bool equip);
    /// Equips the skin of `row`.
    static void EquipSkin(const RewardConfig& row);

protected:
    void InitializeComponent() override;
    void Awake() override;
    void OpenLater() override;

private:
    ActivityEnum Kind() const;
    std::string WayText() const;
    int WayFirst() const;
    void Close();
    std::shared_ptr<RewardConfig> m_row;
    bool m_done = false;
};

} // namespace Proj_ylm
