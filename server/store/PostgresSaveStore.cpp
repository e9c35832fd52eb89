#include "server/store/PostgresSaveStore.h"

#include <libpq-fe.h>

#include <map>
#include <memory>

namespace saveserver {

namespace {
constexpr int kSchemaVersion = 1;

const char* const kSchema =
    "CREATE TABLE accounts(uid BIGSERIAL PRIMARY KEY, user_id TEXT NOT NULL UNIQUE,"
    " device_id TEXT NOT NULL DEFAULT '', user_ext TEXT NOT NULL DEFAULT '',"
    " data_uploaded BOOLEAN NOT NULL DEFAULT FALSE, time_unreg BIGINT NOT NULL DEFAULT 0, created BIGINT NOT NULL);"
    "CREATE TABLE tokens(digest BYTEA PRIMARY KEY, uid BIGINT NOT NULL, current BOOLEAN NOT NULL);"
    "CREATE INDEX tokens_uid ON tokens(uid);"
    "CREATE TABLE data(uid BIGINT NOT NULL, key TEXT NOT NULL, value BYTEA NOT NULL, version BIGINT NOT NULL,"
    " PRIMARY KEY(uid, key));"
    "CREATE TABLE attachments(id BIGSERIAL PRIMARY KEY, uid BIGINT NOT NULL, attachment TEXT NOT NULL,"
    " user_id TEXT NOT NULL);"
    "CREATE INDEX attachments_uid ON attachments(uid);";

/// One bound parameter: text, or bytes sent in binary form.
struct Param {
    std::string value;
    bool binary = false;
};
Param Int(std::int64_t value) { return {std::to_string(value)}; }
Param Text(const std::string& value) { return {value}; }
Param Bytes(const std::string& value) { return {value, true}; }

/// Bytes of a bytea column in text output ("\x" and hex digits).
std::string FromHex(const char* text, int length) {
    std::string bytes;
    if (length < 2 || text[0] != '\\' || text[1] != 'x') return bytes;
    auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    bytes.reserve(static_cast<std::size_t>(length - 2) / 2);
    for (int i = 2; i + 1 < length; i += 2) bytes.push_back(static_cast<char>(digit(text[i]) * 16 + digit(text[i + 1])));
    return bytes;
}

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;
} // namespace

/// One libpq connection.
class PostgresSaveStore::Connection {
public:
    explicit Connection(const std::string& url) : m_conn(PQconnectdb(url.c_str())) {
        if (PQstatus(m_conn) != CONNECTION_OK) {
            const std::string message = m_conn ? PQerrorMessage(m_conn) : "out of memory";
            PQfinish(m_conn);
            throw StoreError("postgresql: cannot connect: " + message);
        }
        Exec("SET client_min_messages = warning");
    }
    ~Connection() { PQfinish(m_conn); }

    Result Exec(const char* sql, const std::vector<Param>& params = {}) {
        std::vector<const char*> values;
        std::vector<int> lengths, formats;
        values.reserve(params.size());
        lengths.reserve(params.size());
        formats.reserve(params.size());
        for (const Param& p : params) {
            values.push_back(p.value.data());
            lengths.push_back(static_cast<int>(p.value.size()));
            formats.push_back(p.binary ? 1 : 0);
        }
        const std::string& name = Prepared(sql, static_cast<int>(params.size()));
        return Check(PQexecPrepared(m_conn, name.c_str(), static_cast<int>(params.size()), values.data(), lengths.data(),
                                    formats.data(), 0));
    }
    /// Runs several statements without parameters.
    void Script(const char* sql) {
        Result result(PQexec(m_conn, sql));
        if (!result || PQresultStatus(result.get()) != PGRES_COMMAND_OK)
            throw StoreError(std::string("postgresql: ") + PQerrorMessage(m_conn));
    }
    /// Sends ROLLBACK, ignoring any failure (the transaction is lost either way).
    void Rollback() { PQclear(PQexec(m_conn, "ROLLBACK")); }

private:
    /// The name of `sql` prepared on this connection (by the address of its literal text), so
    /// the server parses and plans each statement once per connection.
    const std::string& Prepared(const char* sql, int count) {
        auto found = m_prepared.find(sql);
        if (found != m_prepared.end()) return found->second;
        std::string name = "s" + std::to_string(m_prepared.size() + 1);
        Check(PQprepare(m_conn, name.c_str(), sql, count, nullptr));
        return m_prepared.emplace(sql, std::move(name)).first->second;
    }
    Result Check(PGresult* raw) {
        Result result(raw);
        const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const std::string message = PQerrorMessage(m_conn);
            if (PQstatus(m_conn) != CONNECTION_OK) {
                // A new session knows none of the old one's statements.
                PQreset(m_conn);
                m_prepared.clear();
            }
            throw StoreError("postgresql: " + message);
        }
        return result;
    }

    PGconn* m_conn;
    std::map<const char*, std::string> m_prepared;
};

/// A connection taken from the pool for one operation, put back when it goes.
class PostgresSaveStore::Lease {
public:
    explicit Lease(PostgresSaveStore& store) : m_store(store) {
        std::unique_lock lock(store.m_lock);
        store.m_freed.wait(lock, [&] { return !store.m_free.empty(); });
        m_connection = store.m_free.back();
        store.m_free.pop_back();
    }
    ~Lease() {
        if (m_inTransaction) m_connection->Rollback();
        {
            std::lock_guard lock(m_store.m_lock);
            m_store.m_free.push_back(m_connection);
        }
        m_store.m_freed.notify_one();
    }
    Connection* operator->() { return m_connection; }
    void Begin() {
        m_connection->Exec("BEGIN");
        m_inTransaction = true;
    }
    void Commit() {
        m_connection->Exec("COMMIT");
        m_inTransaction = false;
    }

private:
    PostgresSaveStore& m_store;
    Connection* m_connection = nullptr;
    bool m_inTransaction = false;
};

PostgresSaveStore::PostgresSaveStore(const std::string& url, int connections) : m_url(url) {
    try {
        for (int i = 0; i < std::max(1, connections); ++i) {
            m_all.push_back(std::make_unique<Connection>(url));
            m_free.push_back(m_all.back().get());
        }
        MakeSchema(*m_all.front());
    } catch (...) {
        m_free.clear();
        m_all.clear();
        throw;
    }
}

PostgresSaveStore::~PostgresSaveStore() = default;

void PostgresSaveStore::MakeSchema(Connection& connection) {
    connection.Exec("BEGIN");
    try {
        // Servers starting together make the schema once.
        connection.Exec("SELECT pg_advisory_xact_lock(7216401)");
        connection.Exec("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
        Result read = connection.Exec("SELECT version FROM schema_version");
        if (PQntuples(read.get()) == 0) {
            connection.Script(kSchema);
            connection.Exec("INSERT INTO schema_version(version) VALUES($1)", {Int(kSchemaVersion)});
        } else if (std::stoll(PQgetvalue(read.get(), 0, 0)) != kSchemaVersion) {
            throw StoreError(std::string("store schema version ") + PQgetvalue(read.get(), 0, 0) +
                             " is not this server's " + std::to_string(kSchemaVersion));
        }
        connection.Exec("COMMIT");
    } catch (...) {
        connection.Rollback();
        throw;
    }
}

namespace {
std::int64_t IntAt(const Result& r, int row, int column) { return std::stoll(PQgetvalue(r.get(), row, column)); }
std::string TextAt(const Result& r, int row, int column) {
    return std::string(PQgetvalue(r.get(), row, column), static_cast<std::size_t>(PQgetlength(r.get(), row, column)));
}
bool BoolAt(const Result& r, int row, int column) { return PQgetvalue(r.get(), row, column)[0] == 't'; }

void IssueTokenOn(auto& lease, std::int64_t uid, const std::string& tokenDigest) {
    lease->Exec("DELETE FROM tokens WHERE uid = $1 AND NOT current", {Int(uid)});
    lease->Exec("UPDATE tokens SET current = FALSE WHERE uid = $1", {Int(uid)});
    lease->Exec("INSERT INTO tokens(digest, uid, current) VALUES($1, $2, TRUE)", {Bytes(tokenDigest), Int(uid)});
}
} // namespace

AccountLogin PostgresSaveStore::Login(const std::string& userId, const std::string& deviceId,
                                      const std::string& tokenDigest, std::int64_t nowMs) {
    Lease lease(*this);
    lease.Begin();
    AccountLogin login;
    Result made = lease->Exec(
        "INSERT INTO accounts(user_id, device_id, created) VALUES($1, $2, $3) ON CONFLICT(user_id) DO NOTHING"
        " RETURNING uid",
        {Text(userId), Text(deviceId), Int(nowMs)});
    if (PQntuples(made.get()) == 1) {
        login.uid = IntAt(made, 0, 0);
        login.isNewPlayer = true;
        login.isNewDevice = true;
    } else {
        Result found = lease->Exec(
            "SELECT uid, device_id, user_ext, data_uploaded FROM accounts WHERE user_id = $1 FOR UPDATE", {Text(userId)});
        if (PQntuples(found.get()) != 1) throw StoreError("postgresql: account vanished during login");
        login.uid = IntAt(found, 0, 0);
        login.isNewDevice = TextAt(found, 0, 1) != deviceId;
        login.userExt = TextAt(found, 0, 2);
        login.isDataUploaded = BoolAt(found, 0, 3);
        if (login.isNewDevice)
            lease->Exec("UPDATE accounts SET device_id = $1 WHERE uid = $2", {Text(deviceId), Int(login.uid)});
    }
    IssueTokenOn(lease, login.uid, tokenDigest);
    lease.Commit();
    return login;
}

TokenLookup PostgresSaveStore::FindToken(const std::string& tokenDigest) {
    Lease lease(*this);
    Result found = lease->Exec("SELECT uid, current FROM tokens WHERE digest = $1", {Bytes(tokenDigest)});
    if (PQntuples(found.get()) == 0) return {};
    return {BoolAt(found, 0, 1) ? TokenState::Current : TokenState::Replaced, IntAt(found, 0, 0)};
}

std::optional<std::string> PostgresSaveStore::UserIdOf(std::int64_t uid) {
    Lease lease(*this);
    Result found = lease->Exec("SELECT user_id FROM accounts WHERE uid = $1", {Int(uid)});
    if (PQntuples(found.get()) == 0) return std::nullopt;
    return TextAt(found, 0, 0);
}

std::optional<std::int64_t> PostgresSaveStore::UidOf(const std::string& userId) {
    Lease lease(*this);
    Result found = lease->Exec("SELECT uid FROM accounts WHERE user_id = $1", {Text(userId)});
    if (PQntuples(found.get()) == 0) return std::nullopt;
    return IntAt(found, 0, 0);
}

bool PostgresSaveStore::RenameAccount(std::int64_t uid, const std::string& userId) {
    Lease lease(*this);
    Result done = lease->Exec(
        "UPDATE accounts SET user_id = $1 WHERE uid = $2 AND NOT EXISTS (SELECT 1 FROM accounts WHERE user_id = $1)"
        " RETURNING uid",
        {Text(userId), Int(uid)});
    return PQntuples(done.get()) == 1;
}

void PostgresSaveStore::IssueToken(std::int64_t uid, const std::string& tokenDigest) {
    Lease lease(*this);
    lease.Begin();
    IssueTokenOn(lease, uid, tokenDigest);
    lease.Commit();
}

void PostgresSaveStore::SetUserExt(std::int64_t uid, const std::string& userExt) {
    Lease lease(*this);
    lease->Exec("UPDATE accounts SET user_ext = $1 WHERE uid = $2", {Text(userExt), Int(uid)});
}

void PostgresSaveStore::MarkDataUploaded(std::int64_t uid) {
    Lease lease(*this);
    lease->Exec("UPDATE accounts SET data_uploaded = TRUE WHERE uid = $1", {Int(uid)});
}

void PostgresSaveStore::AddAttachment(std::int64_t uid, const AccountAttachment& attachment) {
    Lease lease(*this);
    lease->Exec("INSERT INTO attachments(uid, attachment, user_id) VALUES($1, $2, $3)",
                {Int(uid), Text(attachment.attachment), Text(attachment.userId)});
}

std::vector<AccountAttachment> PostgresSaveStore::Attachments(std::int64_t uid) {
    Lease lease(*this);
    Result found = lease->Exec("SELECT attachment, user_id FROM attachments WHERE uid = $1 ORDER BY id", {Int(uid)});
    std::vector<AccountAttachment> list;
    for (int row = 0; row < PQntuples(found.get()); ++row) list.push_back({TextAt(found, row, 0), TextAt(found, row, 1)});
    return list;
}

UnregisterState PostgresSaveStore::SetUnregister(std::int64_t uid, std::int64_t timeUnReg) {
    Lease lease(*this);
    lease->Exec("UPDATE accounts SET time_unreg = $1 WHERE uid = $2", {Int(timeUnReg), Int(uid)});
    return {timeUnReg, timeUnReg != 0 ? 1 : 0};
}

std::map<std::string, std::int64_t> PostgresSaveStore::Versions(std::int64_t uid, const std::vector<std::string>& keys) {
    Lease lease(*this);
    std::map<std::string, std::int64_t> versions;
    for (const std::string& key : keys) {
        Result found = lease->Exec("SELECT version FROM data WHERE uid = $1 AND key = $2", {Int(uid), Text(key)});
        if (PQntuples(found.get()) == 1) versions[key] = IntAt(found, 0, 0);
    }
    return versions;
}

std::map<std::string, StoredValue> PostgresSaveStore::Get(std::int64_t uid, const std::vector<std::string>& keys) {
    Lease lease(*this);
    // Several keys are read in one snapshot; one statement is a snapshot of its own.
    const bool snapshot = keys.size() > 1;
    if (snapshot) lease->Exec("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    std::map<std::string, StoredValue> values;
    try {
        for (const std::string& key : keys) {
            Result found =
                lease->Exec("SELECT value, version FROM data WHERE uid = $1 AND key = $2", {Int(uid), Text(key)});
            if (PQntuples(found.get()) == 1)
                values[key] = {FromHex(PQgetvalue(found.get(), 0, 0), PQgetlength(found.get(), 0, 0)), IntAt(found, 0, 1)};
        }
        if (snapshot) lease->Exec("COMMIT");
    } catch (...) {
        if (snapshot) lease->Rollback();
        throw;
    }
    return values;
}

std::map<std::string, std::int64_t> PostgresSaveStore::Update(std::int64_t uid,
                                                                const std::map<std::string, std::string>& datas) {
    Lease lease(*this);
    // Several keys are stored together or not at all; one statement is a transaction of its own.
    if (datas.size() > 1) lease.Begin();
    std::map<std::string, std::int64_t> versions;
    for (const auto& [key, text] : datas) {
        Result stored = lease->Exec(
            "INSERT INTO data(uid, key, value, version) VALUES($1, $2, $3, 1) ON CONFLICT(uid, key) DO UPDATE"
            " SET value = excluded.value, version = data.version + 1 RETURNING version",
            {Int(uid), Text(key), Bytes(text)});
        versions[key] = IntAt(stored, 0, 0);
    }
    if (datas.size() > 1) lease.Commit();
    return versions;
}

} // namespace saveserver
