// The web-request manager against loopback servers:
//   1. usage: a JSON POST with a header, its three events
//   2. queueing: priority order on a later frame, headers copied when queued, bodies, capacity
//   3. time-out in unscaled time, late answers dropped, the transfer stopped
//   4. failures with clear texts (status, refused, redirect loop, reset, short body, too large,
//      unsupported address), each reported to the network-quality report
//   5. removal and misuse

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/WebRequestFailureEventArgs.h"
#include "framework/net/transfer/WebRequestManager.h"
#include "framework/net/transfer/WebRequestStartEventArgs.h"
#include "framework/net/transfer/WebRequestSuccessEventArgs.h"
#include "tests/engine/web/LoopbackHttpServer.h"
#include "tests/framework/net/NetTestServer.h"
#include "tests/framework/net/NetTestSupport.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace GameFramework;
using namespace std::chrono_literals;
using nettest::RawHttpServer;
using nettest::TestHttpServer;

/// What one request's callback saw.
struct Outcome {
    // Event codes in the order they came: 0 for the start, 1 for success, 2 for failure.
    std::vector<int> codes;
    int serialId = 0;
    std::string url;
    std::string userData;
    std::string body;
    std::string error;
    // Stays -1 as long as no start event has arrived.
    int frameOfStart = -1;
    // A start alone, {0}, is still running; {0, 1} and {0, 2} have ended. A lone 1 or 2 counts as
    // ended too, so a missing start event shows up in the check of the codes and not as a wait
    // that runs out.
    bool Ended() const { return codes.size() >= 2 || (!codes.empty() && codes.back() != 0); }
};

// The callback keeps a reference to `out`, so the Outcome must live until the request has ended or
// been removed.
WebRequestManager::ResultCallBack Recorder(Outcome& out) {
    return [&out](int code, GameFrameworkEventArgs& e) {
        out.codes.push_back(code);
        // The casts are unchecked: the code alone says which event type was passed, so each one
        // must stay under its own code.
        auto& base = static_cast<WebRequestBaseEventArgs&>(e);
        out.serialId = base.SerialId();
        out.url = base.WebRequestUri();
        // As gives null when the user data holds another type or nothing; userData then stays
        // empty.
        if (const auto* text = base.UserData().As<std::string>()) out.userData = *text;
        if (code == 0) out.frameOfStart = engine::Time::FrameCount();
        if (code == 1) {
            const auto& bytes = static_cast<WebRequestSuccessEventArgs&>(e).GetWebResponseBytes();
            // Copied by range, so zero bytes and invalid UTF-8 are kept, and the text outlives the
            // event.
            out.body.assign(bytes.begin(), bytes.end());
        }
        if (code == 2) out.error = static_cast<WebRequestFailureEventArgs&>(e).ErrorMessage();
    };
}

// One plain HTTP server per test, with a route for each behaviour. Tests step frames until the
// callbacks have filled their Outcomes and then compare what the server saw with what the client
// reported.
class WebRequestManagerTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Sends back what reached the server, so tests can check the request as it was really
        // transmitted. A header that is absent comes back as an empty string.
        server.Route("/echo", [](const httplib::Request& request, httplib::Response& response) {
            nlohmann::ordered_json answer = {{"method", request.method},
                                             {"type", request.get_header_value("Content-Type")},
                                             {"token", request.get_header_value("token")},
                                             {"body", request.body}};
            response.set_content(answer.dump(), "application/json");
        });
        // Keeps the request open until the test calls Release, which makes it possible to look at
        // a request while it is running.
        server.Route("/hold", [this](const httplib::Request&, httplib::Response& response) {
            server.Hold();
            response.set_content("late", "text/plain");
        });
        server.Route("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("none", "text/plain");
        });
        // Redirects to itself, so that following it can only end at the client's redirect limit.
        server.Route("/loop", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(server.Url("/loop"));
        });
        server.Route("/bytes", [](const httplib::Request&, httplib::Response& response) {
            // The length is given explicitly and covers 4 + 11 + 1 = 16 bytes. 0xff never occurs
            // in UTF-8, 0xc3 needs a continuation byte that 0x28 is not, and 0x80 cannot stand
            // alone.
            response.set_content(std::string("\xff\xfe\xc3\x28 not UTF-8 \x80", 16), "application/octet-stream");
        });
        server.Route("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(4096, 'x'), "application/octet-stream");
        });
        server.Start();
        manager = WebRequestManager::Instance();
    }
    void TearDown() override {
        // The player goes first, so its connections close before the server waits for them.
        server.Release();
        NetTest::TearDown();
        server.Stop();
    }

    // False when the frames run out before all outcomes have ended, so callers wrap it in
    // ASSERT_TRUE before reading any results.
    bool RunUntilEnded(const std::vector<Outcome*>& outcomes, int maxFrames = 3000) {
        return StepUntil([&] { return std::all_of(outcomes.begin(), outcomes.end(), [](Outcome* o) { return o->Ended(); }); },
                         maxFrames);
    }

    TestHttpServer server;
    WebRequestManager* manager = nullptr;
};

// ---- 1. Usage -------------------------------------------------------------------------------

TEST_F(WebRequestManagerTest, UsagePostsJsonWithTheHeaderAndReportsStartThenSuccess) {
    manager->SetRequestHeader("token", "abc123");
    const std::map<std::string, int> body{{"level", 3}};
    Outcome out;
    const int id = manager->AddWebRequest(server.Url("/echo"), &body, Recorder(out), Any(std::string("ctx")));
    // Holds for the queueing call itself: callbacks run from a later frame, so the caller can
    // store the id before the first event arrives.
    EXPECT_TRUE(out.codes.empty()) << "nothing starts inside AddWebRequest";
    ASSERT_TRUE(RunUntilEnded({&out}));

    EXPECT_EQ(out.codes, (std::vector<int>{0, 1}));
    EXPECT_EQ(out.serialId, id);
    EXPECT_EQ(out.url, server.Url("/echo"));
    EXPECT_EQ(out.userData, "ctx");
    const auto answer = nlohmann::json::parse(out.body);
    EXPECT_EQ(answer["method"], "POST");
    EXPECT_EQ(answer["type"], "application/json;charset=UTF-8");
    EXPECT_EQ(answer["token"], "abc123");
    EXPECT_EQ(answer["body"], R"({"level":3})");
    // The body does appear in the log, unlike the header value. The remote log tests list a line
    // with this same prefix among those that must not leave the device.
    EXPECT_EQ(capture->Count("AddWebRequest:{\"level\":3}"), 1);
    EXPECT_EQ(capture->Count("设置Header[token]："), 1);
    EXPECT_EQ(capture->Count("abc123"), 0) << "the header value is never logged";
    // One request gives one report even though it raised two events; "1" marks success, and
    // failures give "0".
    ASSERT_EQ(sdk->reports.size(), 1u);
    EXPECT_EQ(sdk->reports[0].result, "1");
    EXPECT_EQ(sdk->reports[0].url, server.Url("/echo"));
    EXPECT_EQ(sdk->reports[0].errorCode, 0);
}

// ---- 2. Queueing ------------------------------------------------------------------------------

TEST_F(WebRequestManagerTest, RequestsStartInPriorityOrderOnALaterFrame) {
    // With a single agent the requests run one after another, so their start frames show the order
    // in which they were picked.
    manager->SetWorkingTaskCapacity(1);
    Outcome low, high, highToo;
    const int frame = engine::Time::FrameCount();
    // Queued first but with the lowest priority, so it must start last. The query strings only
    // tell the addresses apart; all three reach the same route.
    manager->AddWebRequest(server.Url("/echo?low"), 0, Recorder(low));
    manager->AddWebRequest(server.Url("/echo?high"), 5, Recorder(high));
    manager->AddWebRequest(server.Url("/echo?highToo"), 5, Recorder(highToo));
    EXPECT_EQ(manager->WaitingTaskCount(), 3);
    ASSERT_TRUE(RunUntilEnded({&low, &high, &highToo}));
    EXPECT_GT(high.frameOfStart, frame);
    // The two requests of priority 5 start in the order they were queued.
    EXPECT_LT(high.frameOfStart, highToo.frameOfStart);
    EXPECT_LT(highToo.frameOfStart, low.frameOfStart);
    EXPECT_EQ(manager->TotalAgentCount(), 1);
    for (const Outcome* o : {&low, &high, &highToo}) EXPECT_EQ(o->codes, (std::vector<int>{0, 1}));
}

TEST_F(WebRequestManagerTest, HeadersAreCopiedWhenARequestIsQueued) {
    manager->SetRequestHeader("token", "first");
    Outcome queued;
    manager->AddWebRequest(server.Url("/echo"), Recorder(queued));
    manager->SetRequestHeader("token", "second");
    Outcome later;
    manager->AddWebRequest(server.Url("/echo"), Recorder(later));
    manager->ClearRequestHeader();
    Outcome cleared;
    manager->AddWebRequest(server.Url("/echo"), Recorder(cleared));
    // No frame has run until here, so all three were still waiting while the headers changed. Had
    // the headers been read at start time, all three would show an empty token.
    ASSERT_TRUE(RunUntilEnded({&queued, &later, &cleared}));
    EXPECT_EQ(nlohmann::json::parse(queued.body)["token"], "first");
    EXPECT_EQ(nlohmann::json::parse(later.body)["token"], "second");
    EXPECT_EQ(nlohmann::json::parse(cleared.body)["token"], "");
}

TEST_F(WebRequestManagerTest, HeadersThatWouldSplitTheRequestAreRefused) {
    manager->SetRequestHeader("token", "kept");
    // A line break in the value would end this header and begin another one in the request. The
    // value set before must survive the refused call.
    manager->SetRequestHeader("token", "evil\r\nX-Injected: 1");
    // A space is not allowed in a header name, so the name is checked as well as the value.
    manager->SetRequestHeader("bad name", "v");
    ASSERT_TRUE(manager->RequestHeaders());
    EXPECT_EQ(*manager->RequestHeaders(), (WebRequestHeaders{{"token", "kept"}}));
    EXPECT_EQ(capture->Count(engine::LogType::Error, "设置Header[bad name]失败"), 1);
}

TEST_F(WebRequestManagerTest, BodiesDecideBetweenGetAndPost) {
    struct Case {
        const char* label;
        // Wraps one AddWebRequest overload per case, so that a single loop can drive them all.
        std::function<int(WebRequestManager&, const std::string&, WebRequestManager::ResultCallBack)> add;
        const char* method;
        const char* body;
    };
    // The zero in the middle shows whether the body is sent by its length or cut off as a C
    // string.
    const std::vector<std::uint8_t> bytes{'a', 0, 'b'};
    // The typed null pointer selects the overload for objects; with no object there is no body,
    // and the request becomes a GET.
    const std::map<std::string, int>* noObject = nullptr;
    const Case cases[] = {
        {"empty string", [](auto& m, auto& url, auto cb) { return m.AddWebRequest(url, std::string_view(), cb, Any()); }, "GET", ""},
        {"string", [](auto& m, auto& url, auto cb) { return m.AddWebRequest(url, std::string_view("héllo"), cb, Any()); }, "POST", "héllo"},
        {"bytes", [&](auto& m, auto& url, auto cb) { return m.AddWebRequest(url, bytes, cb); }, "POST", "a\0b"},
        {"absent object", [&](auto& m, auto& url, auto cb) { return m.AddWebRequest(url, noObject, 0, cb); }, "GET", ""},
        {"no body", [](auto& m, auto& url, auto cb) { return m.AddWebRequest(url, 2, cb); }, "GET", ""},
    };
    for (const Case& c : cases) {
        Outcome out;
        c.add(*manager, server.Url("/echo"), Recorder(out));
        ASSERT_TRUE(RunUntilEnded({&out})) << c.label;
        const auto answer = nlohmann::json::parse(out.body);
        EXPECT_EQ(answer["method"], c.method) << c.label;
        // strlen would stop at the zero inside "a\0b" and give 1, so the length 3 is set by hand
        // for that case.
        const std::string expected = std::string(c.body, std::string_view(c.label) == "bytes" ? 3 : std::strlen(c.body));
        EXPECT_EQ(answer["body"], expected) << c.label;
    }
}

TEST_F(WebRequestManagerTest, BusyAgentsAtTheCapacityMakeLaterRequestsWait) {
    manager->SetWorkingTaskCapacity(2);
    Outcome a, b, c;
    // An agent is added only when none is free at queue time.
    manager->AddWebRequest(server.Url("/hold"), Recorder(a));
    // Once the server has the first request, its agent is certainly busy, so queueing the second
    // has to add another agent.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
    manager->AddWebRequest(server.Url("/hold"), Recorder(b));
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 2; }));
    EXPECT_EQ(capture->Count("已达到最大上线"), 0);
    manager->AddWebRequest(server.Url("/echo"), Recorder(c));
    // The message comes when the third request is queued: both agents are busy and the capacity of
    // 2 allows no more.
    EXPECT_EQ(capture->Count("当前任务池最大任务代理数量为[2],已达到最大上线"), 1);
    // A few frames in which the third request could wrongly start; without them the empty list of
    // codes would prove nothing.
    player->Run(5);
    EXPECT_EQ(manager->TotalAgentCount(), 2);
    EXPECT_TRUE(c.codes.empty()) << "the third request waits for a free agent";
    server.Release();
    ASSERT_TRUE(RunUntilEnded({&a, &b, &c}));
    EXPECT_EQ(c.codes, (std::vector<int>{0, 1}));
}

TEST_F(WebRequestManagerTest, BytesThatAreNotUtf8ArriveUnchanged) {
    Outcome out;
    manager->AddWebRequest(server.Url("/bytes"), Recorder(out));
    ASSERT_TRUE(RunUntilEnded({&out}));
    EXPECT_EQ(out.codes, (std::vector<int>{0, 1}));
    // Compared byte for byte, so any conversion to text or replacement of invalid sequences along
    // the way would show.
    EXPECT_EQ(out.body, std::string("\xff\xfe\xc3\x28 not UTF-8 \x80", 16));
}

// ---- 3. Time-out ------------------------------------------------------------------------------

TEST_F(WebRequestManagerTest, TimeOutCountsUnscaledTimeAndStopsTheTransfer) {
    manager->SetTimeout(0.5f);
    engine::Time::SetTimeScale(0.0f);  // scaled time stands still; the time-out must not
    Outcome out;
    manager->AddWebRequest(server.Url("/hold"), Recorder(out));
    ASSERT_TRUE(RunUntilEnded({&out}));
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(out.codes, (std::vector<int>{0, 2}));
    EXPECT_EQ(out.error, "Timeout");
    ASSERT_FALSE(sdk->reports.empty());
    EXPECT_EQ(sdk->reports.back().errorMsg, "Timeout");
    EXPECT_EQ(sdk->reports.back().result, "0");
    EXPECT_EQ(sdk->reports.back().errorCode, 0);
    // The limit of 0.5 s reported in milliseconds. A time-out keeps error code 0, unlike the 1 and
    // 2 of the failures tested below.
    EXPECT_EQ(sdk->reports.back().time, 500);

    // The transfer was aborted: nothing still runs although the server keeps holding.
    const auto before = std::chrono::steady_clock::now();
    // Blocks as long as any transfer runs. The server is still holding, so returning quickly shows
    // that the client itself ended the transfer.
    engine::WebRequest::AwaitTransfers();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    server.Release();
    // Gives the released answer time to arrive before checking that no third event was raised.
    player->Run(20);
    EXPECT_EQ(out.codes, (std::vector<int>{0, 2})) << "the late answer is not delivered";
}

// ---- 4. Failures ------------------------------------------------------------------------------

TEST_F(WebRequestManagerTest, FailuresEndInTheFailureEventWithAClearText) {
    RawHttpServer reset([](int fd, RawHttpServer&) { RawHttpServer::ResetOnClose(fd); });
    // Promises 100 bytes and sends the 9 of "only part", which leaves the 91 named in the expected
    // text.
    RawHttpServer shortBody([](int fd, RawHttpServer&) {
        RawHttpServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part");
    });
    // Chunked, so no total length is announced and the limit can only act while data arrives. A
    // chunk size is in hex: 1000 is 4096 bytes, so 256 chunks fill the limit of 1048576 and the
    // next one exceeds it. The loop ends when the client closes or the server stops.
    RawHttpServer endless([](int fd, RawHttpServer& self) {
        RawHttpServer::Send(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
        const std::string chunk = "1000\r\n" + std::string(4096, 'z') + "\r\n";
        while (!self.Stopping() && RawHttpServer::Send(fd, chunk)) {}
    });
    // Announces 1 GiB but sends no body. The expected text is the size limit and not a short
    // transfer, so the announced length alone has to be enough for the refusal.
    RawHttpServer gigabyte([](int fd, RawHttpServer&) {
        RawHttpServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\n");
    });
    const enginetest::RefusingPort closed;
    manager->SetMaxResponseBytes(1u << 20);
    struct Case {
        std::string url;
        std::string error;  ///< expected text, or a fragment of it
        int reportCode;     ///< 1 network, 2 HTTP
    };
    const Case cases[] = {
        {server.Url("/missing"), "HTTP/1.1 404 Not Found", 2},
        {server.Url("/loop"), "Redirect limit exceeded", 1},
        {closed.Url("/x"), "Cannot connect to destination host", 1},
        {reset.Url("/x"), "reset", 1},
        {shortBody.Url("/x"), "transfer closed with 91 bytes remaining", 1},
        {endless.Url("/x"), "Response body larger than 1048576 bytes", 1},
        {gigabyte.Url("/x"), "Response body larger than 1048576 bytes", 1},
        {"ftp://127.0.0.1/file", "Unsupported address: ftp://127.0.0.1/file", 1},
        {"not an address", "Unsupported address: not an address", 1},
    };
    for (const Case& c : cases) {
        // Emptied per case, so the single report expected below belongs to this request.
        sdk->reports.clear();
        Outcome out;
        manager->AddWebRequest(c.url, Any(std::string("u")), Recorder(out));
        ASSERT_TRUE(RunUntilEnded({&out})) << c.url;
        // Even an address that cannot be used gets its start event first; callers can rely on 0
        // coming before 2 in each of these cases.
        EXPECT_EQ(out.codes, (std::vector<int>{0, 2})) << c.url;
        EXPECT_NE(out.error.find(c.error), std::string::npos) << c.url << " (" << c.error << "): " << out.error;
        EXPECT_EQ(out.userData, "u");
        ASSERT_EQ(sdk->reports.size(), 1u) << c.url;
        EXPECT_EQ(sdk->reports[0].result, "0");
        EXPECT_EQ(sdk->reports[0].errorCode, c.reportCode) << c.url;
    }
    const auto before = std::chrono::steady_clock::now();
    engine::WebRequest::AwaitTransfers();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s) << "no transfer is left running";
}

TEST_F(WebRequestManagerTest, ABodyWithinTheLimitSucceeds) {
    // Exactly the size of the /big body, so the limit is inclusive: 4096 bytes pass at a limit of
    // 4096.
    manager->SetMaxResponseBytes(4096);
    Outcome out;
    manager->AddWebRequest(server.Url("/big"), Recorder(out));
    ASSERT_TRUE(RunUntilEnded({&out}));
    EXPECT_EQ(out.codes, (std::vector<int>{0, 1}));
    EXPECT_EQ(out.body.size(), 4096u);
}

// ---- 5. Removal and misuse ----------------------------------------------------------------------

TEST_F(WebRequestManagerTest, RemovingARunningRequestSilencesIt) {
    Outcome out;
    const int id = manager->AddWebRequest(server.Url("/hold"), Recorder(out));
    EXPECT_FALSE(manager->RemoveWebRequest(id + 1000));
    EXPECT_EQ(manager->WaitingTaskCount(), 1) << "an unknown id changes nothing";
    // Waits until the request has reached the server, so the removal below hits a running transfer
    // and not a queued one.
    StepUntil([&] { return server.RequestCount() == 1; });
    const auto infos = manager->GetAllWebRequestInfos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].Status(), TaskStatus::Doing);
    EXPECT_EQ(infos[0].Description(), server.Url("/hold"));
    EXPECT_TRUE(manager->RemoveWebRequest(id));
    server.Release();
    player->Run(30);
    // After the removal neither success nor failure follows, even though the server has answered
    // by then. Code that waits for an end event must handle removal itself.
    EXPECT_EQ(out.codes, (std::vector<int>{0}));
    // The agent goes back to the free ones and can serve the next request.
    EXPECT_EQ(manager->FreeAgentCount(), 1);
}

// An empty address fails at once in the call itself, whereas a non-empty one that cannot be used,
// such as "not an address", is queued and ends in the failure event.
TEST_F(WebRequestManagerTest, AnEmptyAddressThrowsAndQueuesNothing) {
    try {
        manager->AddWebRequest("", [](int, GameFrameworkEventArgs&) {});
        ADD_FAILURE() << "no exception";
    } catch (const GameFrameworkException& e) {
        EXPECT_STREQ(e.what(), "无效的web地址");
    }
    EXPECT_EQ(manager->WaitingTaskCount(), 0);
    // The check comes before anything is created, so the refused call leaves no agent behind
    // either.
    EXPECT_EQ(manager->TotalAgentCount(), 0);
}

TEST_F(WebRequestManagerTest, TheManagerIsOneSceneObjectUntilShutdown) {
    EXPECT_EQ(WebRequestManager::Instance(), manager);
    EXPECT_EQ(manager->GetGameObject()->GetName(), "WebRequestManager");
    EXPECT_FLOAT_EQ(manager->Timeout(), 30.0f);
    EXPECT_EQ(manager->WorkingTaskCapacity(), 20);
    Outcome out;
    manager->AddWebRequest(server.Url("/hold"), Recorder(out));
    StepUntil([&] { return server.RequestCount() == 1; });
    EXPECT_TRUE(engine::GameObject::Find("VexaWebRequestAgentHelper"));
    // Called while a request is held open, so the shutdown also has to deal with a running agent.
    // The frames after it let the scene objects disappear before they are looked up.
    manager->Shutdown();
    player->Run(2);
    EXPECT_FALSE(engine::GameObject::Find("WebRequestManager"));
    EXPECT_FALSE(engine::GameObject::Find("VexaWebRequestAgentHelper"));
    // A shutdown is as silent as a removal: the running request gets no failure event.
    EXPECT_EQ(out.codes, (std::vector<int>{0}));
    // Asking again after a shutdown gives a usable pointer, so Instance must be called anew
    // instead of keeping the old one.
    EXPECT_NE(WebRequestManager::Instance(), nullptr);
}

} // namespace
