// Many clients at once on one server, each its own account: nothing lost, nothing read
// across accounts, every version sequence rising by one: 100 clients of 1,000 updates each
// on each store. The run is split into parts, each a server and fresh store of its own with all
// 100 clients at once and a share of the updates, so ctest runs the parts side by side (and
// bounds each part's time). bench/saveserver_load.cpp runs the whole load without sanitizers.
#include "server/net/SaveServer.h"
#include "tests/server/LoadRun.h"
#include "tests/server/ServerTestSupport.h"

#include <iostream>
#include <tuple>

namespace saveserver::test {
namespace {

// The number of parts comes from the build, which makes one ctest entry of each.
constexpr int kClients = 100, kUpdates = 1000, kParts = GF_SERVER_LOAD_PARTS;

using LoadPart = std::tuple<Backend, int>;

class SaveServerLoadTest : public FreshStore, public testing::TestWithParam<LoadPart> {
protected:
    // The run checks what the server answers while it lives, not what survives a crash: its
    // SQLite store is a database in memory, so the parts neither wait on the disk nor lock a file.
    void SetUp() override { OpenFresh(std::get<0>(GetParam()), Medium::Memory); }
};

std::string PartName(const testing::TestParamInfo<LoadPart>& info) {
    return BackendName({std::get<0>(info.param), info.index}) + "_" + std::to_string(std::get<1>(info.param) + 1) + "of" +
           std::to_string(kParts);
}

TEST_P(SaveServerLoadTest, ConcurrentClientsLoseNothingAndSeeOnlyTheirOwnData) {
    ServerSettings settings;
    settings.address = "127.0.0.1";
    settings.port = 0;
    SaveServer server(settings, *m_store, [](const std::string&) {});
    server.Start();
    static_assert(kUpdates % kParts == 0, "the parts share the updates evenly");
    const int updates = kUpdates / kParts;
    const LoadFigures figures = RunLoad(server.Port(), kClients, updates);
    std::cout << "[ load     ] " << PartName({GetParam(), 0}) << ": " << figures.Summary() << std::endl;
    EXPECT_EQ(figures.updates, kClients * updates);
    EXPECT_EQ(figures.failedRequests, 0);
    EXPECT_EQ(figures.lostUpdates, 0);
    EXPECT_EQ(figures.foreignReads, 0);
    EXPECT_EQ(figures.versionFaults, 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, SaveServerLoadTest,
                         testing::Combine(testing::Values(Backend::Sqlite, Backend::Postgres), testing::Range(0, kParts)), PartName);

} // namespace
} // namespace saveserver::test
