// Send-message: a named call with one string reaches every component of an object whose
// registered type (or a registered base) has a handler for it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/core/TypeRegistry.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using enginetest::Journal;

// Receiver that notes each call and can then run a hook, with which the tests destroy components
// in the middle of a message.
class Door : public engine::Behaviour {
    ENGINE_TYPE("MessageTest.Door")
public:
    Journal* journal = nullptr;
    void Open(const std::string& arg) {
        // Written before the hook runs, since this door may no longer exist afterwards.
        journal->push_back("door " + arg);
        if (auto fn = onOpen) fn(*this);  // a copy: the handler may destroy this door
    }
    std::function<void(Door&)> onOpen;
};

/// Inherits the handler through its registered base.
class SlidingDoor : public Door {
    ENGINE_TYPE("MessageTest.SlidingDoor")
};

// Its method is called Ring but is registered for "Open": the registered name decides what a
// message reaches, not the method's name.
class Alarm : public engine::Component {
    ENGINE_TYPE("MessageTest.Alarm")
public:
    Journal* journal = nullptr;
    void Ring(const std::string& arg) { journal->push_back("alarm " + arg); }
};

class SendMessageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::RegisterEngineTypes();
        auto& r = engine::TypeRegistry::Instance();
        r.Register<Door>().Base<engine::Behaviour>().Message("Open", &Door::Open);
        // Registers no message of its own, so "Open" can reach this type only through its base
        // Door.
        r.Register<SlidingDoor>().Base<Door>();
        r.Register<Alarm>().Base<engine::Component>().Message("Open", &Alarm::Ring);
    }

    template <class T>
    T* Add(GameObject* go) {
        // The journal is set after AddComponent returns, so it is still null while the component
        // is being added.
        auto* c = go->AddComponent<T>();
        c->journal = &journal;
        return c;
    }

    Journal journal;  // outlives the player, whose shutdown still writes to it

    engine::Player player;
};

// Components answer in the order they were added. The inherited handler runs once for the sliding
// door, which gives two door entries in all.
TEST_F(SendMessageTest, ReachesEveryComponentWithAHandlerInOrder) {
    auto* gate = GameObject::Create("Gate");
    Add<Alarm>(gate);
    Add<SlidingDoor>(gate);
    Add<Door>(gate);

    EXPECT_TRUE(gate->SendMessage("Open", "north"));
    EXPECT_EQ(journal, (Journal{"alarm north", "door north", "door north"}));
}

TEST_F(SendMessageTest, AnswersFalseWhenNobodyHandlesIt) {
    auto* gate = GameObject::Create("Gate");
    Add<Door>(gate);
    auto* bare = GameObject::Create("Bare");

    // Three ways to get false: a handler for another name only, an empty name, and an object with
    // no handler at all.
    EXPECT_FALSE(gate->SendMessage("Close", "x"));
    EXPECT_FALSE(gate->SendMessage(""));
    EXPECT_FALSE(bare->SendMessage("Open"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(SendMessageTest, ComponentDestroyedByAnEarlierHandlerIsSkipped) {
    auto* gate = GameObject::Create("Gate");
    auto* first = Add<Door>(gate);
    Add<Alarm>(gate);
    // Runs inside the first handler, while the message is still on its way to the alarm. The alarm
    // must then not be called, yet the result stays true because the door did answer.
    first->onOpen = [](Door& d) { engine::Object::DestroyImmediate(d.GetGameObject()->GetComponent<Alarm>()); };

    EXPECT_TRUE(gate->SendMessage("Open", "once"));
    EXPECT_EQ(journal, (Journal{"door once"}));
}

// Goes further than losing one component: the object whose SendMessage is running is destroyed.
// The call still has to return true, and the second door must leave no entry.
TEST_F(SendMessageTest, HandlerMayDestroyItsWholeObject) {
    auto* gate = GameObject::Create("Gate");
    auto* first = Add<Door>(gate);
    Add<Door>(gate);
    engine::Ref<GameObject> ref(gate);
    first->onOpen = [](Door& d) { engine::Object::DestroyImmediate(d.GetGameObject()); };

    EXPECT_TRUE(gate->SendMessage("Open", "bye"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal, (Journal{"door bye"}));
}

} // namespace
