#pragma once

#include "framework/ui/BaseUI.h"
#include "game/screens/store/StorePropItem.h"

#include <vector>

namespace Proj_ylm {

/// The store window: its cards refresh every second; closing it offers the limited pack.
class StoreUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.StoreUI")

public:
    StoreUI();
    void Refresh() override;
    void Dispose() override;
    void ClickClose();
    const std::vector<engine::Ref<StorePropItem>>& Cards() const { return m_cards; }

protected:
    void InitializeComponent() override;

private:
    std::vector<engine::Ref<StorePropItem>> m_cards;
    int m_timerId = -1;
};

} // namespace Proj_ylm
