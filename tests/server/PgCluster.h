#pragma once

#include <filesystem>
#include <string>

namespace saveserver::test {

/// A temporary folder removed with everything in it when the object goes.
class TempFolder {
public:
    /// A folder under the system's temporary folder.
    TempFolder();
    /// A folder under `base`.
    explicit TempFolder(const std::filesystem::path& base);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// A PostgreSQL cluster of the test process's own: made in a temporary folder on first use
/// (as the postgres user when running as root), listening on 127.0.0.1 only (and on a socket file in its folder), stopped at exit.
class PgCluster {
public:
    /// The cluster, started on first call; none when it cannot run, with `reason`: a reason
    /// starting with '!' is a cluster that is installed but failed to start.
    static PgCluster* Get(std::string& reason);
    /// A connection URI of a new, empty database, through the cluster's socket file.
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

/// A free TCP port on 127.0.0.1 at the moment of asking.
int FreePort();

} // namespace saveserver::test
