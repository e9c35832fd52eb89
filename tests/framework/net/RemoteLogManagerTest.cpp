// The remote log collector client against an HTTPS collector on the loopback address, whose
// certificate comes from a test authority the client verifies:
//   1. usage: lines captured, one batch per second, the wire format
//   2. capture: before the device id, the 50-line limit, other threads, withheld lines
//   3. refusals (code, garbage, silence, unverified server): the retry queue comes first
//   4. the retry store overflowing: self-disable after 30 s, or kept on by one accepted batch
//   5. limits: no batch while more than 20 are in flight, a stopped game clock, an address that is not https

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"
#include "framework/kernel/CLog.h"
#include "framework/net/transfer/RemoteLogManager.h"
#include "tests/framework/net/NetTestServer.h"
#include "tests/framework/net/NetTestSupport.h"
#include "tests/framework/net/TestCertificates.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace GameFramework;
using nettest::TestHttpServer;

// How the test collector treats an upload. Accept and Refuse both send well-formed JSON and differ
// in its code, "0" against "7"; Garbage sends a body that is not JSON; Silence keeps the request
// open without an answer.
enum class Answer { Accept, Refuse, Garbage, Silence };

// Each test runs against its own HTTPS server, while the certificates are shared by the whole
// suite. The server's handler threads read `answer`, so a test changes the collector's behaviour
// in mid-run just by assigning to it.
class RemoteLogManagerTest : public nettest::NetTest {
protected:
    // Three RSA keys are generated here, so it is done once for the suite and not per test. The
    // process id in the folder name keeps test processes running side by side from overwriting or
    // removing each other's files. A failing openssl command throws from the constructor.
    static void SetUpTestSuite() {
        certificates = std::make_unique<nettest::TestCertificates>(std::filesystem::temp_directory_path() /
                                                                   ("gf-net-certs-" + std::to_string(::getpid())));
    }
    // Destroying the object also deletes the folder, so this must come after the last test that
    // hands out one of its paths.
    static void TearDownTestSuite() { certificates.reset(); }

    void SetUp() override {
        NetTest::SetUp();
        server = std::make_unique<TestHttpServer>(certificates->ServerCertificate(), certificates->ServerKey());
        // Runs on a server thread. The wait is bounded at 2000 x 10 ms, about 20 s, so a forgotten
        // Silence cannot block the server for good. The switch reads `answer` again after the
        // wait, which is how changing Silence to Refuse turns every held upload into a refusal.
        server->Route("/api/logs/collect", [this](const httplib::Request&, httplib::Response& response) {
            // Silent until told otherwise, then answering as told by then.
            for (int i = 0; i < 2000 && answer.load() == Answer::Silence; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            switch (answer.load()) {
            case Answer::Accept: response.set_content(R"({"code":"0","msg":"ok"})", "application/json"); break;
            case Answer::Refuse: response.set_content(R"({"code":"7","msg":"quota"})", "application/json"); break;
            // The two bytes after the tag are invalid in UTF-8 too, so the client has to cope with
            // an answer that is neither JSON nor valid text.
            case Answer::Garbage: response.set_content("<html>\xff\xfe</html>", "text/html"); break;
            case Answer::Silence: break;
            }
        });
        server->Start();
        manager = RemoteLogManager::Instance();
        // Only the base address is given; the client adds the path /api/logs/collect itself, as
        // the usage test checks.
        manager->SetCollectorUrl(server->Url(""));
        manager->SetCertificateAuthorityFile(certificates->CaFile());
    }
    void TearDown() override {
        // Handlers still waiting in Silence see this and return; otherwise stopping the server
        // could wait for them until their 20 s run out. The client side is taken down next, and
        // the server last.
        answer = Answer::Accept;
        NetTest::TearDown();
        server->Stop();
    }

    /// The batches the collector received, parsed.
    std::vector<nlohmann::ordered_json> Batches() const {
        // ordered_json keeps the keys in the order they were written, which the wire-format checks
        // rely on; plain json would sort them. A body that is not JSON makes parse throw and so
        // fails the test.
        std::vector<nlohmann::ordered_json> out;
        for (const auto& r : server->Requests()) out.push_back(nlohmann::ordered_json::parse(r.body));
        return out;
    }
    /// The messages of every batch received, in order.
    std::vector<std::string> SentMessages() const {
        std::vector<std::string> out;
        for (const auto& batch : Batches())
            for (const auto& line : batch["data"]) out.push_back(line["message"]);
        return out;
    }
    /// Frames until `done`, each after every upload begun so far has ended: for a collector that
    /// answers at once, whose answers then arrive in the next frame however busy the machine is.
    bool StepAnswered(const std::function<bool()>& done, int maxFrames = 3000) {
        // The wait sits inside the condition, so it happens on each check, before `done` is asked.
        // Using this while the collector is silent would block on uploads that cannot end yet.
        return player->RunUntil([&] {
            engine::WebRequest::AwaitTransfers();
            return done();
        }, maxFrames);
    }
    /// Frames until `done` while the collector holds every upload: nothing can arrive, so no
    /// frame waits for it.
    bool StepHeld(const std::function<bool()>& done, int maxFrames) { return player->RunUntil(done, maxFrames); }
    /// Frames for `seconds` of unscaled time, stepped as StepAnswered, or as StepHeld while the
    /// collector holds every upload.
    bool StepSeconds(double seconds, bool held = false) {
        // Unscaled time is used so that the wait also ends while the time scale is 0. The frame
        // limit only guards against hanging: 3 s allows 3 x 70 + 10 = 220 frames. The result is
        // false if the limit is reached first.
        const double until = engine::Time::UnscaledTime() + seconds;
        const auto reached = [&] { return engine::Time::UnscaledTime() >= until; };
        const int frames = static_cast<int>(seconds * 70) + 10;
        return held ? StepHeld(reached, frames) : StepAnswered(reached, frames);
    }

    /// A silent collector holds uploads until more are in flight than the retry store holds; then
    /// it refuses them all, so the store fills and overflows.
    void FillRetryStoreAndOverflow() {
        answer = Answer::Silence;
        // Far longer than the game time that passes here, so the held uploads end by the refusal
        // below and not by timing out one at a time.
        manager->SetTimeout(600.0f);
        sdk->deviceId = "dev-42";
        // Logging a line on each frame makes sure there is something to send whenever the next
        // batch is due. The warning appears once one upload more than the limit is in flight.
        ASSERT_TRUE(StepHeld([&] {
            engine::Debug::Log("refused line");
            return capture->Count(engine::LogType::Warning, "远程日志：发送数据过多") > 0;
        }, 3000));
        EXPECT_EQ(manager->InFlightCount(), RemoteLogManager::MaxInFlight + 1);
        // Releases all held uploads together. With 21 in flight and room for 20 in the store, the
        // last refusal finds it full and sets the failure latch.
        answer = Answer::Refuse;
        ASSERT_TRUE(StepAnswered([&] { return manager->IsFailureLatched(); }, 3000));
    }

    static inline std::unique_ptr<nettest::TestCertificates> certificates;
    std::unique_ptr<TestHttpServer> server;
    // Atomic because the test writes it while the server's handler threads read it.
    std::atomic<Answer> answer{Answer::Accept};
    RemoteLogManager* manager = nullptr;
};

// ---- 1. Usage ---------------------------------------------------------------------------------

TEST_F(RemoteLogManagerTest, UsageSendsCapturedLinesAsOneCompactBatch) {
    sdk->deviceId = "dev-42";
    engine::Debug::Log("first line");
    engine::Debug::LogWarning("second line");
    // The device id is available from the start, yet the lines go out on a later frame, both in a
    // single request.
    ASSERT_TRUE(StepUntil([&] { return server->RequestCount() == 1; }));
    EXPECT_TRUE(manager->IsActive);

    const auto request = server->Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/api/logs/collect");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    const auto batch = nlohmann::ordered_json::parse(request.body);
    // Parsing and dumping again gives nlohmann's compact form, so equality proves that the client
    // wrote no optional white space and that the key order survived.
    EXPECT_EQ(batch.dump(), request.body) << "written without white space";
    std::vector<std::string> keys;
    for (const auto& item : batch.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"uuid", "data"}));
    EXPECT_TRUE(std::regex_match(batch["uuid"].get<std::string>(), std::regex("[0-9a-f]{32}[0-9]{13}"))) << batch["uuid"];

    std::vector<nlohmann::ordered_json> ours;
    // The batch may also hold lines logged by other code, so the test picks out its own by the
    // text " line" instead of relying on their positions.
    for (const auto& line : batch["data"])
        if (line["message"].get<std::string>().find(" line") != std::string::npos) ours.push_back(line);
    ASSERT_EQ(ours.size(), 2u);
    // The message is the prefix, the log type and the text joined without separators, followed by
    // two newlines.
    EXPECT_EQ(ours[0]["message"], "Vexa:Logfirst line\n\n");
    EXPECT_EQ(ours[1]["message"], "Vexa:Warningsecond line\n\n");
    std::vector<std::string> lineKeys;
    for (const auto& item : ours[0].items()) lineKeys.push_back(item.key());
    EXPECT_EQ(lineKeys, (std::vector<std::string>{"time", "appver", "pkg", "dev_id", "message", "zel_id", "seq"}));
    EXPECT_TRUE(std::regex_match(ours[0]["time"].get<std::string>(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
    EXPECT_EQ(ours[0]["appver"], "1.2.3");
    EXPECT_EQ(ours[0]["pkg"], "com.test.arena");
    EXPECT_EQ(ours[0]["zel_id"], "zel-7");
    EXPECT_EQ(ours[0]["dev_id"], "") << "captured before the device id was known";
    // Only the difference is checked, since other lines may have taken earlier numbers; the
    // numbering itself starts at 1 with the first line of the batch.
    EXPECT_EQ(ours[1]["seq"].get<int>(), ours[0]["seq"].get<int>() + 1);
    EXPECT_EQ(batch["data"][0]["seq"], 1);
}

TEST_F(RemoteLogManagerTest, AtMostOneBatchStartsPerSecondOfGameTime) {
    sdk->deviceId = "dev-42";
    const double start = engine::Time::TimeSinceStart();
    // A line every frame for 5 s of game time.
    ASSERT_TRUE(StepAnswered([&] {
        engine::Debug::Log("tick");
        return engine::Time::TimeSinceStart() - start >= 5.0;
    }));
    // Uploads still on their way are finished before counting, and the two frames let the client
    // take in their answers.
    engine::WebRequest::AwaitTransfers();
    player->Run(2);
    const int sent = server->RequestCount();
    // At one batch per second, 5 s give about five; one either way is allowed for where the window
    // falls between two sends.
    EXPECT_GE(sent, 4);
    EXPECT_LE(sent, 6);
    for (const auto& batch : Batches()) EXPECT_LE(batch["data"].size(), RemoteLogManager::MaxPendingLines);
}

// ---- 2. Capture ---------------------------------------------------------------------------------

TEST_F(RemoteLogManagerTest, BeforeTheDeviceIdNothingIsSentAndAtMostFiftyLinesWait) {
    // Ten lines more than the limit. The batch below carries the numbers 1 to 50, so the earliest
    // lines are kept and those arriving at a full queue are dropped.
    for (int i = 0; i < 60; ++i) engine::Debug::Log("early " + std::to_string(i));
    StepSeconds(3.0);
    EXPECT_EQ(server->RequestCount(), 0);
    EXPECT_FALSE(manager->IsActive);
    EXPECT_GT(sdk->deviceIdQueries, 100) << "asked every frame";
    EXPECT_EQ(manager->PendingLineCount(), 50u);

    sdk->deviceId = "dev-late";
    ASSERT_TRUE(StepUntil([&] { return server->RequestCount() == 1; }));
    const auto batch = Batches()[0];
    ASSERT_EQ(batch["data"].size(), 50u);
    // The id is known by the time this batch is sent, but each line keeps the value from the
    // moment it was captured.
    EXPECT_EQ(batch["data"][0]["dev_id"], "");
    EXPECT_EQ(batch["data"][0]["seq"], 1);
    EXPECT_EQ(batch["data"][49]["seq"], 50);
}

TEST_F(RemoteLogManagerTest, LinesFromOtherThreadsAreNumberedOnceEach) {
    std::vector<std::thread> writers;
    // 4 threads x 10 lines make 40, which stays below the limit of 50, so a missing line would
    // mean a race and not the limit.
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < 10; ++i) engine::Debug::Log("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    // Joining before the device id is set holds back sending until all lines are queued, so one
    // batch contains them all.
    for (auto& w : writers) w.join();
    sdk->deviceId = "dev-42";
    ASSERT_TRUE(StepUntil([&] { return server->RequestCount() == 1; }));
    std::set<int> seqs;
    int threadLines = 0;
    // Taken as a copy because the vector returned by Batches() is gone at the end of this
    // statement.
    const auto batch = Batches()[0];
    for (const auto& line : batch["data"]) {
        seqs.insert(line["seq"].get<int>());
        if (line["message"].get<std::string>().starts_with("Vexa:Logthread ")) ++threadLines;
    }
    EXPECT_EQ(threadLines, 40);
    // The set drops duplicates, so equal sizes mean that no two lines share a number.
    EXPECT_EQ(seqs.size(), batch["data"].size());
}

TEST_F(RemoteLogManagerTest, SecretsUserDataAndDeviceIdsNeverLeave) {
    sdk->deviceId = "a1b2c3d4e5";
    // Waiting until the client is active means it already knows the device id and can recognise it
    // in the lines that follow.
    ASSERT_TRUE(StepUntil([&] { return manager->IsActive; }));
    const std::vector<std::string> withheld = {
        "login token=tok-secret-1", "Password: hunter2", "AddWebRequest:{\"nickName\":\"Alice\"}", "set Authorization: Bearer xyz",
        "IDFA 0000-1111", "deviceId=a1b2c3d4e5",
    };
    for (const auto& text : withheld) engine::Debug::Log(text);
    engine::Debug::Log("调用安卓 GetInfo result a1b2c3d4e5 ok");
    // Logged last as a marker: once it has arrived, the lines before it have been either sent or
    // withheld, and the checks for absence mean something.
    engine::Debug::Log("plain line");
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& m : SentMessages())
            if (m.find("plain line") != std::string::npos) return true;
        return false;
    }));
    std::string everything;
    // The raw bodies are searched and not just the messages, so a secret in any other field would
    // be found too. The device id is left out of this list because it does belong in dev_id.
    for (const auto& r : server->Requests()) everything += r.body;
    for (const char* secret : {"tok-secret-1", "hunter2", "Alice", "Bearer xyz", "0000-1111"})
        EXPECT_EQ(everything.find(secret), std::string::npos) << secret;
    // The device id travels in its own field only.
    for (const auto& m : SentMessages()) EXPECT_EQ(m.find("a1b2c3d4e5"), std::string::npos) << m;
    bool masked = false;
    // A line that merely contains the id is still sent, with the id replaced by ***, while the
    // rest of its text stays as it was.
    for (const auto& m : SentMessages()) masked |= m == "Vexa:Log调用安卓 GetInfo result *** ok\n\n";
    EXPECT_TRUE(masked);
    EXPECT_EQ(Batches().back()["data"][0]["dev_id"], "a1b2c3d4e5");
}

TEST_F(RemoteLogManagerTest, NothingIsCapturedWhileShowLogIsOff) {
    CLog::SetIsShowLog(false);
    const std::size_t before = manager->PendingLineCount();
    engine::Debug::Log("hidden");
    engine::Debug::LogError("hidden error");
    EXPECT_EQ(manager->PendingLineCount(), before);
    // The switch belongs to CLog and not to this fixture, so it is put back for whatever runs
    // next. The EXPECTs above do not leave the test when they fail, so this line is still reached.
    CLog::SetIsShowLog(true);
}

// ---- 3. Refusals ----------------------------------------------------------------------------------

TEST_F(RemoteLogManagerTest, RefusedBatchesWaitAndAreResentBeforeNewOnes) {
    struct Case {
        Answer answer;
        const char* error;
    };
    // A well-formed refusal has no error text to look for, hence the null; the other two must also
    // log why the batch failed.
    const Case cases[] = {
        {Answer::Refuse, nullptr},
        {Answer::Garbage, "远程日志：解析回执错误：<html>"},
        {Answer::Silence, "远程日志：发送失败Error:Timeout"},
    };
    sdk->deviceId = "dev-42";
    ASSERT_TRUE(StepUntil([&] { return manager->IsActive; }));
    // With nothing in flight, `before` below is the index of the next request to arrive, the one
    // carrying this round's mark.
    ASSERT_TRUE(StepUntil([&] { return manager->InFlightCount() == 0; }));
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        const int before = server->RequestCount();
        answer = c.answer;
        // Game time runs ahead of real time here: only the silent collector gets a short time-out.
        manager->SetTimeout(c.answer == Answer::Silence ? 0.5f : 600.0f);
        const std::string mark = "batch of round " + std::to_string(++round);
        engine::Debug::Log(mark);
        ASSERT_TRUE(StepUntil([&] { return manager->RetryCount() == 1; }));
        if (c.error) {
            EXPECT_GE(capture->Count(engine::LogType::Error, c.error), 1);
        }
        ASSERT_GT(server->RequestCount(), before);
        const std::string refused = server->Requests()[static_cast<std::size_t>(before)].body;
        EXPECT_NE(refused.find(mark), std::string::npos);
        // Gives the client a fresh batch to send as well, so that the order of retry and new batch
        // can be seen.
        engine::Debug::Log("newer line");
        answer = Answer::Accept;
        ASSERT_TRUE(StepUntil([&] { return manager->RetryCount() == 0 && server->RequestCount() >= before + 2; }));
        // The whole body is compared, so the retry repeats the same uuid, lines and numbers
        // instead of building a new batch.
        EXPECT_EQ(server->Requests()[static_cast<std::size_t>(before) + 1].body, refused) << "the retry goes first";
        ASSERT_TRUE(StepUntil([&] { return manager->InFlightCount() == 0; }));
    }
    EXPECT_TRUE(manager->IsActive);
}

TEST_F(RemoteLogManagerTest, AServerTheClientCannotVerifyIsRefused) {
    // This authority did not sign the server's certificate, so the TLS handshake fails before any
    // HTTP request is sent. The batch still goes to the retry store, as after a refusal.
    manager->SetCertificateAuthorityFile(certificates->OtherCaFile());
    sdk->deviceId = "dev-42";
    engine::Debug::Log("to an unknown server");
    ASSERT_TRUE(StepUntil([&] { return manager->RetryCount() == 1; }));
    EXPECT_EQ(server->RequestCount(), 0) << "nothing reaches a server whose certificate does not verify";
    EXPECT_GE(capture->Count(engine::LogType::Error, "远程日志：发送失败Error:"), 1);
}

// ---- 4. Retry store overflow --------------------------------------------------------------------

TEST_F(RemoteLogManagerTest, ACollectorThatKeepsRefusingSwitchesSendingOffAfterThirtySeconds) {
    FillRetryStoreAndOverflow();
    EXPECT_EQ(manager->RetryCount(), 20u);
    EXPECT_GE(capture->Count(engine::LogType::Error, "远程日志：已经超过最大失败存储容量"), 1);
    const double latched = engine::Time::TimeSinceStart();
    ASSERT_TRUE(StepAnswered([&] { return !manager->IsActive; }, 2500));
    // The 30 s run in game time from the moment the latch was seen; the tolerance covers a check
    // that comes up to about a second late.
    EXPECT_NEAR(engine::Time::TimeSinceStart() - latched, 30.0, 1.1);
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "远程日志:发送消息失败次数过多，停止远程日志模块"), 1);
    // Uploads begun before the switch-off may still be under way; they are counted first, so that
    // a higher count later can only mean a new send.
    engine::WebRequest::AwaitTransfers();
    player->Run(2);
    const int sent = server->RequestCount();
    StepSeconds(3.0);
    EXPECT_EQ(server->RequestCount(), sent) << "nothing is sent once switched off";
}

TEST_F(RemoteLogManagerTest, OneAcceptedBatchWithinTheThirtySecondsKeepsSendingOn) {
    FillRetryStoreAndOverflow();
    answer = Answer::Accept;
    ASSERT_TRUE(StepAnswered([&] { return !manager->IsFailureLatched(); }));
    // Long enough for two things: the 30 s after which a latch still set would switch sending off,
    // and the 20 or so stored batches that leave at one per second.
    StepSeconds(32.0);
    EXPECT_TRUE(manager->IsActive);
    EXPECT_EQ(manager->RetryCount(), 0u) << "the stored batches were sent, one per second";
}

// ---- 5. Limits -----------------------------------------------------------------------------------

TEST_F(RemoteLogManagerTest, NoBatchStartsWhileMoreThanTwentyAreInFlight) {
    answer = Answer::Silence;
    manager->SetTimeout(120.0f);
    sdk->deviceId = "dev-42";
    ASSERT_TRUE(StepHeld([&] {
        engine::Debug::Log("held line");
        return capture->Count(engine::LogType::Warning, "远程日志：发送数据过多") > 0;
    }, 2000));
    EXPECT_EQ(manager->InFlightCount(), RemoteLogManager::MaxInFlight + 1);
    // Stepped as held, because waiting for transfers here would block on the silent collector. Two
    // more seconds would be enough for further batches if the limit did not stop them.
    StepSeconds(2.0, true);
    EXPECT_EQ(manager->InFlightCount(), RemoteLogManager::MaxInFlight + 1);
    // An upper bound only: an upload counts as in flight on the client before the server has
    // necessarily seen it.
    EXPECT_LE(server->RequestCount(), RemoteLogManager::MaxInFlight + 1);
}

TEST_F(RemoteLogManagerTest, AStoppedGameClockStartsNoBatch) {
    sdk->deviceId = "dev-42";
    ASSERT_TRUE(StepUntil([&] { return manager->IsActive; }));
    engine::Time::SetTimeScale(0.0f);
    // Lets a batch that was already on its way finish, so that `sent` is a stable base for the
    // comparison.
    StepSeconds(0.2);
    engine::WebRequest::AwaitTransfers();
    player->Run(2);
    const int sent = server->RequestCount();
    engine::Debug::Log("while the clock stands");
    // Counted in unscaled time, so frames go on although game time stands still; the line logged
    // above stays unsent because the one-second interval never passes.
    StepSeconds(3.0);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(server->RequestCount(), sent);
}

TEST_F(RemoteLogManagerTest, AnAddressThatIsNotHttpsIsRefused) {
    const std::string before = manager->CollectorUrl();
    manager->SetCollectorUrl("http://127.0.0.1:9/");
    // A refused address leaves the earlier one in place, so the client goes on using the https
    // collector.
    EXPECT_EQ(manager->CollectorUrl(), before);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "远程日志：收集地址必须是https"), 1);
}

} // namespace
