#include "platform/android/JavaObject.h"

namespace platform::android {

JavaValue JavaObject::Invoke(const std::string& name, const std::vector<JavaValue>& args) {
    ++m_callCounts[name];
    auto it = m_methods.find(name);
    if (it == m_methods.end()) throw JavaException("java.lang.NoSuchMethodError: " + m_className + "." + name);
    return it->second(args);
}

} // namespace platform::android
