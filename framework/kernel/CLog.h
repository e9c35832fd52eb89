#pragma once

#include "engine/math/Color.h"
#include "framework/kernel/Any.h"
#include "framework/kernel/LogTAG.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>

namespace GameFramework {

namespace detail {

template <class T>
inline constexpr bool IsObjectArray = std::is_same_v<std::remove_cvref_t<T>, ObjectArray>;

template <class... Args>
struct FirstIsLogTAG : std::false_type {};
template <class First, class... Rest>
struct FirstIsLogTAG<First, Rest...> : std::is_same<std::remove_cvref_t<First>, LogTAG> {};

/// Loose arguments of a log call. A whole ObjectArray goes to the array overloads instead, so
/// it is never logged as one element.
template <class... Args>
concept LogArguments = (!IsObjectArray<Args> && ...);

/// Loose arguments of an untagged call: a leading LogTAG selects the tagged overload.
template <class... Args>
concept UntaggedLogArguments = LogArguments<Args...> && !FirstIsLogTAG<Args...>::value;

} // namespace detail

/// The logging facade: writes to the engine console only. Information lines carry a `LogTAG`
/// and pass the show-log switch and the tag mask; warnings pass the switch; errors always
/// pass. Every call exists with loose arguments (`CLog::Log(LogTAG::UI, "a", 3, nullptr)`) and
/// with an `ObjectArray`. Callable from any thread.
class CLog {
public:
    /// Every tag but `AssetBundlesDetailed` (the low 24 bits).
    static constexpr LogTAG DefaultActiveTags = static_cast<LogTAG>(16777215u);

    // Switch, mask and main thread
    /// The show-log switch; when off only errors are written.
    static bool isShowLog() { return m_isShowLog.load(std::memory_order_relaxed); }
    /// Information lines whose tag has a bit outside this mask are dropped.
    static LogTAG activeTags() { return static_cast<LogTAG>(m_activeTags.load(std::memory_order_relaxed)); }
    /// Writes "开启日志" or "关闭日志" as a plain console line, then sets the switch.
    static void SetIsShowLog(bool show);
    /// Replaces the tag mask.
    static void ActiveLogTag(LogTAG mask);
    /// Records the thread whose lines carry the frame number; a default id forgets it.
    static void SetMainThreadId(std::thread::id id);
    /// Whether an information line of `tag` would be written now.
    static bool IsTagActive(LogTAG tag) {
        return isShowLog() && (static_cast<std::uint32_t>(tag) & ~m_activeTags.load(std::memory_order_relaxed)) == 0;
    }

    // Tagged information lines
    /// Information line of `tag`.
    static void Log(LogTAG tag, const ObjectArray& args) { TagLineOf(tag, {}, args); }
    template <class... Args>
        requires detail::LogArguments<Args...>
    static void Log(LogTAG tag, Args&&... args) { TagLine(tag, {}, std::forward<Args>(args)...); }
    /// Information line of `GameTAG1`.
    static void Log(const ObjectArray& args) { TagLineOf(LogTAG::GameTAG1, {}, args); }
    template <class... Args>
        requires detail::UntaggedLogArguments<Args...>
    static void Log(Args&&... args) { TagLine(LogTAG::GameTAG1, {}, std::forward<Args>(args)...); }

    /// Information line of `tag` whose label and text take `color` (six hex digits, "RRGGBB").
    static void LogByColor(LogTAG tag, std::string_view color, const ObjectArray& args) { TagLineOf(tag, color, args); }
    template <class... Args>
        requires detail::LogArguments<Args...>
    static void LogByColor(LogTAG tag, std::string_view color, Args&&... args) {
        TagLine(tag, color, std::forward<Args>(args)...);
    }
    /// As above with a float colour, written as its six-digit upper-case hex (alpha dropped).
    static void LogByColor(LogTAG tag, const engine::Color& color, const ObjectArray& args) {
        if (IsTagActive(tag)) WriteLine(tag, engine::Color::ToHtmlStringRGB(color), args);
    }
    template <class... Args>
        requires detail::LogArguments<Args...>
    static void LogByColor(LogTAG tag, const engine::Color& color, Args&&... args) {
        if (IsTagActive(tag)) WriteLine(tag, engine::Color::ToHtmlStringRGB(color), MakeArray(std::forward<Args>(args)...));
    }
    /// Float colour, tag `GameTAG1`.
    static void LogByColor(const engine::Color& color, const ObjectArray& args) { LogByColor(LogTAG::GameTAG1, color, args); }
    template <class... Args>
        requires detail::LogArguments<Args...>
    static void LogByColor(const engine::Color& color, Args&&... args) {
        LogByColor(LogTAG::GameTAG1, color, std::forward<Args>(args)...);
    }

    // Tag shorthands (information lines, no colour unless stated)
    /// `Lang` line.
    static void LangLog(const ObjectArray& args) { TagLineOf(LogTAG::Lang, {}, args); }
    template <class... Args> requires detail::LogArguments<Args...>
    static void LangLog(Args&&... args) { TagLine(LogTAG::Lang, {}, std::forward<Args>(args)...); }

    /// `UI` line.
    static void UILog(const ObjectArray& args) { TagLineOf(LogTAG::UI, {}, args); }
    template <class... Args> requires detail::LogArguments<Args...>
    static void UILog(Args&&... args) { TagLine(LogTAG::UI, {}, std::forward<Args>(args)...); }

    /// `NetWork` line in colour D95BA5.
    static void NetLog(const ObjectArray& args) { TagLineOf(LogTAG::NetWork, kNetColor, args); }
    template <class... Args> requires detail::LogArguments<Args...>
    static void NetLog(Args&&... args) { TagLine(LogTAG::NetWork, kNetColor, std::forward<Args>(args)...); }

    /// `IAP` line.
    static void IAPLog(const ObjectArray& args) { TagLineOf(LogTAG::IAP, {}, args); }
    template <class... Args> requires detail::LogArguments<Args...>
    static void IAPLog(Args&&... args) { TagLine(LogTAG::IAP, {}, std::forward<Args>(args)...); }

    /// `AssetBundles` line.
    static void AssetBundlesLog(const ObjectArray& args) { TagLineOf(LogTAG::AssetBundles, {}, args); }
    template <class... Args> requires detail::LogArguments<Args...>
    static void AssetBundlesLog(Args&&... args) { TagLine(LogTAG::AssetBundles, {}, std::forward<Args>(args)...); }

    /// `Audio` line.
    static void AudioLog(const ObjectArray& args) { TagLineOf(LogTAG::Audio, {}, args); }
    template <class... Args> requires detail::LogArguments<Args...>
    static void AudioLog(Args&&... args) { TagLine(LogTAG::Audio, {}, std::forward<Args>(args)...); }

    /// `GameModel` line.
    static void GameModelLog(const ObjectArray& args) { TagLineOf(LogTAG::GameModel, {}, args); }
    template <class... Args> requires detail::LogArguments<Args...>
    static void GameModelLog(Args&&... args) { TagLine(LogTAG::GameModel, {}, std::forward<Args>(args)...); }

    /// `Download` line.
    static void DownloadLog(const ObjectArray& args) { TagLineOf(LogTAG::Download, {}, args); }
    template <class... Args> requires detail::LogArguments<Args...>
    static void DownloadLog(Args&&... args) { TagLine(LogTAG::Download, {}, std::forward<Args>(args)...); }

    /// `Effect` line.
    static void EffectLog(const ObjectArray& args) { TagLineOf(LogTAG::Effect, {}, args); }
    template <class... Args> requires detail::LogArguments<Args...>
    static void EffectLog(Args&&... args) { TagLine(LogTAG::Effect, {}, std::forward<Args>(args)...); }

    /// `Report` line in green (00FF00).
    static void ReportLog(const ObjectArray& args) { TagLineOf(LogTAG::Report, kReportColor, args); }
    template <class... Args> requires detail::LogArguments<Args...>
    static void ReportLog(Args&&... args) { TagLine(LogTAG::Report, kReportColor, std::forward<Args>(args)...); }

    /// `SDK` line.
    static void SDKLog(const ObjectArray& args) { TagLineOf(LogTAG::SDK, {}, args); }
    template <class... Args> requires detail::LogArguments<Args...>
    static void SDKLog(Args&&... args) { TagLine(LogTAG::SDK, {}, std::forward<Args>(args)...); }

    /// `Ads` line.
    static void AdsLog(const ObjectArray& args) { TagLineOf(LogTAG::Ads, {}, args); }
    template <class... Args> requires detail::LogArguments<Args...>
    static void AdsLog(Args&&... args) { TagLine(LogTAG::Ads, {}, std::forward<Args>(args)...); }

    /// `GFDefault` line.
    static void FrameworkLog(const ObjectArray& args) { TagLineOf(LogTAG::GFDefault, {}, args); }
    template <class... Args> requires detail::LogArguments<Args...>
    static void FrameworkLog(Args&&... args) { TagLine(LogTAG::GFDefault, {}, std::forward<Args>(args)...); }

    // Untagged lines
    /// Procedure line "<color=#4688BC>[Fsm:]text</color>" without time; only the switch applies.
    static void LogProcedure(const ObjectArray& args);
    template <class... Args> requires detail::LogArguments<Args...>
    static void LogProcedure(Args&&... args) {
        if (isShowLog()) LogProcedure(MakeArray(std::forward<Args>(args)...));
    }
    /// System line "<color=#FF8000>[SYS:]text</color>" without time; only the switch applies.
    static void Sys(const ObjectArray& args);
    template <class... Args> requires detail::LogArguments<Args...>
    static void Sys(Args&&... args) {
        if (isShowLog()) Sys(MakeArray(std::forward<Args>(args)...));
    }
    /// Warning line with time prefix; only the switch applies.
    static void Warning(const ObjectArray& args);
    template <class... Args> requires detail::LogArguments<Args...>
    static void Warning(Args&&... args) {
        if (isShowLog()) Warning(MakeArray(std::forward<Args>(args)...));
    }
    /// Error line with time prefix; always written.
    static void Error(const ObjectArray& args);
    template <class... Args> requires detail::LogArguments<Args...>
    static void Error(Args&&... args) { Error(MakeArray(std::forward<Args>(args)...)); }

    // Text
    /// `prefix`, then the text of every element joined by ", ", an empty element as "null".
    static std::string ObjectsToString(const ObjectArray& args, std::string_view prefix);

private:
    static constexpr std::string_view kNetColor = "D95BA5";
    static constexpr std::string_view kReportColor = "00FF00";

    /// String literals go in as pointers: an array reference would make Any test its
    /// address against null.
    template <class T>
    static decltype(auto) Element(T&& value) {
        if constexpr (std::is_array_v<std::remove_reference_t<T>>)
            return static_cast<const std::remove_extent_t<std::remove_reference_t<T>>*>(value);
        else
            return std::forward<T>(value);
    }
    template <class... Args>
    static ObjectArray MakeArray(Args&&... args) {
        return ObjectArray{Any(Element(std::forward<Args>(args)))...};
    }
    template <class... Args>
    static void TagLine(LogTAG tag, std::string_view color, Args&&... args) {
        // The array is only built once the line is known to be written.
        if (IsTagActive(tag)) WriteLine(tag, color, MakeArray(std::forward<Args>(args)...));
    }
    static void TagLineOf(LogTAG tag, std::string_view color, const ObjectArray& args) {
        if (IsTagActive(tag)) WriteLine(tag, color, args);
    }
    /// Builds and writes a tagged line; the caller has tested switch and mask.
    static void WriteLine(LogTAG tag, std::string_view color, const ObjectArray& args);

    static inline std::atomic<bool> m_isShowLog{true};
    static inline std::atomic<std::uint32_t> m_activeTags{static_cast<std::uint32_t>(DefaultActiveTags)};
};

} // namespace GameFramework
