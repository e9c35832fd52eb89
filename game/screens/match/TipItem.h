#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace platform::tween {
class Tween;
}

namespace Proj_ylm {

class TipsUI;

/// One floating tip of the overlay: rises to the target height, fades, then goes back to the
/// overlay's idle queue.
class TipItem {
public:
    /// Binds the tip object and hides it.
    TipItem(engine::GameObject* tip, engine::Transform* target, TipsUI* owner);
    /// Stops its tweens.
    ~TipItem();
    TipItem(const TipItem&) = delete;
    TipItem& operator=(const TipItem&) = delete;

    /// Shows the text from the start position at full alpha and starts the rise.
    void Show(const std::string& text);
    engine::GameObject* Object() const { return m_tip.Get(); }

private:
    void Finish();

    engine::Ref<engine::GameObject> m_tip;
    engine::Vector3 m_startPos;  ///< world
    engine::Ref<engine::CanvasGroup> m_group;
    engine::Ref<engine::Transform> m_target;
    engine::Ref<engine::Text> m_text;  ///< "contTT"
    std::shared_ptr<platform::tween::Tween> m_rise;
    std::shared_ptr<platform::tween::Tween> m_fade;
    TipsUI* m_owner;
};

} // namespace Proj_ylm
