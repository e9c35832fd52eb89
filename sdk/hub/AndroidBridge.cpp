/*
 * Turns a list of named arguments into a boxed Java call and into the text of its log line. Action
 * here and Query in the header take the same path: Box drops the names and keeps the order, the
 * Java object runs the method, and then a line is built if the tag is active. No state is kept
 * between calls.
 */
#include "sdk/hub/AndroidBridge.h"

#include "framework/data/NumberText.h"
#include "framework/kernel/CLog.h"

namespace Sdk {

using platform::android::JavaValue;

void AndroidBridge::Action(GameFramework::LogTAG tag, const JavaObjectPtr& object, std::string_view method,
                           std::initializer_list<JavaArg> args) {
    object->CallWith<void>(std::string(method), Box(args));
    if (Logs(tag)) Log(tag, ActionLine(method, args));
}

// With arguments a=1 and b=2, method f and result 3, the plain form is "调用安卓f:: a[1]b[2] 返回值为：[3]"
// and the spaced form "调用安卓f:: a[1] b[2] 返回值为：[3]".
std::string AndroidBridge::QueryLine(std::string_view method, std::initializer_list<JavaArg> args, std::string_view result,
                                     bool spaced) {
    std::string line = "调用安卓" + std::string(method);
    if (args.size() == 0)
        line += "::  返回值为：[";
    else
        line += (spaced ? "::" : ":: ") + ArgsText(args, spaced) + " 返回值为：[";
    line += result;
    line += "]";
    return line;
}

std::string AndroidBridge::ActionLine(std::string_view method, std::initializer_list<JavaArg> args) {
    return "调用安卓" + std::string(method) + ": " + ArgsText(args);
}

std::string AndroidBridge::ArgsText(std::initializer_list<JavaArg> args, bool spaced) {
    std::string text;
    for (const auto& arg : args) {
        if (spaced) text += " ";
        text += arg.name;
        text += "[" + ValueText(arg.value) + "]";
    }
    return text;
}

// The branches match exact types. An alternative not listed prints as empty text instead of
// failing to compile, so a new JavaValue type needs its own branch to be visible in the log.
std::string AndroidBridge::ValueText(const JavaValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t>) return std::to_string(v);
            else if constexpr (std::is_same_v<V, float>) return GameFramework::NumberText::FormatFloat(v);
            else if constexpr (std::is_same_v<V, std::string>) return v;
            else if constexpr (std::is_same_v<V, std::vector<std::int32_t>>) return "System.Int32[]";
            else if constexpr (std::is_same_v<V, std::vector<std::string>>) return "System.String[]";
            else return {};
        },
        value);
}

bool AndroidBridge::Logs(GameFramework::LogTAG tag) { return GameFramework::CLog::IsTagActive(tag); }

void AndroidBridge::Log(GameFramework::LogTAG tag, std::string line) { GameFramework::CLog::Log(tag, std::move(line)); }

std::vector<JavaValue> AndroidBridge::Box(std::initializer_list<JavaArg> args) {
    std::vector<JavaValue> boxed;
    boxed.reserve(args.size());
    // The position in the list decides which Java parameter a value fills; the argument names
    // never reach Java.
    for (const auto& arg : args) boxed.push_back(arg.value);
    return boxed;
}

} // namespace Sdk
