#pragma once
// Helpers shared by the engine core and routine tests: a log capture and a probe behaviour that
// writes its lifecycle calls into a journal.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace enginetest {

/// Collects the main-thread log lines written while it lives. With `silence` the console echo
/// is off meanwhile, for tests that expect errors.
class LogCapture {
public:
    struct Line {
        std::string text;
        engine::LogType type;
    };

    explicit LogCapture(bool silence = true) : m_silence(silence) {
        if (m_silence) engine::Debug::SetEcho(false);
        m_id = engine::Debug::AddListener(
            [this](const std::string& text, engine::LogType type) { m_lines.push_back({text, type}); }, false);
    }
    ~LogCapture() {
        engine::Debug::RemoveListener(m_id);
        if (m_silence) engine::Debug::SetEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_lines; }
    int Count(engine::LogType type) const {
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [type](const Line& l) { return l.type == type; }));
    }
    bool Contains(engine::LogType type, std::string_view fragment) const {
        return std::any_of(m_lines.begin(), m_lines.end(),
                           [&](const Line& l) { return l.type == type && l.text.find(fragment) != std::string::npos; });
    }

private:
    bool m_silence;
    int m_id = 0;
    std::vector<Line> m_lines;
};

/// Optional actions a probe runs inside its callbacks (after writing the journal line).
struct ProbeHooks {
    std::function<void(engine::Behaviour&)> awake;
    std::function<void(engine::Behaviour&)> start;
    std::function<void(engine::Behaviour&)> fixedUpdate;
    std::function<void(engine::Behaviour&)> update;
    std::function<void(engine::Behaviour&)> lateUpdate;
    std::function<void(engine::Behaviour&)> onDestroy;
};

/// A behaviour that writes "<tag>.<Callback>" into a journal for every lifecycle call.
/// FixedUpdate is written only when `journalFixed` is set, since it repeats.
class Probe : public engine::Behaviour {
public:
    Probe(std::vector<std::string>* journal, std::string tag, ProbeHooks hooks = {})
        : m_journal(journal), m_tag(std::move(tag)), m_hooks(std::move(hooks)) {}

    bool journalFixed = false;
    int updates = 0;
    int fixedUpdates = 0;

protected:
    void Awake() override { Run("Awake", m_hooks.awake); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Run("Start", m_hooks.start); }
    void FixedUpdate() override {
        ++fixedUpdates;
        if (journalFixed) Note("FixedUpdate");
        if (m_hooks.fixedUpdate) m_hooks.fixedUpdate(*this);
    }
    void Update() override {
        ++updates;
        Run("Update", m_hooks.update);
    }
    void LateUpdate() override { Run("LateUpdate", m_hooks.lateUpdate); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Run("OnDestroy", m_hooks.onDestroy); }

private:
    void Note(const char* what) {
        if (m_journal) m_journal->push_back(m_tag + "." + what);
    }
    void Run(const char* what, const std::function<void(engine::Behaviour&)>& hook) {
        Note(what);
        // Copy: the hook may destroy this probe.
        if (hook) {
            auto fn = hook;
            fn(*this);
        }
    }

    std::vector<std::string>* m_journal;
    std::string m_tag;
    ProbeHooks m_hooks;
};

using Journal = std::vector<std::string>;

} // namespace enginetest
