#pragma once
// Shared fixture of the game tests: the framework fixture (temporary persistent folder, player,
// console capture) plus a fixed wall clock, a fixed time zone and the time module when asked.
#include "engine/app/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "engine/time/WallClock.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/TimeModule.h"

#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace gametest {

/// Sets the process time zone (a POSIX TZ text such as "CST-8") while it lives.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) m_old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> m_old;
};

/// A scene object named `name`, under `parent` when one is given.
inline engine::GameObject* MakeObject(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
    return go;
}

/// A test with the console quiet and captured.
class QuietTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        capture.emplace();
    }
    void TearDown() override {
        capture.reset();
        engine::Debug::SetEcho(true);
    }
    std::optional<frameworktest::ConsoleCapture> capture;
};

/// A quiet test of scene-object helpers on a player of its own.
class SceneObjectTest : public QuietTest {
protected:
    static engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return MakeObject(name, parent);
    }
    engine::Player player;
};

class GameTest : public frameworktest::FrameworkTest {
protected:
    void TearDown() override {
        engine::WallClock::SetSource({});
        engine::PlayerPrefs::DeleteAll();
        FrameworkTest::TearDown();
    }

    /// The wall clock stands at `unixMilliseconds` until the test ends.
    static void SetWallClock(std::int64_t unixMilliseconds) {
        const std::chrono::system_clock::time_point at{std::chrono::milliseconds{unixMilliseconds}};
        engine::WallClock::SetSource([at] { return at; });
    }

    /// The time module, initialised through the module host, and the host started.
    static GameFramework::TimeModule* StartTimeModule() {
        auto* time = GameFramework::GameFrameEntry::GetModule<GameFramework::TimeModule>();
        GameFramework::GameFrameEntry::Initialize(time, nullptr);
        GameFramework::GameFrameEntry::Start();
        return time;
    }

    /// `frames` player frames (1/60 s each), the framework modules ticked before each step.
    void Frames(int frames) {
        const float seconds = player->Settings().frameSeconds;
        for (int i = 0; i < frames; ++i) {
            GameFramework::GameFrameEntry::Update(seconds, seconds);
            player->Step();
        }
    }

    /// Console lines of that type containing `fragment`.
    int Logged(engine::LogType type, std::string_view fragment) const { return capture->Count(type, fragment); }
};

} // namespace gametest
