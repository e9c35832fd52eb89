// The download manager against loopback servers:
//   1. usage: a file streamed into "<path>.download", flushed, moved into place; the events
//   2. replacing a file only once the new body is whole; failures leave the target alone
//   3. 416 deletes the temporary file; the time-out; no transfer left running
//   4. agents, the address map, pausing
//   5. the speed counter and the helper's event records

#include "engine/web/WebRequest.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/net/transfer/DownloadAgentHelperEventArgs.h"
#include "framework/net/transfer/DownloadCounter.h"
#include "framework/net/transfer/DownloadEventArgs.h"
#include "framework/net/transfer/DownloadManager.h"
#include "tests/framework/net/NetTestServer.h"
#include "tests/framework/net/NetTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace GameFramework;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using nettest::RawHttpServer;
using nettest::TestHttpServer;

/// Byte i of every served file.
char FileByte(std::size_t i) { return static_cast<char>((i * 31 + i / 7) & 0xff); }

/// The served bytes repeat every 1792 bytes (31 * 1792 and 1792 / 7 are multiples of 256):
/// long runs are copied from one period instead of worked out byte by byte.
constexpr std::size_t kFilePeriod = 1792;

/// Writes `length` bytes of a served file from byte `offset` on into `out`.
void FillFileBytes(std::size_t offset, char* out, std::size_t length) {
    // Built on the first call and shared afterwards. C++ lets only one thread run this
    // initialiser, which matters because route handlers fill pieces on server threads while a test
    // body may be comparing on its own.
    static const std::string period = [] {
        std::string bytes(kFilePeriod, '\0');
        for (std::size_t i = 0; i < kFilePeriod; ++i) bytes[i] = FileByte(i);
        // Proves the period before it is relied on: every byte must match the ones one and seven
        // periods later. For i = 0, byte 1792 is 55552 + 256 = 55808, a multiple of 256, so it
        // equals byte 0.
        for (std::size_t i = 0; i < kFilePeriod; ++i)
            if (FileByte(i + kFilePeriod) != bytes[i] || FileByte(i + 7 * kFilePeriod) != bytes[i])
                throw std::logic_error("the served bytes do not repeat every kFilePeriod bytes");
        return bytes;
    }();
    // Only the first copy may start inside the period; `at` is 0 from then on. Offset 1800 with
    // length 4000 starts at 8 and copies 1784, 1792 and 424 bytes. A length of 0 copies nothing.
    for (std::size_t at = offset % kFilePeriod, done = 0; done < length; at = 0) {
        const std::size_t n = std::min(kFilePeriod - at, length - done);
        std::memcpy(out + done, period.data() + at, n);
        done += n;
    }
}

/// `length` bytes of a served file from byte `offset` on.
std::string FileBytesAt(std::size_t offset, std::size_t length) {
    std::string out(length, '\0');
    FillFileBytes(offset, out.data(), length);
    return out;
}

std::string FileBytes(std::size_t size) { return FileBytesAt(0, size); }

// A file that cannot be opened reads as an empty string, so comparing with non-empty content also
// proves that the file exists.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces any earlier content. The stream is a temporary that closes at the end of its statement,
// so the bytes are written out before the function returns.
void WriteAll(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

/// The four events of the manager, recorded.
struct Events {
    std::vector<std::string> order;  ///< "start", "update", "success", "failure" (updates once)
    // Holds the length of each update and then that of the success, so the last entry after a
    // success is the final size. A non-empty list also tells a test that body bytes have arrived.
    std::vector<std::int64_t> lengths;
    std::string error;
    int serialId = 0;
    // Set by success and by failure alike; the waiting loop stops on it, and the test then checks
    // which of the two came.
    bool ended = false;
    // Optional hook for a test, run inside the update event after the length has been recorded.
    std::function<void(const DownloadUpdateEventArgs&)> onUpdate;

    // The handlers capture `this`, so the object must stay at its address for as long as the
    // manager can raise events. The fixture therefore holds it as a member.
    void Watch(DownloadManager& manager) {
        manager.DownloadStart().Add([this](DownloadManager&, DownloadStartEventArgs& e) {
            order.push_back("start");
            serialId = e.SerialId();
        });
        manager.DownloadUpdate().Add([this](DownloadManager&, DownloadUpdateEventArgs& e) {
            // A run of updates leaves one entry, because the number of pieces a body arrives in
            // depends on timing. Start, update, update, success is kept as start, update, success,
            // which a test can compare exactly.
            if (order.empty() || order.back() != "update") order.push_back("update");
            lengths.push_back(e.CurrentLength());
            if (onUpdate) onUpdate(e);
        });
        manager.DownloadSuccess().Add([this](DownloadManager&, DownloadSuccessEventArgs& e) {
            order.push_back("success");
            lengths.push_back(e.CurrentLength());
            ended = true;
        });
        manager.DownloadFailure().Add([this](DownloadManager&, DownloadFailureEventArgs& e) {
            order.push_back("failure");
            error = e.ErrorMessage();
            ended = true;
        });
    }
};

class DownloadManagerHttpTest : public nettest::NetTest {
protected:
    // The base set-up comes first so that the player exists before the manager is fetched. Routes
    // are registered before the server starts, and the events are watched before a test can add a
    // download.
    void SetUp() override {
        NetTest::SetUp();
        server.Route("/file", [](const httplib::Request& request, httplib::Response& response) {
            const std::size_t size = std::stoul(request.get_param_value("n"));
            response.set_content_provider(size, "application/octet-stream",
                                          [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                              // Hands out at most 65536 bytes per call; httplib
                                              // calls again with the advanced offset until the
                                              // whole size is written. A size of 196613 takes
                                              // three full pieces and one of 5 bytes.
                                              const std::string piece = FileBytesAt(offset, std::min<std::size_t>(length, 65536));
                                              return sink.write(piece.data(), piece.size());
                                          });
        });
        server.Route("/half", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(8192, "application/octet-stream",
                                          [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                              // The first call writes bytes 0 to 4095 at once; the
                                              // second, at offset 4096, blocks until Release or
                                              // Hold's default limit of five seconds. In between,
                                              // the client has exactly half of the announced body.
                                              if (offset >= 4096) server.Hold();
                                              const std::string piece = FileBytes(offset + length).substr(offset);
                                              return sink.write(piece.data(), std::min<std::size_t>(piece.size(), 4096));
                                          });
        });
        server.Route("/hold", [this](const httplib::Request&, httplib::Response& response) {
            // Nothing is answered until the release, not even the headers, so a download of this
            // route keeps its agent busy.
            server.Hold();
            response.set_content("late", "text/plain");
        });
        server.Route("/range", [](const httplib::Request&, httplib::Response& response) {
            response.status = 416;
            response.set_content("bad range", "text/plain");
        });
        server.Route("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "text/plain");
        });
        server.Start();
        manager = DownloadManager::Instance();
        events.Watch(*manager);
    }
    void TearDown() override {
        // Handlers blocked in Hold are let go first, then the player is torn down, and the server
        // stops once the client side is gone. The release is lasting: later Hold calls return at
        // once.
        server.Release();
        NetTest::TearDown();
        server.Stop();
    }

    // True once a success or a failure was recorded, false if the frames run out first. Callers
    // assert it before they look at the outcome.
    bool RunUntilEnded(int maxFrames = 4000) { return StepUntil([&] { return events.ended; }, maxFrames); }

    TestHttpServer server;
    DownloadManager* manager = nullptr;
    Events events;
};

// ---- 1. Usage -------------------------------------------------------------------------------

TEST_F(DownloadManagerHttpTest, UsageStreamsIntoTheTemporaryFileAndMovesItIntoPlace) {
    // Three full server pieces and a tail of 5 bytes, so the end of the file falls on neither a
    // piece nor a flush boundary.
    constexpr std::size_t size = 3 * 65536 + 5;
    // Smaller than the file stream's own buffer, so only the agent's flushes keep the file this close.
    constexpr std::int64_t flushSize = 1000;
    manager->SetFlushSize(static_cast<int>(flushSize));
    const fs::path target = folder / "bundles" / "a.pakx";
    const std::string temporary = target.string() + ".download";
    std::int64_t flushedShortfall = 0;
    events.onUpdate = [&](const DownloadUpdateEventArgs& e) {
        // A flush follows every flush size of bytes written since the last one, so less than
        // that is ever waiting off the disk.
        const auto onDisk = static_cast<std::int64_t>(fs::file_size(temporary));
        // With a flush size of 1000, an update at 5000 bytes needs at least 4001 on disk: 5000 -
        // 999 - onDisk must not be above 0. The maximum starts at 0 and keeps the worst case, so
        // one check after the run covers all updates.
        flushedShortfall = std::max(flushedShortfall, e.CurrentLength() - (flushSize - 1) - onDisk);
        EXPECT_FALSE(fs::exists(target)) << "nothing is in place before the body is whole";
    };
    const std::string url = server.Url("/file?n=" + std::to_string(size));
    const int id = manager->AddDownload(target.string(), url, 0, Any(std::string("u")));
    // The address is known as soon as the task is queued, before any frame has run.
    EXPECT_EQ(manager->HaveDownTask(url), id);
    ASSERT_TRUE(RunUntilEnded());

    ASSERT_EQ(events.order, (std::vector<std::string>{"start", "update", "success"}));
    EXPECT_EQ(events.serialId, id);
    EXPECT_EQ(events.lengths.back(), static_cast<std::int64_t>(size));
    EXPECT_LE(flushedShortfall, 0);
    EXPECT_EQ(ReadAll(target), FileBytes(size));
    EXPECT_FALSE(fs::exists(temporary));
    // A finished task gives up its address; -1 means that no task holds it.
    EXPECT_EQ(manager->HaveDownTask(url), -1);
    EXPECT_GT(manager->CurrentSpeed(), 0.0f);
}

TEST_F(DownloadManagerHttpTest, AHundredMegabyteDownloadLandsByteIdentical) {
    constexpr std::size_t size = 100u * 1024u * 1024u;
    const fs::path target = folder / "big.pakx";
    manager->AddDownload(target.string(), server.Url("/file?n=" + std::to_string(size)));
    // Five times the default frame limit, since the body is far larger than in the other tests.
    ASSERT_TRUE(RunUntilEnded(20000));
    ASSERT_EQ(events.order.back(), "success") << events.error;
    ASSERT_EQ(fs::file_size(target), size);
    std::ifstream in(target, std::ios::binary);
    // The result is compared in pieces of 1 MiB, so neither the file nor the expected bytes are
    // ever held in memory whole.
    std::vector<char> piece(1 << 20);
    std::vector<char> expected(piece.size());
    std::size_t at = 0, mismatches = 0;
    // A short last read puts the stream in a failed state but still delivers bytes, hence the
    // second condition: the tail is compared too, and the loop ends when a read brings nothing.
    while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0) {
        const auto count = static_cast<std::size_t>(in.gcount());
        FillFileBytes(at, expected.data(), count);
        // The byte loop runs only for a piece that differs, so a matching file costs one memcmp
        // per piece while a broken one still reports how many bytes are wrong.
        if (std::memcmp(piece.data(), expected.data(), count) != 0)
            for (std::size_t i = 0; i < count; ++i) mismatches += piece[i] != expected[i];
        at += count;
    }
    EXPECT_EQ(at, size);
    EXPECT_EQ(mismatches, 0u);
}

// ---- 2. Replacing and failing -----------------------------------------------------------------

TEST_F(DownloadManagerHttpTest, AnExistingFileIsReplacedOnlyOnceTheNewBodyIsWhole) {
    const fs::path target = folder / "b.pakx";
    WriteAll(target, "old content");
    manager->AddDownload(target.string(), server.Url("/half"));
    // The first update shows that the new body has begun to arrive; the server holds back the
    // second half, so the download cannot be whole yet.
    ASSERT_TRUE(StepUntil([&] { return !events.lengths.empty(); }));
    // Ten more frames give a move made too early the time to show.
    player->Run(10);
    EXPECT_EQ(ReadAll(target), "old content");
    EXPECT_TRUE(fs::exists(target.string() + ".download"));
    server.Release();
    ASSERT_TRUE(RunUntilEnded());
    EXPECT_EQ(events.order.back(), "success");
    EXPECT_EQ(ReadAll(target), FileBytes(8192));
}

TEST_F(DownloadManagerHttpTest, FailuresReportAClearTextAndLeaveTheTargetAlone) {
    // Sends 7 of 10000 announced bytes and then resets the connection, so the transfer breaks off
    // with an error rather than an orderly end.
    RawHttpServer reset([](int fd, RawHttpServer&) {
        RawHttpServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 10000\r\n\r\npartial");
        RawHttpServer::ResetOnClose(fd);
    });
    // "only part" is 9 bytes of the 100 announced, and the connection then closes normally. That
    // leaves the 91 missing bytes named in the expected text.
    RawHttpServer shortBody([](int fd, RawHttpServer&) {
        RawHttpServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part");
    });
    // A chunked body announces no length, so its size is known only by counting what arrives. The
    // chunk header 1000 is hexadecimal for 4096. The loop ends when the peer is gone or the server
    // is stopping.
    RawHttpServer endless([](int fd, RawHttpServer& self) {
        RawHttpServer::Send(fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
        const std::string chunk = "1000\r\n" + std::string(4096, 'z') + "\r\n";
        while (!self.Stopping() && RawHttpServer::Send(fd, chunk)) {}
    });
    // 256 * 1024 is the 262144 that appears in the expected messages. Two cases run into it: the
    // chunked body without a length, and the /file route, which announces 1 GiB.
    manager->SetMaxDownloadBytes(256 * 1024);
    struct Case {
        std::string url;
        std::string error;
        // Whether the ".download" file is expected to be there after the failure. Only the address
        // with an unsupported scheme expects none.
        bool temporaryMade;
    };
    const Case cases[] = {
        {server.Url("/missing"), "HTTP/1.1 404 Not Found", true},
        {reset.Url("/x"), "reset", true},
        {shortBody.Url("/x"), "transfer closed with 91 bytes remaining", true},
        {endless.Url("/x"), "Response body larger than 262144 bytes", true},
        {server.Url("/file?n=1073741824"), "Response body larger than 262144 bytes", true},
        {"ftp://127.0.0.1/a", "Unsupported address: ftp://127.0.0.1/a", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const fs::path target = folder / ("f" + std::to_string(n++) + ".pakx");
        WriteAll(target, "old content");
        // Clears the records of the case before. Its `ended` would otherwise still be true, and
        // the wait below would take the old failure for the new one.
        events = Events{};
        events.Watch(*manager);
        manager->AddDownload(target.string(), c.url);
        ASSERT_TRUE(RunUntilEnded()) << c.url;
        EXPECT_EQ(events.order.back(), "failure") << c.url;
        // Only a part of the message is compared, so text around the expected words does not
        // matter.
        EXPECT_NE(events.error.find(c.error), std::string::npos) << c.url << ": " << events.error;
        EXPECT_EQ(ReadAll(target), "old content") << c.url;
        EXPECT_EQ(fs::exists(target.string() + ".download"), c.temporaryMade) << c.url;
        EXPECT_EQ(manager->HaveDownTask(c.url), -1);
    }
    // The endless server sends until its peer is gone, so a transfer that outlived its reported
    // failure would show up as a long wait here.
    const auto before = std::chrono::steady_clock::now();
    engine::WebRequest::AwaitTransfers();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s) << "no transfer is left running";
}

// ---- 3. 416 and time-out ------------------------------------------------------------------------

TEST_F(DownloadManagerHttpTest, ARangeNotSatisfiableAnswerDeletesTheTemporaryFile) {
    const fs::path target = folder / "c.pakx";
    manager->AddDownload(target.string(), server.Url("/range"));
    ASSERT_TRUE(RunUntilEnded());
    EXPECT_EQ(events.error, "HTTP/1.1 416 Range Not Satisfiable");
    // Unlike the 404 above, which leaves its temporary file behind, this status must remove it.
    EXPECT_FALSE(fs::exists(target.string() + ".download"));
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(DownloadManagerHttpTest, TheTimeOutBoundsTheWholeDownloadEvenWhileBytesArrive) {
    // Half a second is far below the five seconds for which /half holds its second part, so the
    // time-out comes while the body is half delivered. The update in the expected order shows that
    // bytes had arrived before it.
    manager->SetTimeout(0.5f);
    const fs::path target = folder / "d.pakx";
    manager->AddDownload(target.string(), server.Url("/half"));
    ASSERT_TRUE(RunUntilEnded());
    EXPECT_EQ(events.order, (std::vector<std::string>{"start", "update", "failure"}));
    EXPECT_EQ(events.error, "Timeout");
    EXPECT_EQ(capture->Count("任务超时了="), 1);
    EXPECT_FALSE(fs::exists(target));
    // The handler is still held at this point, as the release comes only in TearDown. Waiting for
    // the server to finish would take longer than the two seconds allowed, so the transfer has to
    // be dropped from the client side.
    const auto before = std::chrono::steady_clock::now();
    engine::WebRequest::AwaitTransfers();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
}

// ---- 4. Agents, addresses, pausing -----------------------------------------------------------------

TEST_F(DownloadManagerHttpTest, NoMoreAgentsThanTheCapacity) {
    // The query makes every address different while all of them reach the same holding route, so
    // no task can finish and free its agent during the counts.
    for (int i = 0; i < 25; ++i) manager->AddDownload((folder / ("h" + std::to_string(i))).string(), server.Url("/hold?i=" + std::to_string(i)));
    EXPECT_EQ(manager->TotalAgentCount(), 20);
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() > 0; }));
    // A request at the server shows that downloads are under way; five more frames let the
    // remaining agents take their tasks. Of 25 tasks, 20 are then at work and 5 wait.
    player->Run(5);
    EXPECT_EQ(manager->WorkingAgentCount(), 20);
    EXPECT_EQ(manager->WaitingTaskCount(), 5);
    // Removing the tasks must free all agents at once, although the server has not answered any of
    // them.
    manager->RemoveAllDownloads();
    EXPECT_EQ(manager->FreeAgentCount(), 20);
}

TEST_F(DownloadManagerHttpTest, TheAddressMapKeepsTheFirstUnfinishedTask) {
    // Pausing keeps both tasks in the queue, so the address map and the queue order can be checked
    // without a race against the downloads.
    manager->SetPaused(true);
    const std::string url = server.Url("/file?n=10");
    const int first = manager->AddDownload((folder / "x1").string(), url);
    const int second = manager->AddDownload((folder / "x2").string(), url, 3);
    EXPECT_NE(first, second);
    EXPECT_EQ(manager->HaveDownTask(url), first);
    EXPECT_EQ(manager->GetAllDownloadInfos().front().SerialId(), second) << "higher priority first";
    player->Run(3);
    EXPECT_TRUE(events.order.empty()) << "nothing starts while paused";
    // A removed task frees its address, so the resource module can queue it again.
    EXPECT_TRUE(manager->RemoveDownload(first));
    // The map does not move on to the second task, although that one is still queued with the same
    // address.
    EXPECT_EQ(manager->HaveDownTask(url), -1);
    manager->SetPaused(false);
    ASSERT_TRUE(RunUntilEnded());
    // Being absent from the map does not stop the second task: it still runs after the pause and
    // writes its own file.
    EXPECT_EQ(ReadAll(folder / "x2"), FileBytes(10));
}

// ---- 5. Speed counter and records -------------------------------------------------------------------

TEST(DownloadCounterTest, SpeedIsTheLastRecordIntervalsBytesAndFallsToZeroWithoutData) {
    DownloadCounter counter(1.0f, 10.0f);
    // Only the positive length counts. If the -5 were added too, the speed below would be 995 /
    // 0.5 = 1990 instead of 2000.
    counter.RecordDeltaLength(1000);
    counter.RecordDeltaLength(0);
    counter.RecordDeltaLength(-5);
    counter.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(counter.CurrentSpeed(), 2000.0f);  // 1000 bytes over half a second
    counter.RecordDeltaLength(1000);
    counter.Update(0.5f, 0.5f);
    EXPECT_EQ(counter.Nodes().size(), 1u) << "within one update interval the bytes add up";
    EXPECT_FLOAT_EQ(counter.CurrentSpeed(), 2000.0f);  // 2000 bytes over one second
    // Now 1.5 seconds have passed, and a fresh value would be 2000 / 1.5, about 1333. The old one
    // stays until the update interval is over.
    counter.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(counter.CurrentSpeed(), 2000.0f) << "refreshed once per update interval";
    // At two seconds the value is worked out again: 2000 bytes over 2 seconds.
    counter.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(counter.CurrentSpeed(), 1000.0f);
    // Ten more seconds bring the total to twelve, past the record interval of ten, so the old
    // bytes drop out and their node goes with them.
    for (int i = 0; i < 20; ++i) counter.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(counter.CurrentSpeed(), 0.0f);
    EXPECT_TRUE(counter.Nodes().empty());
}

TEST(DownloadCounterTest, IntervalsMustBePositive) {
    struct Case {
        float update, record;
        const char* message;
    };
    // The first case has two zero intervals but expects the message about the update interval, so
    // that one must be checked first.
    for (const Case& c : {Case{0.0f, 0.0f, "Update interval is invalid."}, Case{1.0f, -1.0f, "Record interval is invalid."}}) {
        try {
            DownloadCounter counter(c.update, c.record);
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << c.message;
        } catch (const GameFrameworkException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    DownloadCounter counter(1.0f, 10.0f);
    // A refused value must leave the earlier interval in force.
    EXPECT_THROW(counter.SetUpdateInterval(0.0f), GameFrameworkException);
    EXPECT_FLOAT_EQ(counter.UpdateInterval(), 1.0f);
}

TEST(DownloadAgentHelperEventArgsTest, BrokenRecordsAreRefused) {
    // Eight bytes allow offsets 0 to 7, and offset plus length may reach 8 but not pass it: 4 + 5
    // is refused below, while 4 + 4 is accepted at the end.
    const std::vector<std::uint8_t> bytes(8, 1);
    struct Case {
        // Wrapping each call delays it until the loop runs it inside the try block; called while
        // the table is built, it would throw outside.
        std::function<void()> make;
        const char* message;
    };
    const Case cases[] = {
        {[] { DownloadAgentHelperUpdateBytesEventArgs::Create(nullptr, 0, 1); }, "Create DownloadAgentHelperUpdateBytesEventArgs: Bytes is invalid."},
        {[&] { DownloadAgentHelperUpdateBytesEventArgs::Create(&bytes, 8, 1); }, "Create DownloadAgentHelperUpdateBytesEventArgs: Offset is invalid."},
        {[&] { DownloadAgentHelperUpdateBytesEventArgs::Create(&bytes, -1, 1); }, "Create DownloadAgentHelperUpdateBytesEventArgs: Offset is invalid."},
        {[&] { DownloadAgentHelperUpdateBytesEventArgs::Create(&bytes, 4, 5); }, "Create DownloadAgentHelperUpdateBytesEventArgs: Length is invalid."},
        {[&] { DownloadAgentHelperUpdateBytesEventArgs::Create(&bytes, 0, 0); }, "Create DownloadAgentHelperUpdateBytesEventArgs: Length is invalid."},
        {[] { DownloadAgentHelperUpdateLengthEventArgs::Create(0); }, "Create DownloadAgentHelperUpdateLengthEventArgs: Delta length is invalid."},
        {[] { DownloadAgentHelperCompleteEventArgs::Create(-1); }, "DownloadAgentHelperCompleteEventArgs下载的长度是无效的"},
    };
    for (const Case& c : cases) {
        try {
            c.make();
            ADD_FAILURE() << c.message;
        } catch (const GameFrameworkException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(DownloadAgentHelperUpdateBytesEventArgs::Create(&bytes, 4, 4)->Length(), 4);
}

TEST_F(DownloadManagerHttpTest, EmptyPathOrAddressThrows) {
    EXPECT_THROW(manager->AddDownload("", server.Url("/file?n=1")), GameFrameworkException);
    EXPECT_THROW(manager->AddDownload((folder / "e").string(), ""), GameFrameworkException);
    // A refused call must not leave a task in the queue.
    EXPECT_EQ(manager->WaitingTaskCount(), 0);
}

} // namespace
