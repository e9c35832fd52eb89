#pragma once

#include "server/store/SaveStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace saveserver::test {

/// A temporary folder removed with everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// A PostgreSQL cluster of the test process's own: made in a temporary folder on first use
/// (as the postgres user when running as root), listening on 127.0.0.1 only, stopped at exit.
class PgCluster {
public:
    /// The cluster, started on first call; none when no PostgreSQL binaries are installed
    /// (`reason` says so). A cluster that fails to start fails the calling test.
    static PgCluster* Get(std::string& reason);
    /// A connection URI of a new, empty database.
    std::string NewDatabase();
    ~PgCluster();

private:
    PgCluster() = default;

    std::string m_bin;
    std::filesystem::path m_folder;
    int m_port = 0;
    int m_databases = 0;
    bool m_running = false;
};

/// Which store a parameterised test runs on.
enum class Backend { Sqlite, Postgres };
std::string BackendName(const testing::TestParamInfo<Backend>& info);

/// A store of the chosen backend on fresh storage: a new SQLite file or a new database.
/// Skips the test when PostgreSQL is not installed.
class StoreTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override;
    /// Opens the same storage again (a restart).
    std::unique_ptr<SaveStore> Reopen();
    /// The --store text of this storage.
    std::string StoreSpec() const { return m_spec; }

    std::unique_ptr<TempFolder> m_folder;
    std::string m_spec;
    std::unique_ptr<SaveStore> m_store;
};

/// A free TCP port on 127.0.0.1 at the moment of asking.
int FreePort();

} // namespace saveserver::test
