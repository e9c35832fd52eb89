#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"

#include <memory>

namespace platform::tween {
class Tween;
}

namespace Proj_ylm {

/// The live hero view of the result screen: the scene's hero-view camera ("GameOverRawImgCam"
/// with its child "Cam01") follows the hero and draws only the hero's layer into a render
/// texture shown by the raw image, while the main camera swings towards the hero. Everything
/// it changes in the scene, and the render texture, goes back when it is destroyed.
class GameOverRawImg : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.GameOverRawImg")

public:
    /// The layer of the hero while it is viewed (the layer named GamePlayer1).
    static constexpr int kHeroLayer = 8;
    static constexpr int kTextureSize = 1024;

    /// Starts the view and the camera swing; `isWin` makes the hero dance.
    void MoveCam(bool isWin);
    /// The render texture of this view; null before MoveCam or without the camera.
    engine::Texture2D* Texture() const { return m_texture.Get(); }
    engine::Camera* ViewCamera() const { return m_cam.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::RawImage> m_raw;
    engine::Ref<engine::GameObject> m_camRoot;
    engine::Ref<engine::Camera> m_cam;
    engine::Ref<engine::GameObject> m_light;
    engine::Ref<engine::GameObject> m_hero;
    engine::Ref<engine::Texture2D> m_texture;
    std::shared_ptr<platform::tween::Tween> m_path;
    int m_timerId = -1;
    /// The main camera's virtual-camera brain while it is switched off.
    engine::Ref<engine::Behaviour> m_brain;
    bool m_brainTaken = false;
    engine::Vector3 m_camLocalPos{0, 1.5f, 2.5f};
    engine::Vector3 m_camLocalEuler{11, 180, 0};
};

} // namespace Proj_ylm
