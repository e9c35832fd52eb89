#pragma once

#include "framework/ui/BaseUI.h"

#include <memory>
#include <string>

namespace Proj_ylm {

struct PackConfig;

/// The limited currency pack: its two rewards, the prices before and after the discount, the
/// time left, and a buy button; a purchase of its product ends the offer.
class TimelimitPackUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.TimelimitPackUI")

public:
    TimelimitPackUI();
    void ClickBuy();
    void ClickClose();
    void Dispose() override;
    /// The time text, each frame.
    void Tick();

protected:
    void InitializeComponent() override;

private:
    void OnBought(const GameFramework::ObjectArray* args);
    std::shared_ptr<PackConfig> m_pack;
    std::string m_buyKey;
    int m_updateId = -1;
};

} // namespace Proj_ylm
