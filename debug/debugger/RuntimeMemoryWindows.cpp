/*
 * Turns a memory snapshot into two kinds of table: one sums the objects by class, the other lists
 * the objects of a single kind. Pressing the sample button in the draw pass fetches the engine's
 * objects and hands them to the TakeSample overload, which replaces the previous totals and sorts
 * the rows. Drawing then reads those stored rows and totals, so the figures stay as they were
 * until the next press.
 */
#include "debug/debugger/RuntimeMemoryInformationWindow.h"
#include "debug/debugger/RuntimeMemorySummaryWindow.h"

#include "engine/imgui/Gui.h"

#include <algorithm>
#include <ctime>

namespace CommonGameModule::Debugger {

namespace {

std::string TimeText(std::chrono::system_clock::time_point t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    // localtime_r fills the caller's own struct instead of a shared static one. The formatted text
    // takes 19 characters and a terminator, which fits the 32-byte buffer.
    localtime_r(&tt, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

std::string Yellow(const std::string& s) { return "<color=yellow>" + s + "</color>"; }

} // namespace

// ---- Summary -----------------------------------------------------------------------------

bool RuntimeMemorySummaryWindow::RecordComparer(const Record& a, const Record& b) {
    if (a.m_Size != b.m_Size) return a.m_Size > b.m_Size;
    if (a.m_Count != b.m_Count) return a.m_Count < b.m_Count;
    // Names are unique among the records, so this last key settles every tie and equal snapshots
    // list in the same order.
    return a.m_Name < b.m_Name;
}

void RuntimeMemorySummaryWindow::TakeSample() { TakeSample(TakeMemorySnapshot()); }

void RuntimeMemorySummaryWindow::TakeSample(const std::vector<MemoryObject>& objects) {
    m_Records.clear();
    m_SampleTime = std::chrono::system_clock::now();
    m_Sampled = true;
    m_SampleCount = 0;
    m_SampleSize = 0;
    for (const MemoryObject& o : objects) {
        ++m_SampleCount;
        m_SampleSize += o.size;
        // Linear search by class name: the cost grows with objects times distinct classes. The
        // records are still unsorted here, in order of first appearance.
        auto it = std::find_if(m_Records.begin(), m_Records.end(), [&](const Record& r) { return r.m_Name == o.className; });
        // Inserting may reallocate the vector, so the iterator is taken from the insert's result;
        // the counts below go through it.
        if (it == m_Records.end()) it = m_Records.insert(m_Records.end(), Record{o.className, 0, 0});
        ++it->m_Count;
        it->m_Size += o.size;
    }
    // Size and count are the sort keys, so sorting has to wait until the sums are final.
    std::sort(m_Records.begin(), m_Records.end(), RecordComparer);
}

void RuntimeMemorySummaryWindow::OnDrawScrollableWindow() {
    auto& gui = engine::imgui::Gui::Current();
    gui.Label("<b>Runtime Memory Summary</b>");
    engine::imgui::VerticalScope box(gui, &gui.Skin().box);
    if (gui.Button("Take Sample", nullptr, 0, 30)) TakeSample();
    // Tests the flag and not the record list, so a snapshot that found nothing still shows its
    // headline with 0 objects.
    if (!m_Sampled) {
        gui.Label("<b>Please take sample first.</b>");
        return;
    }
    gui.Label("<b>" + std::to_string(m_SampleCount) + " Objects (" + GetByteLengthString(m_SampleSize) + ") obtained at " + TimeText(m_SampleTime) + ".</b>");
    {
        engine::imgui::HorizontalScope row(gui);
        // 244 covers the two 120-wide columns and 4 units more: a last rect 600 wide leaves 356
        // for the name. The floor of 10 keeps the width positive in a narrow window.
        gui.Label("<b>Type</b>", nullptr, std::max(10.0f, gui.LastRect().width - 244));
        gui.Label("<b>Count</b>", nullptr, 120);
        gui.Label("<b>Size</b>", nullptr, 120);
    }
    for (const Record& r : m_Records) {
        engine::imgui::HorizontalScope row(gui);
        gui.Label(r.m_Name, nullptr, std::max(10.0f, gui.LastRect().width - 244));
        gui.Label(std::to_string(r.m_Count), nullptr, 120);
        gui.Label(GetByteLengthString(r.m_Size), nullptr, 120);
    }
}

// ---- Per kind ----------------------------------------------------------------------------

std::string RuntimeMemoryInformationWindow::KindName() const {
    // These texts are both page captions and the class names that Matches compares against, so
    // rewording one for display also changes which objects the page keeps.
    switch (m_Kind) {
    case Kind::All: return "Object";
    case Kind::Texture: return "Texture2D";
    case Kind::Mesh: return "Mesh";
    case Kind::Material: return "Material";
    case Kind::Shader: return "Shader";
    case Kind::AnimationClip: return "AnimationClip";
    case Kind::AudioClip: return "AudioClip";
    case Kind::Font: return "Font";
    case Kind::TextAsset: return "Text";
    case Kind::ScriptableObject: return "ScriptableObject";
    }
    return "Object";
}

bool RuntimeMemoryInformationWindow::Matches(const MemoryObject& o) const {
    // The All page skips the comparison, so its "Object" caption is never used as a filter. Other
    // kinds need an exact class name.
    return m_Kind == Kind::All || o.className == KindName();
}

bool RuntimeMemoryInformationWindow::SampleComparer(const Sample& a, const Sample& b) {
    // Ordering by all three fields puts identical samples next to each other, which the duplicate
    // scan in TakeSample depends on.
    if (a.m_Size != b.m_Size) return a.m_Size > b.m_Size;
    if (a.m_Type != b.m_Type) return a.m_Type < b.m_Type;
    return a.m_Name < b.m_Name;
}

void RuntimeMemoryInformationWindow::TakeSample() { TakeSample(TakeMemorySnapshot()); }

void RuntimeMemoryInformationWindow::TakeSample(const std::vector<MemoryObject>& objects) {
    m_SampleTime = std::chrono::system_clock::now();
    m_Sampled = true;
    m_SampleSize = 0;
    m_DuplicateSampleSize = 0;
    m_DuplicateSimpleCount = 0;
    m_Samples.clear();
    for (const MemoryObject& o : objects) {
        if (!Matches(o)) continue;
        m_SampleSize += o.size;
        m_Samples.push_back({o.name, o.className, o.size, false});
    }
    std::sort(m_Samples.begin(), m_Samples.end(), SampleComparer);
    // Compares each sample with its predecessor, so the first of a run stays unmarked and only the
    // extras count. Three equal samples of 100 bytes give two highlighted rows, a duplicate count
    // of 2 and a duplicate size of 200. With zero or one sample the loop does not run.
    for (std::size_t i = 1; i < m_Samples.size(); ++i) {
        const Sample& prev = m_Samples[i - 1];
        Sample& s = m_Samples[i];
        if (s.m_Name == prev.m_Name && s.m_Type == prev.m_Type && s.m_Size == prev.m_Size) {
            s.m_Highlight = true;
            m_DuplicateSampleSize += s.m_Size;
            ++m_DuplicateSimpleCount;
        }
    }
}

std::string RuntimeMemoryInformationWindow::Headline() const {
    const std::string t = KindName();
    std::string text = "<b>" + std::to_string(m_Samples.size()) + " " + t + "s (" + GetByteLengthString(m_SampleSize) + ") obtained at " +
                       TimeText(m_SampleTime);
    // The clause appears only when extras were found. For the run above on the texture page it
    // reads "while 2 Texture2Ds (200 Bytes) might be duplicated".
    if (m_DuplicateSimpleCount > 0)
        text += ", while " + std::to_string(m_DuplicateSimpleCount) + " " + t + "s (" + GetByteLengthString(m_DuplicateSampleSize) +
                ") might be duplicated";
    return text + ".</b>";
}

void RuntimeMemoryInformationWindow::OnDrawScrollableWindow() {
    auto& gui = engine::imgui::Gui::Current();
    const std::string t = KindName();
    gui.Label("<b>" + t + " Runtime Memory Information</b>");
    engine::imgui::VerticalScope box(gui, &gui.Skin().box);
    if (gui.Button("Take Sample for " + t, nullptr, 0, 30)) TakeSample();
    if (!m_Sampled) {
        gui.Label("<b>Please take sample for " + t + " first.</b>");
        return;
    }
    gui.Label(Headline());
    if (m_Samples.empty()) return;
    // Measured once, before any row changes the last rect, and reused so the heading and rows line
    // up. 324 is the 240 and 80 columns plus 4: a width of 800 leaves 476.
    const float nameW = std::max(10.0f, gui.LastRect().width - 324);
    {
        engine::imgui::HorizontalScope row(gui);
        gui.Label("<b>" + t + " Name</b>", nullptr, nameW);
        gui.Label("<b>Type</b>", nullptr, 240);
        gui.Label("<b>Size</b>", nullptr, 80);
    }
    // The samples are sorted largest first, so the cap hides the smallest ones. The headline's
    // count and sizes still cover them all.
    const std::size_t shown = std::min(m_Samples.size(), static_cast<std::size_t>(ShowSampleCount));
    for (std::size_t i = 0; i < shown; ++i) {
        const Sample& s = m_Samples[i];
        engine::imgui::HorizontalScope row(gui);
        const auto mark = [&](const std::string& v) { return s.m_Highlight ? Yellow(v) : v; };
        gui.Label(mark(s.m_Name), nullptr, nameW);
        gui.Label(mark(s.m_Type), nullptr, 240);
        gui.Label(mark(GetByteLengthString(s.m_Size)), nullptr, 80);
    }
}

} // namespace CommonGameModule::Debugger
