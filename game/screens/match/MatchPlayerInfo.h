#pragma once

#include "engine/core/Object.h"
#include "platform/tween/Tweener.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace Proj_ylm {

class MatchUI;

/// One card of the match-making screen: the role's icon, shown once the card "connects", and a
/// spinning load mark until then.
class MatchPlayerInfo : public std::enable_shared_from_this<MatchPlayerInfo> {
public:
    MatchPlayerInfo(engine::GameObject* card, MatchUI* owner, int roleId);

    /// Load mark off, icon on, spin stopped; counts the card as connected on the screen.
    void ShowIcon();
    /// Icon off, the load mark spinning; the card connects after `randomTime` seconds.
    void PlayAnim(float randomTime);
    /// Destroys the card object.
    void Dispose();

    int RoleId() const { return m_roleId; }
    engine::GameObject* Card() const { return m_Obj.Get(); }

private:
    engine::Ref<engine::GameObject> m_Obj;
    MatchUI* matchUI;
    int m_roleId;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> loadIcon;
    platform::tween::TweenPtr spin;
    int m_timerId = -1;
};

} // namespace Proj_ylm
