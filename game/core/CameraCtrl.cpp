/*
 * Selects between the scene's virtual cameras by raising one priority above the rest, and passes
 * pinches on to the orbit rig. Initialize collects the cameras, brain, rig and input controller,
 * so it must run before ChangeCamera has anything to switch. ChangeCamera records the chosen
 * camera, OnCameraActivated uses that record to pick out the blend into the player view, and
 * LateUpdate polls the blend until it ends. The bits in m_Status link the parts: pointer calls and
 * pinches set them, and LateUpdate reads them to decide whether the head follows.
 */
#include "game/core/CameraCtrl.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/core/CameraHeadTrack.h"
#include "game/core/MobileInputCtrl.h"
#include "game/core/OrbitCameraCtrl.h"

namespace Proj_ylm {

namespace {
/// The first component of type T on an object of the loaded scenes (the kept scene included).
template <class T>
T* FindInScenes() {
    std::vector<engine::Scene*> scenes;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) scenes.push_back(engine::SceneManager::GetSceneAt(i));
    // The kept scene is searched last, so a match in a loaded scene wins over one kept across
    // loads.
    scenes.push_back(engine::SceneManager::DontDestroyOnLoadScene());
    for (engine::Scene* scene : scenes) {
        if (!scene) continue;
        for (engine::GameObject* go : scene->GetAllGameObjects())
            if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}
} // namespace

void CameraCtrl::OnInit() {
    m_ActiveUpdate = true;
    engine::Input::SetMultiTouchEnabled(true);
}

void CameraCtrl::Initialize() {
    m_CurrentCameraType = CameraType::None;
    OrbitCameraCtrl* orbit = FindInScenes<OrbitCameraCtrl>();
    m_OrbitCamera = orbit;
    m_HeadTrack = orbit ? orbit->GetComponent<CameraHeadTrack>() : nullptr;
    engine::GameObject* vs = engine::GameObject::Find("vs");
    m_Brain = platform::camerarig::CameraBrain::GetActiveBrain(0);
    if (platform::camerarig::CameraBrain* brain = m_Brain.Get()) {
        m_BrainConnection = brain->CameraActivated().Connect(
            [this](platform::camerarig::VirtualCamera* in, platform::camerarig::VirtualCamera* out) { OnCameraActivated(in, out); });
    }
    m_VirtualCameras.clear();
    if (vs) {
        // A child without a VirtualCamera still takes a slot, a null one, so index + 1 stays equal
        // to the CameraType value of the children after it.
        for (int i = 0; i < vs->GetTransform()->GetChildCount(); ++i)
            m_VirtualCameras.emplace_back(vs->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<platform::camerarig::VirtualCamera>());
    } else {
        GameFramework::CLog::Error("CameraCtrl: the scene has no object \"vs\" with the virtual cameras");
    }
    // A full-height column 800 pixels wide around the screen's centre; at a width of 1920 it spans
    // x from 560 to 1360.
    m_ZoomArea = engine::Rect(static_cast<float>(engine::Screen::Width()) * 0.5f - 400.0f, 0.0f, 800.0f,
                              static_cast<float>(engine::Screen::Height()));
    m_Input = std::make_unique<MobileInputCtrl>(nullptr, nullptr, nullptr, nullptr,
                                                [this](ZoomType type, engine::Vector2 p0, engine::Vector2 p1) { OnPinchZoom(type, p0, p1); });
}

// CameraType::None makes `wanted` 0, which no index + 1 can equal, so every camera drops to -1
// while m_ActiveCamera keeps its last value.
void CameraCtrl::ChangeCamera(CameraType type, engine::Transform* target, bool doTracking) {
    const int wanted = static_cast<int>(type);
    for (size_t i = 0; i < m_VirtualCameras.size(); ++i) {
        platform::camerarig::VirtualCamera* camera = m_VirtualCameras[i].Get();
        if (!camera) continue;
        if (static_cast<int>(i) + 1 == wanted) {
            camera->Priority(10);
            m_ActiveCamera = camera;
            if (type != CameraType::Menu) camera->Follow(target);
        } else {
            camera->Priority(-1);
        }
    }
    m_CurrentCameraType = type;
    if (type != CameraType::Player) return;
    if (engine::Camera* main = MainCamera()) {
        main->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
        main->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    }
    if (OrbitCameraCtrl* orbit = GetOrbitCameraCtrl()) {
        orbit->Init(target);
        if (doTracking) orbit->DoTracking();
    }
}

engine::Camera* CameraCtrl::MainCamera() {
    if (!m_MainCamera) m_MainCamera = engine::Camera::Main();
    return m_MainCamera.Get();
}

CameraHeadTrack* CameraCtrl::GetCameraHeadTrack() const { return static_cast<CameraHeadTrack*>(m_HeadTrack.Get()); }
OrbitCameraCtrl* CameraCtrl::GetOrbitCameraCtrl() const { return static_cast<OrbitCameraCtrl*>(m_OrbitCamera.Get()); }

void CameraCtrl::OnCameraActivated(platform::camerarig::VirtualCamera* incoming, platform::camerarig::VirtualCamera*) {
    platform::camerarig::CameraBrain* brain = m_Brain.Get();
    // Only the arrival of the camera picked by ChangeCamera counts. A switch without a running
    // blend starts no watch and therefore sends no completion message.
    if (incoming && incoming == m_ActiveCamera.Get() && m_CurrentCameraType == CameraType::Player && brain && brain->ActiveBlend()) {
        m_Blend = brain->ActiveBlend();
        m_WatchBlend = true;
    }
}

void CameraCtrl::OnPinchZoom(ZoomType type, engine::Vector2 p0, engine::Vector2 p1) {
    // Both fingers must be inside the zone, and a held joystick blocks zooming, so steering with
    // one finger while touching with another is not taken for a pinch.
    if (IsStatus(Proj_ylm::Status::Jpy) || !m_ZoomArea.Contains(p0) || !m_ZoomArea.Contains(p1)) return;
    OrbitCameraCtrl* orbit = GetOrbitCameraCtrl();
    if (!orbit) return;
    AddStatus(Proj_ylm::Status::Zoom);
    orbit->SetCameraZoom(type == ZoomType::Out);
}

void CameraCtrl::LateUpdate() {
    // This stands before the early return, so the blend's end is noticed even while per-frame
    // driving is off. Clearing the watch limits the message to one per blend, and a blend that
    // ends after leaving the player camera is dropped silently.
    if (m_WatchBlend && m_Blend && m_Blend->IsComplete()) {
        if (m_CurrentCameraType == CameraType::Player) GameFramework::MsgDispatcher::SendMessage(BlendCompleteMessage);
        m_WatchBlend = false;
    }
    if (!m_ActiveUpdate || m_CurrentCameraType != CameraType::Player) return;
    // Zoom has to be cleared before the input runs: a pinch reported by OnUpdate sets it again,
    // and it then holds for the check below.
    RmvStatus(Proj_ylm::Status::Zoom);
    if (m_Input) m_Input->OnUpdate();
    if (OrbitCameraCtrl* orbit = GetOrbitCameraCtrl()) orbit->OnLateUpdate();
    // The drag flag must be the only one set: 2 passes, while 3 (joystick held too) and 6 (zoomed
    // this frame) leave the head alone.
    if ((m_Status & 7) == Proj_ylm::Status::CameraRot)
        if (CameraHeadTrack* head = GetCameraHeadTrack()) head->OnLateUpdate();
}

} // namespace Proj_ylm
