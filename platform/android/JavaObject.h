#pragma once

#include "platform/android/JavaException.h"
#include "platform/android/JavaValue.h"

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::android {

/// A reference to an object on the Java side of the app whose methods are called by name.
/// Stand-in: the methods are C++ functions that the object's class defines. Main thread.
class JavaObject {
public:
    using Method = std::function<JavaValue(const std::vector<JavaValue>& args)>;

    explicit JavaObject(std::string className) : m_className(std::move(className)) {}

    const std::string& ClassName() const { return m_className; }

    /// Defines (or replaces) the method `name`.
    void DefineMethod(std::string name, Method method) { m_methods[std::move(name)] = std::move(method); }

    /// Calls the method `name` with `args` and answers its result as R. Throws JavaException when
    /// the method does not exist or answers another type; errors of the method pass through.
    template <class R, class... Args>
    R Call(const std::string& name, Args&&... args) {
        return CallWith<R>(name, std::vector<JavaValue>{JavaValue(std::forward<Args>(args))...});
    }

    /// As Call, with the arguments already boxed in order.
    template <class R>
    R CallWith(const std::string& name, const std::vector<JavaValue>& args) {
        JavaValue result = Invoke(name, args);
        if constexpr (std::is_void_v<R>) {
            return;
        } else {
            if (const R* value = std::get_if<R>(&result)) return *value;
            throw JavaException("java.lang.ClassCastException: " + m_className + "." + name + " answered another type");
        }
    }

    /// Calls made to the method `name` so far.
    int CallCount(const std::string& name) const {
        auto it = m_callCounts.find(name);
        return it == m_callCounts.end() ? 0 : it->second;
    }

private:
    JavaValue Invoke(const std::string& name, const std::vector<JavaValue>& args);

    std::string m_className;
    std::map<std::string, Method> m_methods;
    std::map<std::string, int> m_callCounts;
};

} // namespace platform::android
