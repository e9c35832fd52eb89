#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Behaviour.h"
#include "game/data/purchase/YLMPropType.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::tween {
class Tween;
}

namespace Proj_ylm {

/// The item tile of the item dialogs: a goods row or a skin with its quality frame and count,
/// optionally under an unlock-progress overlay.
class PropCommonItem : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.PropCommonItem")

public:
    /// A tile without progress.
    void SetNoraml(YLMPropType type, int id, int num);
    /// A tile under the progress overlay: "{progress}/{max}", fill 1 - progress / max.
    void SetUnlock(YLMPropType type, int id, int progress, int max);
    /// Animates the overlay to the new progress in 0.5 s, then calls `done`.
    void SetUnlockMove(int progress, int max, std::function<void()> done);

    /// The icon name of a skin: the role row's roleIcon, the weapon or ball row's icon; empty
    /// for an unknown row.
    static std::string SkinIconName(int propType, int id);

    YLMPropType PropType() const { return m_type; }
    int TableId() const { return m_id; }
    int Num() const { return m_num; }

protected:
    void OnDestroy() override;

private:
    void Find();
    void ShowItem();
    void ShowOverlay(int progress, int max);

    YLMPropType m_type = YLMPropType::GoodsType;
    int m_id = 0;
    int m_num = 1;
    bool m_found = false;
    engine::Ref<engine::GameObject> m_quality;
    engine::Ref<engine::Image> m_qualityImg;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_goldIcon;
    engine::Ref<engine::Text> m_propNum;
    engine::Ref<engine::GameObject> m_unlock;
    engine::Ref<engine::Image> m_unlockImg;
    engine::Ref<engine::Text> m_planStr;
    std::shared_ptr<platform::tween::Tween> m_fill;
    std::function<void()> m_done;
};

} // namespace Proj_ylm
