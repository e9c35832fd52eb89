// The server on a loopback port: requests through real sockets, the log lines, the limits at
// the edge (huge bodies, slow and idle clients) and draining.
#include "server/net/SaveServer.h"
#include "server/store/SqliteSaveStore.h"
#include "tests/server/LoopbackClient.h"
#include "tests/server/PgCluster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <regex>
#include <thread>

namespace saveserver::test {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Whole milliseconds, rounded down, on the steady clock, so a change of the system time cannot
// disturb the limits checked with it.
long long MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Gives each test a new folder and an empty SQLite store. The server is not started in SetUp, as a
// test may first choose its settings; each test calls StartServer before it uses m_port.
class SaveServerTest : public testing::Test {
protected:
    void SetUp() override {
        m_store = std::make_unique<SqliteSaveStore>((m_folder.Path() / "save.db").string());
    }
    // Address and port are overwritten whatever the caller passes. A second call builds the new
    // server before the old one is destroyed, and both use the same store, so accounts and
    // versions carry over.
    void StartServer(ServerSettings settings = {}) {
        settings.address = "127.0.0.1";
        settings.port = 0;
        // The server's threads call this, hence the lock shared with Log.
        m_server = std::make_unique<SaveServer>(settings, *m_store, [this](const std::string& line) {
            std::lock_guard guard(m_logLock);
            m_log.push_back(line);
        });
        m_server->Start();
        // The port asked for was 0, so the real one is known only after Start.
        m_port = m_server->Port();
    }
    // Returns a copy, so a test can walk the lines while the server goes on adding to the log.
    std::vector<std::string> Log() {
        std::lock_guard guard(m_logLock);
        return m_log;
    }
    // The first login on an empty store creates account 1, which is why tests look up versions
    // under account 1. Without a reply the test is marked failed and gets an empty token, but it
    // runs on.
    std::string LoginToken(const std::string& userId) {
        auto reply = Post(m_port, "/auth/login", json{{"userId", userId}});
        EXPECT_TRUE(reply && (*reply)["code"] == 0);
        return reply ? (*reply)["data"].value("token", "") : "";
    }

    // Members are destroyed from the last to the first: the server stops before the store it
    // refers to goes, and the folder is removed after the store has closed its file.
    TempFolder m_folder;
    // The log outlives the server, whose threads may still write a line while it stops.
    std::mutex m_logLock;
    std::vector<std::string> m_log;
    std::unique_ptr<SqliteSaveStore> m_store;
    std::unique_ptr<SaveServer> m_server;
    int m_port = 0;
};

TEST_F(SaveServerTest, ServesTheEnvelopeAndLogsOneLinePerRequestWithoutTokenOrBody) {
    StartServer();
    const std::string token = LoginToken("player-1");
    // The number 77777 serves as a marker: finding it in a log line would show that a body had
    // leaked there.
    auto update = Post(m_port, "/data/private/update", json{{"Datas", {{"gold", "{\"gold\":77777}"}}}}, token);
    ASSERT_TRUE(update);
    EXPECT_EQ((*update)["code"], 0);
    EXPECT_EQ((*update)["data"]["version"]["gold"], 1);
    // Without a body the helper sends a GET, as the log line expected below shows.
    auto time = Post(m_port, "/sys/nowTime", std::nullopt);
    ASSERT_TRUE(time);
    EXPECT_GT((*time)["data"]["nowTime"].get<std::int64_t>(), 1600000000000);
    auto unknown = Post(m_port, "/no/such", json::object());
    ASSERT_TRUE(unknown);
    EXPECT_EQ((*unknown)["status"], 404);

    // Drain followed by Wait lets every request finish and write its line; reading the log earlier
    // could miss the last ones.
    m_server->Drain();
    m_server->Wait();
    const auto log = Log();
    ASSERT_EQ(log.size(), 4u);
    // A line is written once its reply has gone, so lines of requests on one connection may
    // come from different threads in either order.
    auto logged = [&](const std::string& fragment) {
        return std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    };
    EXPECT_EQ(logged("POST /auth/login 200 code=0"), 1);
    EXPECT_EQ(logged("POST /data/private/update 200 code=0 uid=1"), 1);
    EXPECT_EQ(logged("GET /sys/nowTime 200 code=0"), 1);
    EXPECT_EQ(logged("/no/such 404 code=1003"), 1);
    // Time, peer, method, path, status, code, account and the time it took, nothing else.
    const std::regex shape(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ 127\.0\.0\.1:\d+ (GET|POST) /[a-zA-Z/]+ \d{3} code=\d+ uid=\d+ \d+\.\dms)");
    // The whole line must match, not a part of it, so an extra field at either end fails too.
    for (const std::string& line : log) {
        EXPECT_TRUE(std::regex_match(line, shape)) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find("77777"), std::string::npos) << line;
    }
}

// What a client sends shows in its line cut to 200 bytes, with "-" for what could not be read.
TEST_F(SaveServerTest, TheLogLineCutsALongPathAndMarksAnUnreadableRequest) {
    StartServer();
    const std::string longPath = "/" + std::string(300, 'x');
    auto unknown = Post(m_port, longPath, json::object());
    ASSERT_TRUE(unknown);
    {
        // The block closes this connection before the drain starts.
        RawConnection garbage(m_port);
        ASSERT_TRUE(garbage.Send("NOT HTTP AT ALL\r\n\r\n"));
        EXPECT_NE(garbage.ReadAll(3000).find("400"), std::string::npos);
    }
    m_server->Drain();
    m_server->Wait();
    const std::vector<std::string> log = Log();
    auto logged = [&](const std::string& fragment) {
        return std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    };
    // The path is 301 bytes long, and the cut leaves the slash and 199 letters. The space right
    // after them in the fragment proves that nothing more of the path was written.
    EXPECT_EQ(logged(" POST " + longPath.substr(0, 200) + " 404 code=1003 uid=0 "), 1);
    // The two dashes stand for method and path; uid=0 marks a request that belongs to no account.
    EXPECT_EQ(logged(" - - 400 code=1001 uid=0 "), 1);
}

// A reply's bytes: its status line, its type, whether the connection stays (by the HTTP
// version and the client's wish), its length, and the envelope. A connection that stays
// carries a second request, which asks to close.
TEST_F(SaveServerTest, ARepliesBytesNameItsStatusTypeConnectionAndLength) {
    ServerSettings settings;
    // Small limits let short requests cross them: a body of 100 bytes against 64 and a padding of
    // 600 against 512.
    settings.limits.maxBodyBytes = 64;
    settings.maxHeaderBytes = 512;
    StartServer(settings);
    // Builds the exact bytes expected. The connection argument is either a whole header line with
    // its line end or empty, since a reply that follows the default of its HTTP version (stay open
    // for 1.1, close for 1.0) carries no Connection header.
    const auto reply = [](const std::string& statusLine, const std::string& connection, const std::string& body) {
        return statusLine + "\r\nContent-Type: application/json;charset=UTF-8\r\n" + connection +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    const std::string unknown = R"({"code":1003,"data":{},"msg":"no such path"})";
    // Sent alone, or appended to a request whose connection stays open. In the second case its
    // reply proves that the connection was kept, and its close ends the exchange.
    const std::string closing = "POST /no/such HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: 2\r\n\r\n{}";
    const std::string closed = reply("HTTP/1.1 404 Not Found", "Connection: close\r\n", unknown);
    // The status line and the envelope's code are separate: a missing token is answered with HTTP
    // 200 and code 1004, while malformed or oversized requests carry an HTTP error as well.
    struct Case {
        const char* name;
        std::string request;
        std::string expected;
    } cases[] = {
        {"kept by HTTP/1.1", "POST /no/such HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}" + closing,
         reply("HTTP/1.1 404 Not Found", "", unknown) + closed},
        {"closed on request", closing, closed},
        {"closed by HTTP/1.0", "POST /no/such HTTP/1.0\r\nContent-Length: 2\r\n\r\n{}",
         reply("HTTP/1.0 404 Not Found", "", unknown)},
        {"kept by HTTP/1.0 on request",
         "POST /no/such HTTP/1.0\r\nConnection: keep-alive\r\nContent-Length: 2\r\n\r\n{}" + closing,
         reply("HTTP/1.0 404 Not Found", "Connection: keep-alive\r\n", unknown) + closed},
        {"refused without a token", "GET /data/private/get HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
         reply("HTTP/1.1 200 OK", "Connection: close\r\n", R"({"code":1004,"data":{},"msg":"token missing"})")},
        {"malformed", "GARBAGE\x01 / HTTP/9\r\n\r\n",
         reply("HTTP/1.1 400 Bad Request", "Connection: close\r\n", R"({"code":1001,"data":{},"msg":"malformed HTTP request"})")},
        {"body over the limit", "POST /auth/login HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n" + std::string(100, ' '),
         reply("HTTP/1.1 413 Payload Too Large", "Connection: close\r\n",
               R"j({"code":1002,"data":{},"msg":"body larger than maxBodyBytes (64)"})j")},
        {"header over the limit", "GET /sys/nowTime HTTP/1.1\r\nHost: x\r\nX-Pad: " + std::string(600, 'p') + "\r\n\r\n",
         reply("HTTP/1.1 431 Request Header Fields Too Large", "Connection: close\r\n",
               R"j({"code":1002,"data":{},"msg":"header larger than maxHeaderBytes (512)"})j")},
    };
    for (const Case& c : cases) {
        RawConnection raw(m_port);
        ASSERT_TRUE(raw.Send(c.request)) << c.name;
        // Comparing all bytes received also catches a stray byte after the reply or a second reply
        // that should not be there.
        EXPECT_EQ(raw.ReadAll(5000), c.expected) << c.name;
    }
}

TEST_F(SaveServerTest, AHundredMegabyteBodyIsRefusedNamingTheLimitAndStoresNothing) {
    StartServer();
    const std::string token = LoginToken("p");
    RawConnection raw(m_port);
    ASSERT_TRUE(raw.IsOpen());
    const std::size_t total = 100u * 1024 * 1024;
    const std::string head = "POST /data/private/update HTTP/1.1\r\nHost: x\r\ntoken: " + token +
                             "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(total) + "\r\n\r\n";
    // The body is sent from a second thread so that the reply can be read meanwhile. On one
    // thread, Send could block for good on full socket buffers once the server stops reading.
    std::thread writer([&] {
        std::string chunk = "{\"Datas\":{\"big\":\"";
        // Each chunk is 1 MiB, so 100 of them make up the announced length if the server lets them
        // all through.
        chunk.resize(1024 * 1024, 'x');
        // A failed send is an expected end here, as the server may close the connection with most
        // of the body unsent.
        if (!raw.Send(head)) return;
        for (std::size_t sent = 0; sent < total; sent += chunk.size())
            if (!raw.Send(chunk)) return;
    });
    const std::string reply = raw.ReadAll(5000);
    // The thread uses the connection and the strings above by reference, so it must end before
    // they go.
    writer.join();
    EXPECT_NE(reply.find("413"), std::string::npos) << reply.substr(0, 200);
    EXPECT_NE(reply.find("maxBodyBytes"), std::string::npos) << reply.substr(0, 400);
    EXPECT_NE(reply.find("1002"), std::string::npos);
    EXPECT_TRUE(m_store->Versions(1, {"big"}).empty());
}

TEST_F(SaveServerTest, MalformedHttpGetsABadRequestReply) {
    StartServer();
    RawConnection raw(m_port);
    ASSERT_TRUE(raw.Send("GARBAGE\x01\x02 / HTTP/9\r\n\r\n"));
    const std::string reply = raw.ReadAll(3000);
    EXPECT_NE(reply.find("400"), std::string::npos) << reply;
    EXPECT_NE(reply.find("1001"), std::string::npos) << reply;
}

TEST_F(SaveServerTest, ASlowClientIsCutOffWhileOthersAreServedAtOnce) {
    ServerSettings settings;
    // The request is at least 106 bytes long without its token, which at 50 ms a byte takes over 5
    // s. Each byte comes well within 500 ms of the last, so the cut expected below needs a limit
    // on the whole request, not on the gap between bytes.
    settings.readTimeout = std::chrono::milliseconds(500);
    StartServer(settings);
    const std::string token = LoginToken("p");
    const std::string request = "POST /data/private/update HTTP/1.1\r\nHost: x\r\ntoken: " + token +
                                "\r\nContent-Length: 30\r\n\r\n{\"Datas\":{\"slow\":\"v\"}}        ";
    RawConnection slow(m_port);
    const auto started = Clock::now();
    std::atomic<bool> cut{false};
    std::thread trickle([&] {
        // One byte at a time, far slower than the read time-out allows.
        for (char c : request) {
            // Sending may go on working for a moment after the server has closed its end, so the
            // loop ends on a failed send or on the flag, whichever comes first.
            if (!slow.Send(std::string(1, c))) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (cut) break;
        }
    });
    // These run while the slow request is still arriving; a server that waited on that client
    // would exceed the 500 ms.
    for (int i = 0; i < 3; ++i) {
        const auto before = Clock::now();
        auto fast = Post(m_port, "/data/private/version", json{{"keys", {"slow"}}}, token);
        ASSERT_TRUE(fast);
        EXPECT_EQ((*fast)["code"], 0);
        EXPECT_LT(MsSince(before), 500);
    }
    // The full request would take longer than these 4 s, so a close within them is the time-out
    // and not the end of a served request.
    EXPECT_TRUE(slow.ClosedWithin(4000));
    cut = true;
    trickle.join();
    // A little under the 500 ms set, because the clock was read after the connection had opened
    // and the server may have begun counting earlier.
    EXPECT_GE(MsSince(started), 450);
    EXPECT_LT(MsSince(started), 4000);
    EXPECT_TRUE(m_store->Versions(1, {"slow"}).empty());
}

TEST_F(SaveServerTest, AThousandIdleConnectionsDoNotSlowARequest) {
    StartServer();
    const std::string token = LoginToken("p");
    // Holding the connections here keeps them open until the test ends.
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 1000; ++i) {
        idle.push_back(std::make_unique<RawConnection>(m_port));
        ASSERT_TRUE(idle.back()->IsOpen()) << i;
    }
    // The clock starts only after all 1000 connections are open, so the limit covers the one
    // request and not the cost of connecting.
    const auto before = Clock::now();
    auto reply = Post(m_port, "/data/private/update", json{{"Datas", {{"k", "v"}}}}, token);
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["code"], 0);
    EXPECT_LT(MsSince(before), 1000);
}

TEST_F(SaveServerTest, ConnectionsPastTheLimitAreClosedAndLogged) {
    ServerSettings settings;
    // There is no login in this test, as its connection could take one of the two places.
    settings.maxConnections = 2;
    StartServer(settings);
    RawConnection a(m_port), b(m_port);
    // Each of the two is answered, so both are counted before the third comes.
    for (RawConnection* open : {&a, &b}) {
        // An HTTP/1.1 request without a Connection header leaves the connection open after the
        // reply, so both places stay taken.
        ASSERT_TRUE(open->Send("GET /sys/nowTime HTTP/1.1\r\nHost: x\r\n\r\n"));
        // A reply may arrive in pieces, so reading goes on until the end of the envelope is there.
        std::string reply;
        while (reply.find(R"("msg":"ok"})") == std::string::npos) ASSERT_TRUE(open->Receive(reply, 2000)) << reply;
    }
    RawConnection c(m_port);
    EXPECT_TRUE(c.ClosedWithin(2000));
    bool logged = false;
    for (const std::string& line : Log()) logged |= line.find("maxConnections") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(SaveServerTest, DrainClosesIdleConnectionsAndFinishesTheRequestUnderWay) {
    StartServer();
    const std::string token = LoginToken("p");
    RawConnection idle(m_port);
    RawConnection busy(m_port);
    const std::string body = "{\"Datas\":{\"late\":\"v\"}}";
    const std::string request = "POST /data/private/update HTTP/1.1\r\nHost: x\r\ntoken: " + token +
                                "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    // The first 36 bytes are the request line, so the cut at 40 falls inside the Host header: the
    // server has a request begun but cannot answer it yet.
    ASSERT_TRUE(busy.Send(request.substr(0, 40)));
    // Gives the server time to read those bytes. Without the pause the drain could find this
    // connection still idle and close it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    m_server->Drain();
    EXPECT_TRUE(idle.ClosedWithin(2000));
    // The rest is sent only after the idle connection has been closed, so the request is finished
    // with the drain already in progress.
    ASSERT_TRUE(busy.Send(request.substr(40)));
    const std::string reply = busy.ReadAll(3000);
    EXPECT_NE(reply.find("\"code\":0"), std::string::npos) << reply;
    // The client did not ask to close and HTTP/1.1 keeps a connection by default, so this header
    // comes from the drain.
    EXPECT_NE(reply.find("Connection: close"), std::string::npos) << reply;
    m_server->Wait();
    EXPECT_EQ(m_store->Versions(1, {"late"}).at("late"), 1);
    RawConnection after(m_port);
    // After the drain nothing listens on the port any more, so a new connection is refused.
    EXPECT_FALSE(after.IsOpen());
}

// A connection made just as the drain starts may be accepted before the acceptor closes but
// reach the drain's list after its sweep: it is drained all the same, never kept alive nor left
// open to its read time-out. Many rounds, as the order of the two is up to the threads.
TEST_F(SaveServerTest, AConnectionMadeAsTheDrainStartsIsDrainedToo) {
    ServerSettings settings;
    // Longer than the 3 s and 4 s allowed below, so a connection left to its read time-out fails
    // the round instead of passing late.
    settings.readTimeout = std::chrono::milliseconds(8000);
    for (int round = 0; round < 20; ++round) {
        // Each round replaces the server but keeps the store, so the version of "k" goes on rising
        // between rounds; that is why only the code of the reply is checked.
        StartServer(settings);
        const std::string token = LoginToken("p");
        const std::string body = "{\"Datas\":{\"k\":\"v\"}}";
        RawConnection late(m_port);
        ASSERT_TRUE(late.IsOpen()) << round;
        ASSERT_TRUE(late.Send("POST /data/private/update HTTP/1.1\r\nHost: x\r\ntoken: " + token +
                              "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body));
        // Called straight after the send, without a pause, to keep the accept and the drain as
        // close together as possible.
        m_server->Drain();
        const std::string reply = late.ReadAll(3000);
        // Served and closed after it, or closed unserved: either way not kept alive.
        EXPECT_TRUE(late.ClosedWithin(100)) << round << ": " << reply;
        // An empty reply is a valid outcome, but a reply that did come must report success.
        if (!reply.empty()) {
            EXPECT_NE(reply.find("\"code\":0"), std::string::npos) << round << ": " << reply;
        }
        const auto waited = Clock::now();
        m_server->Wait();
        // Wait must return soon as well, as a connection the drain had missed would hold it up
        // until the 8 s time-out.
        EXPECT_LT(MsSince(waited), 4000) << round;
    }
}

} // namespace
} // namespace saveserver::test
