#pragma once

#include "framework/kernel/Any.h"
#include "framework/ui/BaseUI.h"

namespace Proj_ylm {

/// The loading screen of the boot; closes itself when the map is complete ("MapComplete").
class LoadingUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.LoadingUI")

public:
    void Awake() override;
    void Dispose() override;

private:
    void OnMapComplete(const GameFramework::ObjectArray* args);
};

} // namespace Proj_ylm
