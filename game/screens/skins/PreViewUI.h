#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "framework/ui/BaseUI.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::tween {
class Tween;
}

namespace Proj_ylm {

struct BallConfig;

/// The ball preview: on a small map a ball wearing the chosen ball effect flies at a role, hits
/// it with the effect's hit effect and sound, and the screen closes by itself. The scene camera
/// "RawPreViewCam/Camera" draws into the screen's own render texture; its pose goes back and
/// the texture is released when the screen closes. Opened with the BallConfig row.
class PreViewUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.PreViewUI")

public:
    static constexpr int kTextureWidth = 1024;
    static constexpr int kTextureHeight = 512;
    static constexpr const char* kMapModel = "map/YLM_Map_07";
    static constexpr const char* kRoleModel = "Role/YLM_01";
    /// Where the ball starts, under the preview root.
    static constexpr float kBallStartX = -15.0f;

    float flyTime = 0.3f;
    float cameraMoveTime = 0.5f;
    float closeDelay = 2.5f;
    /// Seconds from the ball's arrival to the hit effect and sound.
    static constexpr float kHitDelay = 0.3f;

    PreViewUI();
    void Refresh() override {}

    /// Closes once; everything the preview made goes at once.
    void ClosePreview();
    /// "Mask": the close sound, then ClosePreview.
    void OnMaskClick();

    // State
    const std::shared_ptr<BallConfig>& Ball() const { return ballConfig; }
    bool IsClosing() const { return isClosing; }
    engine::GameObject* MapModel() const { return m_map.Get(); }
    engine::GameObject* RoleModel() const { return m_role.Get(); }
    engine::GameObject* BallModel() const { return m_ball.Get(); }
    engine::Texture2D* Texture() const { return m_texture.Get(); }
    engine::Camera* PreviewCamera() const { return m_camera.Get(); }
    /// The ball is on its way to the role.
    bool IsFlying() const;
    /// The hit has been shown.
    bool HasHit() const { return m_hit; }

protected:
    void Awake() override;
    void Dispose() override;

private:
    void LoadModel(const std::string& name, std::function<void(engine::GameObject*)> done);
    void LoadMap();
    void LoadRole();
    void LoadBall();
    void FlyBallToRole();
    static engine::Routine PlayHit(std::weak_ptr<GameFramework::UIObject> weak);
    void DropModels();
    void ReleaseView();
    void ShowLoadingMask(bool show) const;

    std::shared_ptr<BallConfig> ballConfig;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::Transform> m_root;
    engine::Ref<engine::Texture2D> m_texture;
    engine::Ref<engine::GameObject> m_map, m_role, m_ball;
    int m_ballEffect = -1;
    int m_hitEffect = -1;
    std::shared_ptr<platform::tween::Tween> m_flight;
    std::shared_ptr<platform::tween::Tween> m_cameraMove;
    bool isClosing = false;
    bool m_hit = false;
    bool m_poseKept = false;
    engine::Vector3 m_camPosition;
    engine::Quaternion m_camRotation;
};

} // namespace Proj_ylm
