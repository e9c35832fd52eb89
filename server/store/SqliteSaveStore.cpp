/*
 * Keeps accounts, token digests and versioned texts in a SQLite database through a single
 * connection. A public call takes the store's lock, then borrows prepared statements from a cache
 * that lives as long as the store, binds their values, steps them and reads the columns. Calls
 * that write in several steps wrap them in a transaction that rolls back unless its commit was
 * reached. A failed prepare, bind or step throws StoreError, which unwinds the statement, the
 * transaction and the lock in that order.
 */
#include "server/store/SqliteSaveStore.h"

#include <sqlite3.h>

namespace saveserver {

namespace {
// Must be raised whenever kSchema changes. MakeSchema has no upgrade step, so a file that holds
// another number is refused rather than converted.
constexpr int kSchemaVersion = 1;

// AUTOINCREMENT hands out uids from 1 and does not reuse them, which lets Login take 0 for "no
// such account". The UNIQUE on user_id and the primary key on (uid, key) also serve as the indexes
// for the lookups below, and the latter is what the upsert in Update conflicts on.
const char* const kSchema =
    "CREATE TABLE accounts(uid INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL UNIQUE,"
    " device_id TEXT NOT NULL DEFAULT '', user_ext TEXT NOT NULL DEFAULT '',"
    " data_uploaded INTEGER NOT NULL DEFAULT 0, time_unreg INTEGER NOT NULL DEFAULT 0, created INTEGER NOT NULL);"
    "CREATE TABLE tokens(digest BLOB PRIMARY KEY, uid INTEGER NOT NULL, current INTEGER NOT NULL);"
    "CREATE INDEX tokens_uid ON tokens(uid);"
    "CREATE TABLE data(uid INTEGER NOT NULL, key TEXT NOT NULL, value BLOB NOT NULL, version INTEGER NOT NULL,"
    " PRIMARY KEY(uid, key)) WITHOUT ROWID;"
    "CREATE TABLE attachments(uid INTEGER NOT NULL, attachment TEXT NOT NULL, user_id TEXT NOT NULL);"
    "CREATE INDEX attachments_uid ON attachments(uid);";
} // namespace

/// A prepared statement in use: binds by position, steps, and resets when it goes.
class SqliteSaveStore::Statement {
public:
    // Two live Statements on the same cached text would share one sqlite3_stmt and disturb each
    // other's position, so one must go before the next is made.
    Statement(SqliteSaveStore& store, const char* sql) : m_store(store), m_stmt(store.Prepared(sql)) {}
    ~Statement() {
        // Ends the read or write the statement still holds open, even when only the first row was
        // taken. The result code is ignored because a failed step has already thrown.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    // SQLite counts parameters from 1, hence the increment before use. Chained calls fill the
    // question marks from left to right, so the order of the Bind calls must match the SQL.
    Statement& Bind(std::int64_t value) {
        Check(sqlite3_bind_int64(m_stmt, ++m_index, value));
        return *this;
    }
    Statement& Bind(const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may go before the
        // statement is stepped.
        Check(sqlite3_bind_text(m_stmt, ++m_index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // For digests and data texts, which are stored as raw bytes. An empty string binds as an empty
    // blob, not NULL, and so passes the NOT NULL columns.
    Statement& BindBlob(const std::string& bytes) {
        Check(sqlite3_bind_blob(m_stmt, ++m_index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
        return *this;
    }
    /// True while a row is there.
    bool Step() {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        m_store.Fail("step");
    }
    // Steps to the end, dropping any rows; for statements run only for their effect.
    void Run() {
        while (Step()) {
        }
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(m_stmt, column); }
    // Reads text and blob columns alike by pointer and length, so zero bytes inside the value
    // survive. The pointer is null for NULL and for an empty blob; both come back as an empty
    // string.
    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_stmt, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column))) : std::string();
    }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) m_store.Fail("bind");
    }
    SqliteSaveStore& m_store;
    // Owned by the store's cache; finalized there, not here.
    sqlite3_stmt* m_stmt;
    // Position of the last bound parameter; 0 before the first Bind.
    int m_index = 0;
};

/// BEGIN IMMEDIATE .. COMMIT, rolled back when left by an exception.
class SqliteSaveStore::Transaction {
public:
    // IMMEDIATE takes the write lock at the start, so what a call reads cannot be changed by
    // another connection before it writes. A plain BEGIN would take it at the first write, which
    // can fail if someone else wrote in between.
    explicit Transaction(SqliteSaveStore& store) : m_store(store) { Statement(m_store, "BEGIN IMMEDIATE").Run(); }
    ~Transaction() {
        // Uses sqlite3_exec and ignores its result, since a destructor running during an exception
        // must not throw another.
        if (!m_done) sqlite3_exec(m_store.m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit() {
        Statement(m_store, "COMMIT").Run();
        // Set only after COMMIT succeeded; if that throws, the destructor still rolls back.
        m_done = true;
    }

private:
    SqliteSaveStore& m_store;
    bool m_done = false;
};

SqliteSaveStore::SqliteSaveStore(const std::string& path) {
    // NOMUTEX leaves out SQLite's own lock on the connection, so every use of m_db has to be under
    // m_lock. Only the constructor and destructor do without it.
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which carries the message and has to be
        // closed; it is null only when SQLite could not allocate one.
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw StoreError("cannot open " + path + ": " + message);
    }
    try {
        // Wait up to 10 seconds for a lock held by another connection before a statement fails as
        // busy.
        sqlite3_busy_timeout(m_db, 10000);
        Exec("PRAGMA journal_mode=WAL");
        // In WAL mode NORMAL keeps every commit across a crash of the process; only a power
        // loss may take the last commits back.
        Exec("PRAGMA synchronous=NORMAL");
        Exec("PRAGMA foreign_keys=ON");
        MakeSchema();
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the cleanup is
        // done here. Statements go first because sqlite3_close refuses a connection that still has
        // some.
        for (auto& [sql, stmt] : m_statements) sqlite3_finalize(stmt);
        m_statements.clear();
        sqlite3_close(m_db);
        m_db = nullptr;
        throw;
    }
}

SqliteSaveStore::~SqliteSaveStore() {
    for (auto& [sql, stmt] : m_statements) sqlite3_finalize(stmt);
    sqlite3_close(m_db);
}

void SqliteSaveStore::Fail(const char* what) {
    throw StoreError(std::string("sqlite ") + what + ": " + sqlite3_errmsg(m_db));
}

void SqliteSaveStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        // The message is allocated by SQLite, so it is copied into a std::string before being
        // freed.
        sqlite3_free(error);
        throw StoreError(std::string("sqlite: ") + message);
    }
}

// The cache compares addresses, not characters, so callers must pass string literals. A text built
// at run time could leave a stale address that later matches a different query.
sqlite3_stmt* SqliteSaveStore::Prepared(const char* sql) {
    auto found = m_statements.find(sql);
    if (found != m_statements.end()) return found->second;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) Fail("prepare");
    m_statements.emplace(sql, stmt);
    return stmt;
}

void SqliteSaveStore::MakeSchema() {
    // The check and the creation share one write transaction, so two processes opening a new file
    // cannot both make the tables, and a failure halfway leaves none of them behind.
    Transaction tx(*this);
    Exec("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
    std::optional<std::int64_t> version;
    {
        Statement read(*this, "SELECT version FROM schema_version");
        if (read.Step()) version = read.Int(0);
    }
    // No row means a new file: the tables are made and the version is recorded with them.
    if (!version) {
        Exec(kSchema);
        Statement(*this, "INSERT INTO schema_version(version) VALUES(?)").Bind(kSchemaVersion).Run();
    } else if (*version != kSchemaVersion) {
        throw StoreError("store schema version " + std::to_string(*version) + " is not this server's " +
                         std::to_string(kSchemaVersion));
    }
    tx.Commit();
}

// The caller must hold m_lock and an open transaction. An account keeps at most two digests: after
// issuing A, B and then C, A is deleted, B is marked replaced and C is current. The delete has to
// come before the update, or the digest just replaced would be removed too.
void SqliteSaveStore::IssueTokenLocked(std::int64_t uid, const std::string& tokenDigest) {
    Statement(*this, "DELETE FROM tokens WHERE uid = ? AND current = 0").Bind(uid).Run();
    Statement(*this, "UPDATE tokens SET current = 0 WHERE uid = ?").Bind(uid).Run();
    Statement(*this, "INSERT INTO tokens(digest, uid, current) VALUES(?, ?, 1)").BindBlob(tokenDigest).Bind(uid).Run();
}

AccountLogin SqliteSaveStore::Login(const std::string& userId, const std::string& deviceId,
                                    const std::string& tokenDigest, std::int64_t nowMs) {
    // Taken before the transaction, so it is released after the commit or rollback.
    std::lock_guard guard(m_lock);
    Transaction tx(*this);
    AccountLogin login;
    {
        Statement find(*this, "SELECT uid, device_id, user_ext, data_uploaded FROM accounts WHERE user_id = ?");
        find.Bind(userId);
        if (find.Step()) {
            login.uid = find.Int(0);
            login.isNewDevice = find.Text(1) != deviceId;
            login.userExt = find.Text(2);
            login.isDataUploaded = find.Int(3) != 0;
        }
    }
    // Still 0 when the lookup found no row.
    if (login.uid == 0) {
        Statement make(*this, "INSERT INTO accounts(user_id, device_id, created) VALUES(?, ?, ?) RETURNING uid");
        make.Bind(userId).Bind(deviceId).Bind(nowMs);
        // The insert happens in this step, which also delivers the new uid as its row.
        if (!make.Step()) Fail("insert account");
        login.uid = make.Int(0);
        login.isNewPlayer = true;
        login.isNewDevice = true;
    } else if (login.isNewDevice) {
        Statement(*this, "UPDATE accounts SET device_id = ? WHERE uid = ?").Bind(deviceId).Bind(login.uid).Run();
    }
    // Calls the Locked form because IssueToken would lock m_lock a second time, and std::mutex is
    // not recursive.
    IssueTokenLocked(login.uid, tokenDigest);
    tx.Commit();
    return login;
}

TokenLookup SqliteSaveStore::FindToken(const std::string& tokenDigest) {
    std::lock_guard guard(m_lock);
    Statement find(*this, "SELECT uid, current FROM tokens WHERE digest = ?");
    find.BindBlob(tokenDigest);
    // Returns Unknown with uid 0. That includes digests older than the last replaced one, since
    // their rows are gone.
    if (!find.Step()) return {};
    return {find.Int(1) != 0 ? TokenState::Current : TokenState::Replaced, find.Int(0)};
}

std::optional<std::string> SqliteSaveStore::UserIdOf(std::int64_t uid) {
    std::lock_guard guard(m_lock);
    Statement find(*this, "SELECT user_id FROM accounts WHERE uid = ?");
    find.Bind(uid);
    if (!find.Step()) return std::nullopt;
    return find.Text(0);
}

std::optional<std::int64_t> SqliteSaveStore::UidOf(const std::string& userId) {
    std::lock_guard guard(m_lock);
    Statement find(*this, "SELECT uid FROM accounts WHERE user_id = ?");
    find.Bind(userId);
    if (!find.Step()) return std::nullopt;
    return find.Int(0);
}

bool SqliteSaveStore::RenameAccount(std::int64_t uid, const std::string& userId) {
    std::lock_guard guard(m_lock);
    Transaction tx(*this);
    {
        Statement taken(*this, "SELECT uid FROM accounts WHERE user_id = ?");
        taken.Bind(userId);
        // Also false when the account itself already holds this user id. Leaving here rolls back
        // the transaction, which has written nothing.
        if (taken.Step()) return false;
    }
    Statement(*this, "UPDATE accounts SET user_id = ? WHERE uid = ?").Bind(userId).Bind(uid).Run();
    tx.Commit();
    return true;
}

void SqliteSaveStore::IssueToken(std::int64_t uid, const std::string& tokenDigest) {
    std::lock_guard guard(m_lock);
    Transaction tx(*this);
    IssueTokenLocked(uid, tokenDigest);
    tx.Commit();
}

void SqliteSaveStore::SetUserExt(std::int64_t uid, const std::string& userExt) {
    std::lock_guard guard(m_lock);
    // A single statement commits by itself, so no Transaction is needed. A uid without an account
    // matches no row and is not an error.
    Statement(*this, "UPDATE accounts SET user_ext = ? WHERE uid = ?").Bind(userExt).Bind(uid).Run();
}

void SqliteSaveStore::MarkDataUploaded(std::int64_t uid) {
    std::lock_guard guard(m_lock);
    Statement(*this, "UPDATE accounts SET data_uploaded = 1 WHERE uid = ?").Bind(uid).Run();
}

void SqliteSaveStore::AddAttachment(std::int64_t uid, const AccountAttachment& attachment) {
    std::lock_guard guard(m_lock);
    Statement(*this, "INSERT INTO attachments(uid, attachment, user_id) VALUES(?, ?, ?)")
        .Bind(uid)
        .Bind(attachment.attachment)
        .Bind(attachment.userId)
        .Run();
}

std::vector<AccountAttachment> SqliteSaveStore::Attachments(std::int64_t uid) {
    std::lock_guard guard(m_lock);
    std::vector<AccountAttachment> list;
    // Rowids grow with each insert, so the list comes back in the order the attachments were
    // added.
    Statement find(*this, "SELECT attachment, user_id FROM attachments WHERE uid = ? ORDER BY rowid");
    find.Bind(uid);
    while (find.Step()) list.push_back({find.Text(0), find.Text(1)});
    return list;
}

UnregisterState SqliteSaveStore::SetUnregister(std::int64_t uid, std::int64_t timeUnReg) {
    std::lock_guard guard(m_lock);
    Statement(*this, "UPDATE accounts SET time_unreg = ? WHERE uid = ?").Bind(timeUnReg).Bind(uid).Run();
    // Built from the argument, not read back: 5000 gives {5000, 1} and 0 gives {0, 0}, which
    // cancels a pending one.
    return {timeUnReg, timeUnReg != 0 ? 1 : 0};
}

std::map<std::string, std::int64_t> SqliteSaveStore::Versions(std::int64_t uid, const std::vector<std::string>& keys) {
    std::lock_guard guard(m_lock);
    std::map<std::string, std::int64_t> versions;
    for (const std::string& key : keys) {
        Statement find(*this, "SELECT version FROM data WHERE uid = ? AND key = ?");
        find.Bind(uid).Bind(key);
        // Keys the account lacks are left out of the map, so a caller can tell them from stored
        // ones.
        if (find.Step()) versions[key] = find.Int(0);
    }
    return versions;
}

std::map<std::string, StoredValue> SqliteSaveStore::Get(std::int64_t uid, const std::vector<std::string>& keys) {
    std::lock_guard guard(m_lock);
    // One read transaction, so the texts of one reply belong to one moment.
    Statement(*this, "BEGIN").Run();
    std::map<std::string, StoredValue> values;
    try {
        for (const std::string& key : keys) {
            Statement find(*this, "SELECT value, version FROM data WHERE uid = ? AND key = ?");
            find.Bind(uid).Bind(key);
            if (find.Step()) values[key] = {find.Text(0), find.Int(1)};
        }
    } catch (...) {
        // By now the loop's Statement has been reset by unwinding. Without the rollback the
        // connection would stay inside this transaction and the next BEGIN would fail.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    Statement(*this, "COMMIT").Run();
    return values;
}

std::map<std::string, std::int64_t> SqliteSaveStore::Update(std::int64_t uid,
                                                              const std::map<std::string, std::string>& datas) {
    std::lock_guard guard(m_lock);
    Transaction tx(*this);
    std::map<std::string, std::int64_t> versions;
    // A key stored for the first time gets version 1 from VALUES; storing it again takes the
    // conflict branch and gives 2. An exception at any key undoes the keys before it as well.
    for (const auto& [key, text] : datas) {
        // The version is read back in the same transaction rather than RETURNed: SQLite
        // gathers RETURNING rows in a temporary table of their own.
        Statement(*this,
                  "INSERT INTO data(uid, key, value, version) VALUES(?, ?, ?, 1) ON CONFLICT(uid, key) DO UPDATE"
                  " SET value = excluded.value, version = data.version + 1")
            .Bind(uid)
            .Bind(key)
            .BindBlob(text)
            .Run();
        Statement stored(*this, "SELECT version FROM data WHERE uid = ? AND key = ?");
        stored.Bind(uid).Bind(key);
        if (!stored.Step()) Fail("store");
        versions[key] = stored.Int(0);
    }
    tx.Commit();
    return versions;
}

} // namespace saveserver
