// Reference counts, deferred unloads and the registry's life cycle.
#include "tests/framework/resources/AssetBundleManagerTestSupport.h"

#include "engine/assets/AssetBundle.h"
#include "framework/resources/AssetBundleLoadOperationFull.h"

using namespace GameFramework;
using namespace bundlemgrtest;

namespace {

// Follows opened bundles from their first reference to their unloading. A load adds a reference to
// the bundle and to its dependencies, UnloadAssetBundle gives them back, and a record that reaches
// zero becomes an unload candidate with a countdown in game time. The tests watch this through
// Record, CountOf and IsCandidate, where null or -1 means that the bundle is not open, and let
// time pass with RunSeconds. ForceUnloadBundle, UnloadAllExcept and Shutdown do not wait for the
// countdown.
class AssetBundleManagerTest : public BundleManagerTest {
protected:
    /// a and b both need d; d needs nothing; s stands alone.
    void InstallShared() {
        // The order matters: files are named by position, so d is stored as f2, and the retry test
        // at the end takes away exactly that file.
        Install({{"a", {{"A", "alpha"}}, {"d"}},
                 {"b", {{"B", "beta"}}, {"d"}},
                 {"d", {{"D", "delta"}}, {}},
                 {"s", {{"S", "solo"}}, {}}});
        LoadManifestNow();
    }
};

TEST_F(AssetBundleManagerTest, UsageExampleLoadsAnAssetWithItsDependency) {
    InstallShared();
    auto op = AssetBundleManager::LoadAssetAsync<engine::TextAsset>("a", "A");
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }));
    ASSERT_NE(op->GetAsset<engine::TextAsset>(), nullptr);
    EXPECT_EQ(op->GetAsset<engine::TextAsset>()->GetText(), "alpha");
    EXPECT_EQ(CountOf("a"), 1);
    EXPECT_EQ(CountOf("d"), 1);
    // The dependencies are recorded under the bundle that needs them, so that releasing a can also
    // release d.
    EXPECT_EQ(AssetBundleManager::BundleDependencies().at("a"), std::vector<std::string>{"d"});
    EXPECT_TRUE(AssetBundleManager::PendingRequests().empty());
    // An operation can be done while the manager still lists it, so a few more frames are allowed.
    // The result is ignored because the next line checks the same condition.
    RunUntil([] { return AssetBundleManager::Operations().empty(); }, 5);
    EXPECT_TRUE(AssetBundleManager::Operations().empty());
}

TEST_F(AssetBundleManagerTest, ReleasedBundlesUnloadAfterSixtySecondsOfGameTimeOnly) {
    InstallShared();
    auto op = AssetBundleManager::LoadAssetAsync<engine::TextAsset>("a", "A");
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }));
    engine::Ref<engine::Asset> asset = op->GetAsset<engine::Asset>();
    // Holding the bundle itself lets the test ask whether it was unloaded after its record has
    // left the registry.
    auto bundleA = Record("a")->m_AssetBundle;

    // The caller releases just a. The count of d falls along with it, since the load of a was its
    // one user.
    AssetBundleManager::UnloadAssetBundle("a");
    EXPECT_EQ(CountOf("a"), 0);
    EXPECT_EQ(CountOf("d"), 0);
    EXPECT_TRUE(IsCandidate("a"));
    EXPECT_TRUE(IsCandidate("d"));

    engine::Time::SetTimeScale(0.0f);
    // These are 120 * 60 = 7200 frames, twice the interval, but at time scale 0 they add no game
    // time.
    RunSeconds(120);
    EXPECT_NE(Record("a"), nullptr) << "paused game time must not count down";
    engine::Time::SetTimeScale(1.0f);
    // The two runs add up to 59 + 1.5 = 60.5 seconds, so the unload is shown to fall between 59
    // and 60.5 seconds of running time.
    RunSeconds(59);
    EXPECT_NE(Record("a"), nullptr);
    EXPECT_NE(Record("d"), nullptr);
    RunSeconds(1.5);
    EXPECT_EQ(Record("a"), nullptr);
    EXPECT_EQ(Record("d"), nullptr);
    EXPECT_TRUE(AssetBundleManager::UnloadCandidates().empty());
    EXPECT_TRUE(bundleA->IsUnloaded());
    // The test still holds this reference, yet it reads as empty: a reference does not keep an
    // asset alive once its bundle is unloaded.
    EXPECT_FALSE(asset) << "the bundle goes with its objects";
}

TEST_F(AssetBundleManagerTest, DependencyInFlightForTwoBundlesArrivesWithCountTwo) {
    InstallShared();
    auto opA = AssetBundleManager::LoadAssetBundleAsync("a");
    auto opB = AssetBundleManager::LoadAssetBundleAsync("b");
    // The first load's request brings one reference by itself, so only the second user is parked
    // here. On arrival that gives 1 + 1 = 2.
    EXPECT_EQ(AssetBundleManager::PendingReferences().at("d"), 1);
    ASSERT_TRUE(RunUntil([&] { return opA->IsDone() && opB->IsDone(); }));
    EXPECT_EQ(CountOf("d"), 2);
    EXPECT_TRUE(AssetBundleManager::PendingReferences().empty()) << "consumed on arrival";

    // Released and unloaded, d comes back with only the reference of its new user.
    AssetBundleManager::UnloadAssetBundle("a");
    AssetBundleManager::UnloadAssetBundle("b");
    EXPECT_EQ(CountOf("d"), 0);
    RunSeconds(61);
    ASSERT_EQ(Record("d"), nullptr);
    OpenNow("a");
    EXPECT_EQ(CountOf("d"), 1);
    AssetBundleManager::UnloadAssetBundle("a");
    RunSeconds(61);
    EXPECT_EQ(Record("d"), nullptr) << "a stale pending reference would keep d for ever";
}

// Both calls are made before a frame is stepped, so the second one finds the bundle still in
// flight. It must add a reference to a and to d just as a separate load would, or the first
// release would unload the bundle under the other caller.
TEST_F(AssetBundleManagerTest, SecondCallerOfABundleInFlightHoldsItsOwnReference) {
    InstallShared();
    auto first = AssetBundleManager::LoadAssetBundleAsync("a");
    auto second = AssetBundleManager::LoadAssetBundleAsync("a");
    ASSERT_TRUE(RunUntil([&] { return first->IsDone() && second->IsDone(); }));
    EXPECT_EQ(CountOf("a"), 2);
    EXPECT_EQ(CountOf("d"), 2);

    // One caller lets go: the other still holds a and its dependency.
    AssetBundleManager::UnloadAssetBundle("a");
    // This is longer than the 60 second interval, so a bundle that survives it was not counting
    // down.
    RunSeconds(61);
    ASSERT_NE(Record("a"), nullptr);
    ASSERT_NE(Record("d"), nullptr);
    EXPECT_EQ(CountOf("a"), 1);
    EXPECT_EQ(CountOf("d"), 1);

    AssetBundleManager::UnloadAssetBundle("a");
    RunSeconds(61);
    EXPECT_EQ(Record("a"), nullptr);
    EXPECT_EQ(Record("d"), nullptr);
}

TEST_F(AssetBundleManagerTest, CandidateReferencedAgainStopsCounting) {
    InstallShared();
    OpenNow("s");
    AssetBundleManager::UnloadAssetBundle("s");
    RunSeconds(30);
    ASSERT_TRUE(IsCandidate("s"));
    EXPECT_LT(Record("s")->m_retrieveStartTime, 31.0f);
    auto again = OpenNow("s");
    // The same record comes back, so objects already loaded from the bundle stay valid.
    EXPECT_EQ(again->GetAssetBundle(), Record("s")) << "not reopened";
    EXPECT_EQ(CountOf("s"), 1);
    EXPECT_FALSE(IsCandidate("s"));
    EXPECT_EQ(Record("s")->m_retrieveStartTime, LoadedAssetBundle::NotCounting);
    // The earlier countdown had about 30 seconds left and a fresh one would take 60. After 90
    // seconds the bundle would be gone in either case, so the countdown has really stopped.
    RunSeconds(90);
    EXPECT_NE(Record("s"), nullptr);
}

TEST_F(AssetBundleManagerTest, CloseAutoUnLoadKeepsEveryCount) {
    InstallShared();
    OpenNow("a");
    // With this flag set, UnloadAssetBundle changes no count, neither of the bundle nor of its
    // dependency, so no candidate arises.
    AssetBundleManager::CloseAutoUnLoadAssetBundle = true;
    AssetBundleManager::UnloadAssetBundle("a");
    EXPECT_EQ(CountOf("a"), 1);
    EXPECT_EQ(CountOf("d"), 1);
    EXPECT_TRUE(AssetBundleManager::UnloadCandidates().empty());
    AssetBundleManager::Shutdown();
    // The fixture's reset relies on this: it calls Shutdown and does not clear the flag itself,
    // and a flag left set would stop unloading in later tests.
    EXPECT_FALSE(AssetBundleManager::CloseAutoUnLoadAssetBundle);
}

TEST_F(AssetBundleManagerTest, ForceUnloadIgnoresTheCount) {
    InstallShared();
    for (int i = 0; i < 3; ++i) OpenNow("s");
    ASSERT_EQ(CountOf("s"), 3);
    // Adds a fourth reference and an asset loaded from the bundle, so the forced unload has both
    // to override.
    auto op = AssetBundleManager::LoadAssetAsync<engine::TextAsset>("s", "S");
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }));
    engine::Ref<engine::Asset> asset = op->GetAsset<engine::Asset>();
    ASSERT_TRUE(asset);

    AssetBundleManager::ForceUnloadBundle("s");
    EXPECT_EQ(Record("s"), nullptr);
    EXPECT_FALSE(asset);
    AssetBundleManager::ForceUnloadBundle("s");  // already gone: nothing happens
    AssetBundleManager::ForceUnloadBundle("never-opened");
}

TEST_F(AssetBundleManagerTest, ForcedCandidateDoesNotRemoveItsSuccessor) {
    InstallShared();
    OpenNow("s");
    AssetBundleManager::UnloadAssetBundle("s");
    ASSERT_TRUE(IsCandidate("s"));
    AssetBundleManager::ForceUnloadBundle("s");
    // The candidate entry must go together with the record. The same name is opened again next,
    // and a leftover entry would still be counting.
    EXPECT_FALSE(IsCandidate("s"));
    OpenNow("s");
    RunSeconds(61);
    EXPECT_NE(Record("s"), nullptr) << "the old record's countdown must not unload the new one";
}

TEST_F(AssetBundleManagerTest, UnloadAllExceptKeepsListedDependenciesAndManifest) {
    InstallShared();
    OpenNow("a");
    OpenNow("s");
    auto s = Record("s")->m_AssetBundle;
    AssetBundleManager::UnloadAssetBundle("a");
    // The list names just a. Its dependency d stays because a needs it, and the manifest bundle
    // stays without being listed, while s goes although its reference was never released.
    AssetBundleManager::UnloadAllExcept({"a"});
    EXPECT_NE(Record("a"), nullptr);
    EXPECT_NE(Record("d"), nullptr);
    EXPECT_NE(Record(kGame), nullptr);
    EXPECT_EQ(Record("s"), nullptr);
    EXPECT_TRUE(s->IsUnloaded());
    // The kept bundles lose their countdown even though a had already been released, so they stay
    // open until something else unloads them.
    EXPECT_TRUE(AssetBundleManager::UnloadCandidates().empty());
    RunSeconds(61);
    EXPECT_NE(Record("a"), nullptr) << "no longer a candidate";
}

TEST_F(AssetBundleManagerTest, UnloadAllExceptEndsTheOperationsItDrops) {
    InstallShared();
    auto op = AssetBundleManager::LoadAssetBundleAsync("b");
    // No frame is stepped after this call, so the checks below show that the operation is ended at
    // once, by an error text and not by a result.
    AssetBundleManager::UnloadAllExcept({});
    EXPECT_TRUE(AssetBundleManager::Operations().empty());
    EXPECT_TRUE(op->IsDone()) << "a waiting caller must not wait for ever";
    EXPECT_EQ(op->GetAssetBundle(), nullptr);
    // The error text belongs to the derived class. The cast is unchecked and relies on
    // LoadAssetBundleAsync creating an AssetBundleLoadOperationFull.
    EXPECT_FALSE(std::static_pointer_cast<AssetBundleLoadOperationFull>(op)->DownloadingError().empty());
    // The request in flight stays and still opens the bundle.
    ASSERT_TRUE(RunUntil([] { return AssetBundleManager::PendingRequests().empty(); }));
    // The reference taken by the dropped load still counts, although its operation handed out no
    // bundle.
    EXPECT_EQ(CountOf("b"), 1);
}

TEST_F(AssetBundleManagerTest, ShutdownForgetsEverythingAndDestroysTheObject) {
    InstallShared();
    OpenNow("a");
    // Leaves b in flight while a is open, so Shutdown meets both an opened bundle and a waiting
    // caller.
    auto pending = AssetBundleManager::LoadAssetBundleAsync("b");
    auto bundle = Record("a")->m_AssetBundle;
    ASSERT_NE(AssetBundleManager::managerObject(), nullptr);

    AssetBundleManager::Shutdown();
    EXPECT_TRUE(AssetBundleManager::LoadedAssetBundles().empty());
    EXPECT_TRUE(AssetBundleManager::PendingRequests().empty());
    EXPECT_TRUE(AssetBundleManager::PendingReferences().empty());
    EXPECT_TRUE(AssetBundleManager::BundleDependencies().empty());
    EXPECT_TRUE(AssetBundleManager::Operations().empty());
    EXPECT_TRUE(bundle->IsUnloaded());
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_TRUE(pending->IsDone());
    // The object's destruction takes effect with the next frame, so the step has to come before
    // the search.
    player->Step();
    EXPECT_EQ(engine::GameObject::Find(std::string(AssetBundleManager::ObjectName)), nullptr);
    EXPECT_EQ(AssetBundleManager::managerObject(), nullptr);

    // A new start works from scratch.
    AssetBundleManager::Initialize();
    // The build on disk and the bundle services outlast Shutdown, so Install is not repeated. The
    // manifest has to be loaded again before a can find its dependency.
    LoadManifestNow();
    OpenNow("a");
    EXPECT_EQ(CountOf("a"), 1);
}

TEST_F(AssetBundleManagerTest, ManagerObjectSurvivesSceneLoads) {
    engine::GameObject* go = AssetBundleManager::managerObject();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetName(), "AssetBundleManager");
    EXPECT_NE(go->GetComponent<AssetBundleManager>(), nullptr);
    AssetBundleManager::Initialize();
    // A second Initialize must find the existing object; another one would mean a second manager
    // component at work.
    EXPECT_EQ(AssetBundleManager::managerObject(), go) << "one manager object";
    // The scene is empty, so a manager object found after the load can only be the one from
    // before.
    engine::SceneManager::RegisterScene("BundleMgrEmpty", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("BundleMgrEmpty");
    player->Step();
    EXPECT_EQ(AssetBundleManager::managerObject(), go);
}

TEST_F(AssetBundleManagerTest, ARetryAfterAFailedDependencyAsksForTheDependencyAgain) {
    InstallShared();
    // d is file 2: take it away, so loading a fails on its dependency.
    const std::filesystem::path dFile = GameFolder() / FileOf(2);
    // The file is moved out of the game folder but stays inside the install folder, so the rename
    // remains on one file system and TearDown removes whatever is left.
    const std::filesystem::path kept = installFolder / "d.kept";
    std::filesystem::rename(dFile, kept);
    auto first = AssetBundleManager::LoadAssetAsync<engine::TextAsset>("a", "A");
    ASSERT_TRUE(RunUntil([&] { return first->IsDone(); }));
    // The file of a is intact and a does open; the missing dependency alone makes the load fail.
    EXPECT_EQ(first->GetAsset<engine::TextAsset>(), nullptr);
    EXPECT_TRUE(AssetBundleManager::LoadErrors().contains("d"));
    // The caller gives its reference back, as a failed load does; a stays opened for its grace time.
    AssetBundleManager::UnloadAssetBundle("a");
    ASSERT_NE(Record("a"), nullptr);

    // The file is back: the retry opens it now, not after a's grace time.
    std::filesystem::rename(kept, dFile);
    auto retry = AssetBundleManager::LoadAssetAsync<engine::TextAsset>("a", "A");
    // At 1/60 second a frame, 60 frames are about one second, far less than the grace time. A pass
    // therefore cannot come from a having expired and been opened afresh.
    ASSERT_TRUE(RunUntil([&] { return retry->IsDone(); }, 60));
    ASSERT_NE(retry->GetAsset<engine::TextAsset>(), nullptr) << ConsoleText();
    EXPECT_EQ(retry->GetAsset<engine::TextAsset>()->GetText(), "alpha");
    // A remembered error for d would make each later load of a fail, so the retry has to clear it.
    EXPECT_FALSE(AssetBundleManager::LoadErrors().contains("d"));
    EXPECT_EQ(CountOf("a"), 1);
    // The failed attempt must leave no reference behind: d counts the retry alone.
    EXPECT_EQ(CountOf("d"), 1);
}

} // namespace
