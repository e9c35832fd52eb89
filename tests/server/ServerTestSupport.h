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

} // namespace saveserver::test
