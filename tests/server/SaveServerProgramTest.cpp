// The saveserver program as a user runs it: its options, its exit status and messages,
// SIGTERM, and a SIGKILL in the middle of uploads.
#include "tests/server/LoopbackClient.h"
#include "tests/server/PgCluster.h"
#include "tests/server/ServerProgram.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace saveserver::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The exit status tells two kinds of failure apart: 2 when the command line itself is refused, 1
// when the options parse but the store or address they name cannot be used.
TEST(SaveServerProgram, HelpNamesTheOptionsAndBadOptionsFail) {
    TempFolder folder;
    // The output goes to files in the folder, so the text is complete only once Wait has returned.
    Program help(folder.Path(), {"--help"});
    EXPECT_EQ(help.Wait(), 0);
    for (const char* option : {"--listen", "--store", "sqlite:", "postgresql://", "--max-body-bytes", "SIGTERM"})
        EXPECT_NE(help.Out().find(option), std::string::npos) << option;

    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"--bogus"}, 2, "unknown option --bogus"},
        {{"--listen", "nowhere"}, 2, "ADDR:PORT"},
        {{"--max-keys", "-3"}, 2, "positive number"},
        {{"--store", "mysql://x"}, 1, "unknown store"},
        {{"--store", "sqlite:" + (folder.Path() / "no/such/dir/x.db").string()}, 1, "cannot open"},
        {{"--listen", "256.1.1.1:80"}, 1, "cannot listen"},
    };
    for (const Case& c : cases) {
        // Each start truncates out.txt and err.txt, so Err holds the messages of this case alone
        // even though all cases share one folder.
        Program bad(folder.Path(), c.args);
        EXPECT_EQ(bad.Wait(), c.status) << c.args[0];
        EXPECT_NE(bad.Err().find(c.message), std::string::npos) << c.args[0] << ": " << bad.Err();
    }
}

TEST(SaveServerProgram, SigtermStopsCleanlyAndTheDefaultStoreKeepsTheData) {
    TempFolder folder;
    std::string token;
    {
        // Without --store the database lands in the program's working folder, which is how the
        // check for saveserver.db below finds it. Port 0 lets the system pick a free port, and
        // Port reads the choice from the output.
        Program server(folder.Path(), {"--listen", "127.0.0.1:0"});
        const int port = server.Port();
        ASSERT_GT(port, 0) << server.Err();
        auto login = Post(port, "/auth/login", json{{"userId", "u"}});
        ASSERT_TRUE(login);
        token = (*login)["data"]["token"];
        ASSERT_TRUE(Post(port, "/data/private/update", json{{"Datas", {{"gold", "5"}}}}, token));
        server.Signal(SIGTERM);
        // A process ended by the signal itself would give 128 + 15 = 143, so 0 shows that the
        // program handled SIGTERM and left by its normal exit.
        EXPECT_EQ(server.Wait(), 0) << server.Err();
        EXPECT_NE(server.Out().find("stopped"), std::string::npos);
        EXPECT_NE(server.Out().find("POST /data/private/update 200 code=0"), std::string::npos) << server.Out();
        EXPECT_EQ(server.Out().find(token), std::string::npos);
    }
    ASSERT_TRUE(fs::exists(folder.Path() / "saveserver.db"));
    Program again(folder.Path(), {"--listen", "127.0.0.1:0"});
    const int port = again.Port();
    ASSERT_GT(port, 0);
    // The token comes from the first run and there is no new login, so this needs the session as
    // well as the value to have reached the store.
    auto got = Post(port, "/data/private/get", json{{"keys", {"gold"}}}, token);
    ASSERT_TRUE(got);
    EXPECT_EQ((*got)["data"]["data"]["gold"], "5");
}

TEST(SaveServerProgram, AKillDuringUploadsLosesNoAcknowledgedUploadAndNoVersionGoesBack) {
    TempFolder folder;
    const std::string store = "sqlite:" + (folder.Path() / "crash.db").string();
    std::map<std::string, std::pair<std::int64_t, std::string>> acknowledged; // key -> (version, text)
    std::string token;
    // Counts replies received, whatever their code, not requests sent.
    int sent = 0;
    {
        Program server(folder.Path(), {"--listen", "127.0.0.1:0", "--store", store});
        const int port = server.Port();
        ASSERT_GT(port, 0) << server.Err();
        auto login = Post(port, "/auth/login", json{{"userId", "crash"}});
        ASSERT_TRUE(login);
        token = (*login)["data"]["token"];
        // Four writers of 250 uploads each; the kill lands while they are busy.
        std::mutex lock;
        std::vector<std::thread> writers;
        for (int w = 0; w < 4; ++w) {
            writers.emplace_back([&, w] {
                for (int i = 0; i < 250; ++i) {
                    // Each writer cycles through five keys that no other writer touches: writer 2
                    // puts upload 7 under k2_2 with the text "7". As it waits for each reply
                    // before the next upload, the map entry of a key is its newest acknowledged
                    // upload.
                    const std::string key = "k" + std::to_string(w) + "_" + std::to_string(i % 5);
                    const std::string text = std::to_string(i);
                    auto reply = Post(port, "/data/private/update", json{{"Datas", {{key, text}}}}, token);
                    // No reply means that the killed server is gone. The upload may or may not
                    // have been stored, so it is not recorded.
                    if (!reply) return;
                    std::lock_guard guard(lock);
                    ++sent;
                    if ((*reply)["code"] == 0) acknowledged[key] = {(*reply)["data"]["version"][key], text};
                }
            });
        }
        while (true) {
            {
                std::lock_guard guard(lock);
                // 300 of at most 1000 replies leaves the writers plenty to send when the kill
                // comes.
                if (sent >= 300) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        server.Signal(SIGKILL);
        EXPECT_EQ(server.Wait(), 128 + SIGKILL);
        // Once the writers are joined the map can be read without the lock, and the lock they hold
        // by reference can go out of scope.
        for (std::thread& t : writers) t.join();
    }
    // Keeps the loop below from passing on an empty or tiny map; 20 keys are possible.
    ASSERT_GE(acknowledged.size(), 10u);
    Program restarted(folder.Path(), {"--listen", "127.0.0.1:0", "--store", store});
    const int port = restarted.Port();
    ASSERT_GT(port, 0) << restarted.Err();
    std::vector<std::string> keys;
    for (const auto& [key, _] : acknowledged) keys.push_back(key);
    auto got = Post(port, "/data/private/get", json{{"keys", keys}}, token);
    ASSERT_TRUE(got);
    for (const auto& [key, ack] : acknowledged) {
        // A key missing after the restart reads as -1, which is below any acknowledged version and
        // fails the check.
        const std::int64_t version = (*got)["data"]["version"].value(key, -1);
        // A store that committed but whose reply the kill cut off may stand one version above.
        EXPECT_GE(version, ack.first) << key;
        // One version higher means that the text belongs to an upload whose reply never came, so
        // there is nothing recorded to compare it with.
        if (version == ack.first) {
            EXPECT_EQ((*got)["data"]["data"][key], ack.second) << key;
        }
        // A further upload must carry on from the stored version, so the sequence neither restarts
        // nor skips after the crash.
        auto next = Post(port, "/data/private/update", json{{"Datas", {{key, "after"}}}}, token);
        ASSERT_TRUE(next);
        EXPECT_EQ((*next)["data"]["version"][key], version + 1) << key;
    }
}

} // namespace
} // namespace saveserver::test
