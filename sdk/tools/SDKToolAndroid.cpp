/*
 * Turns the operation lists of SDKToolCalls.h into the static methods that call Java. A list row
 * is fed to the macro of its arity, which picks the Java object by role and passes the method name
 * and arguments to AndroidBridge under the SDK log tag. The methods at the end are written by
 * hand, and some of them call the Java object directly, past that logging layer.
 */
#include "sdk/tools/SDKToolAndroid.h"

#include "sdk/hub/AndroidBridge.h"
#include "sdk/hub/AndroidClass.h"

#include <type_traits>

namespace Sdk {

using GameFramework::LogTAG;

namespace {
// Lets one macro serve both actions and queries of the same arity. The branch is chosen at compile
// time, so Query is not instantiated with void.
template <class R>
R Call(const AndroidBridge::JavaObjectPtr& object, std::string_view method, std::initializer_list<JavaArg> args) {
    if constexpr (std::is_void_v<R>) AndroidBridge::Action(LogTAG::SDK, object, method, args);
    else return AndroidBridge::Query<R>(LogTAG::SDK, object, method, args);
}
} // namespace

#define SDK_TOOL_DEFINE_QUERY(Name, Java, Type, Role) \
    Type SDKToolAndroid::Name() { return AndroidBridge::Query<Type>(LogTAG::SDK, AndroidClass::Role(), Java); }
#define SDK_TOOL_DEFINE_ACTION(Name, Java, Role) \
    void SDKToolAndroid::Name() { AndroidBridge::Action(LogTAG::SDK, AndroidClass::Role(), Java); }
// The # operator turns the argument name into text, so the row for ShowToast passes the pair "msg"
// and the value of msg. Renaming an argument in the list therefore also changes the name given to
// the bridge.
#define SDK_TOOL_DEFINE_1(Name, Java, R, T1, a1, Role) \
    R SDKToolAndroid::Name(T1 a1) { return Call<R>(AndroidClass::Role(), Java, {{#a1, a1}}); }
#define SDK_TOOL_DEFINE_2(Name, Java, R, T1, a1, T2, a2, Role) \
    R SDKToolAndroid::Name(T1 a1, T2 a2) { return Call<R>(AndroidClass::Role(), Java, {{#a1, a1}, {#a2, a2}}); }
#define SDK_TOOL_DEFINE_3(Name, Java, R, T1, a1, T2, a2, T3, a3, Role) \
    R SDKToolAndroid::Name(T1 a1, T2 a2, T3 a3) { return Call<R>(AndroidClass::Role(), Java, {{#a1, a1}, {#a2, a2}, {#a3, a3}}); }
#define SDK_TOOL_DEFINE_4(Name, Java, R, T1, a1, T2, a2, T3, a3, T4, a4, Role)                                        \
    R SDKToolAndroid::Name(T1 a1, T2 a2, T3 a3, T4 a4) {                                                              \
        return Call<R>(AndroidClass::Role(), Java, {{#a1, a1}, {#a2, a2}, {#a3, a3}, {#a4, a4}});                     \
    }
// The order of a row's columns must match the macro's parameters. The macros are undefined
// straight after use, so their names do not leak into the code below.
SDK_TOOL_QUERIES(SDK_TOOL_DEFINE_QUERY)
SDK_TOOL_ACTIONS(SDK_TOOL_DEFINE_ACTION)
SDK_TOOL_CALLS1(SDK_TOOL_DEFINE_1)
SDK_TOOL_CALLS2(SDK_TOOL_DEFINE_2)
SDK_TOOL_CALLS3(SDK_TOOL_DEFINE_3)
SDK_TOOL_CALLS4(SDK_TOOL_DEFINE_4)
#undef SDK_TOOL_DEFINE_QUERY
#undef SDK_TOOL_DEFINE_ACTION
#undef SDK_TOOL_DEFINE_1
#undef SDK_TOOL_DEFINE_2
#undef SDK_TOOL_DEFINE_3
#undef SDK_TOOL_DEFINE_4

std::int32_t SDKToolAndroid::PlayEffect(const std::string& path, bool isLoop) {
    // Both PlayEffect overloads use the same Java name, and the argument list tells them apart:
    // two values here, five in the other. The sound id that comes back is what StopEffect takes.
    return AndroidClass::GameActHelper()->Call<std::int32_t>("playEffect", path, isLoop);
}

std::int32_t SDKToolAndroid::PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain) {
    return AndroidClass::GameActHelper()->Call<std::int32_t>("playEffect", path, isLoop, pitch, pan, gain);
}

void SDKToolAndroid::StopEffect(std::int32_t soundId) { AndroidClass::GameActHelper()->Call<void>("stopEffect", soundId); }

std::int64_t SDKToolAndroid::GetServerTimeByServerTimeZoneStatic() {
    return AndroidClass::GameActHelper()->Call<std::int64_t>("getServerTimeByServerTimeZoneStatic");
}

// This query and the next go through the bridge with the log tag, unlike the direct calls above.
float SDKToolAndroid::GetEffectsVolume() { return AndroidBridge::Query<float>(LogTAG::SDK, AndroidClass::GameActHelper(), "getEffectsVolume"); }

bool SDKToolAndroid::CanShowOppoGameCenterStatic() {
    return AndroidBridge::Query<bool>(LogTAG::SDK, AndroidClass::GameActHelper(), "canShowOppoGameCenterStatic");
}

} // namespace Sdk
