#pragma once

#include "platform/android/JavaObject.h"

#include <memory>
#include <string>

namespace platform::android {

/// A reference to a Java class of the app, for its static fields. Stand-in: the classes the app
/// offers are known by name. Main thread.
class JavaClass {
public:
    /// Throws JavaException ("java.lang.ClassNotFoundException") for a class the app does not have.
    explicit JavaClass(std::string className);

    const std::string& ClassName() const { return m_className; }

    /// The object in the static field `field`; throws JavaException when the class has no such field.
    std::shared_ptr<JavaObject> GetStaticObject(const std::string& field) const;

private:
    std::string m_className;
};

} // namespace platform::android
