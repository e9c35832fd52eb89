// Scene loads: single and additive, deferred inside a frame, asynchronous with progress and held
// activation, objects kept across loads, unknown scenes.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/player/Player.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::SceneManager;
using enginetest::Journal;
using enginetest::LogCapture;
using enginetest::Probe;

// Fixture for the scene tests. The three scenes are registered once for the suite, while each test
// gets its own journal and player and so starts from the player's initial scene with nothing left
// by the test before.
class SceneLoading : public ::testing::Test {
protected:
    // Runs before the first test's player exists, so registration has to work without a player,
    // and the builders have to stay registered while one player after another comes and goes.
    static void SetUpTestSuite() {
        // Builds two roots, ArenaFloor and ArenaLight, with Lamp as a child of the light. The
        // additive test counts on this shape: 2 root objects but 3 objects in all.
        SceneManager::RegisterScene("SceneTest.Arena", [](engine::Scene&) {
            GameObject::Create("ArenaFloor");
            auto* light = GameObject::Create("ArenaLight");
            GameObject::Create("Lamp")->GetTransform()->SetParent(light->GetTransform());
        });
        SceneManager::RegisterScene("SceneTest.Hud", [](engine::Scene&) { GameObject::Create("HudCanvas"); });
        // Creates one object before it throws, so a test can tell whether what was built up to the
        // failure stays in the scene.
        SceneManager::RegisterScene("SceneTest.Broken", [](engine::Scene&) {
            GameObject::Create("BrokenPart");
            throw std::runtime_error("builder failed");
        });
    }

    // Members are destroyed in reverse order of declaration, so this has to stay above the player.
    Journal journal;  // outlives the player, whose shutdown still writes to it

    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.02f}};
};

// A single load replaces what is loaded, except for objects moved to the scene that survives
// loads. The mark is put on a child to show that it acts on the child's root.
TEST_F(SceneLoading, SingleLoadKeepsOnlyObjectsMarkedToSurvive) {
    auto* kept = GameObject::Create("Kept");
    auto* keptChild = GameObject::Create("KeptChild");
    keptChild->GetTransform()->SetParent(kept->GetTransform());
    SceneManager::DontDestroyOnLoad(keptChild);  // keeps the whole root
    auto* gone = GameObject::Create("Gone");
    gone->AddComponent<Probe>(&journal, "g");
    // A raw pointer tells nothing once its object is destroyed, so the checks go through Ref,
    // which turns false when its object is gone.
    Ref<GameObject> keptRef(kept), keptChildRef(keptChild), goneRef(gone);

    // No frame is running here, so the load is finished when the call returns and the checks need
    // no Step.
    SceneManager::LoadScene("SceneTest.Arena");

    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(keptChildRef);
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(journal.back(), "g.OnDestroy");
    // Both the parent and the marked child now belong to the surviving scene, so the hierarchy was
    // not split.
    EXPECT_EQ(kept->GetScene(), SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(keptChild->GetScene(), SceneManager::DontDestroyOnLoadScene());
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "SceneTest.Arena");
    // The scene holding the survivors is not counted, only the loaded Arena.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_NE(GameObject::Find("ArenaFloor"), nullptr);
    EXPECT_EQ(GameObject::Find("Kept"), kept);

    // The objects were marked once, before the first load, and that has to cover this second one
    // too, while Arena's own objects go.
    SceneManager::LoadScene("SceneTest.Hud");
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(GameObject::Find("ArenaFloor"), nullptr);
}

// An additive load adds its scene next to the loaded one and leaves the active scene alone.
// Unloading it later removes only its own objects.
TEST_F(SceneLoading, AdditiveLoadKeepsBothScenesAndTheActiveOne) {
    SceneManager::LoadScene("SceneTest.Arena");
    engine::Scene* arena = SceneManager::GetActiveScene();
    SceneManager::LoadScene("SceneTest.Hud", LoadSceneMode::Additive);

    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), arena);
    ASSERT_NE(SceneManager::GetSceneByName("SceneTest.Hud"), nullptr);
    EXPECT_EQ(GameObject::Find("HudCanvas")->GetScene(), SceneManager::GetSceneByName("SceneTest.Hud"));
    EXPECT_NE(GameObject::Find("ArenaFloor"), nullptr);
    // Floor and light are the roots; the lamp hangs under the light, so it shows up only in the
    // full count of 3.
    EXPECT_EQ(arena->GetRootGameObjects().size(), 2u);
    EXPECT_EQ(arena->GetAllGameObjects().size(), 3u);

    // Like a load outside a frame, this takes effect before the call returns.
    SceneManager::UnloadScene("SceneTest.Hud");
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(GameObject::Find("HudCanvas"), nullptr);
}

// A load asked for during Update must not pull objects away from callbacks still due in the same
// frame, so the swap waits until the frame ends.
TEST_F(SceneLoading, LoadInsideAFrameTakesEffectAtItsEnd) {
    bool oldSceneDuringLateUpdate = false;
    GameObject::Create("Loader")->AddComponent<Probe>(
        &journal, "l",
        enginetest::ProbeHooks{.update = [](engine::Behaviour&) { SceneManager::LoadScene("SceneTest.Arena"); },
                               .lateUpdate = [&](engine::Behaviour&) {
                                   // Runs after Update has asked for the load, and ArenaFloor must
                                   // not exist yet. The flag starts as false, so the test also
                                   // fails if this hook is not called at all.
                                   oldSceneDuringLateUpdate = GameObject::Find("ArenaFloor") == nullptr;
                               }});
    player.Step();

    EXPECT_TRUE(oldSceneDuringLateUpdate);
    EXPECT_NE(GameObject::Find("ArenaFloor"), nullptr);
    // The loader itself belonged to the replaced scene, so it is gone as well.
    EXPECT_EQ(GameObject::Find("Loader"), nullptr);
}

TEST_F(SceneLoading, AsyncLoadReportsProgressThenActivates) {
    auto op = SceneManager::LoadSceneAsync("SceneTest.Arena");
    std::vector<float> progress{op->Progress()};
    // The limit of 10 values ends the loop if the operation never finishes, so the test fails
    // instead of hanging.
    while (!op->IsDone() && progress.size() < 10) {
        player.Step();
        progress.push_back(op->Progress());
    }

    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.45f, 0.9f, 1.0f}));
    EXPECT_FALSE(op->Failed());
    ASSERT_NE(op->GetScene(), nullptr);
    EXPECT_EQ(op->GetScene(), SceneManager::GetActiveScene());
    EXPECT_NE(GameObject::Find("ArenaFloor"), nullptr);
}

// With activation held back, loading stops at 0.9: the operation is not done, its handler is not
// called and the scene's objects do not exist.
TEST_F(SceneLoading, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    auto op = SceneManager::LoadSceneAsync("SceneTest.Hud", LoadSceneMode::Additive);
    // Has to come before the frames run, since an unhindered load would activate in the third.
    op->SetAllowSceneActivation(false);
    bool completedCalled = false;
    op->OnCompleted([&](engine::AsyncOperation&) { completedCalled = true; });

    // Ten frames are well past the three a free load needs, so what still holds the operation back
    // is the flag.
    player.Run(10);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(GameObject::Find("HudCanvas"), nullptr);

    op->SetAllowSceneActivation(true);
    // One frame after the release is enough both to activate the scene and to call the completion
    // handler.
    player.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completedCalled);
    EXPECT_NE(GameObject::Find("HudCanvas"), nullptr);
    // The player's initial scene plus the Hud.
    EXPECT_EQ(SceneManager::SceneCount(), 2);
}

// Both kinds of load refuse a name that was not registered, and the current scene and its objects
// stay as they were.
TEST_F(SceneLoading, UnknownSceneLogsAnErrorAndChangesNothing) {
    LogCapture logs;
    auto* here = GameObject::Create("Here");
    engine::Scene* before = SceneManager::GetActiveScene();

    SceneManager::LoadScene("SceneTest.Missing");
    // Still returns an operation, so a caller can wait for it and ask for the result as usual:
    // done, failed and without a scene.
    auto op = SceneManager::LoadSceneAsync("SceneTest.Missing");
    player.Step();

    // One error from the direct load and one from the asynchronous one.
    EXPECT_EQ(logs.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "SceneTest.Missing"));
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    EXPECT_EQ(op->GetScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), before);
    EXPECT_EQ(GameObject::Find("Here"), here);
    EXPECT_FALSE(SceneManager::HasScene("SceneTest.Missing"));
}

// Lookups by name and by tag cover the initial scene, the additive one and the surviving one, but
// pass over objects that are inactive or on their way out.
TEST_F(SceneLoading, FindSeesActiveObjectsOfEveryLoadedScene) {
    SceneManager::LoadScene("SceneTest.Hud", LoadSceneMode::Additive);
    auto* kept = GameObject::Create("Kept");
    kept->SetTag("Player");
    SceneManager::DontDestroyOnLoad(kept);
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetTag("Enemy");
    hidden->SetActive(false);
    auto* leaving = GameObject::Create("Leaving");
    // No frame runs between this call and the lookups, so Find has to skip an object as soon as
    // Destroy has been called on it.
    engine::Object::Destroy(leaving);

    EXPECT_EQ(GameObject::Find("Kept"), kept);
    EXPECT_NE(GameObject::Find("HudCanvas"), nullptr);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Leaving"), nullptr);
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), kept);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
    EXPECT_TRUE(kept->CompareTag("Player"));
}

// New objects go to the active scene, and loading additively does not change which one that is; it
// has to be set.
TEST_F(SceneLoading, ActiveSceneChoosesWhereNewObjectsGo) {
    SceneManager::LoadScene("SceneTest.Hud", LoadSceneMode::Additive);
    engine::Scene* hud = SceneManager::GetSceneByName("SceneTest.Hud");
    ASSERT_TRUE(SceneManager::SetActiveScene(hud));
    EXPECT_EQ(GameObject::Create("Overlay")->GetScene(), hud);
    // The surviving scene and null are both refused with false, and the earlier choice stays in
    // force.
    EXPECT_FALSE(SceneManager::SetActiveScene(SceneManager::DontDestroyOnLoadScene()));
    EXPECT_FALSE(SceneManager::SetActiveScene(nullptr));
    EXPECT_EQ(SceneManager::GetActiveScene(), hud);
}

// An object shares its parent's scene, so attaching it under a parent elsewhere moves it there
// together with its children.
TEST_F(SceneLoading, ReparentingIntoAnotherSceneMovesTheObject) {
    SceneManager::LoadScene("SceneTest.Hud", LoadSceneMode::Additive);
    auto* canvas = GameObject::Find("HudCanvas");
    auto* item = GameObject::Create("Item");
    auto* icon = GameObject::Create("Icon");
    icon->GetTransform()->SetParent(item->GetTransform());

    // Item starts in the initial scene and the canvas is in the Hud. Icon is not touched directly
    // and has to follow its parent.
    item->GetTransform()->SetParent(canvas->GetTransform());

    EXPECT_EQ(item->GetScene(), canvas->GetScene());
    EXPECT_EQ(icon->GetScene(), canvas->GetScene());
    // Proves the move was real: Icon was created outside the Hud and yet is destroyed with it.
    SceneManager::UnloadScene("SceneTest.Hud");
    EXPECT_EQ(GameObject::Find("Icon"), nullptr);
}

// An exception from a scene builder or a completion handler is logged and does not leave the
// player's frame.
TEST_F(SceneLoading, FailingBuilderOrCompletionHandlerDoesNotBreakTheFrame) {
    LogCapture logs;
    auto op = SceneManager::LoadSceneAsync("SceneTest.Broken", LoadSceneMode::Additive);
    bool laterHandlerCalled = false;
    // Added before the handler that sets the flag, so the flag shows that one failing handler does
    // not keep later ones from being called.
    op->OnCompleted([](engine::AsyncOperation&) { throw std::runtime_error("handler failed"); });
    op->OnCompleted([&](engine::AsyncOperation&) { laterHandlerCalled = true; });

    // Three frames take the load through activation, where the builder and then the handlers run;
    // the further Step shows that the player still works afterwards.
    EXPECT_NO_THROW(player.Run(3));
    EXPECT_NO_THROW(player.Step());

    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(laterHandlerCalled);
    // The object made before the builder threw is kept, and the operation still counts as done.
    EXPECT_NE(GameObject::Find("BrokenPart"), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogType::Exception, "builder failed"));
    EXPECT_TRUE(logs.Contains(engine::LogType::Exception, "handler failed"));
}

// Creates objects from OnDestroy both while a load clears a scene and while the player shuts down.
// It does not use the fixture, because the player has to end inside the test body.
TEST(SceneTeardown, OnDestroyCreatingObjectsWhileScenesGoIsSafe) {
    LogCapture logs;
    Journal journal;
    auto spawn = [](engine::Behaviour&) { GameObject::Create("Spawned"); };
    SceneManager::RegisterScene("SceneTest.Next", [](engine::Scene&) {});
    {
        // The inner block ends the player before the journal is read, so the callbacks from its
        // shutdown are already recorded.
        engine::Player player;
        GameObject::Create("Plain")->AddComponent<Probe>(&journal, "p", enginetest::ProbeHooks{.onDestroy = spawn});
        auto* kept = GameObject::Create("Kept");
        kept->AddComponent<Probe>(&journal, "k", enginetest::ProbeHooks{.onDestroy = spawn});
        SceneManager::DontDestroyOnLoad(kept);
        SceneManager::LoadScene("SceneTest.Next");  // "Plain" goes now, "Kept" with the player
        player.Step();
    }
    // Exactly one entry each: the object spawned during destruction neither loses the callback nor
    // causes it a second time.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "k.OnDestroy"), 1);
}

} // namespace
