#pragma once

#include "apps/arena/JourneyScript.h"
#include "engine/input/Input.h"
#include "engine/player/Player.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Arena {

/// What a journey run ended with.
struct JourneyOutcome {
    enum class Kind { Passed, Failed, Restart };
    Kind kind = Kind::Passed;
    int nextStep = 0;  ///< Restart: the index of the step to go on with in the new program
    bool quit = false; ///< the game closed itself during the run (its quit handlers have run)
};

/// Plays a journey script against the booted game, as a player and a phone would: through the
/// event system (taps and drags on screen elements), messages and the device. Each step prints
/// one line; the first that fails prints what it saw.
class JourneyRunner {
public:
    JourneyRunner(engine::Player& player, std::shared_ptr<engine::ScriptedInput> input, std::uint32_t seed);
    ~JourneyRunner();
    JourneyRunner(const JourneyRunner&) = delete;
    JourneyRunner& operator=(const JourneyRunner&) = delete;

    /// Runs the steps from `firstStep`; stops at the first failure or at a restart. When the game
    /// closes itself (a phone's log-out), the step says so on one line and only file checks may
    /// follow. A run that
    /// goes on after a restart is given the record as it was saved (`savedRecord`, its JSON) and
    /// first checks, once the record is loaded again, that every slot still holds it.
    JourneyOutcome Run(const JourneyParse& script, int firstStep, const std::string& savedRecord = {});

    /// Runs `action` once, after the first frame at which `started` holds (the game reached its start).
    void WhenStarted(std::function<bool()> started, std::function<void()> action);

    /// The saved record's JSON text as the game holds it now ("" before it is loaded).
    static std::string RecordText();

    /// The element at `path` under the open screen `screen`, or null.
    static engine::GameObject* FindElement(const std::string& screen, const std::string& path);
    /// The names of the screens whose templates are open.
    static std::string OpenScreens();
    /// True when a screen class of that name is registered with the type registry.
    static bool IsScreenClass(const std::string& name);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Arena
