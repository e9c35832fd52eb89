/*
 * Turns exceptions into one log line per operation and works out the name that line carries.
 * GuardAnswers wraps a type's message handlers in Run at registration, so platform calls made
 * inside an answer find an operation open and pass their errors up to it. PlatformCall outside an
 * operation gets its name from a lambda's type through NameOfSite and NameOf.
 */
#include "sdk/hub/SdkOperation.h"

#include "engine/core/TypeRegistry.h"
#include "framework/kernel/CLog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Sdk {

void SdkOperation::Failed(std::string_view name, const std::exception_ptr& error) {
    std::string what = "unknown error";
    // Rethrowing gives access to the object behind the pointer; one not derived from
    // std::exception keeps the text "unknown error".
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    GameFramework::CLog::Error("SDK操作异常结束：" + std::string(name) + " " + what);
}

std::string SdkOperation::NameOf(std::string_view text) {
    std::string cleaned(text);
    // Removed first, because the "(" in the first marker would end the scan below too early.
    for (const std::string_view anonymous : {"(anonymous namespace)::", "{anonymous}::"})
        for (std::size_t at; (at = cleaned.find(anonymous)) != std::string::npos;) cleaned.erase(at, anonymous.size());
    const std::string_view function = cleaned;
    // The name is the last word before the parameter list, outside template brackets.
    std::size_t start = 0;
    std::size_t end = function.size();
    int depth = 0;
    // For "static int Sdk::Class::Method(int)" the spaces move start to 11 and the "(" sets end,
    // which leaves "Sdk::Class::Method" and finally "Class.Method". Stopping at the first "(" also
    // drops a trailing "::{lambda()#1}".
    for (std::size_t i = 0; i < function.size(); ++i) {
        const char c = function[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ' ') start = i + 1;
        else if (depth == 0 && c == '(') {
            end = i;
            break;
        }
    }
    std::string_view qualified = function.substr(start, end - start);
    if (qualified.starts_with("Sdk::")) qualified.remove_prefix(5);
    std::string name;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        if (qualified.compare(i, 2, "::") == 0) {
            name += '.';
            ++i;
        } else {
            name += qualified[i];
        }
    }
    return name;
}

std::string SdkOperation::NameOfSite(const std::type_info& site) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free; when it fails, the raw type name is
    // used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(site.name(), nullptr, nullptr, &status), std::free);
    return NameOf(status == 0 && demangled ? demangled.get() : site.name());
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
