#include "framework/data/AppSetting.h"
#include "framework/resources/AssetPackBundleServices.h"
#include "framework/resources/StreamingBundleServices.h"
#include "tests/framework/resources/ResourcesTestSupport.h"

#include <functional>
#include <memory>

using namespace GameFramework;
using resourcestest::LineCapture;
using resourcestest::ResourcesTest;

namespace {

class BundleServicesTest : public ResourcesTest {};

constexpr const char* kEncipheredIndex = "3|v1|x|seedText\nui/a.pakx|0a1b|m1|120|7\nsnd/b.ogg|9z|m2|5";
constexpr const char* kPlainIndex = "3|v1|x\nui/a.pakx|0a1b|m1|120|7";
constexpr const char* kMissingWarning = "Not found element in patch manifest : ";

TEST_F(BundleServicesTest, StreamingServicesUsageExample) {
    StreamingBundleServices services;
    services.ReadStreamingPatchManifest(kEncipheredIndex);
    const BundleAssetInfo info = services.GetAssetBundleInfo("ui/a.pakx");
    EXPECT_EQ(info.BundleName, "ui/a.pakx");
    EXPECT_EQ(info.ObfuscatorName, "0a1b");
    EXPECT_EQ(info.LocalPath, AppSetting::ABStreamingAssetsPath() + "0a1b");
    EXPECT_EQ(info.RemoteURL, "");
    EXPECT_EQ(info.Version, 7);
    EXPECT_TRUE(info.IsEncrypAB);
    EXPECT_EQ(info.RandomSeed, "seedText");
    EXPECT_TRUE(info.isInApp);
    EXPECT_TRUE(services.CheckHaveLocalAsset("ui/a.pakx"));
    EXPECT_TRUE(services.CheckContentIntegrity("ui/a.pakx"));
}

TEST_F(BundleServicesTest, AssetPackServicesAnswerFromPackRoot) {
    const GPAssetPackType types[] = {GPAssetPackType::Disable, GPAssetPackType::InstallTime,
                                     GPAssetPackType::FastFollow, GPAssetPackType::Ondemand};
    for (GPAssetPackType type : types) {
        AssetPackBundleServices services(kEncipheredIndex, "/pack/root", type);
        const BundleAssetInfo info = services.GetAssetBundleInfo("snd/b.ogg");
        EXPECT_EQ(info.LocalPath, "/pack/root/9z");
        EXPECT_EQ(info.Version, 3);  // four-field line: the header's version
        EXPECT_TRUE(info.IsEncrypAB);
        EXPECT_EQ(info.RandomSeed, "seedText");
        EXPECT_EQ(info.isInApp, type == GPAssetPackType::InstallTime);
        const RawAssetInfo raw = services.GetRawAssetInfo("snd/b.ogg");
        EXPECT_EQ(raw.LocalPath(), "/pack/root/9z");
        EXPECT_FALSE(raw.IsInAPP());
        EXPECT_TRUE(services.CheckHaveLocalAsset("not/listed"));
    }
}

TEST_F(BundleServicesTest, StreamingRawInfoIsInApp) {
    StreamingBundleServices services;
    services.ReadStreamingPatchManifest(kPlainIndex);
    const RawAssetInfo raw = services.GetRawAssetInfo("ui/a.pakx");
    EXPECT_EQ(raw.AssetName(), "ui/a.pakx");
    EXPECT_EQ(raw.LocalPath(), AppSetting::ABStreamingAssetsPath() + "0a1b");
    EXPECT_EQ(raw.RemoteURL(), "");
    EXPECT_EQ(raw.Version(), 7);
    EXPECT_TRUE(raw.IsInAPP());
    const BundleAssetInfo info = services.GetAssetBundleInfo("ui/a.pakx");
    EXPECT_FALSE(info.IsEncrypAB);
    EXPECT_EQ(info.RandomSeed, "");
}

/// Each services kind, made over an index (or none) for the missing-name table.
struct MissingCase {
    const char* label;
    std::function<std::unique_ptr<IBundleServices>()> make;
    bool haveLocal;  ///< CheckHaveLocalAsset of a missing name
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.label; }

class MissingNames : public ResourcesTest, public ::testing::WithParamInterface<MissingCase> {};

INSTANTIATE_TEST_SUITE_P(
    Table, MissingNames,
    ::testing::Values(
        MissingCase{"StreamingWithIndex",
                    [] {
                        auto s = std::make_unique<StreamingBundleServices>();
                        s->ReadStreamingPatchManifest(kEncipheredIndex);
                        return std::unique_ptr<IBundleServices>(std::move(s));
                    },
                    false},
        MissingCase{"StreamingWithoutIndex", [] { return std::unique_ptr<IBundleServices>(new StreamingBundleServices); },
                    false},
        MissingCase{"StreamingEmptyIndex",
                    [] {
                        auto s = std::make_unique<StreamingBundleServices>();
                        s->ReadStreamingPatchManifest("");
                        return std::unique_ptr<IBundleServices>(std::move(s));
                    },
                    false},
        MissingCase{"AssetPack",
                    [] {
                        return std::unique_ptr<IBundleServices>(
                            new AssetPackBundleServices(kEncipheredIndex, "/p", GPAssetPackType::InstallTime));
                    },
                    true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_P(MissingNames, WarnAndAnswerShortRecords) {
    const std::unique_ptr<IBundleServices> services = GetParam().make();
    LineCapture capture;
    const BundleAssetInfo info = services->GetAssetBundleInfo("ui/none.pakx");
    EXPECT_EQ(capture.Count(engine::LogType::Warning, std::string(kMissingWarning) + "ui/none.pakx"), 1);
    EXPECT_EQ(info.BundleName, "ui/none.pakx");
    EXPECT_EQ(info.LocalPath, "");
    EXPECT_EQ(info.ObfuscatorName, "");
    EXPECT_EQ(info.Version, 0);
    EXPECT_FALSE(info.IsEncrypAB);
    EXPECT_EQ(info.RandomSeed, "");
    EXPECT_TRUE(info.isInApp);

    const RawAssetInfo raw = services->GetRawAssetInfo("snd/none.ogg");
    EXPECT_EQ(capture.Count(engine::LogType::Warning, std::string(kMissingWarning) + "snd/none.ogg"), 1);
    EXPECT_EQ(raw.LocalPath(), "");
    EXPECT_EQ(raw.Version(), 0);
    EXPECT_TRUE(raw.IsInAPP());

    EXPECT_EQ(services->CheckHaveLocalAsset("ui/none.pakx"), GetParam().haveLocal);
    EXPECT_TRUE(services->CheckContentIntegrity("ui/none.pakx"));
}

TEST_F(BundleServicesTest, FoundNamesDoNotWarn) {
    AssetPackBundleServices services(kEncipheredIndex, "/p", GPAssetPackType::Ondemand);
    LineCapture capture;
    services.GetAssetBundleInfo("ui/a.pakx");
    services.GetRawAssetInfo("ui/a.pakx");
    EXPECT_EQ(capture.Count(engine::LogType::Warning, kMissingWarning), 0);
}

TEST_F(BundleServicesTest, DetailedBundleLineNeverShowsTheSeed) {
    CLog::ActiveLogTag(static_cast<LogTAG>(0xFFFFFFFFu));
    LineCapture capture;
    BundleAssetInfo("ui/a.pakx", "/p/f", "", 7, true, "f", "secretSeed", false);
    ASSERT_EQ(capture.Count("CreateBundleAssetInfo:"), 1);
    EXPECT_EQ(capture.Count("BundleName=[ui/a.pakx] LocalPath=[/p/f] RemoteURL=[] Version=[7] IsEncrypAB=[True] "
                            "ObfuscatorName=[f] isInApp=[False]"),
              1);
    EXPECT_EQ(capture.Count("secretSeed"), 0);
}

TEST_F(BundleServicesTest, DetailedBundleLineOffByDefault) {
    LineCapture capture;
    BundleAssetInfo("ui/a.pakx", "/p/f", "", 7, true, "f", "s", true);
    EXPECT_EQ(capture.Count("CreateBundleAssetInfo:"), 0);
}

TEST_F(BundleServicesTest, RawInfoLogsBothForms) {
    LineCapture capture;
    RawAssetInfo("snd/a.ogg", "/p/a", "http://x", 4, false);
    RawAssetInfo("snd/b.ogg", "/p/b");
    EXPECT_EQ(capture.Count("CreateRawAssetInfo:AssetName=[snd/a.ogg] LocalPath=[/p/a] RemoteURL=[http://x] Version=[4]"), 1);
    EXPECT_EQ(capture.Count("CreateRawAssetInfo:AssetName=[snd/b.ogg] LocalPath=[/p/b] RemoteURL=[] Version=[0]"), 1);
}

} // namespace
