// Hot update and tag downloads against a loopback remote host serving package versions.
#include "tests/framework/resources/PackageTestSupport.h"

#include "engine/assets/TextAsset.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/resources/PatchManager.h"
#include "framework/resources/TagPatchManager.h"

#include "tests/engine/web/LoopbackHttpServer.h"

#include <atomic>
#include <mutex>
#include <optional>

namespace {

using namespace GameFramework;
using namespace packagetest;
using engine::LogType;

/// Version 57 as shipped: the configuration bundle, plus an "extra" bundle that the manifest
/// lists but the app does not ship (it is fetched by tag).
PackageBuilder Version57() {
    PackageBuilder v("57");
    // The app ships only the first bundle; the "extra" one is written too and then removed by
    // BootHost. The tags matter because the tag download test selects its files by them.
    v.Bundle("data/config.pakx", {{"data/config/hero.json", Text("hero", "v57")}}, bp::BundleReadMethod::Plain, {"base"})
        .Bundle("extra/a.pakx", {{"extra/a.txt", Text("a", "extra content")}}, bp::BundleReadMethod::Memory, {"extra"});
    return v;
}

/// Version 58: a changed configuration bundle and a new one.
PackageBuilder Version58() {
    PackageBuilder v("58");
    // The "extra" bundle has the same content as in version 57, while the hero text differs.
    // Stored file names carry a hash of the bytes, so the changed configuration gets a new file
    // name and counts as missing.
    v.Bundle("data/config.pakx", {{"data/config/hero.json", Text("hero", "v58")}}, bp::BundleReadMethod::Plain, {"base"})
        .Bundle("extra/a.pakx", {{"extra/a.txt", Text("a", "extra content")}}, bp::BundleReadMethod::Memory, {"extra"})
        .Bundle("levels/l1.pakx", {{"levels/l1.txt", Text("l1", "level one")}}, bp::BundleReadMethod::Stream, {"levels"});
    return v;
}

// Adds a loopback HTTP server to the package fixture. Tests ship version 57, serve another version
// and run a manager against it. Each served path counts its hits first and then looks for an
// override, so a test can replace a single reply by hit number while the other files stay intact.
class PatchManagerTest : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        server.emplace();
        // The SDK layer is created by the base SetUp and the URL needs a running server, so this
        // comes last. The layer reads cdnRoot at each question, so setting it before the module is
        // initialised is early enough.
        packageSdk->cdnRoot = server->Url("/cdn");
    }
    void TearDown() override {
        // The route handlers use overrides, m_mutex and m_hits through `this`. Those members are
        // declared after the server and would be destroyed before it, so the server goes first,
        // while they still exist.
        server.reset();
        PackageTest::TearDown();
    }

    /// Path of a remote file of the team's host.
    static std::string RemotePath(const std::string& file, const std::string& team = "team3") {
        // The middle parts must match the fixed answers of PackageSdk. The version file of team3
        // becomes "/cdn/team3/com.arena.game/1.0.0/DefaultPackage.version".
        return "/cdn/" + team + "/com.arena.game/1.0.0/" + file;
    }

    /// Serves every file of `version` (and its version file) through `Reply`.
    void Serve(const PackageBuilder& version, const std::string& team = "team3") {
        for (const auto& [name, body] : version.Files()) {
            const std::string path = RemotePath(name, team);
            // The handler outlives the map that Files() returned, so it keeps its own copies of
            // path and body. The version file has the same path in every version, so serving a
            // second version relies on the later route taking over.
            server->Route(path, [this, path, body = body](const enginetest::HttpExchange&) {
                int hit;
                {
                    // The lock covers only the counter. An override may block for seconds, and
                    // Hits() must stay callable from the test meanwhile.
                    std::lock_guard lock(m_mutex);
                    hit = ++m_hits[path];
                }
                // The map is read here without the lock, so a test fills overrides before it
                // starts the patch that sends requests.
                if (auto it = overrides.find(path); it != overrides.end()) return it->second(hit);
                return enginetest::HttpReply{200, body, {}, 0, {}};
            });
        }
    }

    // Looks only at team3 paths. A file that was never asked for answers 0, and counts add up over
    // the whole test, across several Serve calls.
    int Hits(const std::string& file) {
        std::lock_guard lock(m_mutex);
        return m_hits[RemotePath(file)];
    }

    /// Ships version 57 (without the "extra" file) and initialises the module in host mode.
    void BootHost(TeamType team = TeamType::Team3) {
        const PackageBuilder shipped = Version57();
        shipped.WriteTo(BuiltinFolder());
        // The shipped manifest still lists this bundle, so the package knows it but has to
        // download it.
        fs::remove(BuiltinFolder() / shipped.FileNameOf("extra/a.pakx"));
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with a
        // module that is not ready.
        ASSERT_EQ(InitModule(3, team), 1);
        ASSERT_TRUE(Module()->isInit);
    }

    /// Starts the patch and pumps frames until its callback came; answers the number of calls.
    int RunPatch(PatchManager& manager, int maxFrames = 4000) {
        int calls = 0;
        manager.StartPatch([&calls] { ++calls; });
        // Pump stops at the first call or when the frames run out, in which case the answer is 0.
        Pump([&calls] { return calls > 0; }, maxFrames);
        // Two more frames give a wrongly repeated callback the chance to show up, so an answer of
        // 1 means exactly one call so far.
        player->Run(2);
        return calls;
    }

    std::string ActiveVersion() { return Module()->package->GetPackageVersion(); }

    // Loads the text through the module's active manifest, which makes it a check of the content
    // and not just of the version number. On failure the answer carries the load error, so a
    // failed comparison shows the reason.
    std::string HeroText() {
        auto handle = Module()->LoadAssetSync<engine::TextAsset>("data/config/hero.json");
        auto* text = handle ? handle->GetAssetObject<engine::TextAsset>() : nullptr;
        return text ? text->GetText() : "not loaded: " + (handle ? handle->LastError() : std::string());
    }

    // Place of a downloaded bundle file in the cache, by its stored file name with hash, not by
    // its bundle name.
    std::string CachedFile(const std::string& file) const {
        return bp::PackageFiles::CacheFolder("DefaultPackage") + "/Files/" + file;
    }

    // Optional, so that it can be built after the base SetUp and dropped before the base TearDown.
    std::optional<enginetest::LoopbackHttpServer> server;
    /// Replies by path that replace the served file: given the hit number (1 for the first).
    std::map<std::string, std::function<enginetest::HttpReply(int hit)>> overrides;

private:
    std::mutex m_mutex;
    // Keyed by full request path, team folder included; guarded by m_mutex because handlers count
    // while the test reads.
    std::map<std::string, int> m_hits;
};

// Has to equal what PackageFiles::VersionFileName gives for the package; otherwise overrides set
// under this name would never match a request.
const std::string kVersionFile = "DefaultPackage.version";

// ---- Usage ---------------------------------------------------------------------------------

TEST_F(PatchManagerTest, UsageNewerVersionIsDownloadedAndSwitchedTo) {
    BootHost();
    const PackageBuilder remote = Version58();
    Serve(remote);
    // Loading the old text first shows that the patch also replaces content that was already in
    // use.
    ASSERT_EQ(HeroText(), "v57");

    PatchManager manager(PatchProcess::V2);
    std::vector<std::pair<int, int>> counts;  // (current, total) files per progress report
    std::int64_t lastBytes = 0, totalBytes = 0;
    std::vector<std::string> started;
    // The callback passes the total before the current count, while the pairs are stored the other
    // way round.
    manager.OnDownloadProgressCallback = [&](int total, int current, std::int64_t allBytes, std::int64_t doneBytes) {
        counts.emplace_back(current, total);
        totalBytes = allBytes;
        lastBytes = doneBytes;
    };
    manager.OnStartDownloadFileCallback = [&](const std::string& name, std::int64_t) { started.push_back(name); };

    ASSERT_EQ(RunPatch(manager), 1);

    EXPECT_FALSE(manager.HasFailed()) << manager.Error();
    EXPECT_EQ(ActiveVersion(), "58");
    EXPECT_EQ(Hits(kVersionFile), 1);
    EXPECT_EQ(Hits(bp::PackageFiles::ManifestFileName("DefaultPackage", "58")), 1);
    // The changed configuration bundle, the new level bundle and the never-shipped extra bundle.
    EXPECT_EQ(started.size(), 3u);
    EXPECT_EQ(Hits(remote.FileNameOf("data/config.pakx")), 1);
    EXPECT_EQ(Hits(remote.FileNameOf("levels/l1.pakx")), 1);
    ASSERT_FALSE(counts.empty());
    // The last report must say that 3 of 3 files are done; the bytes done must likewise have
    // reached the total.
    EXPECT_EQ(counts.back(), std::make_pair(3, 3));
    EXPECT_EQ(lastBytes, totalBytes);

    EXPECT_EQ(HeroText(), "v58");
    auto level = Module()->LoadAssetSync<engine::TextAsset>("levels/l1.txt");
    ASSERT_NE(level->GetAssetObject<engine::TextAsset>(), nullptr) << level->LastError();
    EXPECT_EQ(level->GetAssetObject<engine::TextAsset>()->GetText(), "level one");
}

// ---- Nothing to do -------------------------------------------------------------------------

TEST_F(PatchManagerTest, SameOrOlderRemoteVersionDownloadsNothing) {
    BootHost();
    for (const char* remoteVersion : {"57", "56"}) {
        SCOPED_TRACE(remoteVersion);
        // Neither version holds any bundles, which is enough because the patch ends after
        // comparing version numbers.
        Serve(PackageBuilder(remoteVersion));
        // Both passes expect the same log line exactly once, so lines of the pass before must go.
        // The request count cannot be reset and is compared as a difference instead.
        capture->Clear();
        const int before = server->RequestCount();
        PatchManager manager(PatchProcess::V2);
        ASSERT_EQ(RunPatch(manager), 1);
        EXPECT_FALSE(manager.HasFailed());
        EXPECT_EQ(capture->Count("本地版本号超前 跳过热更"), 1);
        EXPECT_EQ(server->RequestCount() - before, 1) << "only the version was asked";
        EXPECT_EQ(ActiveVersion(), "57");
    }
}

TEST_F(PatchManagerTest, NewerVersionWithEverythingCachedSwitchesAtOnce) {
    BootHost();
    // Version 58 holds exactly the shipped bundles (the extra one comes first by tag).
    TagPatchManager tags;
    Serve(Version57());
    int over = 0;
    // Success adds 1 and failure 100, so the sum is 1 only for a single successful report; a
    // failure gives 100 and a doubled success 2.
    tags.OnDownloadOverCallback = [&over](bool ok) { over += ok ? 1 : 100; };
    tags.StartPatch({"extra"}, {});
    Pump([&over] { return over > 0; });
    ASSERT_EQ(over, 1);

    PackageBuilder v58("58");
    // Bundle names and contents equal those of version 57, so the hashed file names do too. One
    // file is found among the shipped ones and the other in the cache, leaving only the manifest
    // to fetch.
    v58.Bundle("data/config.pakx", {{"data/config/hero.json", Text("hero", "v57")}}, bp::BundleReadMethod::Plain, {"base"})
        .Bundle("extra/a.pakx", {{"extra/a.txt", Text("a", "extra content")}}, bp::BundleReadMethod::Memory, {"extra"});
    Serve(v58);
    std::vector<std::string> started;
    PatchManager manager(PatchProcess::V2);
    manager.OnStartDownloadFileCallback = [&](const std::string& name, std::int64_t) { started.push_back(name); };
    ASSERT_EQ(RunPatch(manager), 1);
    EXPECT_FALSE(manager.HasFailed()) << manager.Error();
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(ActiveVersion(), "58");
}

TEST_F(PatchManagerTest, OfflineModeSkipsAndTagDownloadsRefuse) {
    Version57().WriteTo(BuiltinFolder());
    ASSERT_EQ(InitModule(YOResourcesModule::OfflineMode), 1);

    PatchManager manager(PatchProcess::V2);
    int calls = 0;
    manager.StartPatch([&calls] { ++calls; });
    // No frame has been stepped yet, so the callback must have come from within StartPatch.
    EXPECT_EQ(calls, 1) << "called at once";
    EXPECT_EQ(capture->Count(" 当前为单机模式跳过热更过程"), 1);

    TagPatchManager tags;
    std::vector<std::string> told;
    tags.ErrorAction = [&told](const std::string& text) { told.push_back(text); };
    int tagCalls = 0;
    tags.StartPatch({"extra"}, [&tagCalls] { ++tagCalls; });
    // A few frames give a late callback or request time to appear before the checks that there was
    // none.
    player->Run(3);
    EXPECT_EQ(tagCalls, 0);
    EXPECT_EQ(told, std::vector<std::string>{"当前为单机模式 无法使用下载功能"});
    EXPECT_EQ(capture->Count(LogType::Error, "当前为单机模式 无法使用下载功能"), 1);
    EXPECT_EQ(server->RequestCount(), 0);
}

TEST_F(PatchManagerTest, ManagersNeedAnInitialisedModule) {
    // The fixture installs the SDK layer but InitModule has not run here, so both constructors
    // must throw.
    EXPECT_THROW(PatchManager{PatchProcess::V1}, GameFrameworkException);
    EXPECT_THROW(TagPatchManager(), GameFrameworkException);
}

// ---- Processes -----------------------------------------------------------------------------

TEST_F(PatchManagerTest, V1GoesOnAtOnceAndSwitchesAtTheNextRun) {
    BootHost();
    const PackageBuilder remote = Version58();
    Serve(remote);

    PatchManager first(PatchProcess::V1);
    int calls = 0;
    int fileStarts = 0;
    first.OnStartDownloadFileCallback = [&](const std::string&, std::int64_t) { ++fileStarts; };
    first.StartPatch([&] {
        ++calls;
        // Checked inside the callback because this is the moment at which the game would go on,
        // still on the old manifest.
        EXPECT_EQ(ActiveVersion(), "57") << "the manifest is not switched in this run";
    });
    Pump([&calls] { return calls > 0; });
    ASSERT_EQ(calls, 1);

    // The download goes on in the background into the cache.
    const std::string level = CachedFile(remote.FileNameOf("levels/l1.pakx"));
    const std::string config = CachedFile(remote.FileNameOf("data/config.pakx"));
    // Callback and download are separate in this process, so the test waits for the files
    // themselves. `first` has to stay alive meanwhile.
    ASSERT_TRUE(Pump([&] { return fs::exists(level) && fs::exists(config); }));
    player->Run(2);
    EXPECT_EQ(fileStarts, 3);
    EXPECT_EQ(ActiveVersion(), "57");

    // A second manager on the same module stands for the next run. It finds all files of version
    // 58 cached and can switch before its callback.
    PatchManager second(PatchProcess::V1);
    std::vector<std::string> started;
    second.OnStartDownloadFileCallback = [&](const std::string& name, std::int64_t) { started.push_back(name); };
    ASSERT_EQ(RunPatch(second), 1);
    EXPECT_TRUE(started.empty()) << "nothing left to download";
    EXPECT_EQ(ActiveVersion(), "58");
    EXPECT_EQ(HeroText(), "v58");
}

// ---- Remote failures -----------------------------------------------------------------------

TEST_F(PatchManagerTest, AServerThatDoesNotAnswerTimesOut) {
    // Set before the module starts. The value is static and outlives the test, so the base fixture
    // resets it before and after each one.
    PatchRequestSettings::TimeoutSeconds = 1;
    BootHost();
    Serve(Version58());
    overrides[RemotePath(kVersionFile)] = [this](int) {
        // Holds the reply far longer than the one second timeout, so the request can end only by
        // timing out.
        server->HoldUntilReleased(std::chrono::seconds(20));
        return enginetest::HttpReply{200, "58", {}, 0, {}};
    };
    PatchManager manager(PatchProcess::V2);
    // Each frame takes about 1 ms of real time, so the usual 4000 frames might end before the
    // timeouts have run their course.
    ASSERT_EQ(RunPatch(manager, 20000), 1);
    // Lets the held handler return now, so that it does not sit out its 20 seconds while the
    // server is torn down.
    server->Release();
    EXPECT_TRUE(manager.HasFailed());
    EXPECT_GE(capture->Count(LogType::Error, manager.Error()), 1);
    EXPECT_EQ(ActiveVersion(), "57");
}

TEST_F(PatchManagerTest, AFileThatFailsTwiceIsRetriedUntilItArrives) {
    BootHost();
    const PackageBuilder remote = Version58();
    Serve(remote);
    const std::string levelFile = remote.FileNameOf("levels/l1.pakx");
    // Hits 1 and 2 answer 500 and hit 3 delivers the real bytes, hence the expected count of 3
    // below.
    overrides[RemotePath(levelFile)] = [body = remote.Files().at(levelFile)](int hit) {
        if (hit <= 2) return enginetest::HttpReply{500, "busy", {}, 0, {}};
        return enginetest::HttpReply{200, body, {}, 0, {}};
    };
    PatchManager manager(PatchProcess::V2);
    ASSERT_EQ(RunPatch(manager), 1);
    EXPECT_FALSE(manager.HasFailed()) << manager.Error();
    EXPECT_EQ(Hits(levelFile), 3);
    EXPECT_EQ(ActiveVersion(), "58");
}

TEST_F(PatchManagerTest, AFileThatAlwaysFailsEndsThePatchAsFailedOnTheOldManifest) {
    BootHost();
    const PackageBuilder remote = Version58();
    Serve(remote);
    const std::string levelFile = remote.FileNameOf("levels/l1.pakx");
    overrides[RemotePath(levelFile)] = [](int) { return enginetest::HttpReply{500, "broken", {}, 0, {}}; };
    PatchManager manager(PatchProcess::V2);
    ASSERT_EQ(RunPatch(manager), 1);
    EXPECT_TRUE(manager.HasFailed());
    // One first attempt plus the default number of retries; the count follows the setting if it
    // changes.
    EXPECT_EQ(Hits(levelFile), 1 + PatchRequestSettings::DefaultFailedTryAgain);
    EXPECT_GE(capture->Count(LogType::Error, manager.Error()), 1);
    EXPECT_EQ(ActiveVersion(), "57");
    EXPECT_EQ(HeroText(), "v57");
}

TEST_F(PatchManagerTest, ACorruptManifestLeavesThePackageAsItWas) {
    BootHost();
    Serve(Version58());
    // The reply has status 200 but its JSON breaks off, so the failure comes from reading the
    // manifest and not from the transfer. Without a manifest there is no bundle list, hence no
    // file may start.
    overrides[RemotePath(bp::PackageFiles::ManifestFileName("DefaultPackage", "58"))] = [](int) {
        return enginetest::HttpReply{200, "{\"FileVersion\": 1, \"Bundles\": [", {}, 0, {}};
    };
    PatchManager manager(PatchProcess::V2);
    int fileStarts = 0;
    manager.OnStartDownloadFileCallback = [&](const std::string&, std::int64_t) { ++fileStarts; };
    ASSERT_EQ(RunPatch(manager), 1);
    EXPECT_TRUE(manager.HasFailed());
    EXPECT_EQ(fileStarts, 0);
    EXPECT_EQ(ActiveVersion(), "57");
    EXPECT_EQ(HeroText(), "v57");
}

TEST_F(PatchManagerTest, AVersionThatIsNoNumberIsAFailure) {
    BootHost();
    // The text begins with a number higher than 57, so this also shows that the leading digits
    // alone are not accepted as a version.
    PackageBuilder odd("58-beta");
    Serve(odd);
    PatchManager manager(PatchProcess::V2);
    ASSERT_EQ(RunPatch(manager), 1);
    EXPECT_TRUE(manager.HasFailed());
    EXPECT_EQ(ActiveVersion(), "57");
}

TEST_F(PatchManagerTest, AFailedManifestSwitchIsReportedAsAFailure) {
    BootHost();
    const PackageBuilder remote = Version58();
    Serve(remote);
    const std::string manifestFile = bp::PackageFiles::ManifestFileName("DefaultPackage", "58");
    // Atomic because the test's callback sets it while the server's handler reads it.
    std::atomic<bool> broken = false;
    overrides[RemotePath(manifestFile)] = [&broken, body = remote.Files().at(manifestFile)](int) {
        return broken ? enginetest::HttpReply{404, "gone", {}, 0, {}} : enginetest::HttpReply{200, body, {}, 0, {}};
    };
    PatchManager manager(PatchProcess::V2);
    // While the files download, the fetched manifest disappears from the cache and the host.
    manager.OnStartDownloadFileCallback = [&](const std::string&, std::int64_t) {
        // The first manifest request has been answered by now. From here on the host says 404 and
        // the cached copy is gone, so the switch after the downloads has nowhere to take the
        // manifest from.
        broken = true;
        std::error_code ec;
        fs::remove(bp::PackageFiles::CacheFolder("DefaultPackage") + "/Manifests/" + manifestFile, ec);
    };
    ASSERT_EQ(RunPatch(manager), 1);
    EXPECT_TRUE(manager.HasFailed());
    EXPECT_FALSE(manager.Error().empty());
    EXPECT_GE(capture->Count(LogType::Error, manager.Error()), 1);
    EXPECT_EQ(ActiveVersion(), "57");
}

TEST_F(PatchManagerTest, TheRemoteHostIsTheCdnRootOfTheModulesTeam) {
    BootHost(TeamType::Team4);
    // Only the team4 paths are served. The "nothing newer" log line can therefore appear only if
    // the version was read from that folder.
    Serve(PackageBuilder("57"), "team4");
    PatchManager manager(PatchProcess::V2);
    ASSERT_EQ(RunPatch(manager), 1);
    EXPECT_FALSE(manager.HasFailed()) << manager.Error();
    EXPECT_EQ(capture->Count("本地版本号超前 跳过热更"), 1);
}

// ---- Tag downloads -------------------------------------------------------------------------

TEST_F(PatchManagerTest, TagDownloadsFetchTheTaggedBundlesOnDemand) {
    BootHost();
    const PackageBuilder shipped = Version57();
    Serve(shipped);
    const std::string extraFile = shipped.FileNameOf("extra/a.pakx");
    // The manifest knows this location but its bundle file is absent: the load still gives a
    // handle, with no asset object in it.
    EXPECT_EQ(Module()->LoadAssetSync<engine::TextAsset>("extra/a.txt")->AssetObject(), nullptr) << "not here yet";

    TagPatchManager tags;
    std::vector<bool> over;
    std::vector<std::string> started;
    int progressReports = 0;
    tags.OnDownloadOverCallback = [&over](bool ok) { over.push_back(ok); };
    tags.OnStartDownloadFileCallback = [&started](const std::string& name, std::int64_t) { started.push_back(name); };
    tags.OnDownloadProgressCallback = [&progressReports](int, int, std::int64_t, std::int64_t) { ++progressReports; };
    int calls = 0;
    // The unknown tag matches no bundle and must neither add a file nor make the download fail.
    tags.StartPatch({"extra", "nosuchtag"}, [&calls] { ++calls; });
    ASSERT_TRUE(Pump([&over] { return !over.empty(); }));
    player->Run(2);

    EXPECT_EQ(over, std::vector<bool>{true});
    EXPECT_EQ(started, std::vector<std::string>{extraFile});
    EXPECT_GT(progressReports, 0);
    EXPECT_EQ(calls, 0) << "a begun download ends through the download-over callback";
    auto extra = Module()->LoadAssetSync<engine::TextAsset>("extra/a.txt");
    ASSERT_NE(extra->GetAssetObject<engine::TextAsset>(), nullptr) << extra->LastError();
    EXPECT_EQ(extra->GetAssetObject<engine::TextAsset>()->GetText(), "extra content");

    // All cached now: the callback comes at once and nothing is asked.
    const int requests = server->RequestCount();
    // The same manager is used again. With nothing to fetch, the callback given here is called
    // within StartPatch, and the download-over callback stays at its one earlier report.
    tags.StartPatch({"extra"}, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    player->Run(2);
    EXPECT_EQ(server->RequestCount(), requests);
    EXPECT_EQ(over.size(), 1u);
}

} // namespace
