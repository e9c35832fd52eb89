// Web downloads whose result is an opened bundle.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "engine/io/SafeFile.h"
#include "engine/player/Player.h"
#include "engine/web/WebBundleDownload.h"
#include "engine/web/WebRequestAsyncOperation.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/web/LoopbackHttpServer.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

using namespace engine;
using enginetest::HttpExchange;
using enginetest::HttpReply;

// Writes a bundle in memory with a single text asset, "hello", whose text is "world". The bytes
// are copied by range into a string, the type of a reply body, so zero bytes inside the bundle are
// kept.
std::string BundleText() {
    AssetBundleWriter writer;
    writer.AddAsset(TextAsset("hello", "world"));
    auto bytes = writer.ToBytes();
    return {bytes.begin(), bytes.end()};
}

class WebBundleDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Handlers run on the server's connection threads, not on the test's thread, and this one
        // builds the bundle anew for each request.
        server.Route("/b.bundle", [](const HttpExchange&) { return HttpReply{200, BundleText()}; });
        server.Route("/junk", [](const HttpExchange&) { return HttpReply{200, "not a bundle"}; });
        server.Route("/gone", [](const HttpExchange&) { return HttpReply{404, "gone"}; });
    }
    // The frame limit makes a download that never finishes fail the test instead of hanging it.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 4000) {
        return testsupport::StepUntil(player, done, maxFrames);
    }
    // Sends the request and steps the player until it is done. A timeout is only an EXPECT, so the
    // download is returned even then, and the address is printed with the failure.
    std::shared_ptr<WebBundleDownload> Fetch(const std::string& url) {
        auto download = WebBundleDownload::Get(url);
        download->SendWebRequest();
        EXPECT_TRUE(StepUntil([&] { return download->IsDone(); })) << url;
        return download;
    }

    // The player is declared last: it needs the folder's path when it is built, and it is
    // destroyed while the server and folder still exist.
    enginetest::LoopbackHttpServer server;
    assettest::ScratchFolder folder;
    Player player{PlayerSettings{.dataPath = folder.File("")}};
};

TEST_F(WebBundleDownloadTest, HttpBodyOpensAsABundle) {
    auto download = Fetch(server.Url("/b.bundle"));
    EXPECT_FALSE(download->IsNetworkError());
    EXPECT_FALSE(download->IsHttpError());
    EXPECT_EQ(download->GetDownloadProgress(), 1.0f);
    auto bundle = download->GetAssetBundle();
    // Stops here on null, as the next line goes through the pointer.
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("hello")->GetText(), "world");
    EXPECT_EQ(download->GetAssetBundle(), bundle) << "opened once";
    EXPECT_EQ(download->GetError(), "");
}

TEST_F(WebBundleDownloadTest, FileAddressOpensAsABundle) {
    const std::string text = BundleText();
    SafeFile::WriteAllBytes(folder.File("f.bundle"), std::vector<std::uint8_t>(text.begin(), text.end()));
    auto download = Fetch("file://" + folder.File("f.bundle"));
    ASSERT_NE(download->GetAssetBundle(), nullptr);
}

// An empty `path` stands for a file that does not exist, so that case never reaches the server.
struct FailCase {
    const char* label;
    std::string path;  ///< on the loopback server
    bool network;
    bool http;
};

class WebBundleDownloadFailures : public WebBundleDownloadTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(WebBundleDownloadFailures, GiveNoBundleAndAnError) {
    const FailCase& c = GetParam();
    const std::string url = c.path.empty() ? "file://" + folder.File("missing.bundle") : server.Url(c.path);
    auto download = Fetch(url);
    EXPECT_EQ(download->GetAssetBundle(), nullptr);
    // The flags tell the failures apart: a missing file counts as a network error and a 404 as an
    // HTTP error. The junk body arrives with status 200 and sets neither flag, so only the error
    // text and the null bundle show that it failed.
    EXPECT_EQ(download->IsNetworkError(), c.network);
    EXPECT_EQ(download->IsHttpError(), c.http);
    EXPECT_NE(download->GetError(), "");
}

// The labels become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, WebBundleDownloadFailures,
                         ::testing::Values(FailCase{"NotABundle", "/junk", false, false},
                                           FailCase{"HttpStatus", "/gone", false, true},
                                           FailCase{"MissingFile", "", true, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WebBundleDownloadTest, NoBundleBeforeDone) {
    auto download = WebBundleDownload::Get(server.Url("/b.bundle"));
    EXPECT_FALSE(download->IsDone());
    EXPECT_EQ(download->GetAssetBundle(), nullptr);
    download->SendWebRequest();
    // No frame has been stepped since the send, so the bundle must still be null, however fast the
    // server answers.
    EXPECT_EQ(download->GetAssetBundle(), nullptr);
    EXPECT_TRUE(StepUntil([&] { return download->IsDone(); }));
    EXPECT_NE(download->GetAssetBundle(), nullptr);
}

} // namespace
