#pragma once
// Null-safe scene-object shortcuts: visibility, re-parenting with reset, depth-first search by
// name, layers, rotation steps, the notch shift and colours.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerEventData.h"
#include "game/support/TypeNames.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class Text;
} // namespace engine

namespace Proj_ylm {

/// Static scene-object helpers; every operation does nothing, or answers false or null, for an
/// absent argument. Main thread.
class MVRObjectTool {
public:
    using GameObject = engine::GameObject;
    using Transform = engine::Transform;
    using Vector3 = engine::Vector3;

    MVRObjectTool() = delete;

    // ---- Visibility -----------------------------------------------------------------------------
    static void Show(GameObject* go) { SetActive(go, true); }
    static void Show(engine::Component* c) { SetActive(c, true); }
    static void Hide(GameObject* go) { SetActive(go, false); }
    static void Hide(engine::Component* c) { SetActive(c, false); }
    static void SetActive(GameObject* go, bool active) {
        if (go) go->SetActive(active);
    }
    /// Sets the active flag of the component's (or transform's) scene object.
    static void SetActive(engine::Component* c, bool active) {
        if (c) SetActive(c->GetGameObject(), active);
    }

    // ---- Hierarchy ------------------------------------------------------------------------------
    /// Re-parents keeping the world placement; false for an absent child or parent.
    static bool SetParent(Transform* child, Transform* parent);
    /// Re-parents, then sets position and angles (local or world) and the local scale.
    static bool SetParent(Transform* child, Transform* parent, bool local, const Vector3& position, const Vector3& angles,
                          const Vector3& scale);
    /// As above with the placement of `reference`; false when it is absent.
    static bool SetParent(Transform* child, Transform* parent, bool local, Transform* reference);
    /// Re-parents, then zero position and angles and scale one.
    static bool SetParentToNorm(Transform* child, Transform* parent, bool local);
    /// Position and angles zero (local or world), local scale one.
    static void SetTransformToNorm(Transform* t, bool local);
    /// Every descendant, children first, then the object: local zero pose, scale one, activated.
    static void SetTransformAllToNorm(Transform* t);
    /// Copies position and angles (local or world) and the local scale of `source`.
    static void SetTransformValue(Transform* t, Transform* source, bool local);
    /// `layer` on every descendant, children before their parent, then on the object.
    static void SetLayer(GameObject* go, int layer);

    // ---- Finding by name (depth first, exact names) ---------------------------------------------
    static Transform* GetOutChild(Transform* root, std::string_view name);
    static GameObject* GetOutChild(GameObject* root, std::string_view name);
    /// The T on the object found; logs when the object has none.
    template <class T, class Root>
    static T* GetOutChild(Root* root, std::string_view name) {
        return ComponentOn<T>(GetOutChild(TransformOf(root), name), name, false);
    }
    /// As GetOutChild<T>, and logs a missing object too.
    template <class T, class Root>
    static T* GetOutChildCompent(Root* root, std::string_view name) {
        return ComponentOn<T>(GetOutChild(TransformOf(root), name), name, true);
    }

    // ---- Rotation in steps (axis 0 x, 1 y, else z) ----------------------------------------------
    /// How many `step`s the local angle on the axis makes (see the notes in the source).
    static int GetTransformSingleAxisRotateNum(Transform* t, const Vector3& step, int axis, bool wrap, bool activeOnly);
    /// Sets (or adds) count x step on the axis as the local Euler angles.
    static void SetTransformSingleAxisRotateNum(Transform* t, int count, const Vector3& step, int axis, bool add);

    // ---- Screen and interface positions -----------------------------------------------------------
    /// The world point as the interface camera places it over where the world camera sees it
    /// (a point behind the world camera is mirrored); unchanged without both cameras.
    static Vector3 SetWorldPosByUIPos(engine::Camera* uiCamera, engine::Camera* worldCamera, const Vector3& worldPosition);
    /// Places `element` at SetWorldPosByUIPos of the point, then zero local z.
    static void SetUIPosByWorldPos(Transform* element, engine::Camera* uiCamera, engine::Camera* worldCamera,
                                   const Vector3& worldPosition);
    /// On a screen taller than twice its width, moves `t` (or each of its direct children) up by
    /// `offset` locally and answers true.
    static bool IsBang(Transform* t, bool moveSelf, float offset);

    // ---- Interface hits ---------------------------------------------------------------------------
    /// The interface elements under the mouse pointer, front first, as the raycaster on the root
    /// object of the open window of class T finds them; none when that window is not open or its
    /// root has no raycaster.
    template <class T>
    static std::optional<std::vector<engine::RaycastResult>> RayCastToUI() {
        return RayCastToUI(engine::ShortTypeName(T::StaticTypeName()));
    }
    /// The same for the window registered under the class name `windowName`.
    static std::optional<std::vector<engine::RaycastResult>> RayCastToUI(std::string_view windowName);

    // ---- Colour ---------------------------------------------------------------------------------
    /// The colour of "#" + hex by the engine's HTML parser; (0, 0, 0, 0) for text that is no colour.
    static engine::Color GetColor(std::string_view hex);

    /// Completes the text's own tweens, then rolls its number from `start` to start + delta over
    /// `duration` unscaled seconds, shown rounded down; `onComplete` runs at the end.
    static void RollAnim(engine::Text* text, float duration, float start, float delta, std::function<void()> onComplete);

    /// The transform of a scene object, component or transform; null for null.
    static Transform* TransformOf(GameObject* go) { return go ? go->GetTransform() : nullptr; }
    static Transform* TransformOf(engine::Component* c) { return c ? c->GetTransform() : nullptr; }

private:
    template <class T>
    static T* ComponentOn(Transform* found, std::string_view name, bool logMissing) {
        if (!found) {
            if (logMissing) engine::Debug::Log("没有找到该物体:" + std::string(name));
            return nullptr;
        }
        T* component = found->GetGameObject()->GetComponent<T>();
        if (!component) engine::Debug::Log(std::string(name) + " 物体没有这个组件" + TypeSimpleName<T>());
        return component;
    }
};

} // namespace Proj_ylm
