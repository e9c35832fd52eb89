#pragma once

#include "framework/ui/BaseUI.h"

#include <memory>

namespace Proj_ylm {

struct StoreConfig;

/// The remove-ads prompt: its price and a buy button; closes once ads are removed.
class RemoveADTipUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.RemoveADTipUI")

public:
    RemoveADTipUI();
    void ClickBuy();
    void ClickClose();
    void Dispose() override;

protected:
    void InitializeComponent() override;

private:
    void OnBuyADS(const GameFramework::ObjectArray* args);
    std::shared_ptr<StoreConfig> m_row;
};

} // namespace Proj_ylm
