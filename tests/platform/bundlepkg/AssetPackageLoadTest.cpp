// Loading from the shipped content (offline play):
//   1. usage
//   2. initialisation
//   3. loads: async, sync, kinds, missing locations, corrupt and truncated bundles
//   4. read methods through the decryption services
//   5. dependencies, reference counts and unloading
//   6. scenes, all assets, awaiting

#include "tests/platform/bundlepkg/PackageTestSupport.h"

#include "platform/bundlepkg/OfflineParameters.h"
#include "platform/bundlepkg/SimulationParameters.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Task.h"

namespace {

using namespace pkgtest;
using pkg::AssetHandle;
using pkg::OperationStatus;

// Builds four bundles that most tests share. The prefab bundle holds two assets and depends on
// materials/common.pakx, so loading the ball opens two bundles. Only the prefab bundle takes the
// given read method. The other three stay Plain, which lets a test count decryption calls for
// exactly one bundle.
std::vector<BundleSpec> SampleBundles(pkg::BundleReadMethod prefabMethod = pkg::BundleReadMethod::Plain) {
    return {
        {"materials/common.pakx", {Text("materials/common.txt", "common", "shared")}, pkg::BundleReadMethod::Plain, {"base"}, {}},
        {"prefabs/ball.pakx", {Prefab("prefabs/ball.prefab", "ball"), Text("prefabs/ball_info.txt", "ball_info", "round")},
         prefabMethod, {"base"}, {"materials/common.pakx"}},
        {"scene/map_03.pakx", {Scene("scene/map_03.scnx", "map_03", "Floor")}, pkg::BundleReadMethod::Plain, {"maps"}, {}},
        {"UIAtlas/Common.pakx", {Text("UIAtlas/Common/Icons.spriteatlas", "icons", "atlas")}, pkg::BundleReadMethod::Plain, {}, {}},
    };
}

// Fixture for packages opened on shipped files. Tests that expect initialisation to fail, or that
// need parameters without decryption services, build their own parameters instead of calling Open,
// because Open expects success and fills the services in.
class OfflineLoad : public PackageTest {
protected:
    /// Writes `content` as the shipped content and initialises "DefaultPackage" offline on it.
    std::shared_ptr<pkg::AssetPackage> Open(const Content& content, std::shared_ptr<TestDecryption> decryption = nullptr,
                                            std::string root = {}) {
        // The files must be on disk before InitializeAsync, which looks for the version file and
        // the manifest there. Content goes to BuiltinRoot() even when another root is passed, so a
        // custom root has to lead back to this same folder.
        content.WriteTo(BuiltinRoot());
        auto package = pkg::PackageSystem::CreatePackage("DefaultPackage");
        auto parameters = std::make_shared<pkg::OfflineParameters>();
        // A null argument falls back to the fixture's own services, so a package made here has
        // some even when all its bundles are Plain.
        parameters->DecryptionServices = decryption ? decryption : m_decryption;
        parameters->BuiltinRootFolder = root.empty() ? BuiltinRoot().string() : root;
        auto init = package->InitializeAsync(parameters);
        // Initialisation finishes over several steps, so the test drives them itself, with 10 as
        // the limit. EXPECT is used because the ASSERT macros return without a value and cannot
        // stand in a function that returns the package; after a failure the caller still gets the
        // package and runs on.
        EXPECT_TRUE(StepUntil([&] { return init->IsDone(); }, 10));
        EXPECT_EQ(init->Status(), OperationStatus::Succeeded) << init->Error();
        return package;
    }
    // GoogleTest creates a new fixture object for each test, so the call counters in here do not
    // carry over from one test to the next.
    std::shared_ptr<TestDecryption> m_decryption = std::make_shared<TestDecryption>();
};

// ---- 1. Usage ----------------------------------------------------------------------------------

TEST_F(OfflineLoad, LoadsAPrefabByLocationAndInstantiatesIt) {
    auto package = Open(Build("DefaultPackage", "7", SampleBundles()));
    EXPECT_EQ(package->GetPackageVersion(), "7");

    // The callback is added after the load has started. That is in time because completion waits
    // for a later step, which the IsDone check below pins down before any stepping happens.
    auto handle = package->LoadAssetAsync<engine::GameObjectTemplate>("prefabs/ball.prefab");
    int calls = 0;
    handle->OnCompleted([&](AssetHandle& h) {
        ++calls;
        // The callback receives the very object the caller holds, not a second handle to the same
        // asset.
        EXPECT_EQ(&h, handle.get());
    });
    EXPECT_FALSE(handle->IsDone());  // completes in a later package step, never inside the call
    ASSERT_TRUE(StepUntil([&] { return handle->IsDone(); }, 5));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handle->Status(), OperationStatus::Succeeded);
    EXPECT_TRUE(handle->LastError().empty());
    ASSERT_NE(handle->GetAssetObject<engine::GameObjectTemplate>(), nullptr);
    engine::GameObject* instance = handle->InstantiateSync();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetName(), "ball");
    // One more step after completion shows that the callback is not run again while the finished
    // handle stays alive.
    Player().Step();
    EXPECT_EQ(calls, 1);
}

// ---- 2. Initialisation -------------------------------------------------------------------------

TEST_F(OfflineLoad, InitialisesFromTheStreamingAssetsAddressOfTheRoot) {
    // On Android the streaming path is an address only web requests read; the package maps it.
    const std::string address = engine::Application::StreamingAssetsPath() + "/Android/ResPackage";
    // If the address were already the plain folder path, the load below would succeed without any
    // mapping and the test would prove nothing.
    ASSERT_NE(address, BuiltinRoot().string());
    // The content is written to BuiltinRoot() while the parameters carry the address, so
    // initialisation succeeds only if the package turns the address back into that folder.
    auto package = Open(Build("DefaultPackage", "3", SampleBundles()), nullptr, address);
    auto handle = package->LoadAssetSync("materials/common.txt");
    EXPECT_EQ(handle->Status(), OperationStatus::Succeeded) << handle->LastError();
}

// The first attempt runs on a root nothing was written to, so it fails at the version file and
// names it. The same package and the same parameters then succeed once the files exist, which
// means a failed attempt must leave no state that blocks the next one.
TEST_F(OfflineLoad, InitialisationFailsClearlyAndMayBeRetried) {
    auto package = pkg::PackageSystem::CreatePackage("DefaultPackage");
    auto parameters = std::make_shared<pkg::OfflineParameters>();
    parameters->BuiltinRootFolder = BuiltinRoot().string();
    auto init = package->InitializeAsync(parameters);
    ASSERT_TRUE(StepUntil([&] { return init->IsDone(); }, 5));
    EXPECT_EQ(init->Status(), OperationStatus::Failed);
    EXPECT_NE(init->Error().find("DefaultPackage.version"), std::string::npos) << init->Error();
    EXPECT_FALSE(package->IsInitialized());

    // Loads are still taken and fail through their handles.
    auto handle = package->LoadAssetAsync("prefabs/ball.prefab");
    // No step runs between the load and this check: before initialisation succeeds, the returned
    // handle has already failed. The caller gets neither a null handle nor an exception.
    EXPECT_EQ(handle->Status(), OperationStatus::Failed);
    EXPECT_NE(handle->LastError().find("not initialized"), std::string::npos);

    Build("DefaultPackage", "4", SampleBundles()).WriteTo(BuiltinRoot());
    auto again = package->InitializeAsync(parameters);
    ASSERT_TRUE(StepUntil([&] { return again->IsDone(); }, 5));
    EXPECT_EQ(again->Status(), OperationStatus::Succeeded) << again->Error();
    // Once the package is initialised, a further call is a usage error. It throws from the call
    // itself instead of returning a failed operation.
    EXPECT_THROW(package->InitializeAsync(parameters), std::logic_error);
}

TEST_F(OfflineLoad, CorruptShippedManifestFailsInitialisation) {
    Content content = Build("DefaultPackage", "5", SampleBundles());
    // The version file still says 5, so the package goes on to open DefaultPackage_5.json. The
    // text there stops after a key with no value, so the failure comes from the parser and not
    // from a missing file.
    content.files["DefaultPackage_5.json"] = Bytes("{\"FileVersion\": 1, \"PackageName\": ");
    content.WriteTo(BuiltinRoot());
    auto package = pkg::PackageSystem::CreatePackage("DefaultPackage");
    auto parameters = std::make_shared<pkg::OfflineParameters>();
    parameters->BuiltinRootFolder = BuiltinRoot().string();
    auto init = package->InitializeAsync(parameters);
    ASSERT_TRUE(StepUntil([&] { return init->IsDone(); }, 5));
    EXPECT_EQ(init->Status(), OperationStatus::Failed);
    EXPECT_NE(init->Error().find("not valid JSON"), std::string::npos) << init->Error();
}

TEST_F(OfflineLoad, SimulationReadsThePreparedFolder) {
    // The folder is derived from the package name alone. Writing and reading both call
    // SimulateManifestFolder with the same name, so they meet in the same place without using
    // BuiltinRoot().
    Build("DefaultPackage", "9", SampleBundles()).WriteTo(pkg::SimulationParameters::SimulateManifestFolder("DefaultPackage"));
    auto package = pkg::PackageSystem::CreatePackage("DefaultPackage");
    auto parameters = std::make_shared<pkg::SimulationParameters>();
    parameters->SimulateManifestFilePath = pkg::SimulationParameters::SimulateManifestFolder("DefaultPackage");
    auto init = package->InitializeAsync(parameters);
    ASSERT_TRUE(StepUntil([&] { return init->IsDone(); }, 5));
    ASSERT_EQ(init->Status(), OperationStatus::Succeeded) << init->Error();
    EXPECT_EQ(package->GetPlayMode(), pkg::PlayMode::EditorSimulate);
    EXPECT_EQ(package->LoadAssetSync("materials/common.txt")->Status(), OperationStatus::Succeeded);
}

// ---- 3. Loads ----------------------------------------------------------------------------------

TEST_F(OfflineLoad, LocationsMatchIgnoringCaseAndWithoutExtension) {
    auto package = Open(Build("DefaultPackage", "1", SampleBundles()));
    struct Case {
        const char* location;
        const char* assetName;
    };
    // The four cases are the exact location, the same in lower case, mixed case without an
    // extension, and lower case without an extension. "Prefabs/Ball" must give ball and not
    // ball_info, although both names begin with the same text, so a prefix match would not be
    // enough.
    for (const Case& c : {Case{"UIAtlas/Common/Icons.spriteatlas", "icons"}, Case{"uiatlas/common/icons.spriteatlas", "icons"},
                          Case{"Prefabs/Ball", "ball"}, Case{"prefabs/ball_info", "ball_info"}}) {
        auto handle = package->LoadAssetSync(c.location);
        ASSERT_EQ(handle->Status(), OperationStatus::Succeeded) << c.location << ": " << handle->LastError();
        EXPECT_EQ(handle->AssetObject()->GetName(), c.assetName) << c.location;
    }
    EXPECT_EQ(package->GetBundleName("Prefabs/Ball.prefab"), "prefabs/ball.pakx");
    // An unknown location gives an empty bundle name, not an exception, so callers have to test
    // for it.
    EXPECT_EQ(package->GetBundleName("prefabs/none.prefab"), "");
}

TEST_F(OfflineLoad, FailedLoadsCompleteWithAClearError) {
    auto package = Open(Build("DefaultPackage", "1", SampleBundles()));
    struct Case {
        const char* name;
        std::function<std::shared_ptr<AssetHandle>()> load;
        const char* errorPart;
    };
    // The lambdas hold the loads back until the loop calls them, so each case starts its own load.
    // The wrong-kind case uses a location that exists, and its message names both the real kind
    // and the requested one.
    const std::vector<Case> cases{
        {"missing async", [&] { return package->LoadAssetAsync("prefabs/none.prefab"); }, "no asset at the location 'prefabs/none.prefab'"},
        {"missing sync", [&] { return package->LoadAssetSync("prefabs/none.prefab"); }, "no asset at the location"},
        {"wrong kind", [&] { return package->LoadAssetAsync<engine::SceneAsset>("prefabs/ball.prefab"); },
         "is a GameObjectTemplate, not a SceneAsset"},
    };
    for (const Case& c : cases) {
        auto handle = c.load();
        int calls = 0;
        // The synchronous load has already finished when its callback is added here. The count of
        // 1 below therefore also requires that a callback added late still runs, and runs once.
        handle->OnCompleted([&](AssetHandle&) { ++calls; });
        ASSERT_TRUE(StepUntil([&] { return handle->IsDone(); }, 3)) << c.name;
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(handle->Status(), OperationStatus::Failed) << c.name;
        EXPECT_EQ(handle->AssetObject(), nullptr) << c.name;
        EXPECT_NE(handle->LastError().find(c.errorPart), std::string::npos) << c.name << ": " << handle->LastError();
    }
}

TEST_F(OfflineLoad, CorruptOrTruncatedBundleFailsTheHandleAndLaterLoadsRetry) {
    Content content = Build("DefaultPackage", "1", SampleBundles());
    const std::string file = content.FileOf("prefabs/ball.pakx");
    auto good = content.files[file];
    auto corrupt = good;
    // The size is kept so that the size comparison against the manifest passes and the load gets
    // as far as the container check. A shorter file would stop earlier, with the other message
    // tested below.
    for (std::size_t i = 0; i < 6; ++i) corrupt[i] = 'X';  // same size, no container magic
    content.files[file] = corrupt;
    auto package = Open(content);

    auto handle = package->LoadAssetAsync("prefabs/ball.prefab");
    ASSERT_TRUE(StepUntil([&] { return handle->IsDone(); }, 3));
    EXPECT_EQ(handle->Status(), OperationStatus::Failed);
    EXPECT_NE(handle->LastError().find("not a valid bundle container"), std::string::npos) << handle->LastError();
    EXPECT_NE(handle->LastError().find("prefabs/ball.pakx"), std::string::npos);

    auto truncated = good;
    // Half the bytes trip the size check. The manifest was built from the good file, so if that
    // had 400 bytes the file now has 200 and the error quotes 400.
    truncated.resize(truncated.size() / 2);
    // The package is already open, so the file is replaced directly on disk. The stream is a
    // temporary that ends with this statement, which flushes and closes the file before the next
    // load reads it.
    std::ofstream(BuiltinRoot() / file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(truncated.data()), static_cast<std::streamsize>(truncated.size()));
    auto second = package->LoadAssetSync("prefabs/ball.prefab");
    EXPECT_EQ(second->Status(), OperationStatus::Failed);
    EXPECT_NE(second->LastError().find("the manifest says " + std::to_string(good.size())), std::string::npos) << second->LastError();

    std::ofstream(BuiltinRoot() / file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
    // The two failed handles are still alive at this point. The load succeeds all the same, so a
    // failure must not be remembered for the asset or its bundle; each new load reads the file
    // again.
    auto third = package->LoadAssetSync("prefabs/ball.prefab");
    EXPECT_EQ(third->Status(), OperationStatus::Succeeded) << third->LastError();
}

TEST_F(OfflineLoad, MissingDependencyFailsTheLoad) {
    Content content = Build("DefaultPackage", "1", SampleBundles());
    // The file is removed after Build, so the manifest still lists the bundle and the dependency
    // on it. Only the read fails, and the error has to name the dependency, not just the prefab
    // bundle that was asked for.
    content.files.erase(content.FileOf("materials/common.pakx"));
    auto package = Open(content);
    auto handle = package->LoadAssetSync("prefabs/ball.prefab");
    EXPECT_EQ(handle->Status(), OperationStatus::Failed);
    EXPECT_NE(handle->LastError().find("a dependency failed"), std::string::npos) << handle->LastError();
    EXPECT_NE(handle->LastError().find("materials/common.pakx"), std::string::npos) << handle->LastError();
}

// ---- 4. Read methods ---------------------------------------------------------------------------

TEST_F(OfflineLoad, EveryReadMethodGoesThroughTheDecryptionServices) {
    struct Case {
        pkg::BundleReadMethod method;
        // A pointer to member lets each case name the counter it expects to move, while the
        // services object is created fresh in every round.
        int TestDecryption::*counter;
    };
    for (const Case& c : {Case{pkg::BundleReadMethod::FileOffset, &TestDecryption::offsetCalls},
                          Case{pkg::BundleReadMethod::Memory, &TestDecryption::memoryCalls},
                          Case{pkg::BundleReadMethod::Stream, &TestDecryption::streamCalls}}) {
        const std::string name(pkg::BundleReadMethodName(c.method));
        auto decryption = std::make_shared<TestDecryption>();
        auto package = Open(Build("DefaultPackage", "1", SampleBundles(c.method)), decryption);
        auto handle = package->LoadAssetSync<engine::GameObjectTemplate>("prefabs/ball.prefab");
        EXPECT_EQ(handle->Status(), OperationStatus::Succeeded) << name << ": " << handle->LastError();
        // Exactly one call, although two bundles are opened: the dependency materials/common.pakx
        // is Plain and does not go through the services. The sum on the next line shows that
        // neither of the other two methods was used as well.
        EXPECT_EQ((*decryption).*c.counter, 1) << name;
        EXPECT_EQ(decryption->offsetCalls + decryption->memoryCalls + decryption->streamCalls, 1) << name;
        if (c.method == pkg::BundleReadMethod::Stream) {
            // More than 10 reads shows that the loader keeps calling until it has the data,
            // instead of taking one short read for the end of the stream.
            EXPECT_GT(decryption->streamReads, 10);  // 7-byte chunks
        }
        // Every round creates "DefaultPackage" anew, so the package system is reset first and the
        // files are removed after it. The next round then starts with an empty folder and no
        // package left from this one.
        pkg::PackageSystem::Destroy();
        pkg::PackageSystem::Initialize();
        fs::remove_all(BuiltinRoot());
    }
}

TEST_F(OfflineLoad, EncipheredBundleWithoutServicesOrWithAFailingServiceFails) {
    // Only the memory method is overridden, so the bundles below have to be built with
    // BundleReadMethod::Memory for the exception to be reached.
    class Throwing : public TestDecryption {
    public:
        std::vector<std::uint8_t> LoadFromMemory(const pkg::StoredBundleInfo&) override { throw std::runtime_error("bad key"); }
    };
    Content content = Build("DefaultPackage", "1", SampleBundles(pkg::BundleReadMethod::Memory));
    content.WriteTo(BuiltinRoot());
    // Open always supplies decryption services, so the parameters are made by hand here with that
    // field left unset. Initialisation only has to finish; the lack of services shows up in the
    // load that needs them.
    auto package = pkg::PackageSystem::CreatePackage("DefaultPackage");
    auto parameters = std::make_shared<pkg::OfflineParameters>();
    parameters->BuiltinRootFolder = BuiltinRoot().string();
    auto init = package->InitializeAsync(parameters);
    ASSERT_TRUE(StepUntil([&] { return init->IsDone(); }, 5));
    auto handle = package->LoadAssetSync("prefabs/ball.prefab");
    EXPECT_NE(handle->LastError().find("no decryption services were given"), std::string::npos) << handle->LastError();

    // The first package has the same name as the one Open is about to create, so the system is
    // reset in between.
    pkg::PackageSystem::Destroy();
    pkg::PackageSystem::Initialize();
    auto throwing = Open(content, std::make_shared<Throwing>());
    auto second = throwing->LoadAssetSync("prefabs/ball.prefab");
    EXPECT_EQ(second->Status(), OperationStatus::Failed);
    // The exception thrown by the services does not leave LoadAssetSync. Its text ends up in the
    // handle's error, like any other failed load.
    EXPECT_NE(second->LastError().find("bad key"), std::string::npos) << second->LastError();
}

// ---- 5. Dependencies, reference counts, unloading ----------------------------------------------

TEST_F(OfflineLoad, HandlesCountReferencesAndUnloadUnusedAssetsFreesWhatNoneUses) {
    auto package = Open(Build("DefaultPackage", "1", SampleBundles()));
    auto first = package->LoadAssetSync("prefabs/ball.prefab");
    // The asset is already loaded, so even the asynchronous call returns a finished handle, with
    // no step in between.
    auto second = package->LoadAssetAsync("prefabs/ball.prefab");  // shares the loaded asset
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(first->AssetObject(), second->AssetObject());
    auto info = package->LoadAssetSync("prefabs/ball_info.txt");
    const auto loaded = package->GetLoadedBundles();
    ASSERT_EQ(loaded.size(), 2u);  // the prefab's bundle and its dependency
    EXPECT_EQ(loaded[0].BundleName, "materials/common.pakx");
    // Counts follow loaded assets, not handles. There are three handles but only two assets: ball
    // counts once although two handles share it, and ball_info counts once, which gives 2. The
    // dependency gets the same 2, since both assets need it, and it is listed ahead of the bundle
    // that depends on it.
    EXPECT_EQ(loaded[0].RefCount, 2);
    EXPECT_EQ(loaded[1].RefCount, 2);

    // This reference observes the asset without keeping it alive. It turns false once the asset is
    // destroyed, which is how the checks below see the moment of unloading.
    engine::Ref<engine::Asset> ball(first->AssetObject());
    first->Release();
    // A released handle stops giving out its asset at once, even though the asset itself lives on
    // through the second handle.
    EXPECT_EQ(first->AssetObject(), nullptr);
    package->UnloadUnusedAssets();
    EXPECT_TRUE(ball);  // still referenced by the second handle
    second->Release();
    second->Release();  // a second release does nothing
    package->UnloadUnusedAssets();
    EXPECT_TRUE(ball) << "the bundle stays open while ball_info uses it, so its assets stay";
    ASSERT_EQ(package->GetLoadedBundles().size(), 2u);
    // Both ball handles are gone, so the count has dropped from 2 to 1 and what remains belongs to
    // ball_info. A bundle is unloaded as a whole, so that one user also keeps the ball asset
    // alive.
    EXPECT_EQ(package->GetLoadedBundles()[1].RefCount, 1);

    info.reset();  // dropping a handle releases it too
    package->UnloadUnusedAssets();
    // With the last user gone, one call frees the prefab bundle and the dependency that only it
    // was using.
    EXPECT_TRUE(package->GetLoadedBundles().empty());
    EXPECT_FALSE(ball) << "unloading the bundle destroys its assets";

    // Unloading is not final: the same location loads again from the file and gives a live asset.
    auto again = package->LoadAssetSync("prefabs/ball.prefab");
    EXPECT_EQ(again->Status(), OperationStatus::Succeeded);
    EXPECT_NE(again->AssetObject(), nullptr);
}

TEST_F(OfflineLoad, UnloadLeavesLoadsInFlightAlone) {
    auto package = Open(Build("DefaultPackage", "1", SampleBundles()));
    auto handle = package->LoadAssetAsync("prefabs/ball.prefab");
    // Releasing before completion does not cancel the load. The unload that follows must skip it,
    // because the load still needs its bundles; it finishes as Succeeded, and only the second
    // unload, after completion, frees them.
    handle->Release();
    package->UnloadUnusedAssets();
    ASSERT_TRUE(StepUntil([&] { return handle->IsDone(); }, 3));
    EXPECT_EQ(handle->Status(), OperationStatus::Succeeded);
    package->UnloadUnusedAssets();
    EXPECT_TRUE(package->GetLoadedBundles().empty());
}

// ---- 6. Scenes, all assets, awaiting -----------------------------------------------------------

TEST_F(OfflineLoad, SceneLoadReplacesTheOpenScenes) {
    auto package = Open(Build("DefaultPackage", "1", SampleBundles()));
    // A scene made in code gives the load something to replace. It is stepped in and checked
    // first, since its absence at the end means nothing unless it was open before.
    engine::SceneManager::RegisterScene("Boot", [](engine::Scene& s) { s.CreateGameObject("BootRoot"); });
    engine::SceneManager::LoadScene("Boot");
    Player().Step();
    ASSERT_NE(engine::SceneManager::GetSceneByName("Boot"), nullptr);

    auto handle = package->LoadSceneAsync("scene/map_03.scnx");
    int calls = 0;
    handle->OnCompleted([&](pkg::SceneHandle&) { ++calls; });
    ASSERT_TRUE(StepUntil([&] { return handle->IsDone(); }, 20));
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(handle->Status(), OperationStatus::Succeeded) << handle->LastError();
    EXPECT_EQ(handle->SceneName(), "map_03");
    ASSERT_NE(handle->SceneObject(), nullptr);
    EXPECT_EQ(handle->SceneObject()->GetRootGameObjects().at(0)->GetName(), "Floor");
    // The loaded scene takes the place of what was open; it is not added beside it.
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Boot"), nullptr);

    auto notScene = package->LoadSceneAsync("prefabs/ball.prefab");
    // The kind is known without opening the bundle, so the handle has failed before any step runs.
    EXPECT_EQ(notScene->Status(), OperationStatus::Failed);
    EXPECT_NE(notScene->LastError().find("not a scene"), std::string::npos);
}

TEST_F(OfflineLoad, AShutDownLetsGoOfTheHandlesItsUnfinishedLoadsWouldHaveCompleted) {
    auto package = Open(Build("DefaultPackage", "1", SampleBundles()));
    engine::SceneManager::RegisterScene("Boot", [](engine::Scene& s) { s.CreateGameObject("BootRoot"); });
    auto handle = package->LoadSceneAsync("scene/map_03.scnx");
    // The load must still be pending here, otherwise Shutdown would find no waiting completion to
    // let go of.
    ASSERT_FALSE(handle->IsDone());
    int calls = 0;
    // A caller that drops its handle keeps it alive through its completion, as fire-and-forget loads do.
    handle->OnCompleted([&calls, handle](pkg::SceneHandle&) { ++calls; });
    // The handle now holds a callback that holds the handle, a cycle that reference counting alone
    // cannot end. The weak pointer watches the handle without adding an owner, so after the reset
    // below only the cycle and the package can keep it alive.
    std::weak_ptr<pkg::SceneHandle> watched = handle;
    handle.reset();
    ASSERT_FALSE(watched.expired());

    package->Shutdown();

    // Expiry shows that the shutdown dropped the callback and so broke the cycle; otherwise the
    // handle would leak. The callback is discarded without being run, which is why the count stays
    // 0.
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(calls, 0);
}

TEST_F(OfflineLoad, AllAssetsLoadTakesTheWholeBundle) {
    auto package = Open(Build("DefaultPackage", "1", SampleBundles()));
    // The location only selects the bundle. Any asset in it would do, and the result holds
    // ball_info as well, in the order in which the bundle lists its assets.
    auto handle = package->LoadAllAssetsAsync("prefabs/ball.prefab");
    int calls = 0;
    handle->OnCompleted([&](pkg::AllAssetsHandle&) { ++calls; });
    ASSERT_TRUE(StepUntil([&] { return handle->IsDone(); }, 3));
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(handle->Status(), OperationStatus::Succeeded) << handle->LastError();
    std::vector<std::string> names;
    for (engine::Asset* a : handle->AllAssetObjects()) names.push_back(a->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"ball", "ball_info"}));

    // The kind narrows the result: of the prefab and the text in this bundle only ball_info is a
    // Text, so one asset is left.
    auto texts = package->LoadAllAssetsAsync("prefabs/ball.prefab", engine::AssetKind::Text);
    ASSERT_TRUE(StepUntil([&] { return texts->IsDone(); }, 3));
    EXPECT_EQ(texts->AllAssetObjects().size(), 1u);
    EXPECT_EQ(package->LoadAllAssetsAsync("none/x.txt")->Status(), OperationStatus::Failed);
}

TEST_F(OfflineLoad, HandlesAreAwaitableFromTasksAndRoutines) {
    auto package = Open(Build("DefaultPackage", "1", SampleBundles()));
    // The lambda captures by reference and is itself a coroutine. Its captures live in the lambda
    // object and not in the coroutine frame, so the lambda has to stay in a named variable until
    // the task is done.
    auto load = [&]() -> engine::Task<std::shared_ptr<AssetHandle>> {
        auto handle = package->LoadAssetAsync<engine::TextAsset>("materials/common.txt");
        // The handle is a local of the coroutine, so the frame owns it while the task is suspended
        // and hands it out through the result.
        co_await *handle;
        co_return handle;
    };
    auto task = load();
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 5));
    auto handle = task.Result();
    ASSERT_NE(handle->GetAssetObject<engine::TextAsset>(), nullptr);
    EXPECT_EQ(handle->GetAssetObject<engine::TextAsset>()->GetText(), "shared");

    // An already finished handle does not cost a frame.
    auto done = package->LoadAssetSync("materials/common.txt");
    bool resumed = false;
    auto immediate = [&]() -> engine::Task<> {
        co_await *done;
        resumed = true;
    };
    // The task starts running as soon as it is called, and awaiting a finished handle does not
    // suspend it. The flag is therefore set before this call returns, with no step taken.
    auto t2 = immediate();
    EXPECT_TRUE(resumed);

    // From a routine on a host behaviour.
    engine::Behaviour* host = engine::GameObject::Create("Host")->AddComponent<engine::Behaviour>();
    std::string routineText;
    // The routine captures nothing and takes what it needs as parameters, since those are copied
    // into the coroutine frame. The frame then owns the handle, while the string is only pointed
    // to and must outlive the routine.
    auto routine = [](std::shared_ptr<AssetHandle> h, std::string* out) -> engine::Routine {
        co_await *h;
        *out = h->GetAssetObject<engine::TextAsset>()->GetText();
    };
    host->StartRoutine(routine(package->LoadAssetAsync<engine::TextAsset>("prefabs/ball_info.txt"), &routineText));
    // The text itself signals the end of the routine. This works because the expected content,
    // "round", is not empty.
    ASSERT_TRUE(StepUntil([&] { return !routineText.empty(); }, 5));
    EXPECT_EQ(routineText, "round");

    // Operations too.
    auto other = pkg::PackageSystem::CreatePackage("Other");
    auto parameters = std::make_shared<pkg::OfflineParameters>();
    parameters->BuiltinRootFolder = BuiltinRoot().string();
    auto init = other->InitializeAsync(parameters);
    bool initDone = false;
    auto awaitInit = [&]() -> engine::Task<> {
        // Awaiting an operation that fails resumes normally and does not throw, so the flag is set
        // either way and the caller has to read Status() afterwards.
        co_await *init;
        initDone = true;
    };
    auto t3 = awaitInit();
    ASSERT_TRUE(StepUntil([&] { return initDone; }, 5));
    EXPECT_EQ(init->Status(), OperationStatus::Failed);  // "Other" ships nothing
}

} // namespace
