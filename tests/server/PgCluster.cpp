/*
 * Gives the test process its own PostgreSQL server and throws it away at exit. The first
 * PgCluster::Get finds the binaries, makes a folder, fills it through MakeData and starts the
 * server; its outcome, good or bad, stays in g_cluster and g_reason for later calls. NewDatabase
 * then hands out separate databases on that one server. StopCluster, run at exit, deletes the
 * cluster, whose destructor stops the server before removing the folder.
 */
#include "tests/server/PgCluster.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <glob.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace saveserver::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : TempFolder(fs::temp_directory_path()) {}

TempFolder::TempFolder(const fs::path& base) {
    std::string pattern = (base / "gf-server-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the pattern must be a writable
    // string and is the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still 0 here, so the kernel picks a free one and getsockname reads it back.
    // Closing the socket leaves the number for the caller to bind.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

namespace {
std::string FindPgBin() {
    glob_t found{};
    std::string bin;
    // glob sorts its matches, so the last one is taken: with 15 and 16 installed, the folder of
    // 16.
    if (glob("/usr/lib/postgresql/*/bin/initdb", 0, nullptr, &found) == 0 && found.gl_pathc > 0)
        bin = fs::path(found.gl_pathv[found.gl_pathc - 1]).parent_path().string();
    globfree(&found);
    return bin;
}

/// Runs `command` in a shell, as the postgres user when this process is root.
int RunAsPostgres(const std::string& command) {
    // As root the command is wrapped in single quotes, so it must not hold one itself. Callers use
    // double quotes inside it.
    const std::string line = getuid() == 0 ? "runuser -u postgres -- sh -c '" + command + "'" : command;
    return std::system(line.c_str());
}

/// A new cluster's files in `data`: a copy of the build's first cluster when there is one (made
/// once, under a lock, by the first test program that needs it), else initdb's own.
bool MakeData(const std::string& bin, const std::string& folder, const std::string& data) {
    const auto initdb = [&] {
        return RunAsPostgres(bin + "/initdb -D " + data + " -A trust -U postgres -E UTF8 --no-sync >" + folder +
                             "/initdb.log 2>&1") == 0;
    };
#ifdef GF_PG_TEMPLATE_DIR
    // One folder per PostgreSQL version; copies keep their owner.
    const fs::path made = fs::path(GF_PG_TEMPLATE_DIR) / fs::path(bin).parent_path().filename();
    std::error_code ec;
    fs::create_directories(made.parent_path(), ec);
    // The lock file stands beside the template folder, not in it, because the folder may not exist
    // yet. Test programs running at once wait here, so one makes the template and the others copy
    // it.
    const int lock = open((made.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) {
        if (lock >= 0) close(lock);
        return initdb();
    }
    bool ok = false;
    if (fs::exists(made / "PG_VERSION", ec)) {
        // A copy this user may not make (another user's files) falls back to initdb.
        ok = std::system(("cp -a \"" + made.string() + "\" \"" + data + "\"").c_str()) == 0;
        // initdb refuses a folder that is not empty, so a half-made copy has to go first.
        if (!ok) fs::remove_all(data, ec);
        if (!ok) ok = initdb();
    } else {
        ok = initdb();
        // The template is copied under another name and renamed when whole, so a copy cut short is
        // never taken for a finished one. The data is copied before Get starts a server on it.
        const std::string partial = made.string() + ".partial";
        fs::remove_all(partial, ec);
        if (ok && std::system(("cp -a \"" + data + "\" \"" + partial + "\"").c_str()) == 0) fs::rename(partial, made, ec);
    }
    // Closing the descriptor also releases the lock.
    close(lock);
    return ok;
#else
    return initdb();
#endif
}

std::once_flag g_once;
PgCluster* g_cluster = nullptr;
std::string g_reason;

void StopCluster() {
    delete g_cluster;
    g_cluster = nullptr;
}
} // namespace

PgCluster* PgCluster::Get(std::string& reason) {
    std::call_once(g_once, [] {
        const std::string bin = FindPgBin();
        if (bin.empty()) {
            g_reason = "no PostgreSQL binaries under /usr/lib/postgresql/*/bin";
            return;
        }
        auto* cluster = new PgCluster();
        std::string pattern = (fs::temp_directory_path() / "gf-pg-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            g_reason = "!mkdtemp failed";
            delete cluster;
            return;
        }
        cluster->m_bin = bin;
        cluster->m_folder = pattern;
        // initdb and the server refuse to run as root, so the postgres user needs to own the
        // folder they write in.
        if (getuid() == 0) {
            if (passwd* pg = getpwnam("postgres")) {
                if (chown(pattern.c_str(), pg->pw_uid, pg->pw_gid) != 0) g_reason = "!cannot hand the folder to postgres";
            } else {
                g_reason = "!running as root and there is no postgres user";
            }
        }
        // Registered before the steps that can still fail, so the folder is removed at exit even
        // when no server came up; m_running then keeps the destructor from calling pg_ctl.
        std::atexit(StopCluster);
        g_cluster = cluster;
        if (!g_reason.empty()) return;
        cluster->m_port = FreePort();
        const std::string data = pattern + "/data";
        if (!MakeData(bin, pattern, data)) {
            g_reason = "!initdb failed (see " + pattern + "/initdb.log)";
            return;
        }
        // -w waits until the server accepts connections, for 30 seconds at most. Turning fsync off
        // trades crash safety for speed, which suits data that is deleted at exit.
        if (RunAsPostgres(bin + "/pg_ctl -D " + data + " -l " + pattern + "/server.log -w -t 30 -o \"-c listen_addresses=127.0.0.1 -p " +
                          std::to_string(cluster->m_port) + " -k " + pattern + " -c fsync=off -c synchronous_commit=off\" start >/dev/null 2>&1") != 0) {
            g_reason = "!pg_ctl start failed (see " + pattern + "/server.log)";
            return;
        }
        cluster->m_running = true;
    });
    reason = g_reason;
    return g_reason.empty() ? g_cluster : nullptr;
}

PgCluster::~PgCluster() {
    if (m_running)
        RunAsPostgres(m_bin + "/pg_ctl -D " + m_folder.string() + "/data -m immediate -w stop >/dev/null 2>&1");
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

std::string PgCluster::NewDatabase() {
    // Through the cluster's socket file in its own folder: the stores' round trips skip TCP.
    const std::string name = "t" + std::to_string(++m_databases);
    const auto uri = [&](const std::string& database) {
        return "postgresql://postgres@/" + database + "?host=" + m_folder.string() + "&port=" + std::to_string(m_port);
    };
    PGconn* conn = PQconnectdb(uri("postgres").c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish frees it.
        const std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("cannot reach the test cluster: " + message);
    }
    // CREATE DATABASE has to be sent from a connection to some existing database, here postgres.
    // The name is made from a counter (t1, t2, ...), so it needs no quoting.
    PQclear(PQexec(conn, ("CREATE DATABASE " + name).c_str()));
    PQfinish(conn);
    return uri(name);
}

} // namespace saveserver::test
