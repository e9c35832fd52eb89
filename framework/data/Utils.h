#pragma once

#include "engine/core/GameObject.h"
#include "framework/kernel/Any.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace GameFramework {

/// Small helpers over scene objects, numbers and ids. An object that does not exist (null)
/// gives null or does nothing, without a log. Main thread.
class Utils {
public:
    Utils() = delete;

    // Hierarchy
    /// Attaches `child` under `parent` keeping its local values; with `resetTransform` also
    /// zero local position, identity rotation, unit scale and the parent's layer.
    static void SetParent(engine::GameObject* parent, engine::GameObject* child, bool resetTransform);
    /// A clone of `prefab`, attached under `parent` with a reset placement when both exist.
    static engine::GameObject* AddChildByGUI(engine::GameObject* parent, const engine::GameObject* prefab);
    /// A new empty object in the active scene (named when `name` is not empty), attached under
    /// `parent` with a reset placement when there is one.
    static engine::GameObject* NewSceneObject(engine::GameObject* parent, std::string_view name);
    /// The object of the descendant at `path` ("a/b" descends), or null.
    static engine::GameObject* Child(const engine::Transform* node, std::string_view path);
    /// The sibling named `name` (looked up through the parent), or null.
    static engine::GameObject* Peer(const engine::GameObject* go, std::string_view name);
    static engine::GameObject* Peer(const engine::Transform* node, std::string_view name);
    /// Destroys every child, last to first; they stay listed until the end of the frame.
    static void ClearChild(engine::Transform* node);
    /// The T on `go` itself, else on its nearest ancestor that has one; null when none.
    template <class T>
    static T* FindInParents(const engine::GameObject* go) {
        return go ? go->GetComponentInParent<T>() : nullptr;
    }

    // Random numbers (the framework's shared generator)
    /// Uniform over [min, max) without the `excluded` ids; throws GameFrameworkException when
    /// none is left.
    static int RandomId(int min, int max, std::span<const int> excluded);
    /// Uniform in [min, max): `max` excluded; `min` when they are equal. Throws
    /// GameFrameworkException when min > max.
    static int Random(int min, int max);
    /// Uniform in [min, max], both included. Throws GameFrameworkException when min > max.
    static float Random(float min, float max);

    // Conversions (a value of none converts to 0; unconvertible values throw GameFrameworkException)
    /// The value as a 32-bit float, rounded to two decimals (ties to even).
    static float Float(const Any& value);
    /// The value as a 32-bit integer: fractions go to the nearest integer (ties to even),
    /// numeric text is parsed; out of range throws.
    static std::int32_t Int(const Any& value);
    /// As Int, 64-bit.
    static std::int64_t Long(const Any& value);
    /// The part after the last "_"; the whole text without one.
    static std::string Uid(std::string_view text);

    // Logging and UI
    /// Logs the composite-formatted text ("{0}", "{1}", ...) under the framework tag.
    static void LogForMat(std::string_view format, std::span<const std::string> texts);
    /// False without a touch; else whether the first touch is over the UI.
    static bool IsClickOnUI();
    /// No effect; the resource modules call it on what they load and clone.
    static void ResetShader(engine::Object* /*obj*/) {}
};

} // namespace GameFramework
