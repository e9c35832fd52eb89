#pragma once

#include "server/store/SaveStore.h"
#include "tests/server/PgCluster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace saveserver::test {

/// Which store a parameterised test runs on.
enum class Backend { Sqlite, Postgres };
std::string BackendName(const testing::TestParamInfo<Backend>& info);

/// Where a fresh SQLite store lives: in a file on disk, or in SQLite's own memory (no file, no
/// file locks; it cannot be reopened) for runs that check nothing across a crash (the load run).
enum class Medium { Disk, Memory };

/// A store on fresh storage: a new SQLite file or a new database.
class FreshStore {
protected:
    /// Opens a store of `backend`; skips the test when PostgreSQL is not installed (call from SetUp).
    void OpenFresh(Backend backend, Medium medium = Medium::Disk);
    /// Opens the same storage again (a restart).
    std::unique_ptr<SaveStore> Reopen();
    /// The --store text of this storage.
    std::string StoreSpec() const { return m_spec; }

    std::unique_ptr<TempFolder> m_folder;
    std::string m_spec;
    std::unique_ptr<SaveStore> m_store;
};

/// A fresh store of the backend the test is run with.
class StoreTest : public FreshStore, public testing::TestWithParam<Backend> {
protected:
    void SetUp() override { OpenFresh(GetParam()); }
};

} // namespace saveserver::test
