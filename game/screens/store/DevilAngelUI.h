#pragma once

#include "framework/ui/BaseUI.h"
#include "game/data/hub/GameDefine.h"
#include "game/screens/store/DevilAngelItem.h"

namespace engine {
class Animation;
class Button;
class Image;
} // namespace engine

namespace Proj_ylm {

/// The angel and demon offer: two skin packs side by side; choosing a side opens its detail
/// panel, the close button goes back to both sides, then closes.
class DevilAngelUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.DevilAngelUI")

public:
    using DevilAngeEnum = GameDefine::DevilAngeEnum;

    DevilAngelUI();
    void ChooseAngel() { Choose(DevilAngeEnum::Angel); }
    void ChooseDemon() { Choose(DevilAngeEnum::Demon); }
    void ClickClose();
    void Dispose() override;

    DevilAngeEnum Selected() const { return m_Select; }
    DevilAngelItem& Item() { return m_Item; }

protected:
    void InitializeComponent() override;

private:
    void Choose(DevilAngeEnum side);
    void Play(const char* clip);

    DevilAngeEnum m_Select = DevilAngeEnum::None;
    engine::Animation* AnimRoot = nullptr;
    engine::Image* AngelIcon = nullptr;
    engine::Image* DemonIcon = nullptr;
    engine::Image* Angel = nullptr;
    engine::Image* Demon = nullptr;
    engine::Button* AngelBtn = nullptr;
    engine::Button* DemonBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    DevilAngelItem m_Item;
};

} // namespace Proj_ylm
