/*
 * Counts console warnings, errors and exceptions through a log listener and joins them with what
 * the caller reports about the run to form the closing lines and the exit status. The caller hands
 * in its facts through the setters first; Finish then writes Text and returns ExitCode, which both
 * work from the members afresh on each call.
 */
#include "apps/arena/RunSummary.h"

#include "engine/log/Debug.h"

#include <utility>

namespace Arena {

namespace {

// Plural by a bare "s": 1 gives "1 frame", 0 gives "0 frames". "match" needs "es", so Text spells
// that one out itself.
std::string Count(int n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

} // namespace

RunSummary::RunSummary(Run run) : m_run(std::move(run)) {
    m_listener = engine::Debug::AddListener(
        [this](const std::string&, engine::LogType type) {
            switch (type) {
            case engine::LogType::Warning: ++m_warnings; break;
            case engine::LogType::Error: ++m_errors; break;
            case engine::LogType::Exception: ++m_exceptions; break;
            default: break;
            }
        },
        true);
}

// The listener holds this object's address, so it has to go before the counters do.
RunSummary::~RunSummary() { engine::Debug::RemoveListener(m_listener); }

void RunSummary::ReachedStart(int frame) {
    // Tests whether a frame is stored, not its value, so a start at frame 0 is kept too.
    if (!m_startFrame) m_startFrame = frame;
}

std::string RunSummary::Text() const {
    std::string text = "arena: ";
    if (m_startFrame)
        text += "reached the game's start at frame " + std::to_string(*m_startFrame);
    else
        text += "the start-up chain stopped before the game's start";
    text += " (" + Count(m_framesRun, "frame") + " run, " +
            (m_run.useNewRes ? "resource package" : "classic bundles") + ")\n";
    text += "arena: data folder " + m_run.dataFolder + "\n";
    if (m_run.frames >= 0)
        text += "arena: ran the " + Count(m_run.frames, "frame") + " asked for, then quit\n";
    else if (!m_stopCause.empty())
        text += "arena: stopped after " + std::to_string(m_matches) + (m_matches == 1 ? " match" : " matches") + ": " + m_stopCause + "\n";
    else if (m_startFrame && m_matches > 0)
        text += "arena: played " + std::to_string(m_matches) + (m_matches == 1 ? " match" : " matches") + ", sent ExitGame, then quit\n";
    else if (m_startFrame)
        text += "arena: ran until the game's start, sent ExitGame, then quit\n";
    else
        text += "arena: gave up waiting for the game's start\n";
    text += "arena: the console showed " + Count(m_warnings, "warning") + ", " + Count(m_errors, "error") + ", " +
            Count(m_exceptions, "exception");
    if (ExitCode() == 0 && (m_warnings > 0 || m_errors > 0)) text += "; none of them stopped the run";
    text += "\n";
    return text;
}

int RunSummary::ExitCode() const {
    // Checked first, so that an exception or a stop cause gives 1 even when a frame count was
    // asked for.
    if (m_exceptions > 0 || !m_stopCause.empty()) return 1;
    if (m_run.frames >= 0) return 0;
    return m_startFrame ? 0 : 1;
}

int RunSummary::Finish(std::FILE* out) const {
    std::fputs(Text().c_str(), out);
    std::fflush(out);
    return ExitCode();
}

} // namespace Arena
