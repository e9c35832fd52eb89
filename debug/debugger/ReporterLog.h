#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace CommonGameModule::Debugger {

/// Log types with the engine's numbering.
enum class _LogType : std::int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The enum name of a log type, as the saved log file writes it.
const char* LogTypeName(_LogType type);

/// Estimated bytes of one message: 12 + 2 x (text length + stack length).
inline float CountedLogBytes(std::size_t textBytes, std::size_t stackBytes) {
    return 12.0f + 2.0f * static_cast<float>(textBytes + stackBytes);
}

/// One kept message as the viewer reads it back from its store.
struct Log {
    std::uint32_t id = 0;              ///< position among all kept messages; selects it
    std::uint32_t generation = 0;      ///< the viewer's clears before it was read; a cleared message selects nothing
    std::int32_t count = 1;            ///< identical messages it stands for
    _LogType logType = _LogType::Log;
    std::string condition;             ///< message text
    std::string stacktrace;
    std::int32_t sampleId = 0;         ///< index of its sample
};

/// The state at one captured message.
struct Sample {
    float time = 0;                  ///< real seconds since start
    float memory = 0;                ///< heap in MB
    float fps = 0;
    /// Index of its fps text ("0.000") in the viewer's table: samples taken under one frame
    /// rate share one text.
    std::uint32_t fpsText = 0;
    std::uint8_t loadedScene = 255;  ///< scene index, 255 when none
    static constexpr int MemSize() { return 13; }
};

} // namespace CommonGameModule::Debugger
