#pragma once

#include "engine/core/Object.h"
#include "framework/ui/BaseUI.h"
#include "game/core/GameAssets.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class RawImage;
class Texture2D;
class Transform;
} // namespace engine

namespace Proj_ylm {

class UIVideoBtn;

/// The win pack: the offered role, weapon and ball skins in three slots and a live preview of
/// the role holding the weapon beside the ball; one rewarded video grants all three.
class WinPackUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.WinPackUI")

public:
    static constexpr int kTextureSize = 1024;

    WinPackUI();
    void ClickClose();
    /// The video's play result: a watched video grants the three skins and closes.
    void OnVideoResult(bool success);
    void Dispose() override;

    /// The three slots (role, weapon, ball); empty when the offer could not be shown.
    const std::vector<engine::Ref<engine::GameObject>>& Slots() const { return m_slots; }
    engine::GameObject* RoleModel() const { return m_role.Get(); }
    engine::GameObject* BallModel() const { return m_ball.Get(); }
    engine::Texture2D* PreviewTexture() const { return m_texture.Get(); }

protected:
    void InitializeComponent() override;

private:
    void ShowSlots();
    void StartPreview();
    void PlaceRole(GameAssets::Result result);
    void PlaceBall(GameAssets::Result result);

    int m_roleId = -1;
    int m_weaponId = -1;
    int m_ballId = -1;
    UIVideoBtn* videoBtn = nullptr;
    engine::RawImage* infoRawIma = nullptr;
    std::vector<engine::Ref<engine::GameObject>> m_slots;
    engine::Ref<engine::Camera> m_cam;
    engine::Ref<engine::Transform> m_objRoot;
    engine::Ref<engine::Texture2D> m_texture;
    engine::Ref<engine::GameObject> m_role;
    engine::Ref<engine::GameObject> m_ball;
    GameAssets::Result m_roleRes;
    GameAssets::Result m_ballRes;
    int m_effect = -1;
};

} // namespace Proj_ylm
