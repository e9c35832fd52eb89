/*
 * Opens a SQLite or PostgreSQL store on fresh storage and keeps its spec, so that a test can open
 * the same storage again.
 */
#include "tests/server/ServerTestSupport.h"

#include "server/store/OpenStore.h"


namespace saveserver::test {

std::string BackendName(const testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

void FreshStore::OpenFresh(Backend backend, Medium medium) {
    if (backend == Backend::Sqlite) {
        if (medium == Medium::Memory) {
            m_spec = "sqlite::memory:";
        } else {
            m_folder = std::make_unique<TempFolder>();
            m_spec = "sqlite:" + (m_folder->Path() / "save.db").string();
        }
    } else {
        std::string reason;
        PgCluster* cluster = PgCluster::Get(reason);
        // Both macros below return from this function with m_store still null; when it is called
        // from SetUp, GoogleTest then does not run the test body.
        if (!cluster) {
            // A reason starting with '!' is a cluster that should have started and did not.
            if (!reason.empty() && reason[0] == '!') FAIL() << reason.substr(1);
            GTEST_SKIP() << reason;
        }
        m_spec = cluster->NewDatabase();
    }
    m_store = OpenStore(m_spec, 4);
}

// Does not close m_store: a caller imitating a restart resets it first.
std::unique_ptr<SaveStore> FreshStore::Reopen() { return OpenStore(m_spec, 4); }

} // namespace saveserver::test
