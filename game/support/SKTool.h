#pragma once
// The second tool class of the game: strict parsers (they throw on bad text), duration texts,
// colours, grey-out of texts, breadth-first search by name and scene-object shortcuts.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/kernel/CLog.h"
#include "game/support/TypeNames.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace Proj_ylm {

/// Static shortcuts. Unlike MVRStringTool its parsers raise errors instead of answering
/// defaults, and unlike MVRObjectTool its search is breadth first. Main thread.
class SKTool {
public:
    using GameObject = engine::GameObject;
    using Transform = engine::Transform;

    SKTool() = delete;

    // ---- Strict parsing (std::invalid_argument for bad numbers, std::out_of_range for numbers
    //      beyond the type or too few pieces) ----------------------------------------------------
    static int ToInt(std::string_view text);
    static float ToFloat(std::string_view text);
    static double ToDouble(std::string_view text);
    template <class E>
        requires std::is_enum_v<E>
    static int ToInt(E value) {
        return static_cast<int>(value);
    }
    /// The pieces between underscores, empty pieces kept.
    static std::vector<std::string> ToArr(std::string_view text);
    /// (x, y, 0) from the first two pieces, divided by 1000 with `thousandths`.
    static engine::Vector3 ToVector3(std::string_view text, bool thousandths);
    static engine::Vector2 ToVector2(std::string_view text, bool thousandths);
    /// (x, y, z) from the first three pieces.
    static engine::Vector3 ToVector(std::string_view text);
    /// A new T made without arguments, asked for the value of the text.
    template <class T>
    static T ToClass(std::string_view text) {
        T maker{};
        return maker.ToClass(text);
    }

    // ---- Duration text ---------------------------------------------------------------------------
    /// "1h2m" from an hour on, "2m5s" from a minute on, else "59s".
    static std::string ToDataTime(std::int64_t seconds);
    static std::string ToDataTime(int seconds) { return ToDataTime(static_cast<std::int64_t>(seconds)); }
    static std::string ToDataTime(float seconds) { return ToDataTime(static_cast<double>(seconds)); }
    static std::string ToDataTime(double seconds);

    // ---- Colour and grey text ----------------------------------------------------------------------
    /// The HTML colour ("#" and 3, 4, 6 or 8 hex digits, or a colour name); white when unreadable.
    static engine::Color StringByColor(std::string_view text);
    /// Grey: wraps the text in "<Color=#808080>" .. "</Color>"; restore: removes every rich-text tag.
    static void SetGray_SK(std::string& text, bool gray);

    // ---- Breadth-first search by name --------------------------------------------------------------
    static Transform* GetOutChild(Transform* root, std::string_view name);
    static GameObject* GetOutChild(GameObject* root, std::string_view name);
    /// The T of the object found; logs a missing object or component in the engine's info log.
    template <class T>
    static T* GetOutChildCompent(Transform* root, std::string_view name) {
        Transform* found = GetOutChild(root, name);
        if (!found) {
            engine::Debug::Log("没有找到该物体:" + std::string(name));
            return nullptr;
        }
        T* component = found->GetGameObject()->GetComponent<T>();
        if (!component) engine::Debug::Log(std::string(name) + " 物体没有这个组件" + TypeSimpleName<T>());
        return component;
    }
    /// The T of the object found; a missing one prints "没有查找到该组件" + name in red.
    template <class T>
    static T* GetOutCompent(Transform* root, std::string_view name) {
        Transform* found = GetOutChild(root, name);
        T* component = found ? found->GetGameObject()->GetComponent<T>() : nullptr;
        if (!component) GameFramework::CLog::LogByColor(engine::Color::Red(), "没有查找到该组件" + std::string(name));
        return component;
    }
    template <class T>
    static T* GetOutUICompent(Transform* root, std::string_view name) {
        return GetOutCompent<T>(root, name);
    }
    template <class T>
    static T* Show(GameObject* go, std::string_view name) {
        return GetOutCompent<T>(go ? go->GetTransform() : nullptr, name);
    }

    // ---- Components and casts ------------------------------------------------------------------------
    template <class T>
    static T* GetOrAddComponent(GameObject* go) {
        return go->GetOrAddComponent<T>();
    }
    /// The value as a T. Null logs "空类型" and answers null; a value of another kind logs both
    /// type names and throws std::bad_cast.
    template <class T, class U>
    static T* AS(U* value) {
        if (!value) {
            engine::Debug::LogError("空类型");
            return nullptr;
        }
        if (T* cast = dynamic_cast<T*>(value)) return cast;
        GameFramework::CLog::Error(DynamicTypeName(*value), TypeFullName<T>());
        throw std::bad_cast();
    }
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& items) {
        return items;
    }

    // ---- Scene objects ----------------------------------------------------------------------------------
    static void Show(GameObject* go) {
        if (go) go->SetActive(true);
    }
    static void Show(engine::Component* c) {
        if (c) c->GetGameObject()->SetActive(true);
    }
    static void Hide(GameObject* go) {
        if (go) go->SetActive(false);
    }
    static void Hide(engine::Component* c) {
        if (c) c->GetGameObject()->SetActive(false);
    }
    /// Active in the hierarchy (itself and all its parents).
    static bool IsActive(GameObject* go) { return go->ActiveInHierarchy(); }
    static bool IsActive(Transform* t) { return t->GetGameObject()->ActiveInHierarchy(); }
    static bool IsChildNull(Transform* t) { return t->GetChildCount() == 0; }
    /// Local scale one (show) or zero.
    static GameObject* SetActiveBySize(GameObject* go, bool show);
    static GameObject* Name(GameObject* go, std::string name);
    /// A new empty object at the world origin, scale one; the first argument is ignored.
    static GameObject* EmptySceneObject(const void* ignored, std::string name);
    /// Re-parents under the re-parenting lock, then zero local position.
    static Transform* SetFather(Transform* child, Transform* parent, bool keepWorld);
    /// Copies the target's world position and rotation; with `attach`, then re-parents under it
    /// keeping the local values.
    static GameObject* SetPosAndRotByTransform(GameObject* go, Transform* target, bool attach);
    /// `layer` on every descendant, children first, then on the object.
    static void SetLayer(GameObject* go, int layer);
    /// Finds the material's shader again by name; shaders are named, so nothing changes.
    static void SetMaterial(engine::Material* material);
    /// As above, then the material goes into the renderer's first slot.
    static engine::Material* SetMaterial(engine::Renderer* renderer, engine::Material* material);

private:
    template <class U>
    static std::string DynamicTypeName(const U& value) {
        if constexpr (std::is_base_of_v<engine::Reflectable, U>) return std::string(value.GetTypeName());
        else return typeid(value).name();
    }
};

} // namespace Proj_ylm
