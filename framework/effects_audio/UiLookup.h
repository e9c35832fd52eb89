#pragma once

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace GameFramework {

/// The UI module's scene objects as the audio and effect layers reach them: the canvas tagged
/// "GFUICanvas", the loaded UI root "UIRoot" under it and the camera of its child "UICamera".
class UiLookup {
public:
    UiLookup() = delete;
    static engine::GameObject* Canvas();
    static engine::GameObject* UIRoot();
    static engine::Camera* UICamera();
};

} // namespace GameFramework
