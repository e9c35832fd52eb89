#include "sdk/hub/SdkOperation.h"

#include "engine/core/TypeRegistry.h"
#include "framework/kernel/CLog.h"

namespace Sdk {

void SdkOperation::Failed(std::string_view name, const std::exception_ptr& error) {
    std::string what = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    GameFramework::CLog::Error("SDK操作异常结束：" + std::string(name) + " " + what);
}

void SdkOperation::GuardAnswers(const engine::TypeInfo& type) {
    // The registry's entry is its own (non-const) storage; only the handlers are replaced.
    auto& messages = const_cast<engine::TypeInfo&>(type).messages;
    for (auto& [method, handler] : messages) {
        std::string name = type.shortName + "." + method;
        handler = [name = std::move(name), inner = std::move(handler)](engine::Reflectable& target, const std::string& text) {
            Run(name, [&] { inner(target, text); });
        };
    }
}

} // namespace Sdk
