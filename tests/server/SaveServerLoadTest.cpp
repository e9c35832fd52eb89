// Many clients at once on one server, each its own account: nothing lost, nothing read
// across accounts, every version sequence rising by one: 100 clients of 1,000 updates each
// (ctest bounds the run's time). bench/saveserver_load.cpp runs the same load without sanitizers.
#include "server/net/SaveServer.h"
#include "tests/server/LoadRun.h"
#include "tests/server/ServerTestSupport.h"

#include <iostream>

namespace saveserver::test {
namespace {

class SaveServerLoadTest : public StoreTest {};

TEST_P(SaveServerLoadTest, ConcurrentClientsLoseNothingAndSeeOnlyTheirOwnData) {
    ServerSettings settings;
    settings.address = "127.0.0.1";
    settings.port = 0;
    SaveServer server(settings, *m_store, [](const std::string&) {});
    server.Start();
    const int clients = 100, updates = 1000;
    const LoadFigures figures = RunLoad(server.Port(), clients, updates);
    std::cout << "[ load     ] " << BackendName({GetParam(), 0}) << ": " << figures.Summary() << std::endl;
    EXPECT_EQ(figures.updates, clients * updates);
    EXPECT_EQ(figures.failedRequests, 0);
    EXPECT_EQ(figures.lostUpdates, 0);
    EXPECT_EQ(figures.foreignReads, 0);
    EXPECT_EQ(figures.versionFaults, 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, SaveServerLoadTest, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

} // namespace
} // namespace saveserver::test
