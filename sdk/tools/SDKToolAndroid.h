#pragma once

#include "sdk/tools/SDKToolCalls.h"

#include <cstdint>
#include <string>

namespace Sdk {

/// The platform-tools bridge to Java: one static operation per Java method, logged under the tag
/// `SDK` by the platform call layer (the plays, the stop and the server-zone time write no line).
class SDKToolAndroid {
public:
    SDKToolAndroid() = delete;

#define SDK_TOOL_DECLARE_QUERY(Name, Java, Type, Role) static Type Name();
#define SDK_TOOL_DECLARE_ACTION(Name, Java, Role) static void Name();
#define SDK_TOOL_DECLARE_1(Name, Java, R, T1, a1, Role) static R Name(T1 a1);
#define SDK_TOOL_DECLARE_2(Name, Java, R, T1, a1, T2, a2, Role) static R Name(T1 a1, T2 a2);
#define SDK_TOOL_DECLARE_3(Name, Java, R, T1, a1, T2, a2, T3, a3, Role) static R Name(T1 a1, T2 a2, T3 a3);
#define SDK_TOOL_DECLARE_4(Name, Java, R, T1, a1, T2, a2, T3, a3, T4, a4, Role) static R Name(T1 a1, T2 a2, T3 a3, T4 a4);
    SDK_TOOL_QUERIES(SDK_TOOL_DECLARE_QUERY)
    SDK_TOOL_ACTIONS(SDK_TOOL_DECLARE_ACTION)
    SDK_TOOL_CALLS1(SDK_TOOL_DECLARE_1)
    SDK_TOOL_CALLS2(SDK_TOOL_DECLARE_2)
    SDK_TOOL_CALLS3(SDK_TOOL_DECLARE_3)
    SDK_TOOL_CALLS4(SDK_TOOL_DECLARE_4)
#undef SDK_TOOL_DECLARE_QUERY
#undef SDK_TOOL_DECLARE_ACTION
#undef SDK_TOOL_DECLARE_1
#undef SDK_TOOL_DECLARE_2
#undef SDK_TOOL_DECLARE_3
#undef SDK_TOOL_DECLARE_4

    // Without a call-log line
    static std::int32_t PlayEffect(const std::string& path, bool isLoop);
    static std::int32_t PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain);
    static void StopEffect(std::int32_t soundId);
    static std::int64_t GetServerTimeByServerTimeZoneStatic();
    static float GetEffectsVolume();
    static bool CanShowOppoGameCenterStatic();
};

} // namespace Sdk
