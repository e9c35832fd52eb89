#pragma once

#include "framework/ui/BaseUI.h"
#include "game/data/purchase/GetPropUIData.h"

#include <vector>

namespace Proj_ylm {

class PropCommonItem;

/// The items-received screen, opened with a list of GetPropUIData: one tile per entry, as many
/// as the template has tiles; "Mask" closes it.
class GetPropUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.GetPropUI")

public:
    using List = std::vector<GetPropUIData>;
    GetPropUI();
    void ClickClose();
    const std::vector<engine::Ref<PropCommonItem>>& Tiles() const { return m_tiles; }

protected:
    void InitializeComponent() override;
    void Awake() override;
    void OpenLater() override;

private:
    std::vector<engine::Ref<PropCommonItem>> m_tiles;
    bool m_empty = false;
};

} // namespace Proj_ylm
