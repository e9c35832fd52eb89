// Weak handles and destruction: when objects go, what goes with them, and that behaviours may
// destroy themselves or others from their callbacks without touching freed memory.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/player/Player.h"
#include "engine/time/Time.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;
using enginetest::Journal;
using enginetest::LogCapture;
using enginetest::Probe;
using enginetest::ProbeHooks;

class ObjectLifetime : public ::testing::Test {
protected:
    Journal journal;  // outlives the player, whose shutdown still writes to it
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.02f}};

    // The new object is created without a parent and then moved under the given one through the
    // transforms, which hold the hierarchy.
    static GameObject* Child(GameObject* parent, const char* name) {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetParent(parent->GetTransform());
        return go;
    }
};

// Two hooks of one probe look at the same frame: Update asks for the destruction, and LateUpdate,
// which runs later, records whether the handle still finds its target.
TEST_F(ObjectLifetime, DestroyFromUpdateKeepsTheObjectUntilTheFrameEnds) {
    auto* target = GameObject::Create("Target");
    Ref<GameObject> ref(target);
    bool aliveInLateUpdate = false;
    auto* killer = GameObject::Create("Killer");
    killer->AddComponent<Probe>(&journal, "k",
                                ProbeHooks{.update = [&](engine::Behaviour&) { Object::Destroy(ref.Get()); },
                                           .lateUpdate = [&](engine::Behaviour&) { aliveInLateUpdate = static_cast<bool>(ref); }});

    player.Step();

    EXPECT_TRUE(aliveInLateUpdate);
    // The step has finished, so the handle must be empty and a search by name must fail as well.
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameObject::Find("Target"), nullptr);
}

// Takes handles to objects, a behaviour and a transform at different depths, and checks them with
// no frame run after the call.
TEST_F(ObjectLifetime, DestroyImmediateEmptiesHandlesOfTheSubtreeAtOnce) {
    auto* root = GameObject::Create("Root");
    auto* child = Child(root, "Child");
    auto* grandChild = Child(child, "GrandChild");
    Ref<GameObject> rootRef(root), childRef(child), grandRef(grandChild);
    Ref<Probe> probeRef(grandChild->AddComponent<Probe>(&journal, "g"));
    Ref<engine::Transform> transformRef(child->GetTransform());
    const int before = engine::SceneManager::GetActiveScene()->GetObjectCount();

    Object::DestroyImmediate(root);

    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(transformRef);
    // Root, Child and GrandChild make three; their components are not part of this count.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetObjectCount(), before - 3);
    // No frame has run, so there is no Start between OnEnable and OnDisable. An enabled behaviour
    // gets OnDisable before OnDestroy.
    EXPECT_EQ(journal, (Journal{"g.Awake", "g.OnEnable", "g.OnDisable", "g.OnDestroy"}));
}

// Thins out a long list in two ways at once and checks that the survivors keep their order and
// that an object created afterwards goes last.
TEST_F(ObjectLifetime, DestroyingMostObjectsKeepsTheRestInCreationOrder) {
    std::vector<Ref<GameObject>> objects;
    for (int i = 0; i < 100; ++i) objects.emplace_back(GameObject::Create("O" + std::to_string(i)));
    // Every object but each seventh goes, some at once and some at the frame end.
    for (int i = 0; i < 100; ++i) {
        // Leaves 0, 7, 14 and so on up to 98, which is 15 objects. The test comes before the even
        // and odd split, so 14 stays although it is even.
        if (i % 7 == 0) continue;
        // Even numbers such as 2 go now, odd ones such as 1 wait for the step below, so the list
        // is thinned both between frames and at a frame end.
        if (i % 2 == 0) Object::DestroyImmediate(objects[static_cast<std::size_t>(i)].Get());
        else Object::Destroy(objects[static_cast<std::size_t>(i)].Get());
    }
    player.Step();
    auto* late = GameObject::Create("Late");

    std::vector<std::string> names;
    for (GameObject* go : engine::SceneManager::GetActiveScene()->GetAllGameObjects()) names.push_back(go->GetName());
    std::vector<std::string> expected;
    for (int i = 0; i < 100; i += 7) expected.push_back("O" + std::to_string(i));
    expected.push_back("Late");
    EXPECT_EQ(names, expected);
    // 15 survivors and Late make 16. None has a parent, so the list of roots has the same size.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetObjectCount(), static_cast<int>(expected.size()));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetRootGameObjects().size(), expected.size());
    Object::DestroyImmediate(late);
    EXPECT_EQ(GameObject::Find("Late"), nullptr);
    EXPECT_NE(GameObject::Find("O98"), nullptr);
}

TEST_F(ObjectLifetime, DestroyingAParentDestroysItsDescendantsAtTheFrameEnd) {
    auto* root = GameObject::Create("Root");
    auto* child = Child(root, "Child");
    auto* grandChild = Child(child, "GrandChild");
    Ref<GameObject> childRef(child), grandRef(grandChild);
    grandChild->AddComponent<Probe>(&journal, "g");

    Object::Destroy(root);
    // The request on the root leaves the descendants alone until the frame ends.
    EXPECT_TRUE(childRef);
    EXPECT_TRUE(grandRef);
    player.Step();

    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandRef);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetObjectCount(), 0);
    // Stops the test here if nothing was written, since back() needs a journal that is not empty.
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "g.OnDestroy");
}

// Destroys a behaviour alone: its handle empties at the frame end, while the object and its
// transform remain.
TEST_F(ObjectLifetime, DestroyingAComponentLeavesItsObject) {
    auto* go = GameObject::Create("Holder");
    Ref<Probe> probe(go->AddComponent<Probe>(&journal, "p"));
    Ref<GameObject> goRef(go);

    Object::Destroy(probe.Get());
    EXPECT_TRUE(probe);  // still there until the frame ends
    player.Step();

    EXPECT_FALSE(probe);
    // An ASSERT, because the lines below use go and must not run if the object is gone.
    ASSERT_TRUE(goRef);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(go->GetAllComponents().size(), 1u);  // the transform
    EXPECT_EQ(journal.back(), "p.OnDestroy");
}

// Uses frames of 0.02 s against a delay of 0.1 s, first with the time scale at 0 and then at 1, so
// that only the second stretch counts towards the delay.
TEST_F(ObjectLifetime, DelayedDestroyWaitsForScaledTime) {
    auto* go = GameObject::Create("Delayed");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.1f);

    engine::Time::SetTimeScale(0.0f);
    player.Run(20);  // 0.4 s of real time, none of game time
    EXPECT_TRUE(ref);

    engine::Time::SetTimeScale(1.0f);
    player.Run(4);  // game time 0.08 s
    EXPECT_TRUE(ref);
    // A delay still running does not show as a destroy request.
    EXPECT_FALSE(go->IsDestroyRequested());
    // The checks sit at 0.08 and 0.12 s, on either side of the delay. Five frames would land on
    // 0.10 s itself, where float rounding could decide the result.
    player.Run(2);  // game time 0.12 s
    EXPECT_FALSE(ref);
}

TEST_F(ObjectLifetime, HandlesCompareByTargetAndConvertToBases) {
    auto* go = GameObject::Create("Target");
    auto* probe = go->AddComponent<Probe>(&journal, "p");
    Ref<GameObject> a(go), b(go);
    Ref<Probe> probeRef(probe);
    // A handle to a derived type converts to one of its base, and the new handle follows the same
    // target: it empties too when the object goes.
    Ref<engine::Component> asComponent = probeRef;
    Ref<Object> asObject = a;

    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == go);
    EXPECT_EQ(asComponent.Get(), probe);
    EXPECT_EQ(asObject.Get(), go);
    EXPECT_EQ(a->GetName(), "Target");

    Object::DestroyImmediate(go);
    EXPECT_TRUE(a == nullptr);
    EXPECT_TRUE(a == b);  // both empty
    EXPECT_FALSE(asComponent);
    EXPECT_FALSE(asObject);
    // Converting a handle whose target is already gone must give an empty one.
    Ref<engine::Component> fromEmpty = probeRef;
    EXPECT_FALSE(fromEmpty);
}

// Null is a quiet no-op in the three forms of the call: nothing is logged, nothing leaves the
// scene and the frames go on as usual.
TEST_F(ObjectLifetime, DestroyOfNullIsIgnored) {
    LogCapture logs;
    auto* kept = GameObject::Create("Kept");
    Ref<GameObject> keptRef(kept);
    auto* probe = kept->AddComponent<Probe>(&journal, "kept");
    const int before = engine::SceneManager::GetActiveScene()->GetObjectCount();

    Object::Destroy(nullptr);
    Object::Destroy(nullptr, 1.0f);
    Object::DestroyImmediate(nullptr);
    // 60 frames of 0.02 s make 1.2 s of game time against the delay of 1 s, so a request wrongly
    // kept for later would have come due.
    player.Run(60);  // past the delay of the second call

    EXPECT_TRUE(logs.Lines().empty());
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetObjectCount(), before);
    // One update per frame, the first frame included.
    EXPECT_EQ(probe->updates, 60);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "kept.OnDestroy"), 0);
}

// An object keeps its transform for life, so both forms of destruction must refuse it and leave
// the object usable.
TEST_F(ObjectLifetime, DestroyingATransformIsRefusedWithAnError) {
    LogCapture logs;
    auto* go = GameObject::Create("Keeper");
    engine::Transform* t = go->GetTransform();

    Object::Destroy(t);
    Object::DestroyImmediate(t);
    player.Step();

    // One error for each of the two calls; the step adds no further one.
    EXPECT_EQ(logs.Count(engine::LogType::Error), 2);
    EXPECT_FALSE(t->IsDestroyRequested());
    EXPECT_EQ(go->GetComponent<engine::Transform>(), t);
}

// A behaviour destroying itself, its object or a later-updated object from its own callbacks.
struct SelfDestroyCase {
    const char* name;
    // A plain function pointer, so the lambdas in the list below cannot capture and work only on
    // these two arguments.
    void (*act)(engine::Behaviour& self, GameObject* other);
    bool selfGone;   ///< the acting probe is gone after the frame
    bool otherGone;  ///< the other object is gone after the frame
};

// Adds the parameter through WithParamInterface because ObjectLifetime already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class SelfDestroy : public ObjectLifetime, public ::testing::WithParamInterface<SelfDestroyCase> {};

// Lets the actor destroy something from inside its own Update, then runs another frame, in which a
// behaviour wrongly left in the pass would be called again.
TEST_P(SelfDestroy, LeavesNoDanglingAccess) {
    const SelfDestroyCase& c = GetParam();
    auto* go = GameObject::Create("Actor");
    auto* other = GameObject::Create("Other");
    Ref<GameObject> otherRef(other);
    bool acted = false;
    ProbeHooks hooks{.update = [&c, otherRef, &acted](engine::Behaviour& self) {
        // Returns the old value and sets the flag in one go: the first Update acts and later ones
        // return. Without it an actor that survives would act again in the second frame, when the
        // other object may be gone.
        if (std::exchange(acted, true)) return;
        c.act(self, otherRef.Get());
    }};
    Ref<Probe> actor(go->AddComponent<Probe>(&journal, "a", hooks));
    Ref<Probe> otherProbe(other->AddComponent<Probe>(&journal, "o"));

    player.Step();
    player.Step();

    EXPECT_EQ(static_cast<bool>(actor), !c.selfGone);
    EXPECT_EQ(static_cast<bool>(otherProbe), !c.otherGone);
    // Counting the lines also catches a second OnDestroy for the same probe, which an empty handle
    // would not reveal.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.OnDestroy"), c.selfGone ? 1 : 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "o.OnDestroy"), c.otherGone ? 1 : 0);
    // The other probe was added after the actor, so its turn in the first frame comes later.
    // Destroyed at once by the actor, it must be skipped in that same pass.
    if (c.otherGone) {
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "o.Update"), 0) << "destroyed before its first update";
    }
}

// DestroySelf and DestroySelfImmediate pass the behaviour itself, so its object stays; the
// OwnObject cases take the whole object.
INSTANTIATE_TEST_SUITE_P(
    ObjectLifetime, SelfDestroy,
    ::testing::Values(
        SelfDestroyCase{"DestroySelf", [](engine::Behaviour& b, GameObject*) { Object::Destroy(&b); }, true, false},
        SelfDestroyCase{"DestroyOwnObject", [](engine::Behaviour& b, GameObject*) { Object::Destroy(b.GetGameObject()); }, true,
                        false},
        SelfDestroyCase{"DestroySelfImmediate", [](engine::Behaviour& b, GameObject*) { Object::DestroyImmediate(&b); }, true, false},
        SelfDestroyCase{"DestroyOwnObjectImmediate",
                        [](engine::Behaviour& b, GameObject*) { Object::DestroyImmediate(b.GetGameObject()); }, true, false},
        SelfDestroyCase{"DestroyOtherImmediate", [](engine::Behaviour&, GameObject* o) { Object::DestroyImmediate(o); }, false, true},
        SelfDestroyCase{"DestroyOtherImmediateThenSelf",
                        [](engine::Behaviour& b, GameObject* o) {
                            Object::DestroyImmediate(o);
                            // Kept last: the call may destroy the behaviour whose Update is
                            // running, so nothing after it uses b.
                            Object::DestroyImmediate(b.GetGameObject());
                        },
                        true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A request made while the frame's destructions are being carried out must still be served in that
// frame. First goes, its OnDestroy asks for Second, and a single step has to remove both.
TEST_F(ObjectLifetime, OnDestroyMayDestroyOtherObjectsInTheSameFrame) {
    auto* first = GameObject::Create("First");
    auto* second = GameObject::Create("Second");
    Ref<GameObject> secondRef(second);
    first->AddComponent<Probe>(&journal, "f",
                               ProbeHooks{.onDestroy = [secondRef](engine::Behaviour&) { Object::Destroy(secondRef.Get()); }});
    second->AddComponent<Probe>(&journal, "s");

    Object::Destroy(first);
    player.Step();

    EXPECT_FALSE(secondRef);
    EXPECT_EQ(journal.back(), "s.OnDestroy");
}

// OnDestroy destroying at once what is already being destroyed, or what owns it, must neither
// free anything twice nor free an object whose callback is still running (that owner goes at
// the end of the frame instead).
enum class FirstTarget { Root, Child, ChildProbe };

// One way to start the destruction, one reaction to it, and what should be left after the frame.
struct ReentrantDestroyCase {
    const char* name;
    FirstTarget target;  ///< what the test destroys; the probes' OnDestroy then acts
    void (*act)(engine::Behaviour& self);
    bool rootGone;
    bool childGone;
};

class ReentrantDestroy : public ObjectLifetime, public ::testing::WithParamInterface<ReentrantDestroyCase> {};

// Puts a probe on the root and one on its child, both with the same reaction in OnDestroy, so the
// reaction can run twice, from different levels of one tree.
TEST_P(ReentrantDestroy, FreesOnceAndOnlyWhenNoCallbackRuns) {
    const auto& c = GetParam();
    auto* root = GameObject::Create("Root");
    auto* child = Child(root, "Child");
    Ref<GameObject> rootRef(root), childRef(child);
    auto act = c.act;
    root->AddComponent<Probe>(&journal, "r", ProbeHooks{.onDestroy = [act](engine::Behaviour& b) { act(b); }});
    auto* childProbe = child->AddComponent<Probe>(&journal, "c", ProbeHooks{.onDestroy = [act](engine::Behaviour& b) { act(b); }});

    // The three branches use the delayed form, so the reactions run during the step, when the
    // frame's destructions are carried out.
    switch (c.target) {
    case FirstTarget::Root: Object::Destroy(root); break;
    case FirstTarget::Child: Object::Destroy(child); break;
    case FirstTarget::ChildProbe: Object::Destroy(childProbe); break;
    }
    player.Step();

    EXPECT_EQ(static_cast<bool>(rootRef), !c.rootGone);
    EXPECT_EQ(static_cast<bool>(childRef), !c.childGone);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.OnDestroy"), c.rootGone ? 1 : 0);
    // Exactly once in every case: destroying the root, the child or the probe itself takes the
    // child's probe with it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.OnDestroy"), 1);
    // If the root is still there, its list of children must match: empty when the child has gone,
    // one entry otherwise.
    if (rootRef) {
        EXPECT_EQ(root->GetTransform()->GetChildCount(), c.childGone ? 0 : 1);
    }
}

// Called from OnDestroy, so the behaviour passed here is already on its way out.
void DestroySelfNow(engine::Behaviour& b) { Object::DestroyImmediate(&b); }
void DestroyObjectNow(engine::Behaviour& b) { Object::DestroyImmediate(b.GetGameObject()); }
// From the child's probe this destroys an ancestor of the object whose callback is running; from
// the root's probe it is the probe's own object.
void DestroyRootNow(engine::Behaviour& b) { Object::DestroyImmediate(b.GetTransform()->Root()->GetGameObject()); }
void DestroyObjectLater(engine::Behaviour& b) { Object::Destroy(b.GetGameObject()); }

// ProbeThenSelfNow destroys nothing beyond the probe, so both objects stay. In ProbeThenRootNow
// the child's probe takes down the root, whose own probe then asks for the same root again; each
// still writes a single OnDestroy. ChildThenObjectNow repeats a destruction already under way and
// must leave the root alone.
INSTANTIATE_TEST_SUITE_P(
    ObjectLifetime, ReentrantDestroy,
    ::testing::Values(ReentrantDestroyCase{"RootThenSelfNow", FirstTarget::Root, DestroySelfNow, true, true},
                      ReentrantDestroyCase{"RootThenObjectNow", FirstTarget::Root, DestroyObjectNow, true, true},
                      ReentrantDestroyCase{"RootThenRootNow", FirstTarget::Root, DestroyRootNow, true, true},
                      ReentrantDestroyCase{"RootThenObjectLater", FirstTarget::Root, DestroyObjectLater, true, true},
                      ReentrantDestroyCase{"ChildThenRootNow", FirstTarget::Child, DestroyRootNow, true, true},
                      ReentrantDestroyCase{"ChildThenObjectNow", FirstTarget::Child, DestroyObjectNow, false, true},
                      ReentrantDestroyCase{"ProbeThenSelfNow", FirstTarget::ChildProbe, DestroySelfNow, false, false},
                      ReentrantDestroyCase{"ProbeThenObjectNow", FirstTarget::ChildProbe, DestroyObjectNow, false, true},
                      ReentrantDestroyCase{"ProbeThenRootNow", FirstTarget::ChildProbe, DestroyRootNow, true, true},
                      ReentrantDestroyCase{"ProbeThenObjectLater", FirstTarget::ChildProbe, DestroyObjectLater, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Destroying the root reaches A, whose OnDestroy removes B from the same list of children. The
// walk over the children has to cope with that: B gets one OnDestroy and does not come up a second
// time.
TEST_F(ObjectLifetime, SiblingDestroyedFromOnDestroyIsNotVisitedAgain) {
    auto* root = GameObject::Create("Root");
    auto* a = Child(root, "A");
    auto* b = Child(root, "B");
    Ref<GameObject> bRef(b);
    a->AddComponent<Probe>(&journal, "a",
                           ProbeHooks{.onDestroy = [bRef](engine::Behaviour&) { Object::DestroyImmediate(bRef.Get()); }});
    b->AddComponent<Probe>(&journal, "b");

    Object::DestroyImmediate(root);

    EXPECT_FALSE(bRef);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.OnDestroy"), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetObjectCount(), 0);
}

// The inner block ends the player's life while the journal and the handles go on, so both can be
// checked after the shutdown.
TEST(ObjectLifetimeShutdown, PlayerShutdownDestroysEveryObjectWithOnDestroy) {
    Journal journal;
    Ref<GameObject> kept, plain;
    {
        engine::Player player;
        plain = GameObject::Create("Plain");
        plain->AddComponent<Probe>(&journal, "p");
        kept = GameObject::Create("Kept");
        kept->AddComponent<Probe>(&journal, "k");
        // Exempts the object from scene changes only; the shutdown must still destroy it, with its
        // OnDestroy.
        engine::SceneManager::DontDestroyOnLoad(kept.Get());
        player.Step();
    }
    EXPECT_FALSE(plain);
    EXPECT_FALSE(kept);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "k.OnDestroy"), 1);
}

} // namespace
