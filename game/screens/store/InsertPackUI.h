#pragma once

#include "framework/ui/BaseUI.h"

#include <memory>

namespace Proj_ylm {

struct StoreConfig;

/// Shown before an interstitial: watch it, or buy remove-ads. Game time stands still while it
/// is open.
class InsertPackUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.InsertPackUI")

public:
    InsertPackUI();
    /// Watch the interstitial.
    void ClickNormal();
    /// Buy remove-ads.
    void ClickRemove();
    void Dispose() override;

protected:
    void InitializeComponent() override;

private:
    void OnBuyADS(const GameFramework::ObjectArray* args);
    std::shared_ptr<StoreConfig> m_row;
};

} // namespace Proj_ylm
