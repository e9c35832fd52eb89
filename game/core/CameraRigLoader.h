#pragma once

#include <functional>
#include <vector>

namespace Proj_ylm {

/// Places the camera content the camera manager works on (the main camera with its brain, the
/// object "vs" with the menu and player cameras, the orbit rig with head tracking) from the
/// template "Camera/CameraRig", once per boot, unless the scenes already hold it. Main thread.
class CameraRigLoader {
public:
    static constexpr const char* TemplatePath = "Camera/CameraRig";
    /// Name of the object whose children are the virtual cameras.
    static constexpr const char* CamerasObjectName = "vs";

    CameraRigLoader() = delete;

    /// Runs `placed` once the rig is in the scenes: at once when it is already there, else after
    /// the template has loaded and its copy is placed (kept across scene loads). A template that
    /// does not load is logged and `placed` still runs.
    static void Place(std::function<void()> placed);
    /// Runs `then` at once, or after the placing in progress ends.
    static void WhenPlaced(std::function<void()> then);
    /// True while the template is loading.
    static bool IsLoading() { return s_loading; }
    /// Forgets a load in progress and its waiting calls (the game's shutdown; also done when the
    /// player the load began under shuts down).
    static void Reset();

private:
    static void Placed(int generation);

    static inline bool s_loading = false;
    static inline int s_generation = 0;
    static inline std::vector<std::function<void()>> s_waiting;
};

} // namespace Proj_ylm
