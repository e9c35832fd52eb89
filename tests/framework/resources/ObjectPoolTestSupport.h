#pragma once
// Shared by the object pool tests: a pooled kind that writes what happens to it into a journal,
// and a fixture with a player on the virtual clock and a console capture.
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/resources/ObjectBase.h"

#include "tests/framework/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pooltest {

using Journal = std::vector<std::string>;

/// Something costly that a pool keeps.
struct Thing {
    int id = 0;
};

/// Pooled kind of the tests: owns its Thing and writes "spawn:", "unspawn:" and "release:"
/// followed by its name into the journal it was given.
class TestObject : public GameFramework::ObjectBase {
public:
    TestObject(Journal* journal, std::string name, bool locked = false, int priority = 0)
        : TestObject(journal, std::move(name), std::make_unique<Thing>(), locked, priority) {}

    Thing* Item() const { return m_thing.get(); }

    void OnSpawn() override { Note("spawn:"); }
    void OnUnspawn() override { Note("unspawn:"); }
    void Release() override {
        Note("release:");
        m_thing.reset();
    }

private:
    TestObject(Journal* journal, std::string name, std::unique_ptr<Thing> thing, bool locked, int priority)
        : ObjectBase(std::move(name), thing.get(), locked, priority), m_journal(journal), m_thing(std::move(thing)) {}
    void Note(const char* what) {
        if (m_journal) m_journal->push_back(what + Name());
    }

    Journal* m_journal;
    std::unique_ptr<Thing> m_thing;
};

/// Runs `fn` and answers the message of the GameFrameworkException it throws; empty when none.
inline std::optional<std::string> FrameworkError(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const GameFramework::GameFrameworkException& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

/// A player on the virtual clock, log switched on, console lines captured.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameFramework::CLog::SetIsShowLog(true);
        GameFramework::CLog::ActiveLogTag(GameFramework::CLog::DefaultActiveTags);
        player.emplace();
        capture.emplace();
    }
    void TearDown() override {
        capture.reset();
        player.reset();
    }

    /// Frames of one real second each.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) player->Step(1.0f);
    }
    std::unique_ptr<TestObject> Make(std::string name, bool locked = false, int priority = 0) {
        return std::make_unique<TestObject>(&journal, std::move(name), locked, priority);
    }
    /// Journal entries that begin with `prefix`, in order.
    Journal Entries(const std::string& prefix) const {
        Journal out;
        for (const auto& e : journal)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }

    Journal journal;
    std::optional<engine::Player> player;
    std::optional<datatest::ConsoleCapture> capture;
};

} // namespace pooltest
