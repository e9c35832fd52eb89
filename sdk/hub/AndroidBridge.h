#pragma once

#include "framework/kernel/LogTAG.h"
#include "platform/android/JavaObject.h"
#include "sdk/hub/JavaArg.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Sdk {

/// The call convention of every bridge class: call the Java static method by name on a class
/// role's object with the arguments boxed in order, take the typed result, then log the call:
/// - query without arguments: "调用安卓" + method + "::  返回值为：[" + result + "]";
/// - query with arguments: "调用安卓" + method + ":: " + name[value]... + " 返回值为：[" + result + "]";
/// - action: "调用安卓" + method + ": " + name[value]...
/// The ads bridge writes a blank before each argument of a query instead ("::" + " name[value]"...).
/// Java errors (platform::android::JavaException) reach the caller; nothing is logged then.
class AndroidBridge {
public:
    using JavaObjectPtr = std::shared_ptr<platform::android::JavaObject>;

    AndroidBridge() = delete;

    /// Calls the query `method` and answers its result as R (bool, int32, int64, float or string).
    template <class R>
    static R Query(GameFramework::LogTAG tag, const JavaObjectPtr& object, std::string_view method,
                   std::initializer_list<JavaArg> args = {}) {
        static_assert(!std::is_void_v<R>, "an action has no result");
        R result = object->CallWith<R>(std::string(method), Box(args));
        if (Logs(tag))
            Log(tag, QueryLine(method, args, ValueText(platform::android::JavaValue(result)), tag == GameFramework::LogTAG::Ads));
        return result;
    }
    /// Calls the action `method`.
    static void Action(GameFramework::LogTAG tag, const JavaObjectPtr& object, std::string_view method,
                       std::initializer_list<JavaArg> args = {});

    // Call-log lines
    static std::string QueryLine(std::string_view method, std::initializer_list<JavaArg> args, std::string_view result,
                                 bool spaced = false);
    static std::string ActionLine(std::string_view method, std::initializer_list<JavaArg> args);
    /// A value as the call log prints it: "True"/"False", decimal numbers, texts as they are,
    /// int arrays as their type's text.
    static std::string ValueText(const platform::android::JavaValue& value);
    /// name[value] for each argument, without separators.
    static std::string ArgsText(std::initializer_list<JavaArg> args, bool spaced = false);
    static void Log(GameFramework::LogTAG tag, std::string line);
    /// Whether a line of `tag` would be written now, so it is only built then.
    static bool Logs(GameFramework::LogTAG tag);

private:
    static std::vector<platform::android::JavaValue> Box(std::initializer_list<JavaArg> args);
};

} // namespace Sdk
