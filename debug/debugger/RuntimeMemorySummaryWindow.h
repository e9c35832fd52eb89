#pragma once

#include "debug/debugger/MemorySnapshot.h"
#include "debug/debugger/ScrollableDebuggerWindowBase.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace CommonGameModule::Debugger {

/// "Profiler/Memory/总览": the loaded objects of one snapshot, summed by class.
class RuntimeMemorySummaryWindow : public ScrollableDebuggerWindowBase {
public:
    struct Record {
        std::string m_Name;
        std::int32_t m_Count = 0;
        std::int64_t m_Size = 0;
    };

    void TakeSample();
    /// A snapshot of the given objects (TakeSample passes the engine's).
    void TakeSample(const std::vector<MemoryObject>& objects);
    /// Size descending, then count ascending, then name ascending.
    static bool RecordComparer(const Record& a, const Record& b);
    const std::vector<Record>& Records() const { return m_Records; }

protected:
    void OnDrawScrollableWindow() override;

private:
    std::vector<Record> m_Records;
    std::chrono::system_clock::time_point m_SampleTime{};
    bool m_Sampled = false;
    std::int32_t m_SampleCount = 0;
    std::int64_t m_SampleSize = 0;
};

} // namespace CommonGameModule::Debugger
