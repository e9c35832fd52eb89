// Web requests against a loopback HTTP server and files in a temporary install folder.
//   1. fixture and helpers
//   2. usage
//   3. HTTP: bodies, status codes, redirects, headers, refused, time-out, progress, abort
//   4. files: file://, jar:file://, missing files, unsupported addresses
//   5. misuse
//   6. address parsing

#include "engine/app/Application.h"
#include "engine/player/Player.h"
#include "engine/routine/Task.h"
#include "engine/io/WebAddress.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestAsyncOperation.h"
#include "engine/web/WebWorkerPool.h"
#include "tests/engine/web/LoopbackHttpServer.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::WebRequest;
using engine::WebRequestAsyncOperation;
using engine::WebRequestResult;
using enginetest::HttpExchange;
using enginetest::HttpReply;

// ---- 1. Fixture and helpers ----------------------------------------------------------------

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

/// Every byte value, zeros included, a few times over.
std::string AllByteValues() {
    std::string s;
    // Four rounds of 256 values give 1024 bytes, with a zero at offsets 0, 256, 512 and 768. Since
    // the very first byte is zero, code that took the body for a zero-terminated string would see
    // it as empty.
    for (int round = 0; round < 4; ++round)
        for (int b = 0; b < 256; ++b) s.push_back(static_cast<char>(b));
    return s;
}

// Characters of one, two and three bytes in UTF-8, so the byte count (18) differs from the
// character count (11). Checks against size() therefore tell whether a length was counted in
// bytes.
const std::string Utf8Text = "héllo, 世界 ✓";

/// Records where and how often an operation's completion handler ran.
struct Completion {
    // Adds up over all watched operations. Run expects exactly 1, while the shutdown test watches
    // six operations with one Completion and expects 0.
    int calls = 0;
    // A default thread id belongs to no thread, so a handler that never ran cannot match the main
    // thread by accident.
    std::thread::id thread;
    bool requestDoneInHandler = false;

    // The handler keeps a pointer to this Completion, so the object must stay in place until the
    // handler has run or can no longer run.
    void Watch(const std::shared_ptr<WebRequestAsyncOperation>& op) {
        // A raw pointer: the handler is stored in the operation itself.
        op->OnCompleted([this, raw = op.get()](engine::AsyncOperation&) {
            ++calls;
            thread = std::this_thread::get_id();
            // Read inside the handler, because a check after the wait could not tell whether the
            // request was marked done before or after the handler was called.
            requestDoneInHandler = raw->GetWebRequest()->IsDone();
        });
    }
};

// GoogleTest builds a new fixture object for each test, so routes, files, player and request
// counts do not carry over from one test to the next.
class WebRequestFixture : public ::testing::Test {
protected:
    // The folder comes first, then the routes, then the player, which gets the folder as its data
    // path. A test body can thus send a request at once.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep test processes that run side by side out
        // of each other's folders.
        std::string leaf = "engine-web-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name();
        // Names of parameterized tests contain slashes, which would otherwise turn the leaf into
        // nested folders.
        std::replace(leaf.begin(), leaf.end(), '/', '_');
        m_dir = fs::temp_directory_path() / leaf;
        // Process ids are reused, so a folder of the same name may remain from an earlier run.
        // Removing a path that does not exist is no error here.
        fs::remove_all(m_dir);
        // This also creates m_dir itself, which the writes below need, since an output stream
        // creates files but no folders.
        fs::create_directories(m_dir / "StreamingAssets" / "sub");
        fs::create_directories(m_dir / "folder");
        Write(m_dir / "plain.txt", Utf8Text);
        Write(m_dir / "StreamingAssets" / "sub" / "data.bin", AllByteValues());
        // Three bytes of byte order mark and seven of JSON, ten in all. The brace is no hex digit,
        // so it ends the last escape.
        Write(m_dir / "bom.json", "\xEF\xBB\xBF{\"a\":1}");
        Write(m_dir / "empty.txt", "");

        m_server.Route("/text", [](const HttpExchange&) { return HttpReply{200, Utf8Text, {{"Content-Type", "text/plain; charset=utf-8"}}}; });
        m_server.Route("/bytes", [](const HttpExchange&) { return HttpReply{200, AllByteValues()}; });
        // Holds back the whole reply, status line included, so a client that gives up meanwhile
        // has seen no response code. The time-out test needs this hold to last longer than its own
        // time-out.
        m_server.Route("/hang", [this](const HttpExchange&) {
            m_server.HoldUntilReleased(2000ms);
            return HttpReply{200, "late"};
        });

        m_player.emplace(engine::PlayerSettings{.dataPath = m_dir.string()});
        // SetUp and the test body run on the same thread, which is also the one that steps the
        // player.
        m_mainThread = std::this_thread::get_id();
    }

    // The order matters. The server is released first so that held replies can end, then the
    // player goes while the server and the files are still there, and the folder is deleted last.
    void TearDown() override {
        m_server.Release();
        m_player.reset();
        // With an error code the removal does not throw, so a file that cannot be deleted does not
        // fail the test.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // Binary mode keeps line ends and zeros as given. The stream closes when the function returns,
    // so the file is complete by then, and empty content still creates an empty file.
    static void Write(const fs::path& path, const std::string& content) {
        std::ofstream out(path, std::ios::binary);
        out << content;
    }

    /// Steps frames with a short real pause until `done` holds or the frame budget is spent.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 4000) {
        // Needs a live player: after m_player.reset() a test must emplace a new one before it
        // steps again.
        return testsupport::StepUntil(*m_player, done, maxFrames);
    }

    /// Sends `request`, steps until it completes and checks the completion ran once, on the
    /// main thread, with the result already published.
    std::shared_ptr<WebRequestAsyncOperation> Run(const std::shared_ptr<WebRequest>& request) {
        auto op = request->SendWebRequest();
        Completion completion;
        // Attaching the handler after sending loses nothing, because an operation completes only
        // while a frame is stepped and no step happens before the wait below.
        completion.Watch(op);
        // The ASSERT macros return without a value and so cannot be used in a function that
        // returns one. After a failed wait the checks below still run and the caller still gets
        // the operation.
        EXPECT_TRUE(StepUntil([&] { return op->IsDone(); })) << request->GetUrl();
        EXPECT_EQ(completion.calls, 1) << request->GetUrl();
        EXPECT_EQ(completion.thread, m_mainThread) << request->GetUrl();
        EXPECT_TRUE(completion.requestDoneInHandler) << request->GetUrl();
        return op;
    }

    // Only the operation holds on to the request once this returns. Callers reach it through
    // GetWebRequest() and must keep the operation for as long as they use that reference.
    std::shared_ptr<WebRequestAsyncOperation> Run(const std::string& url) { return Run(WebRequest::Get(url)); }

    fs::path m_dir;
    // Declared before the player and so destroyed after it, which keeps the server up for as long
    // as a player can have transfers running.
    enginetest::LoopbackHttpServer m_server;
    std::optional<engine::Player> m_player;
    std::thread::id m_mainThread;
};

// The four empty classes only give each section its own suite name, to filter by. That name also
// becomes part of the temporary folder's name.
class WebRequestUsage : public WebRequestFixture {};
class WebRequestHttp : public WebRequestFixture {};
class WebRequestFile : public WebRequestFixture {};
class WebRequestMisuse : public WebRequestFixture {};

// ---- 2. Usage ------------------------------------------------------------------------------

TEST_F(WebRequestUsage, GetTextFromStreamingAssetsInATask) {
    Write(m_dir / "StreamingAssets" / "config.json", "{\"level\":3}");
    // Stays empty unless the request succeeds, so the comparison below fails for a failed request
    // as well as for a wrong text.
    std::optional<std::string> text;
    std::thread::id resumedOn;
    // A coroutine lambda reads its captures through the closure object. It is therefore kept in a
    // named variable that outlives the task; a temporary closure would be gone after the first
    // suspension.
    auto load = [&]() -> engine::Task<> {
        auto request = WebRequest::Get(engine::Application::StreamingAssetsPath() + "/config.json");
        request->SetTimeout(10);
        auto op = request->SendWebRequest();
        co_await *op;
        // Taken straight after the await, to show that the coroutine continues on the thread that
        // steps frames and not on one that did the loading.
        resumedOn = std::this_thread::get_id();
        if (request->GetResult() == WebRequestResult::Success) text = request->GetText();
    };
    engine::Task<> task = load();

    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    task.Result();
    EXPECT_EQ(text, "{\"level\":3}");
    EXPECT_EQ(resumedOn, m_mainThread);
}

// ---- 3. HTTP -------------------------------------------------------------------------------

TEST_F(WebRequestHttp, SuccessKeepsBodyAsBytesAndText) {
    // Sent first and left running while Run waits for the text request, so two transfers are open
    // together and each must end with its own body.
    auto bytesOp = WebRequest::Get(m_server.Url("/bytes"))->SendWebRequest();
    auto textOp = Run(m_server.Url("/text"));
    // Run stepped only until the text request was done; the bytes request may need further frames.
    ASSERT_TRUE(StepUntil([&] { return bytesOp->IsDone(); }));

    for (const auto& [op, body] : {std::pair{bytesOp, AllByteValues()}, std::pair{textOp, Utf8Text}}) {
        const auto& request = *op->GetWebRequest();
        SCOPED_TRACE(request.GetUrl());
        EXPECT_EQ(request.GetResult(), WebRequestResult::Success);
        EXPECT_EQ(request.GetResponseCode(), 200);
        EXPECT_EQ(request.GetError(), "");
        EXPECT_FALSE(request.IsNetworkError());
        EXPECT_FALSE(request.IsHttpError());
        EXPECT_EQ(request.GetData(), Bytes(body));
        // The text must hold the full 1024 bytes too: neither zeros nor sequences that are invalid
        // in UTF-8 may shorten or change it.
        EXPECT_EQ(request.GetText(), body);
        EXPECT_EQ(request.GetDownloadedBytes(), body.size());
        EXPECT_EQ(request.GetDownloadProgress(), 1.0f);
        EXPECT_EQ(op->Progress(), 1.0f);
    }
}

TEST_F(WebRequestHttp, StatusCodesMapToResults) {
    m_server.Route("/status", [](const HttpExchange& e) {
        // The target still includes the query: for "/status?code=404" the part after the equals
        // sign is "404", which becomes both the status and part of the body.
        int code = std::stoi(e.target.substr(e.target.find('=') + 1));
        return HttpReply{code, "body of " + std::to_string(code)};
    });
    struct Case {
        int status;
        WebRequestResult result;
        std::string error;
    };
    // 201 shows that success is not tied to 200 alone. For the others the error text is made of
    // protocol version, code and reason phrase.
    const Case cases[] = {
        {201, WebRequestResult::Success, ""},
        {403, WebRequestResult::ProtocolError, "HTTP/1.1 403 Forbidden"},
        {404, WebRequestResult::ProtocolError, "HTTP/1.1 404 Not Found"},
        {500, WebRequestResult::ProtocolError, "HTTP/1.1 500 Internal Server Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        auto op = Run(m_server.Url("/status?code=" + std::to_string(c.status)));
        const auto& request = *op->GetWebRequest();
        EXPECT_EQ(request.GetResult(), c.result);
        EXPECT_EQ(request.GetResponseCode(), c.status);
        EXPECT_EQ(request.GetError(), c.error);
        // An answer with an error status counts as an HTTP error and not as a network error, so
        // the two flags are not both set for the same request.
        EXPECT_EQ(request.IsHttpError(), c.result == WebRequestResult::ProtocolError);
        EXPECT_FALSE(request.IsNetworkError());
        // The error page is kept: servers put the reason there.
        EXPECT_EQ(request.GetText(), "body of " + std::to_string(c.status));
    }
}

TEST_F(WebRequestHttp, RedirectIsFollowed) {
    // The Location is relative, so the client has to resolve it against the address it asked
    // first.
    m_server.Route("/moved", [](const HttpExchange&) { return HttpReply{302, "see /text", {{"Location", "/text"}}}; });
    auto op = Run(m_server.Url("/moved"));
    const auto& request = *op->GetWebRequest();
    EXPECT_EQ(request.GetResult(), WebRequestResult::Success);
    // Code and body are those of the final answer; neither 302 nor "see /text" may show through.
    EXPECT_EQ(request.GetResponseCode(), 200);
    EXPECT_EQ(request.GetText(), Utf8Text);
}

TEST_F(WebRequestHttp, RequestHeadersAreSent) {
    m_server.Route("/echo", [](const HttpExchange& e) {
        auto token = e.headers.find("x-token");
        auto empty = e.headers.find("x-empty");
        std::string body = (token != e.headers.end() ? token->second : "<none>") + "|" +
                           (empty != e.headers.end() ? "[" + empty->second + "]" : "<none>");
        return HttpReply{200, body};
    });
    auto request = WebRequest::Get(m_server.Url("/echo"));
    request->SetRequestHeader("X-Token", "first");
    request->SetRequestHeader("x-token", "second");  // replaces, names ignore case
    // An empty value is a valid setting and must still be sent, not taken as a wish to drop the
    // header.
    request->SetRequestHeader("X-Empty", "");
    EXPECT_EQ(request->GetRequestHeader("X-TOKEN"), "second");

    Run(request);
    EXPECT_EQ(request->GetText(), "second|[]");
}

TEST_F(WebRequestHttp, RefusedConnectionIsConnectionError) {
    enginetest::RefusingPort port;
    auto op = Run(port.Url("/anything"));
    const auto& request = *op->GetWebRequest();
    EXPECT_EQ(request.GetResult(), WebRequestResult::ConnectionError);
    EXPECT_TRUE(request.IsNetworkError());
    EXPECT_FALSE(request.IsHttpError());
    // No HTTP answer was received, so the code stays 0. A missing local file also ends as
    // ConnectionError but reports 404.
    EXPECT_EQ(request.GetResponseCode(), 0);
    EXPECT_EQ(request.GetError(), "Cannot connect to destination host");
    EXPECT_TRUE(request.GetData().empty());
}

TEST_F(WebRequestHttp, TimeoutIsConnectionError) {
    auto request = WebRequest::Get(m_server.Url("/hang"));
    // Must run out before the server's hold of 2000 ms does, or the request would succeed with
    // "late".
    request->SetTimeout(1);
    Run(request);
    EXPECT_EQ(request->GetResult(), WebRequestResult::ConnectionError);
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_EQ(request->GetError(), "Request timeout");
    EXPECT_EQ(request->GetResponseCode(), 0);
}

/// A body whose second half waits until the server is released.
void RouteHalves(enginetest::LoopbackHttpServer& server, const std::string& body) {
    // The handler is called after this function has returned, so it owns a copy of the body. The
    // server is taken by reference and must outlive its own route.
    server.Route("/halves", [&server, body](const HttpExchange&) {
        // The fourth value is the offset at which sending pauses to call the hold. A body of
        // 524288 bytes stops after 262144. Unlike "/hang", status and headers are out before the
        // wait.
        return HttpReply{200, body, {}, body.size() / 2, [&server] { server.HoldUntilReleased(2000ms); }};
    });
}

TEST_F(WebRequestHttp, ProgressIsMirroredWhileRunning) {
    const std::string body(512 * 1024, 'x');
    RouteHalves(m_server, body);
    auto op = WebRequest::Get(m_server.Url("/halves"))->SendWebRequest();
    const auto& request = *op->GetWebRequest();

    // Only the first half can arrive before the release, so the progress found here must lie
    // between 0 and 1. The checks up to Release() have to finish within the hold of 2000 ms.
    ASSERT_TRUE(StepUntil([&] { return op->Progress() > 0.0f; }));
    EXPECT_LT(op->Progress(), 1.0f);
    EXPECT_LT(request.GetDownloadProgress(), 1.0f);
    EXPECT_GT(request.GetDownloadedBytes(), 0u);
    EXPECT_LT(request.GetDownloadedBytes(), body.size());
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(request.GetResult(), WebRequestResult::InProgress);
    // Bytes received so far are counted but not handed out; the data stays empty while the request
    // is running.
    EXPECT_TRUE(request.GetData().empty());

    m_server.Release();
    float last = op->Progress();
    bool monotonic = true;
    ASSERT_TRUE(StepUntil([&] {
        // Once a step shows lower progress the flag stays false, so a later rise cannot hide the
        // drop. The starting value is the progress before the release.
        monotonic = monotonic && op->Progress() >= last;
        last = op->Progress();
        return op->IsDone();
    }));
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(request.GetResult(), WebRequestResult::Success);
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(request.GetData().size(), body.size());
}

TEST_F(WebRequestHttp, AbortStopsARunningTransfer) {
    const std::string body(256 * 1024, 'y');
    RouteHalves(m_server, body);
    auto request = WebRequest::Get(m_server.Url("/halves"));
    auto op = request->SendWebRequest();
    Completion completion;
    completion.Watch(op);
    // Waits for the first bytes, so that the abort meets a running transfer and not one still
    // waiting to start.
    ASSERT_TRUE(StepUntil([&] { return request->GetDownloadedBytes() > 0; }));

    request->Abort();  // the server still holds the second half
    ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }));
    EXPECT_EQ(request->GetResult(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->GetError(), "Request aborted");
    // A part of the body may or may not be kept, so only the upper bound is checked. The second
    // half was never sent before the abort.
    EXPECT_LT(request->GetData().size(), body.size());
    EXPECT_EQ(completion.calls, 1);
    EXPECT_EQ(completion.thread, m_mainThread);

    request->Abort();  // once done, nothing changes
    // One more frame gives a second completion the chance to show up, if the late abort had caused
    // one.
    m_player->Step();
    EXPECT_EQ(completion.calls, 1);
    EXPECT_EQ(request->GetError(), "Request aborted");
}

TEST_F(WebRequestHttp, AbortBeforeOrRightAfterSendingEndsAborted) {
    for (bool abortFirst : {true, false}) {
        SCOPED_TRACE(abortFirst ? "abort before send" : "abort after send");
        // The held reply keeps the request from finishing normally before the abort takes effect.
        auto request = WebRequest::Get(m_server.Url("/hang"));
        std::shared_ptr<WebRequestAsyncOperation> op;
        // An abort before sending does not make the send throw. The operation is still returned
        // and ends as aborted once frames are stepped.
        if (abortFirst) request->Abort();
        op = request->SendWebRequest();
        if (!abortFirst) request->Abort();
        ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }));
        EXPECT_EQ(request->GetResult(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request->GetError(), "Request aborted");
    }
}

TEST_F(WebRequestHttp, PlayerShutdownAbortsRunningTransfers) {
    std::vector<std::shared_ptr<WebRequestAsyncOperation>> ops;
    Completion completion;
    // More requests than workers, so some are still queued when the player goes.
    for (int i = 0; i < 6; ++i) {
        ops.push_back(WebRequest::Get(m_server.Url("/hang"))->SendWebRequest());
        completion.Watch(ops.back());
    }
    // At least one request has reached the server by now, so the shutdown meets a running transfer
    // as well as queued ones.
    ASSERT_TRUE(StepUntil([&] { return m_server.RequestCount() >= 1; }));

    m_player.reset();
    // Results are published in frames, and no frame follows for these operations. Their handlers
    // do not run and the requests stay unfinished, so code waiting for them must not count on a
    // completion at shutdown.
    EXPECT_EQ(completion.calls, 0);
    for (const auto& op : ops) {
        EXPECT_FALSE(op->IsDone());
        EXPECT_FALSE(op->GetWebRequest()->IsDone());
    }

    // A new player starts with a fresh pool of workers.
    m_player.emplace(engine::PlayerSettings{.dataPath = m_dir.string()});
    auto op = Run(m_server.Url("/text"));
    EXPECT_EQ(op->GetWebRequest()->GetResult(), WebRequestResult::Success);
}

TEST_F(WebRequestHttp, ManyRequestsAllComplete) {
    std::vector<std::shared_ptr<WebRequestAsyncOperation>> ops;
    // Far more requests than workers, so most must queue. Even indexes ask for the bytes and odd
    // ones for the text.
    for (int i = 0; i < 20; ++i) ops.push_back(WebRequest::Get(m_server.Url(i % 2 ? "/text" : "/bytes"))->SendWebRequest());
    ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(ops, [](const auto& op) { return op->IsDone(); }); }));
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const auto& request = *ops[i]->GetWebRequest();
        EXPECT_EQ(request.GetResult(), WebRequestResult::Success) << i;
        // The same parity as when sending: a body delivered to the wrong request would show up
        // here as the other content.
        EXPECT_EQ(request.GetText(), i % 2 ? Utf8Text : AllByteValues()) << i;
    }
}

TEST_F(WebRequestHttp, AwaitedTransfersCompleteInTheNextFrame) {
    auto op = WebRequest::Get(m_server.Url("/text"))->SendWebRequest();
    // Relies on nothing listening on port 1 of the local machine, so that a failed transfer is
    // awaited along with a successful one.
    auto refused = WebRequest::Get("http://127.0.0.1:1/none")->SendWebRequest();
    WebRequest::AwaitTransfers();
    EXPECT_FALSE(op->IsDone()) << "results reach the main thread only in a frame";
    // A single step has to publish both results, since both transfers had already ended when the
    // wait returned.
    m_player->Step();
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(op->GetWebRequest()->GetText(), Utf8Text);
    ASSERT_TRUE(refused->IsDone());
    EXPECT_EQ(refused->GetWebRequest()->GetResult(), WebRequestResult::ConnectionError);
}

// ---- 4. Files ------------------------------------------------------------------------------

TEST_F(WebRequestFile, LocalAddressesReadFiles) {
    const std::string dir = m_dir.string();
    struct Case {
        std::string url;
        std::string content;
    };
    const Case cases[] = {
        {"file://" + dir + "/plain.txt", Utf8Text},
        {"file:///" + dir + "/plain.txt", Utf8Text},
        {"FILE://" + dir + "/plain.txt", Utf8Text},
        {"file://localhost" + dir + "/plain.txt", Utf8Text},
        {"file://" + dir + "/empty.txt", ""},
        {"jar:file://" + dir + "!/assets/sub/data.bin", AllByteValues()},
        {engine::Application::StreamingAssetsPath() + "/sub/data.bin", AllByteValues()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto op = Run(c.url);
        const auto& request = *op->GetWebRequest();
        EXPECT_EQ(request.GetResult(), WebRequestResult::Success);
        EXPECT_EQ(request.GetResponseCode(), 200);
        EXPECT_EQ(request.GetError(), "");
        EXPECT_EQ(request.GetData(), Bytes(c.content));
        // Holds for the empty file too, where progress cannot be worked out as bytes received over
        // size.
        EXPECT_EQ(request.GetDownloadProgress(), 1.0f);
        EXPECT_EQ(op->Progress(), 1.0f);
    }
}

TEST_F(WebRequestFile, LocalFilesCompleteInTheSendingFramesPostPhaseWithoutWorkers) {
    const std::string url = "file://" + (m_dir / "plain.txt").string();
    std::vector<std::string> journal;
    // The hook marks a point inside the frame. If "completed" is in the journal before
    // "animation", the result was published earlier in that same step.
    int hook = m_player->AddFrameHook(engine::FramePhase::Animation, [&] { journal.push_back("animation"); });
    auto op = WebRequest::Get(url)->SendWebRequest();
    op->OnCompleted([&](engine::AsyncOperation&) { journal.push_back("completed"); });
    auto aborted = WebRequest::Get(url);
    auto abortedOp = aborted->SendWebRequest();
    aborted->Abort();
    EXPECT_FALSE(op->IsDone());

    m_player->Step();
    // The hook refers to the local journal, while the player lives on until TearDown, so it must
    // be removed before the test ends.
    m_player->RemoveFrameHook(hook);
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(journal, (std::vector<std::string>{"completed", "animation"}));
    EXPECT_EQ(op->GetWebRequest()->GetText(), Utf8Text);
    ASSERT_TRUE(abortedOp->IsDone());
    EXPECT_EQ(aborted->GetError(), "Request aborted");
    // Neither the read nor the aborted request may have started the pool. This is asked last,
    // after both operations are done.
    EXPECT_EQ(engine::detail::WebWorkerPool::Existing(*m_player), nullptr) << "no worker for a local file";
}

TEST_F(WebRequestFile, TextDropsByteOrderMarkButDataKeepsIt) {
    auto op = Run("file://" + (m_dir / "bom.json").string());
    const auto& request = *op->GetWebRequest();
    EXPECT_EQ(request.GetText(), "{\"a\":1}");
    // Ten bytes are the three of the mark plus seven of JSON; the text above has only the seven.
    EXPECT_EQ(request.GetData().size(), 10u);
}

TEST_F(WebRequestFile, MissingFileIsConnectionErrorWith404) {
    const std::string dir = m_dir.string();
    struct Case {
        std::string url;
        // The path as resolved, not the address: for the jar case "!/assets" has already become
        // "/StreamingAssets". A folder is reported like a missing file.
        std::string path;
    };
    const Case cases[] = {
        {"file://" + dir + "/absent.txt", dir + "/absent.txt"},
        {"file://" + dir + "/folder", dir + "/folder"},
        {"jar:file://" + dir + "!/assets/sub/absent.bin", dir + "/StreamingAssets/sub/absent.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto op = Run(c.url);
        const auto& request = *op->GetWebRequest();
        EXPECT_EQ(request.GetResult(), WebRequestResult::ConnectionError);
        EXPECT_TRUE(request.IsNetworkError());
        EXPECT_FALSE(request.IsHttpError());
        // The code is 404 although this is no HTTP error, so a caller has to judge by the result
        // or the flags and not by the code alone.
        EXPECT_EQ(request.GetResponseCode(), 404);
        EXPECT_EQ(request.GetError(), "File not found: " + c.path);
        EXPECT_TRUE(request.GetData().empty());
    }
}

TEST_F(WebRequestFile, UnsupportedAddressesFailCleanly) {
    // Among these are a file address without a path, a jar address without the "!/" part, one with
    // an entry outside "assets", and one that wraps an http address instead of a file.
    const std::string urls[] = {
        "",
        "not an address",
        "ftp://127.0.0.1/file.txt",
        "mailto:someone@example.com",
        "file://",
        "jar:file://" + m_dir.string() + "/no-entry-part",
        "jar:file://" + m_dir.string() + "!/lib/x86/libgame.so",
        "jar:http://127.0.0.1/a.apk!/assets/x",
    };
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        auto op = request->SendWebRequest();
        EXPECT_FALSE(op->IsDone());  // even a bad address completes in a later frame
        Completion completion;
        completion.Watch(op);
        ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }));
        EXPECT_EQ(completion.thread, m_mainThread);
        EXPECT_EQ(request->GetResult(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request->GetError(), "Unsupported address");
        EXPECT_EQ(request->GetResponseCode(), 0);
    }
}

// ---- 5. Misuse -----------------------------------------------------------------------------

TEST_F(WebRequestMisuse, SecondSendThrowsAndTheFirstGoesOn) {
    auto request = WebRequest::Get(m_server.Url("/text"));
    auto op = request->SendWebRequest();
    // The refused call must leave the running operation as it was; the checks below follow the
    // first one to its normal end.
    EXPECT_THROW(request->SendWebRequest(), std::logic_error);
    ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }));
    EXPECT_EQ(request->GetResult(), WebRequestResult::Success);
    EXPECT_EQ(request->GetText(), Utf8Text);
}

TEST_F(WebRequestMisuse, SettingsAfterSendThrowAndChangeNothing) {
    auto request = WebRequest::Get(m_server.Url("/text"));
    request->SetTimeout(5);
    request->SetRequestHeader("X-Token", "kept");
    auto op = request->SendWebRequest();
    // The values are valid in themselves, so only the earlier send can be the cause. The check
    // would also accept std::invalid_argument, which derives from std::logic_error.
    EXPECT_THROW(request->SetTimeout(1), std::logic_error);
    EXPECT_THROW(request->SetRequestHeader("X-Token", "changed"), std::logic_error);
    EXPECT_EQ(request->GetTimeout(), 5);
    EXPECT_EQ(request->GetRequestHeader("X-Token"), "kept");
    ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }));
}

TEST_F(WebRequestMisuse, BadSettingsAreRejectedAndChangeNothing) {
    auto request = WebRequest::Get(m_server.Url("/text"));
    request->SetTimeout(5);
    request->SetRequestHeader("X-Token", "kept");

    EXPECT_THROW(request->SetTimeout(-1), std::invalid_argument);
    EXPECT_EQ(request->GetTimeout(), 5);

    // A line break in a name or value would end the header line and make the rest a line of its
    // own; spaces and colons do not belong in a name. The last value needs its explicit length,
    // because a plain literal would stop at the zero.
    const std::pair<std::string, std::string> badHeaders[] = {
        {"", "value"},
        {"X Token", "value"},
        {"X-Token:", "value"},
        {"X-Token\r\nInjected", "value"},
        {"X-Token", "a\r\nInjected: 1"},
        {"X-Token", "a\nb"},
        {"X-Token", std::string("a\0b", 3)},
    };
    for (const auto& [name, value] : badHeaders) {
        SCOPED_TRACE(name + " = " + value);
        EXPECT_THROW(request->SetRequestHeader(name, value), std::invalid_argument);
        // Checked after every attempt, so a setter that stores first and validates later would be
        // caught.
        EXPECT_EQ(request->GetRequestHeader("X-Token"), "kept");
    }
    EXPECT_FALSE(request->IsSent());
}

TEST(WebRequestMisuseWithoutPlayer, SendThrowsAndLeavesTheRequestUnsent) {
    // Uses no fixture, so no player is created here. It also needs earlier tests to have destroyed
    // theirs, which TearDown does.
    ASSERT_EQ(engine::Player::Current(), nullptr);
    auto request = WebRequest::Get("file:///tmp/anything");
    EXPECT_THROW(request->SendWebRequest(), std::logic_error);
    // The request must not count as sent when the send was refused, or it would be stuck without
    // an operation to finish it.
    EXPECT_FALSE(request->IsSent());
    EXPECT_FALSE(request->IsDone());
}

// ---- 6. Address parsing --------------------------------------------------------------------

TEST(WebRequestAddress, ParseMapsAddressesToKindsAndPaths) {
    using Kind = engine::WebAddress::Kind;
    struct Case {
        std::string url;
        Kind kind;
        std::string path;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/a?b=c", Kind::Http, ""},
        {"HTTPS://example.com/", Kind::Http, ""},
        {"file:///data/app/a.txt", Kind::File, "/data/app/a.txt"},
        {"file://relative/a.txt", Kind::File, "relative/a.txt"},
        {"file://localhost/etc/a.txt", Kind::File, "/etc/a.txt"},
        {"file:///data/a b%20c.txt", Kind::File, "/data/a b%20c.txt"},
        {"jar:file:///data/app/base.apk!/assets/bundles/ui.ab", Kind::File, "/data/app/base.apk/StreamingAssets/bundles/ui.ab"},
        {"jar:file:///data/app!/assets", Kind::File, "/data/app/StreamingAssets"},
        {"jar:file:///data/app!/res/raw", Kind::Unsupported, ""},
        {"jar:file:///data/app", Kind::Unsupported, ""},
        {"file://", Kind::Unsupported, ""},
        {"http:/missing-slash", Kind::Unsupported, ""},
        {"ws://127.0.0.1/", Kind::Unsupported, ""},
        {"", Kind::Unsupported, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Parsing needs neither a player nor existing files, and a bad address comes back as
        // Unsupported instead of an exception.
        auto address = engine::WebAddress::Parse(c.url);
        EXPECT_EQ(address.kind, c.kind);
        EXPECT_EQ(address.filePath, c.path);
    }
}

} // namespace
