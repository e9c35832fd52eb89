#pragma once

#include "debug/debugger/MemorySnapshot.h"
#include "debug/debugger/ScrollableDebuggerWindowBase.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace CommonGameModule::Debugger {

/// A per-kind memory page: the loaded objects of one kind, largest first, likely duplicates marked.
class RuntimeMemoryInformationWindow : public ScrollableDebuggerWindowBase {
public:
    enum class Kind { All, Texture, Mesh, Material, Shader, AnimationClip, AudioClip, Font, TextAsset, ScriptableObject };
    static constexpr std::int32_t ShowSampleCount = 300;

    struct Sample {
        std::string m_Name;
        std::string m_Type;
        std::int64_t m_Size = 0;
        bool m_Highlight = false;
    };

    explicit RuntimeMemoryInformationWindow(Kind kind) : m_Kind(kind) {}

    void TakeSample();
    /// A snapshot of the given objects, keeping those of this page's kind.
    void TakeSample(const std::vector<MemoryObject>& objects);
    /// Size descending, then class name, then object name ascending.
    static bool SampleComparer(const Sample& a, const Sample& b);
    /// The kind's short class name in this engine.
    std::string KindName() const;
    const std::vector<Sample>& Samples() const { return m_Samples; }
    std::int64_t DuplicateSampleSize() const { return m_DuplicateSampleSize; }
    std::int32_t DuplicateSimpleCount() const { return m_DuplicateSimpleCount; }
    /// The headline of the last snapshot.
    std::string Headline() const;

protected:
    void OnDrawScrollableWindow() override;

private:
    bool Matches(const MemoryObject& o) const;

    Kind m_Kind;
    std::vector<Sample> m_Samples;
    std::chrono::system_clock::time_point m_SampleTime{};
    bool m_Sampled = false;
    std::int64_t m_SampleSize = 0;
    std::int64_t m_DuplicateSampleSize = 0;
    std::int32_t m_DuplicateSimpleCount = 0;
};

} // namespace CommonGameModule::Debugger
