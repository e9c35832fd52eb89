#pragma once

#include "framework/ui/BaseUI.h"

namespace Proj_ylm {

/// The empty cover shown above the screens while an interstitial is asked for.
class LoadVideoUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.LoadVideoUI")

public:
    LoadVideoUI() {
        UINode = GameFramework::EUINode::UITip;
        OpenAnim = GameFramework::EUIAnim::None;
        CloseAnim = GameFramework::EUIAnim::None;
    }
};

} // namespace Proj_ylm
