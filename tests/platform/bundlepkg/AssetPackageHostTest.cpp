// Host play against a loopback remote root:
//   1. fixture: shipped version 1, newer versions served on demand
//   2. initialisation and the saved version
//   3. version queries: up to date, newer, time-out, corrupt manifest
//   4. downloaders: progress, retries, failures, tags
//   5. loads that need a download; the built-in query

#include "tests/platform/bundlepkg/PackageTestSupport.h"

#include "platform/bundlepkg/HostParameters.h"
#include "platform/bundlepkg/OfflineParameters.h"

#include "engine/assets/TextAsset.h"

namespace {

using namespace pkgtest;
using pkg::OperationStatus;

// ---- 1. Fixture ------------------------------------------------------------------------------

std::vector<BundleSpec> Version1() {
    // The ball bundle depends on the common one and the two use different read methods. The order
    // matters, since Version2 reaches the ball bundle and its text by index.
    return {
        {"materials/common.pakx", {Text("materials/common.txt", "common", "shared v1")}, pkg::BundleReadMethod::FileOffset, {"base"}, {}},
        {"prefabs/ball.pakx", {Prefab("prefabs/ball.prefab", "ball"), Text("prefabs/ball_info.txt", "ball_info", "info v1")},
         pkg::BundleReadMethod::Plain, {"base"}, {"materials/common.pakx"}},
    };
}

/// Version 2: ball_info changed, two new map bundles (tag "maps") and a new UI bundle (tag "ui").
std::vector<BundleSpec> Version2() {
    // Starting from version 1 leaves the common bundle untouched, so it stays usable from the
    // shipped files and is not part of a later download.
    auto specs = Version1();
    specs[1].items[1].content = "info v2";
    // The three new bundles use Stream, Memory and Plain, so loading their texts goes through
    // different ways of reading a bundle.
    specs.push_back({"maps/forest.pakx", {Text("maps/forest.txt", "forest", "trees")}, pkg::BundleReadMethod::Stream, {"maps"}, {}});
    specs.push_back({"maps/desert.pakx", {Text("maps/desert.txt", "desert", "sand")}, pkg::BundleReadMethod::Memory, {"maps"}, {}});
    specs.push_back({"ui/hud.pakx", {Text("ui/hud.txt", "hud", "hud")}, pkg::BundleReadMethod::Plain, {"ui"}, {}});
    return specs;
}

// Both versions are built for each test, but only version 1 is written to the shipped folder.
// Version 2 can reach a package only after a test publishes it on the loopback server.
class HostPlay : public PackageTest {
protected:
    void SetUp() override {
        // The base class goes first because the folders that Build and BuiltinRoot use belong to
        // it.
        PackageTest::SetUp();
        m_v1 = Build("DefaultPackage", "1", Version1());
        m_v2 = Build("DefaultPackage", "2", Version2());
        m_v1.WriteTo(BuiltinRoot());
    }

    std::shared_ptr<pkg::HostParameters> Parameters() {
        auto parameters = std::make_shared<pkg::HostParameters>();
        parameters->DecryptionServices = std::make_shared<TestDecryption>();
        parameters->RemoteServices = std::make_shared<TestRemote>(m_cdn.Root());
        parameters->BuiltinRootFolder = BuiltinRoot().string();
        return parameters;
    }
    // Creates and initialises the package in one go. It uses EXPECT since ASSERT cannot be used in
    // a function that returns a value, so after a failure the caller still gets the package.
    std::shared_ptr<pkg::AssetPackage> Open(std::shared_ptr<pkg::HostParameters> parameters = nullptr) {
        auto package = pkg::PackageSystem::CreatePackage("DefaultPackage");
        auto init = package->InitializeAsync(parameters ? parameters : Parameters());
        EXPECT_TRUE(StepUntil([&] { return init->IsDone(); }, 10));
        EXPECT_EQ(init->Status(), OperationStatus::Succeeded) << init->Error();
        return package;
    }
    /// Runs an operation to its end; false when it did not end within the bound.
    bool Finish(pkg::PackageOperation& operation) { return StepUntil([&] { return operation.IsDone(); }); }

    /// Text of the asset at a location, loaded synchronously; empty when it fails.
    std::string TextAt(pkg::AssetPackage& package, const std::string& location) {
        auto handle = package.LoadAssetSync<engine::TextAsset>(location);
        auto* text = handle->GetAssetObject<engine::TextAsset>();
        // A failed load gives no object and so an empty text, which differs from all the contents
        // used here and makes a comparison fail clearly.
        return text ? text->GetText() : "";
    }

    Content m_v1, m_v2;
    FakeCdn m_cdn;
};

// ---- 2. Initialisation -------------------------------------------------------------------------

TEST_F(HostPlay, StartsOnTheShippedManifestWithoutTheNetwork) {
    // Nothing has been published, so version 1 and its text can only come from the shipped folder.
    auto package = Open();
    EXPECT_EQ(package->GetPlayMode(), pkg::PlayMode::Host);
    EXPECT_EQ(package->GetPackageVersion(), "1");
    EXPECT_EQ(TextAt(*package, "prefabs/ball_info.txt"), "info v1");
    EXPECT_TRUE(package->HasBuiltinFile(m_v1.FileOf("prefabs/ball.pakx"), "prefabs/ball.pakx"));
    // The ball bundle changed in version 2, so its file has another name there and is not among
    // the shipped ones. The next check pairs a shipped file with the wrong bundle: file and bundle
    // must belong together.
    EXPECT_FALSE(package->HasBuiltinFile(m_v2.FileOf("prefabs/ball.pakx"), "prefabs/ball.pakx"));
    EXPECT_FALSE(package->HasBuiltinFile(m_v1.FileOf("prefabs/ball.pakx"), "materials/common.pakx"));
}

TEST_F(HostPlay, HostPlayNeedsRemoteServicesAndHostOnlyCallsNeedHostPlay) {
    auto package = pkg::PackageSystem::CreatePackage("DefaultPackage");
    auto parameters = Parameters();
    parameters->RemoteServices = nullptr;
    auto init = package->InitializeAsync(parameters);
    ASSERT_TRUE(Finish(*init));
    // A missing service is reported through the operation's status and error text, not by an
    // exception from InitializeAsync.
    EXPECT_EQ(init->Status(), OperationStatus::Failed);
    EXPECT_NE(init->Error().find("remote services"), std::string::npos);
    // Using a package in a mode that does not allow the call is a mistake in the program, so it
    // throws at once. Trouble with the network or the content ends in a failed operation instead.
    EXPECT_THROW(package->UpdatePackageVersionAsync(), std::logic_error);

    auto offline = pkg::PackageSystem::CreatePackage("Offline");
    auto offlineParameters = std::make_shared<pkg::OfflineParameters>();
    offlineParameters->BuiltinRootFolder = BuiltinRoot().string();
    // Finish tells only that the operation has ended. The three calls below are refused because of
    // the play mode the package was given.
    ASSERT_TRUE(Finish(*offline->InitializeAsync(offlineParameters)));
    EXPECT_THROW(offline->UpdatePackageVersionAsync(), std::logic_error);
    EXPECT_THROW(offline->CreateResourceDownloader({"maps"}, 10, 3, 60), std::logic_error);
    EXPECT_THROW(offline->PreDownloadContentAsync("2"), std::logic_error);
}

// ---- 3. Version queries ------------------------------------------------------------------------

TEST_F(HostPlay, UpToDateVersionNeedsNothing) {
    m_cdn.Publish(m_v1);
    auto package = Open();
    auto version = package->UpdatePackageVersionAsync(false, 60);
    ASSERT_TRUE(Finish(*version));
    ASSERT_EQ(version->Status(), OperationStatus::Succeeded) << version->Error();
    EXPECT_EQ(version->PackageVersion(), "1");

    // Asking for the version that is already active is allowed and succeeds; it simply leaves
    // nothing to fetch.
    auto pre = package->PreDownloadContentAsync("1", 60);
    ASSERT_TRUE(Finish(*pre));
    ASSERT_EQ(pre->Status(), OperationStatus::Succeeded) << pre->Error();
    auto downloader = pre->CreateResourceDownloader(10, 3, 60);
    EXPECT_EQ(downloader->TotalDownloadCount(), 0);
    EXPECT_EQ(downloader->TotalDownloadBytes(), 0);
    bool finished = false;
    // The handler is set before the start, since a download with no files may finish right away.
    downloader->SetFinishHandler([&](bool ok) { finished = ok; });
    downloader->BeginDownload();
    ASSERT_TRUE(Finish(*downloader));
    // An empty download still reports its end with true, so callers can wait for the handler
    // without checking the count first.
    EXPECT_TRUE(finished);
    EXPECT_EQ(package->CreateResourceDownloader(10, 3, 60)->TotalDownloadCount(), 0);
}

TEST_F(HostPlay, NewerVersionDownloadsSwitchesAndIsRememberedForTheNextStart) {
    m_cdn.Publish(m_v2);
    auto package = Open();
    auto version = package->UpdatePackageVersionAsync(true, 60);  // with the time query
    ASSERT_TRUE(Finish(*version));
    ASSERT_EQ(version->PackageVersion(), "2") << version->Error();

    // This fetches the manifest of version 2 without making it active, so files can be downloaded
    // while the package still works with version 1.
    auto pre = package->PreDownloadContentAsync("2", 60);
    ASSERT_TRUE(Finish(*pre));
    ASSERT_EQ(pre->Status(), OperationStatus::Succeeded) << pre->Error();
    auto downloader = pre->CreateResourceDownloader(10, 3, 60);
    // Changed ball bundle, two maps and the HUD; the unchanged common bundle is shipped.
    ASSERT_EQ(downloader->TotalDownloadCount(), 4);
    std::int64_t expectedBytes = 0;
    // The expected total is added up from the bundle list, so the test does not depend on how
    // large the built files turn out.
    for (const auto& b : downloader->Bundles()) expectedBytes += static_cast<std::int64_t>(b.FileSize);
    EXPECT_EQ(downloader->TotalDownloadBytes(), expectedBytes);

    std::vector<std::string> started;
    // Each report is kept as total count, current count, total bytes and current bytes. The counts
    // are widened to 64 bits so that the four fit in one array.
    std::vector<std::array<std::int64_t, 4>> progress;
    int finishCalls = 0;
    downloader->SetFileStartHandler([&](const std::string& file, std::int64_t size) {
        started.push_back(file);
        EXPECT_GT(size, 0);
    });
    downloader->SetProgressHandler([&](int total, int current, std::int64_t totalBytes, std::int64_t currentBytes) {
        progress.push_back({total, current, totalBytes, currentBytes});
    });
    downloader->SetFinishHandler([&](bool ok) {
        ++finishCalls;
        EXPECT_TRUE(ok);
    });
    downloader->BeginDownload();
    downloader->BeginDownload();  // once only
    ASSERT_TRUE(Finish(*downloader));
    ASSERT_EQ(downloader->Status(), OperationStatus::Succeeded) << downloader->Error();
    // The second BeginDownload must not start the files again or report the end twice.
    EXPECT_EQ(finishCalls, 1);
    EXPECT_EQ(started.size(), 4u);
    ASSERT_FALSE(progress.empty());
    // Neither the count nor the bytes may ever go back from one report to the next; equal values
    // are allowed, as several reports can fall within one file.
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i][1], progress[i - 1][1]);
        EXPECT_GE(progress[i][3], progress[i - 1][3]);
    }
    // The last report must show everything done, so a progress bar fed from it ends at its full
    // length.
    EXPECT_EQ(progress.back(), (std::array<std::int64_t, 4>{4, 4, expectedBytes, expectedBytes}));
    EXPECT_EQ(downloader->CurrentDownloadCount(), 4);
    EXPECT_EQ(downloader->CurrentDownloadBytes(), expectedBytes);

    // Downloaded but not switched yet.
    EXPECT_EQ(package->GetPackageVersion(), "1");
    // The new ball file is already in the cache here, but the active manifest still names the
    // shipped one.
    EXPECT_EQ(TextAt(*package, "prefabs/ball_info.txt"), "info v1");
    // The switch needs no more bundle downloads. It also has to leave the version saved, because
    // the restart below relies on it.
    auto update = package->UpdatePackageManifestAsync("2", true, 60);
    ASSERT_TRUE(Finish(*update));
    ASSERT_EQ(update->Status(), OperationStatus::Succeeded) << update->Error();
    EXPECT_EQ(package->GetPackageVersion(), "2");
    package->UnloadUnusedAssets();
    // This location was loaded under version 1 before. The unload lets that content go, so that
    // the new file is read and the old text cannot answer.
    EXPECT_EQ(TextAt(*package, "prefabs/ball_info.txt"), "info v2");
    EXPECT_EQ(TextAt(*package, "maps/forest.txt"), "trees");
    EXPECT_EQ(TextAt(*package, "maps/desert.txt"), "sand");

    // Next start: the saved version and cached files serve without any request.
    const int manifestRequests = m_cdn.Requests("DefaultPackage_2.json");
    // One request covers both steps: the manifest fetched for the pre-download is used again by
    // the switch.
    EXPECT_EQ(manifestRequests, 1);
    // Taking the system down and up again stands for a new start of the program. What was in
    // memory is gone and only the files on disk remain.
    pkg::PackageSystem::Destroy();
    pkg::PackageSystem::Initialize();
    auto restarted = Open();
    EXPECT_EQ(restarted->GetPackageVersion(), "2");
    EXPECT_EQ(TextAt(*restarted, "maps/forest.txt"), "trees");
    // The count has not moved since before the restart, so the manifest came from the disk.
    EXPECT_EQ(m_cdn.Requests("DefaultPackage_2.json"), manifestRequests);
    EXPECT_EQ(restarted->CreateResourceDownloader(10, 3, 60)->TotalDownloadCount(), 0);
}

TEST_F(HostPlay, NewerShippedContentWinsOverAnOlderSavedVersion) {
    // An earlier run saved version 2; the app update now ships version 3.
    m_cdn.Publish(m_v2);
    {
        // The inner block releases the package and the operation before the system is destroyed.
        auto package = Open();
        auto update = package->UpdatePackageManifestAsync("2", true, 60);
        ASSERT_TRUE(Finish(*update));
        ASSERT_EQ(update->Status(), OperationStatus::Succeeded) << update->Error();
    }
    pkg::PackageSystem::Destroy();
    pkg::PackageSystem::Initialize();
    // The old shipped files must go first, or version 1 would lie beside version 3 in the same
    // folder.
    fs::remove_all(BuiltinRoot());
    // Version 3 has the bundles of version 1. Only the version text is newer, so the choice cannot
    // rest on the content.
    Build("DefaultPackage", "3", Version1()).WriteTo(BuiltinRoot());
    EXPECT_EQ(Open()->GetPackageVersion(), "3");
}

TEST_F(HostPlay, VersionRequestThatTimesOutFails) {
    m_cdn.Publish(m_v2);
    m_cdn.Stall("DefaultPackage.version");
    auto package = Open();
    // The limit is 1 here instead of the 60 used elsewhere, so the stalled request runs into it
    // while Finish is still waiting.
    auto version = package->UpdatePackageVersionAsync(false, 1);
    ASSERT_TRUE(Finish(*version));
    EXPECT_EQ(version->Status(), OperationStatus::Failed);
    EXPECT_TRUE(version->PackageVersion().empty());
    EXPECT_NE(version->Error().find("Request timeout"), std::string::npos) << version->Error();
    EXPECT_NE(version->Error().find("cannot be read"), std::string::npos) << version->Error();
    // A fallback address equal to the main one is not tried, since it would only wait through the
    // same time-out again.
    EXPECT_EQ(m_cdn.Requests("DefaultPackage.version"), 1) << "the fallback is the same address";
}

TEST_F(HostPlay, BadRemoteAnswersFailAndKeepTheActiveManifest) {
    struct Case {
        const char* name;
        std::string manifestBody;  ///< empty: not served (404)
        const char* errorPart;
    };
    std::string wrongVersion = std::string(m_v2.files.at("DefaultPackage_2.json").begin(), m_v2.files.at("DefaultPackage_2.json").end());
    // The text looked for is 21 characters long and so is its replacement. If the manifest were
    // written with other spacing, the search would find nothing and replace would throw, so the
    // case cannot pass unnoticed with an unchanged manifest.
    wrongVersion.replace(wrongVersion.find("\"PackageVersion\": \"2\""), 21, "\"PackageVersion\": \"3\"");
    // "missing" first: a served file cannot be withdrawn.
    const std::vector<Case> cases{
        {"missing", "", "404"},
        {"malformed", "{\"FileVersion\": 1, \"Bundles\": [", "not valid JSON"},
        {"inconsistent", "{\"FileVersion\": 1, \"PackageName\": \"DefaultPackage\", \"PackageVersion\": \"2\", \"Bundles\": "
                         "[{\"BundleName\": \"a\", \"FileName\": \"../../evil\", \"FileHash\": \"x\", \"FileSize\": 1, \"ReadMethod\": \"Plain\"}]}",
         "unusable file name"},
        {"other version", wrongVersion, "not '2'"},
    };
    // One package goes through all the cases, so each refusal must also leave it fit for the next
    // attempt.
    auto package = Open();
    for (const Case& c : cases) {
        if (!c.manifestBody.empty()) m_cdn.Put("DefaultPackage_2.json", c.manifestBody);
        auto update = package->UpdatePackageManifestAsync("2", true, 60);
        ASSERT_TRUE(Finish(*update)) << c.name;
        EXPECT_EQ(update->Status(), OperationStatus::Failed) << c.name;
        EXPECT_NE(update->Error().find(c.errorPart), std::string::npos) << c.name << ": " << update->Error();
        // The message names the version that goes on working as well as the cause.
        EXPECT_NE(update->Error().find("version 1 stays active"), std::string::npos) << c.name << ": " << update->Error();
        EXPECT_EQ(package->GetPackageVersion(), "1") << c.name;
        EXPECT_EQ(TextAt(*package, "prefabs/ball_info.txt"), "info v1") << c.name;

        auto pre = package->PreDownloadContentAsync("2", 60);
        ASSERT_TRUE(Finish(*pre)) << c.name;
        EXPECT_EQ(pre->Status(), OperationStatus::Failed) << c.name;
        // Even a failed pre-download gives a downloader, with nothing in it, so the caller needs
        // no check for null.
        EXPECT_EQ(pre->CreateResourceDownloader(10, 3, 60)->TotalDownloadCount(), 0) << c.name;
    }
    // A refused manifest must not stay on disk, where a later start could take it for a good one.
    EXPECT_FALSE(fs::exists(m_root / "persistent" / "PackageCache" / "DefaultPackage" / "Manifests" / "DefaultPackage_2.json"));

    // A version text that is not one is refused as well.
    m_cdn.Put("DefaultPackage.version", "  \n");
    // The answer arrives, but it is only white space, so no version is left once that is set
    // aside.
    auto version = package->UpdatePackageVersionAsync(false, 60);
    ASSERT_TRUE(Finish(*version));
    EXPECT_NE(version->Error().find("no valid version text"), std::string::npos) << version->Error();
}

// ---- 4. Downloaders ----------------------------------------------------------------------------

TEST_F(HostPlay, DownloaderRetriesFailedFilesUpToItsRetryCount) {
    struct Case {
        const char* name;
        int failures;        ///< 500 answers before the file is served
        bool damaged;        ///< served bytes do not match the manifest
        bool succeeds;
        int requests;        ///< attempts the file takes
        const char* errorPart;
    };
    // The downloaders below are made with 3 retries, so a file gets at most 1 + 3 = 4 attempts.
    // Two failures and a success take 3 requests, while 1000 failures outlast all 4.
    for (const Case& c : {Case{"fails twice, then arrives", 2, false, true, 3, ""},
                          Case{"always fails", 1000, false, false, 4, "after 4 attempts"},
                          Case{"damaged content", 0, true, false, 4, "does not match its hash"}}) {
        SCOPED_TRACE(c.name);
        m_cdn.Publish(m_v2);
        const std::string file = m_v2.FileOf("ui/hud.pakx");
        m_cdn.FailTimes(file, c.failures);
        if (c.damaged) {
            auto bytes = m_v2.files.at(file);
            // Turning over the bits of one byte in the middle keeps the size as it was, so only
            // the hash can tell that the file is damaged.
            bytes[bytes.size() / 2] ^= 0xFF;
            m_cdn.Put(file, std::string(bytes.begin(), bytes.end()));
        }
        // The server lives through all three cases and goes on counting, so the requests of one
        // case are measured as a difference.
        const int before = m_cdn.Requests(file);
        auto package = Open();
        auto update = package->UpdatePackageManifestAsync("2", false, 60);
        ASSERT_TRUE(Finish(*update));
        auto downloader = package->CreateResourceDownloader({"ui"}, 10, 3, 60);
        ASSERT_EQ(downloader->TotalDownloadCount(), 1);
        std::vector<std::string> errors;
        // The value -1 means that the handler was never called, which keeps that apart from an end
        // reported with false.
        int finished = -1;
        downloader->SetErrorHandler([&](const std::string& f, const std::string& e) { errors.push_back(f + ": " + e); });
        downloader->SetFinishHandler([&](bool ok) { finished = ok ? 1 : 0; });
        downloader->BeginDownload();
        ASSERT_TRUE(Finish(*downloader));
        EXPECT_EQ(m_cdn.Requests(file) - before, c.requests);
        EXPECT_EQ(finished, c.succeeds ? 1 : 0);
        EXPECT_EQ(downloader->Status(), c.succeeds ? OperationStatus::Succeeded : OperationStatus::Failed);
        if (c.succeeds) {
            EXPECT_TRUE(errors.empty());
            EXPECT_TRUE(fs::exists(CacheFiles() / file));
            EXPECT_EQ(TextAt(*package, "ui/hud.txt"), "hud");
        } else {
            // The error handler speaks once for the file, after its last attempt, and not once for
            // each failed attempt.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(file), std::string::npos);
            EXPECT_NE(downloader->Error().find(c.errorPart), std::string::npos) << downloader->Error();
            EXPECT_EQ(downloader->CurrentDownloadCount(), 0);
            EXPECT_FALSE(fs::exists(CacheFiles() / file)) << "nothing damaged is kept";
        }
        // The system is taken down before its cache is deleted. Without this cleaning the file
        // downloaded by one case would leave the next with nothing to fetch.
        pkg::PackageSystem::Destroy();
        pkg::PackageSystem::Initialize();
        fs::remove_all(m_root / "persistent");
    }
}

TEST_F(HostPlay, TagDownloadTakesOnlyTheTaggedBundles) {
    m_cdn.Publish(m_v2);
    auto package = Open();
    auto update = package->UpdatePackageManifestAsync("2", true, 60);
    ASSERT_TRUE(Finish(*update));
    // A tag that no bundle has adds nothing and is not an error, so the count is that of the two
    // maps.
    auto maps = package->CreateResourceDownloader({"maps", "none"}, 10, 3, 60);
    ASSERT_EQ(maps->TotalDownloadCount(), 2);
    for (const auto& b : maps->Bundles()) EXPECT_TRUE(b.BundleName.starts_with("maps/")) << b.BundleName;
    maps->BeginDownload();
    ASSERT_TRUE(Finish(*maps));
    ASSERT_EQ(maps->Status(), OperationStatus::Succeeded) << maps->Error();
    EXPECT_EQ(m_cdn.Requests(m_v2.FileOf("ui/hud.pakx")), 0);
    // The maps are in the cache now and are no longer counted, while the HUD bundle below is still
    // missing.
    EXPECT_EQ(package->CreateResourceDownloader({"maps"}, 10, 3, 60)->TotalDownloadCount(), 0);
    EXPECT_EQ(package->CreateResourceDownloader({"ui"}, 10, 3, 60)->TotalDownloadCount(), 1);
    EXPECT_EQ(package->CreateResourceDownloader({"base"}, 10, 3, 60)->TotalDownloadCount(), 1);  // changed ball bundle

    // A damaged cached file is downloaded again.
    std::ofstream(CacheFiles() / m_v2.FileOf("maps/forest.pakx"), std::ios::binary | std::ios::in | std::ios::out).write("Z", 1);
    // The file was opened for reading and writing, which does not cut it off, so only its first
    // byte changed and its size is the same. Counting it as missing therefore takes a look at the
    // content.
    EXPECT_EQ(package->CreateResourceDownloader({"maps"}, 10, 3, 60)->TotalDownloadCount(), 1);
}

// ---- 5. Loads that need a download; the built-in query ----------------------------------------

TEST_F(HostPlay, AsyncLoadDownloadsAMissingBundleWhileSyncLoadRefuses) {
    m_cdn.Publish(m_v2);
    auto package = Open();
    auto update = package->UpdatePackageManifestAsync("2", true, 60);
    ASSERT_TRUE(Finish(*update));

    // A synchronous load has no frames in which to wait for the network, so it fails at once and
    // says why instead of blocking.
    auto sync = package->LoadAssetSync("maps/forest.txt");
    EXPECT_EQ(sync->Status(), OperationStatus::Failed);
    EXPECT_NE(sync->LastError().find("cannot download"), std::string::npos) << sync->LastError();

    auto handle = package->LoadAssetAsync<engine::TextAsset>("maps/forest.txt");
    ASSERT_TRUE(StepUntil([&] { return handle->IsDone(); }));
    ASSERT_EQ(handle->Status(), OperationStatus::Succeeded) << handle->LastError();
    EXPECT_EQ(handle->GetAssetObject<engine::TextAsset>()->GetText(), "trees");
    // The file fetched for the load stays in the cache, just as one from a downloader would.
    EXPECT_TRUE(fs::exists(CacheFiles() / m_v2.FileOf("maps/forest.pakx")));

    // Far more failures than a load will make attempts, so it has to give up and end as failed
    // instead of waiting for ever.
    m_cdn.FailTimes(m_v2.FileOf("ui/hud.pakx"), 1000);
    auto failing = package->LoadAssetAsync("ui/hud.txt");
    ASSERT_TRUE(StepUntil([&] { return failing->IsDone(); }));
    EXPECT_EQ(failing->Status(), OperationStatus::Failed);
    EXPECT_NE(failing->LastError().find("could not be downloaded"), std::string::npos) << failing->LastError();
}

TEST_F(HostPlay, BuiltinQueryServicesDecideWhatIsShipped) {
    // Writes down each question and gives the same answer to all of them, so one switch makes
    // everything count as shipped or nothing.
    class Query : public pkg::IBuiltinFileServices {
    public:
        bool QueryStreamingAssets(const std::string& packageName, const std::string& fileName, const std::string& bundleName) override {
            asked.push_back(packageName + "|" + fileName + "|" + bundleName);
            return answer;
        }
        std::vector<std::string> asked;
        bool answer = false;
    };
    auto query = std::make_shared<Query>();
    auto parameters = Parameters();
    parameters->BuiltinQueryServices = query;
    auto package = Open(parameters);
    // The shipped files are still in their folder, yet both bundles of version 1 are listed for
    // download: the service's word counts, not the disk.
    EXPECT_EQ(package->CreateResourceDownloader(10, 3, 60)->TotalDownloadCount(), 2);  // nothing counts as shipped
    EXPECT_EQ(package->LoadAssetSync("materials/common.txt")->Status(), OperationStatus::Failed);
    // The question must carry the package, the file name and the bundle name together, in the form
    // the recorder joins them.
    EXPECT_NE(std::find(query->asked.begin(), query->asked.end(),
                        "DefaultPackage|" + m_v1.FileOf("materials/common.pakx") + "|materials/common.pakx"),
              query->asked.end());
    // The package asks again each time, so the new answer takes effect without another
    // initialisation and the load that failed above now succeeds.
    query->answer = true;
    EXPECT_EQ(package->CreateResourceDownloader(10, 3, 60)->TotalDownloadCount(), 0);
    EXPECT_EQ(TextAt(*package, "materials/common.txt"), "shared v1");
}

} // namespace
