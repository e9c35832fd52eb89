// The four service objects the resource module gives the package, and the streaming-assets
// existence check.
#include "tests/framework/resources/PackageTestSupport.h"

#include "framework/data/DataCipher.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/resources/BundleDecryptionServices.h"
#include "framework/resources/BundleStream.h"
#include "framework/resources/CdnRemoteServices.h"
#include "framework/resources/DefaultDeliveryQueryServices.h"
#include "framework/resources/GameQueryServices.h"
#include "framework/resources/StreamingAssetsHelper2.h"
#include "platform/android/JavaObject.h"
#include "sdk/start/FrameworkBridge.h"
#include "platform/android/AndroidApp.h"
#include "sdk/tools/SDKToolManager.h"

namespace {

using namespace GameFramework;
using namespace packagetest;

class YOResourcesServicesTest : public PackageTest {
protected:
    // Writes the bytes unchanged into the test's data folder, replacing a file of the same name,
    // and returns the full path that the services are given.
    std::string WriteFile(const std::string& name, const Bytes& bytes) {
        const std::string path = (dataFolder / name).string();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // 3000 bytes are more than two 1024-byte buffers, so a stream read needs at least three
    // rounds. The pattern wraps at 256: index 19 gives 252 and index 20 gives 265, stored as 9, so
    // lost or shifted bytes show up in the comparison.
    static Bytes Sample() {
        Bytes bytes(3000);
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 13 + 5);
        return bytes;
    }
};

// One bundle name with the offset it must give.
struct OffsetCase {
    const char* bundleName;
    std::uint64_t expected;
};

TEST_F(YOResourcesServicesTest, FileOffsetIsTheNumberOfCharactersOfTheBundleName) {
    BundleDecryptionServices services;
    // Characters are counted, not bytes: the last name has three Chinese characters and a slash,
    // so it gives 4 although it takes 10 bytes in UTF-8. The path does not exist, which shows that
    // the offset comes from the name alone.
    for (const OffsetCase& c : {OffsetCase{"ui/main", 7}, OffsetCase{"", 0}, OffsetCase{"prefabs/ball.pakx", 17},
                                OffsetCase{"界面/主", 4}}) {
        EXPECT_EQ(services.LoadFromFileOffset({c.bundleName, "/no/such/file"}), c.expected) << c.bundleName;
    }
}

TEST_F(YOResourcesServicesTest, MemoryFormIsDecipheredWholeUnderThePackageKey) {
    const Bytes plain = Sample();
    // The bundle name used for writing is the same one handed to the service below; the pair has
    // to stay in step when the test is changed.
    const std::string path = WriteFile("memory.bundle", BundleForms::Write(BundleStoredForm::Memory, "data/x.pakx", plain));
    BundleDecryptionServices services;
    EXPECT_EQ(services.LoadFromMemory({"data/x.pakx", path}), plain);
    // A missing file raises an exception; an empty result would look like an empty bundle to the
    // caller.
    EXPECT_THROW(services.LoadFromMemory({"data/x.pakx", (dataFolder / "missing.bundle").string()}), std::exception);
}

TEST_F(YOResourcesServicesTest, StreamFormIsReadThroughABundleStream) {
    const Bytes plain = Sample();
    // Same plain bytes as the memory test but stored in the Stream form, so the two forms are
    // checked against one source.
    const std::string path = WriteFile("stream.bundle", BundleForms::Write(BundleStoredForm::Stream, "data/x.pakx", plain));
    BundleDecryptionServices services;
    EXPECT_EQ(services.GetManagedReadBufferSize(), 1024u);
    auto stream = services.LoadFromStream({"data/x.pakx", path});
    ASSERT_NE(stream, nullptr);
    Bytes read;
    // The buffer has the size the service itself advises. The loop ends at the first read of 0
    // bytes and appends only the bytes just read; with full reads the rounds are 1024, 1024 and
    // 952, and the stale tail of the last round is left out.
    Bytes buffer(services.GetManagedReadBufferSize());
    while (std::size_t got = stream->Read(buffer, 0, buffer.size())) read.insert(read.end(), buffer.begin(), buffer.begin() + got);
    EXPECT_EQ(read, plain);
    // The missing file is reported when the stream is opened, before a caller holds anything to
    // read from.
    EXPECT_THROW(services.LoadFromStream({"data/x.pakx", (dataFolder / "missing.bundle").string()}), std::exception);
}

TEST_F(YOResourcesServicesTest, BuiltinQueryAnswersFromTheShippedManifest) {
    PackageBuilder content("57");
    content.Bundle("data/config.pakx", {{"data/config/hero.json", Text("hero")}});
    content.WriteTo(BuiltinFolder());
    // The query object answers from the package's manifest, so the package must be initialised
    // before it is asked.
    ASSERT_EQ(InitModule(), 1);
    GameQueryServices query(Module()->package);
    // The builder is asked for the stored file name, since it differs from the bundle name and
    // should not be written out by hand here.
    const std::string file = content.FileNameOf("data/config.pakx");
    // The package name plays no part in the answer: AnyPackage is accepted although the module's
    // package is DefaultPackage.
    EXPECT_TRUE(query.QueryStreamingAssets("AnyPackage", file, "data/config.pakx"));
    // File name and bundle name must both match; each of these two lines spoils one of them and
    // keeps the other right.
    EXPECT_FALSE(query.QueryStreamingAssets("DefaultPackage", "other.bundle", "data/config.pakx"));
    EXPECT_FALSE(query.QueryStreamingAssets("DefaultPackage", file, "data/other.pakx"));

    // The service is built from a weak reference, so it can outlive the package. With no package
    // behind it the answer is false and not a crash.
    GameQueryServices orphan{std::weak_ptr<bp::AssetPackage>()};
    EXPECT_FALSE(orphan.QueryStreamingAssets("DefaultPackage", file, "data/config.pakx"));
}

TEST_F(YOResourcesServicesTest, NothingIsDeliveredByOtherMeans) {
    DefaultDeliveryQueryServices delivery;
    EXPECT_FALSE(delivery.QueryDeliveryFiles("DefaultPackage", "a.bundle"));
    // Asking for the details of a file that the query has denied is misuse and throws, so a caller
    // has to query first.
    EXPECT_THROW(delivery.GetDeliveryFileInfo("DefaultPackage", "a.bundle"), GameFrameworkException);
}

TEST_F(YOResourcesServicesTest, RemoteUrlsJoinTheHostRootAndTheFileName) {
    const std::string root = YOResourcesModule::GetHostServerURL(TeamType::Team4);
    // Both roots are the same here, which is why the main and the fallback address come out equal
    // below.
    CdnRemoteServices remote(root, root);
    EXPECT_EQ(remote.GetRemoteMainURL("F.bundle"), packageSdk->cdnRoot + "/team4/com.arena.game/1.0.0/F.bundle");
    EXPECT_EQ(remote.GetRemoteFallbackURL("F.bundle"), remote.GetRemoteMainURL("F.bundle"));
    // Two different roots show that each method uses its own one and puts a single slash before
    // the file name.
    CdnRemoteServices split("http://a", "http://b");
    EXPECT_EQ(split.GetRemoteMainURL("v.json"), "http://a/v.json");
    EXPECT_EQ(split.GetRemoteFallbackURL("v.json"), "http://b/v.json");
}

TEST_F(YOResourcesServicesTest, TheSdkLayerAnswersThePartsOfTheRemoteHost) {
    // From here on the SDK layer answers in place of the test double, so the expected addresses
    // start with the domain set below and not with packageSdk->cdnRoot.
    Sdk::InstallFrameworkBridge();
    AppSetting::MineGameName = "Arena";
    // Outside the country code 100 the phone is asked for the region key "cdn-xjp".
    platform::android::AndroidApp::Instance().Profile().SetFact("getGameCDNDomainStatic", {{"cdn-xjp", "https://cdn.example"}});
    // Taken from the running build, so the expectations hold in release and test builds alike.
    const std::string build = GlobalData::IsReleaseVersion() ? "Release" : "Test";
    // GetHostServerURL appends the application identifier and version to the team's domain; the
    // two checks after it ask for the domain alone and so end at Android.
    EXPECT_EQ(YOResourcesModule::GetHostServerURL(TeamType::Team4),
              "https://cdn.example/vaverizud/" + build + "/Arena/Android/" + engine::Application::Identifier() + "/" +
                  engine::Application::Version());
    EXPECT_EQ(SdkServices::Get().GetGameNewCDNDomainByTeam(TeamType::Team5), "https://cdn.example/ziz-az/" + build + "/Arena/Android");
    EXPECT_EQ(SdkServices::Get().GetGameNewCDNDomainByTeam(TeamType::Team3), "https://cdn.example/ver-3/" + build + "/Arena/Android");

    AppSetting::IsIgnoreSDK = true;
    EXPECT_EQ(SdkServices::Get().GetPackageName(), "");
    EXPECT_EQ(SdkServices::Get().GetInstallVersion(), "");
    // The phone profile is shared by the whole process, so the fact is removed again to keep this
    // domain out of later tests.
    platform::android::AndroidApp::Instance().Profile().SetFact("getGameCDNDomainStatic", nullptr);
}

// ---- Streaming assets ----------------------------------------------------------------------

TEST_F(YOResourcesServicesTest, FileExistsAsksTheAndroidSideOncePerPath) {
    // The answers live for the process, so the paths are this run's own.
    static int runs = 0;
    // The process id separates test processes and the counter separates repeats inside one
    // process: the second run in process 4711 uses exist-test-4711-2.
    const std::string folder = "exist-test-" + std::to_string(::getpid()) + "-" + std::to_string(++runs);
    const std::string present = folder + "/present.txt";
    const std::string absent = folder + "/absent.txt";
    const fs::path streaming = dataFolder / "StreamingAssets";
    // Opening an output file does not create its folders, so they have to exist first.
    fs::create_directories((streaming / present).parent_path());
    std::ofstream(streaming / present) << "x";

    auto& activity = StreamingAssetsHelper2::CurrentActivity();
    // The activity's counter may already hold calls from earlier tests, so only the difference
    // from this value is checked.
    const int before = activity.CallCount("CheckAssetExist");
    EXPECT_TRUE(StreamingAssetsHelper2::FileExists(present));
    // The second question must be answered from the cache, which is why two calls raise the count
    // by one.
    EXPECT_TRUE(StreamingAssetsHelper2::FileExists(present));
    EXPECT_EQ(activity.CallCount("CheckAssetExist"), before + 1);

    EXPECT_FALSE(StreamingAssetsHelper2::FileExists(absent));
    // The file is created only after the first false answer. Code that adds files while running
    // therefore cannot rely on this check for a path it has already asked about.
    std::ofstream(streaming / absent) << "now it exists";
    EXPECT_FALSE(StreamingAssetsHelper2::FileExists(absent)) << "a false answer is cached too";
    // One call for the present path and one for the absent path make two, however often either was
    // asked.
    EXPECT_EQ(activity.CallCount("CheckAssetExist"), before + 2);
}

} // namespace
