#pragma once

#include <atomic>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace Arena {

/// What a run of the arena did, told in a few plain lines at its end: whether and at which
/// frame the game's start was reached, where the saved data lives, what the run did, and how
/// many warnings, errors and exceptions the console showed. Counts console lines from its
/// construction to its destruction.
class RunSummary {
public:
    /// How the run was asked to go.
    struct Run {
        int frames = -1;         ///< --frames N, or -1 to run until the game's start
        bool useNewRes = false;  ///< --use-new-res
        std::string dataFolder;  ///< where saved data goes
    };

    explicit RunSummary(Run run);
    ~RunSummary();
    RunSummary(const RunSummary&) = delete;
    RunSummary& operator=(const RunSummary&) = delete;

    /// Records the frame at which the start-up chain started the game (the first call counts).
    void ReachedStart(int frame);
    /// Records how many frames ran.
    void RanFrames(int frames) { m_framesRun = frames; }
    /// Records how many whole matches were played.
    void PlayedMatches(int matches) { m_matches = matches; }
    /// Records that the run stopped before doing what it was asked, and why.
    void Stopped(std::string cause) { m_stopCause = std::move(cause); }

    int Warnings() const { return m_warnings; }
    int Errors() const { return m_errors; }
    int Exceptions() const { return m_exceptions; }

    /// The summary lines.
    std::string Text() const;
    /// The exit status: 1 when the console showed an exception, when the run stopped, or when a
    /// run until the game's start did not reach it; else 0 (--frames N may end before the start).
    int ExitCode() const;
    /// Writes Text() to `out` and answers ExitCode().
    int Finish(std::FILE* out) const;

private:
    Run m_run;
    int m_listener = 0;
    std::optional<int> m_startFrame;
    int m_framesRun = 0;
    int m_matches = 0;
    std::string m_stopCause;
    std::atomic<int> m_warnings{0};
    std::atomic<int> m_errors{0};
    std::atomic<int> m_exceptions{0};
};

} // namespace Arena
