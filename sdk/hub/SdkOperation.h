#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {
struct TypeInfo;
}

namespace Sdk {

/// The boundary of one SDK operation (a platform answer, a manager's frame step, a call of the
/// framework or the game): an exception from a Java call or from bad data ends just that
/// operation, with the error line "SDK操作异常结束：" + its name + " " + the error's text.
class SdkOperation {
public:
    SdkOperation() = delete;

    /// Runs `operation`; when it throws, logs and answers `fallback`.
    template <class F, class R = std::invoke_result_t<F>>
    static R Run(std::string_view name, F&& operation, R fallback = R{}) requires(!std::is_void_v<R>) {
        Open open;
        try {
            return std::forward<F>(operation)();
        } catch (...) {
            Failed(name, std::current_exception());
            return fallback;
        }
    }
    template <class F>
    static bool Run(std::string_view name, F&& operation) requires std::is_void_v<std::invoke_result_t<F>> {
        Open open;
        try {
            std::forward<F>(operation)();
            return true;
        } catch (...) {
            Failed(name, std::current_exception());
            return false;
        }
    }

    /// A manager's platform call. Inside an operation an error goes on to that operation's end;
    /// called from outside any (by the game or the framework, straight from its frame), the call
    /// is an operation of its own, named after the manager operation that makes it, and an
    /// error ends it with the empty answer, the one the SDK switched off gives. `site` is the
    /// type of a lambda written in that manager operation (by default `call` itself).
    template <class F, class R = std::invoke_result_t<F>>
    static R PlatformCall(F&& call, const std::type_info& site = typeid(F)) {
        if (IsOpen()) return std::forward<F>(call)();
        Open open;
        try {
            return std::forward<F>(call)();
        } catch (...) {
            Failed(NameOfSite(site), std::current_exception());
            if constexpr (!std::is_void_v<R>) return R{};
        }
    }

    /// Whether an operation is running now.
    static bool IsOpen() { return s_open > 0; }
    /// "Class.Method" of a function's signature as a compiler writes it, e.g.
    /// "static int Sdk::Class::Method(int)" or "Sdk::Class::Method()::{lambda()#1}".
    static std::string NameOf(std::string_view function);
    /// "Class.Method" of the function a lambda of type `site` is written in.
    static std::string NameOfSite(const std::type_info& site);

    /// Makes every answer (send-message handler) of `type` one operation named
    /// type's short name + "." + the answer's name.
    static void GuardAnswers(const engine::TypeInfo& type);

    static void Failed(std::string_view name, const std::exception_ptr& error);

private:
    /// Marks an operation running for its lifetime.
    struct Open {
        Open() { ++s_open; }
        ~Open() { --s_open; }
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;
    };
    static inline int s_open = 0;
};

} // namespace Sdk
