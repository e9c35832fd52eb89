#pragma once

#include "framework/kernel/Any.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

namespace RQDFramework::UI {
class LangText;
}

namespace Proj_ylm {

/// The boot's loading screen: a bar that fills by 1 % a frame with its percentage, a turning
/// ring, closed with the bar full once the map reports "MapComplete".
class LoadingUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.LoadingUI")

public:
    LoadingUI();
    void Awake() override;
    void Dispose() override;

    /// The per-frame step: turns the ring, fills the bar, closes once done.
    void OnUpdate();

private:
    void OnMapComplete(const GameFramework::ObjectArray* args);

    engine::Slider* loadingProcess = nullptr;
    engine::Image* Logo = nullptr;
    engine::Image* processbg = nullptr;
    engine::Text* loadingtip = nullptr;
    RQDFramework::UI::LangText* process = nullptr;
    bool m_done = false;
    int m_updateId = -1;
};

} // namespace Proj_ylm
