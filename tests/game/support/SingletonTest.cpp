// The game's singleton bases: lazy plain instances with and without the duplicate check, and the
// component singleton that lives on its own scene object until any instance of it is destroyed.
#include "game/support/MonoSingleton.h"
#include "game/support/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/player/Player.h"

#include "tests/support/OwnProcess.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace Proj_ylm {
namespace {

// Exercises the singleton bases through small types derived from them, each passing itself as the
// template argument and so getting its own stored instance. The stored pointers are static state
// that outlasts a test, so tests of the plain kinds mostly release what they created. The
// component tests need a running player, and most of them run in a process of their own because
// ending such a singleton lasts for the rest of the run. Creation, release, duplicate
// construction, scene change and quitting are covered.
class CounterCtr : public Singleton<CounterCtr> {
public:
    int value = 0;
};

class OtherCtr : public Singleton<OtherCtr> {};

// The two instance bases are used through I() alone; nothing below releases them.
class PlainBase : public InstanceBase<PlainBase> {
public:
    int value = 0;
};
class PlainMvrBase : public MVRInstanceBase<PlainMvrBase> {
public:
    int value = 0;
};

} // namespace

TEST(SingletonTest, SameObjectUntilReleaseThenAFreshOne) {
    CounterCtr* first = CounterCtr::I();
    first->value = 7;
    EXPECT_EQ(CounterCtr::I(), first);
    // Release forgets the stored object, so the next I() builds a new one whose value is back at 0
    // instead of 7.
    CounterCtr::Release();
    EXPECT_EQ(CounterCtr::I()->value, 0);
    CounterCtr::Release();
}

TEST(SingletonTest, ReleaseLeavesTheOldObjectAsItWas) {
    CounterCtr* before = CounterCtr::I();
    before->value = 11;
    CounterCtr::Release();
    CounterCtr* after = CounterCtr::I();
    // The old object still exists at this point, so the new one cannot share its address and the
    // comparison is reliable.
    EXPECT_NE(after, before);
    EXPECT_EQ(before->value, 11);  // still readable: a holder of the old pointer is not left dangling
    before->value = 12;
    EXPECT_EQ(after->value, 0);
    CounterCtr::Release();
}

TEST(SingletonTest, DirectConstructionWhileStoredIsRefusedWithTheTypeName) {
    // Fills the stored slot first; with an empty slot the construction below would be allowed.
    CounterCtr::I();
    try {
        CounterCtr second;
        FAIL() << "construction should be refused";
    } catch (const std::logic_error& e) {
        // The message carries the full type name with dots in place of "::", the anonymous
        // namespace included. Renaming the class or moving it to another namespace changes this
        // text.
        EXPECT_EQ(std::string(e.what()), "This Proj_ylm.(anonymous namespace).CounterCtr Singleton Instance is not null !!!");
    }
    CounterCtr::Release();
    CounterCtr free;  // nothing stored: allowed, and not registered
    // The check looks at the stored pointer, not at how many objects are alive: I() can build its
    // instance while the local one exists.
    EXPECT_NE(CounterCtr::I(), &free);
    CounterCtr::Release();
}

TEST(SingletonTest, EachTypeHasItsOwnInstance) {
    CounterCtr::I();
    // The local object is gone at the end of this statement and was not registered, so I() on the
    // next line creates the stored one.
    EXPECT_NO_THROW(OtherCtr second);  // another type's stored instance does not count
    OtherCtr* other = OtherCtr::I();
    CounterCtr::Release();
    EXPECT_EQ(OtherCtr::I(), other);
    OtherCtr::Release();
}

// Both objects stay stored after this test with the values 5 and 6, so another test in the same
// process could not count on finding 0.
TEST(SingletonTest, InstanceBasesKeepOneObject) {
    PlainBase* plain = PlainBase::I();
    ASSERT_NE(plain, nullptr);
    plain->value = 5;
    EXPECT_EQ(PlainBase::I(), plain);
    EXPECT_EQ(PlainBase::I()->value, 5);
    PlainMvrBase* mvr = PlainMvrBase::I();
    ASSERT_NE(mvr, nullptr);
    mvr->value = 6;
    EXPECT_EQ(PlainMvrBase::I(), mvr);
    EXPECT_EQ(PlainMvrBase::I()->value, 6);
    // The types are unrelated and their pointers cannot be compared directly, hence the casts to
    // void*.
    EXPECT_NE(static_cast<void*>(PlainBase::I()), static_cast<void*>(PlainMvrBase::I()));
}

} // namespace Proj_ylm

namespace MVR {
namespace {

// Singleton here is the template visible from namespace MVR, not the one used above: it is read
// through Instance() and accepts extra objects.
class LooseTool : public Singleton<LooseTool> {
public:
    int value = 0;
};

// One probe type per test below, so a singleton ended in one test cannot affect another.
class CameraProbe : public MonoSingleton<CameraProbe> {};
class SceneProbe : public MonoSingleton<SceneProbe> {};
class PlacedProbe : public MonoSingleton<PlacedProbe> {};
class SecondProbe : public MonoSingleton<SecondProbe> {};
class QuitProbe : public MonoSingleton<QuitProbe> {};
class RunProbe : public MonoSingleton<RunProbe> {};

// Counts root objects in the loaded scenes and then in the kept scene, which is asked for
// separately and may not exist. Children are not searched, so an object of that name below a
// parent does not count.
int CountNamed(const std::string& name) {
    int count = 0;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
        for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
            if (root->GetName() == name) ++count;
    if (engine::Scene* kept = engine::SceneManager::DontDestroyOnLoadScene())
        for (engine::GameObject* root : kept->GetRootGameObjects())
            if (root->GetName() == name) ++count;
    return count;
}

using testsupport::InOwnProcess;

} // namespace

TEST(MvrSingletonTest, InstanceIsLazyWithoutDuplicateCheck) {
    LooseTool* first = LooseTool::Instance();
    first->value = 3;
    EXPECT_EQ(LooseTool::Instance(), first);
    EXPECT_NO_THROW(LooseTool extra);  // no duplicate check
    LooseTool::Release();
    EXPECT_EQ(LooseTool::Instance()->value, 0);
    EXPECT_EQ(first->value, 3);  // the released object is left as it was
    LooseTool::Release();
}

TEST(MonoSingletonTest, FirstReadMakesOneObjectNamedAfterTheClassAndReleaseIsFinal) {
    // The release below is final for this type, so the body runs in its own process and leaves no
    // ended singleton behind.
    InOwnProcess([] {
        engine::Player player;
        CameraProbe* probe = CameraProbe::I();
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->GetGameObject()->GetName(), "CameraProbe");
        EXPECT_EQ(CameraProbe::I(), probe);
        EXPECT_EQ(CountNamed("CameraProbe"), 1);
        CameraProbe::ReleaseInstance();
        // The object is checked as gone only after a frame has run.
        player.Step();
        EXPECT_EQ(CameraProbe::I(), nullptr);
        // Read a second time to show that the first read after the release did not quietly create
        // a new object.
        EXPECT_EQ(CameraProbe::I(), nullptr);
        EXPECT_EQ(CountNamed("CameraProbe"), 0);
    });
}

TEST(MonoSingletonTest, TheInstanceSurvivesASceneChange) {
    InOwnProcess([] {
        // The target scene is registered with an empty builder before the player starts, so that
        // LoadScene can find it by name.
        engine::SceneManager::RegisterScene("MonoSingletonTest.Next", [](engine::Scene&) {});
        engine::Player player;
        SceneProbe* probe = SceneProbe::I();
        engine::SceneManager::LoadScene("MonoSingletonTest.Next");
        // Gives the load a few frames to take place before the instance is checked.
        player.Run(3);
        EXPECT_EQ(SceneProbe::I(), probe);
        EXPECT_EQ(probe->GetGameObject()->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
    });
}

TEST(MonoSingletonTest, ThePlacedComponentRegistersButTheFirstReadMakesItsOwnObject) {
    InOwnProcess([] {
        engine::Player player;
        engine::GameObject* placed = engine::GameObject::Create("Placed");
        PlacedProbe* inScene = placed->AddComponent<PlacedProbe>();
        PlacedProbe* probe = PlacedProbe::I();
        ASSERT_NE(probe, nullptr);
        // The component placed by hand is not adopted: the first read still builds a separate
        // object named after the class.
        EXPECT_NE(probe, inScene);
        EXPECT_EQ(probe->GetGameObject()->GetName(), "PlacedProbe");
        EXPECT_EQ(placed->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());  // the creation hook keeps it too
    });
}

TEST(MonoSingletonTest, DestroyingAnUnregisteredSecondComponentEndsTheSingleton) {
    InOwnProcess([] {
        engine::Player player;
        ASSERT_NE(SecondProbe::I(), nullptr);
        engine::GameObject* stray = engine::GameObject::Create("Stray");
        stray->AddComponent<SecondProbe>();
        // The stray is not what I() returned, yet its destruction ends the singleton: the read
        // below gives null although nobody destroyed the first object.
        engine::Object::Destroy(stray);
        player.Step();
        EXPECT_EQ(SecondProbe::I(), nullptr);
    });
}

TEST(MonoSingletonTest, QuittingDestroysTheInstance) {
    InOwnProcess([] {
        engine::Player player;
        // A Ref turns false once its object is destroyed; a raw pointer could not be tested for
        // that afterwards.
        engine::Ref<QuitProbe> probe = QuitProbe::I();
        player.Step();  // awake, enable and start before the quit
        player.Quit();
        player.Step();
        EXPECT_FALSE(probe);
        EXPECT_EQ(QuitProbe::I(), nullptr);
    });
}

// Several players follow one another in the same process on purpose, as the question is what
// carries over from one run to the next.
TEST(MonoSingletonTest, TheNextRunStartsWithoutTheInstanceTheLastOneEnded) {
    {
        engine::Player player;
        ASSERT_NE(RunProbe::I(), nullptr);
        RunProbe::ReleaseInstance();
        player.Step();
        // Checked while the first player is still alive; the end of the block then destroys it and
        // closes that run.
        ASSERT_EQ(RunProbe::I(), nullptr) << "final for the rest of the run";
    }
    // Run 0 follows an explicit release, run 1 follows a player torn down with its instance still
    // alive. Both must get a new instance.
    for (int run = 0; run < 2; ++run) {
        engine::Player player;
        RunProbe* probe = RunProbe::I();
        ASSERT_NE(probe, nullptr) << "run " << run;
        EXPECT_EQ(CountNamed("RunProbe"), 1);
        EXPECT_EQ(RunProbe::I(), probe);
    }  // the second run's player tears its instance down without ending the next run's singleton
}

} // namespace MVR
