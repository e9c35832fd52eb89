#include "platform/android/JavaClass.h"

#include "platform/android/EngineActivity.h"

namespace platform::android {

JavaClass::JavaClass(std::string className) : m_className(std::move(className)) {
    if (m_className != EngineActivity::ClassName)
        throw JavaException("java.lang.ClassNotFoundException: " + m_className);
}

std::shared_ptr<JavaObject> JavaClass::GetStaticObject(const std::string& field) const {
    if (field == EngineActivity::CurrentActivityField) return EngineActivity::Current();
    throw JavaException("java.lang.NoSuchFieldError: " + m_className + "." + field);
}

} // namespace platform::android
