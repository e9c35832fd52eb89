// The built-in resource pool: instances from templates of the built-in resources folder, reuse by
// name, oldest first.
#include "tests/framework/resources/BuiltInResourcesTestSupport.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/resources/SceneObjectPool.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace GameFramework;
using engine::GameObject;
using engine::Vector3;

class SceneObjectPoolTest : public builtintest::BuiltInResourcesTest {
protected:
    /// A name no other test of the process uses, nor another run of this one (the pool lives
    /// for the process).
    static std::string Unique(const std::string& base) {
        // The counter is shared by all tests of the process, so repeated calls with one base still
        // differ: the first call of a run with "coin" in UsageExample gives "coin_UsageExample_1".
        static int calls = 0;
        return base + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
               std::to_string(++calls);
    }
    // The same pool serves all tests and keeps its templates and waiting objects between them, so
    // each test has to work under names of its own.
    SceneObjectPool& pool = *SceneObjectPool::GetInstance();
};

TEST_F(SceneObjectPoolTest, UsageExample) {
    const std::string name = Unique("coin");
    // The pool puts the prefix given to GetObj in front of the name, so the template has to lie at
    // "Pool/" plus that name.
    WriteTemplate("Pool/" + name, "template-root");

    GameObject* coin = pool.GetObj(name, Vector3(1, 2, 3), "Pool/");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetName(), name);  // named by the pool, not after the template
    EXPECT_EQ(coin->GetTransform()->GetPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(coin->GetTransform()->GetRotation(), engine::Quaternion::Identity());
    EXPECT_EQ(coin->GetTransform()->GetChildCount(), 1);

    pool.RecycleObj(coin);
    EXPECT_FALSE(coin->ActiveSelf());
    // The recycled object is handed out again instead of a new instance, switched on and moved to
    // the new position.
    EXPECT_EQ(pool.GetObj(name, Vector3(4, 5, 6), "Pool/"), coin);
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_EQ(coin->GetTransform()->GetPosition(), Vector3(4, 5, 6));
    EXPECT_EQ(SceneObjectPool::GetInstance(), &pool);
}

TEST_F(SceneObjectPoolTest, TemplateIsLoadedOncePerName) {
    const std::string name = Unique("gem");
    WriteTemplate(name, "r");
    GameObject* first = pool.GetObj(name, Vector3(), "");
    // With the file gone and unused assets dropped, a second instance can only come from the
    // template the pool itself holds.
    RemoveResource(name + ".prefab");
    engine::Resources::UnloadUnusedAssets();
    GameObject* second = pool.GetObj(name, Vector3(), "");  // the pool still has the template
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The template is looked up by name only: another prefix does not load again.
    EXPECT_NE(pool.GetObj(name, Vector3(), "Elsewhere/"), nullptr);
}

// Waiting objects leave in the order in which they were recycled. Recycling does not detach or
// move them, and handing one out again keeps its parent.
TEST_F(SceneObjectPoolTest, RecycledObjectsComeBackOldestFirstAndKeepTheirPlace) {
    const std::string name = Unique("shot");
    WriteTemplate(name, "r");
    GameObject* parent = GameObject::Create("parent");
    GameObject* a = pool.GetObj(name, Vector3(), "");
    GameObject* b = pool.GetObj(name, Vector3(), "");
    a->GetTransform()->SetParent(parent->GetTransform(), false);
    b->GetTransform()->SetPosition(Vector3(7, 0, 0));
    pool.RecycleObj(a);
    pool.RecycleObj(b);
    EXPECT_EQ(a->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(b->GetTransform()->GetPosition(), Vector3(7, 0, 0));

    EXPECT_EQ(pool.GetObj(name, Vector3(), ""), a);
    EXPECT_EQ(a->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(pool.GetObj(name, Vector3(), ""), b);
    // Both waiting objects have been taken, so this call has to create a new instance.
    GameObject* fresh = pool.GetObj(name, Vector3(), "");
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
}

// Recycling files an object under the name it carries at that moment, so renaming it moves it to
// another queue and the queue of its first name stays empty.
TEST_F(SceneObjectPoolTest, ObjectsAreFiledUnderTheirCurrentName) {
    const std::string name = Unique("box");
    const std::string other = Unique("renamed");
    WriteTemplate(name, "r");
    GameObject* box = pool.GetObj(name, Vector3(), "");
    box->SetName(other);
    pool.RecycleObj(box);
    EXPECT_EQ(pool.GetObj(other, Vector3(), ""), box);  // no template of that name needed
    EXPECT_NE(pool.GetObj(name, Vector3(), ""), box);
}

// A failed lookup answers null with one warning naming the full path. Since the failure is not
// stored, the same call succeeds as soon as the template exists.
TEST_F(SceneObjectPoolTest, MissingTemplateGivesNoObjectAndIsNotRemembered) {
    const std::string name = Unique("ghost");
    EXPECT_EQ(pool.GetObj(name, Vector3(), "Nowhere/"), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "Nowhere/" + name), 1);
    WriteTemplate("Nowhere/" + name, "r");
    EXPECT_NE(pool.GetObj(name, Vector3(), "Nowhere/"), nullptr);
    pool.RecycleObj(nullptr);  // nothing
}

// An object can be destroyed from outside while the pool still lists it. GetObj has to pass over
// such an entry and go on to the next waiting object.
TEST_F(SceneObjectPoolTest, ObjectDestroyedWhileWaitingIsSkipped) {
    const std::string name = Unique("crate");
    WriteTemplate(name, "r");
    GameObject* gone = pool.GetObj(name, Vector3(), "");
    GameObject* kept = pool.GetObj(name, Vector3(), "");
    pool.RecycleObj(gone);
    pool.RecycleObj(kept);
    // The destroyed object was recycled first, so it is at the front of the queue when GetObj
    // looks.
    engine::Object::Destroy(gone);
    player->Step();
    EXPECT_EQ(pool.GetObj(name, Vector3(), ""), kept);
}

} // namespace
