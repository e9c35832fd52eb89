#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {
class Behaviour;

/// The per-frame callbacks a behaviour class overrides, as bits (its own or a base's below
/// Behaviour). The player leaves a behaviour out of the passes whose callback it does not have.
namespace FrameCallbacks {
inline constexpr std::uint8_t FixedUpdate = 1;
inline constexpr std::uint8_t Update = 2;
inline constexpr std::uint8_t LateUpdate = 4;
inline constexpr std::uint8_t All = FixedUpdate | Update | LateUpdate;
} // namespace FrameCallbacks
} // namespace engine

/// Declares a class's registered full type name ("GameFramework.TimeModule"). Put it first in
/// the class body; it leaves the access at private.
///
/// It also answers which per-frame callbacks a behaviour class overrides, found at compile time
/// from the class that declares each one. An object whose class has no name of its own reports
/// every callback, so it is never left out of a pass it may need.
#define ENGINE_TYPE(FullName)                                                                     \
public:                                                                                           \
    static constexpr std::string_view StaticTypeName() { return FullName; }                       \
    std::string_view GetTypeName() const override { return StaticTypeName(); }                    \
    std::uint8_t OverriddenFrameCallbacks() const override {                                      \
        return [](const auto* self) -> std::uint8_t {                                             \
            using Self = std::remove_cvref_t<decltype(*self)>;                                    \
            if constexpr (std::is_base_of_v<::engine::Behaviour, Self>) {                         \
                using Default = void (::engine::Behaviour::*)();                                  \
                if (typeid(*self) != typeid(Self)) return ::engine::FrameCallbacks::All;          \
                return static_cast<std::uint8_t>(                                                 \
                    (std::is_same_v<decltype(&Self::FixedUpdate), Default> ? 0 : ::engine::FrameCallbacks::FixedUpdate) | \
                    (std::is_same_v<decltype(&Self::Update), Default> ? 0 : ::engine::FrameCallbacks::Update) |           \
                    (std::is_same_v<decltype(&Self::LateUpdate), Default> ? 0 : ::engine::FrameCallbacks::LateUpdate));   \
            } else {                                                                              \
                return 0;                                                                         \
            }                                                                                     \
        }(this);                                                                                  \
    }                                                                                             \
                                                                                                  \
private:

namespace engine {

/// Root of every class the type registry can create or describe.
class Reflectable {
public:
    virtual ~Reflectable() = default;
    /// Full registered name of the dynamic type.
    virtual std::string_view GetTypeName() const = 0;
    /// For a behaviour: the per-frame callbacks its class overrides (FrameCallbacks bits).
    virtual std::uint8_t OverriddenFrameCallbacks() const { return 0; }
};

/// Short name of a full type name: the text after the last '.'.
constexpr std::string_view ShortTypeName(std::string_view fullName) {
    auto dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

/// Namespace of a full type name: the text before the last '.', empty when none.
constexpr std::string_view TypeNamespace(std::string_view fullName) {
    auto dot = fullName.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : fullName.substr(0, dot);
}

} // namespace engine
