#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace GameFramework {

/// Placement shortcuts on scene objects; a missing object does nothing (or reads invisible).
/// Main thread.
class ExtensionMethods {
public:
    ExtensionMethods() = delete;

    /// World position zero, local rotation identity, local scale one.
    static void ResetTransformation(engine::Transform* node);
    static void ResetTransformation(engine::GameObject* go);
    /// Activates the object when it is inactive, then sets its local scale to one (visible)
    /// or zero (hidden).
    static void SetVisible(engine::GameObject* go, bool visible);
    static void SetVisible(engine::Transform* node, bool visible);
    /// False when the local scale's squared length is below 1e-10.
    static bool IsVisible(const engine::Transform* node);
    static bool IsVisible(const engine::GameObject* go);
};

} // namespace GameFramework
