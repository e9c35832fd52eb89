#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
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
        try {
            return std::forward<F>(operation)();
        } catch (...) {
            Failed(name, std::current_exception());
            return fallback;
        }
    }
    template <class F>
    static bool Run(std::string_view name, F&& operation) requires std::is_void_v<std::invoke_result_t<F>> {
        try {
            std::forward<F>(operation)();
            return true;
        } catch (...) {
            Failed(name, std::current_exception());
            return false;
        }
    }

    /// Makes every answer (send-message handler) of `type` one operation named
    /// type's short name + "." + the answer's name.
    static void GuardAnswers(const engine::TypeInfo& type);

    static void Failed(std::string_view name, const std::exception_ptr& error);
};

} // namespace Sdk
