#pragma once

#include "server/store/SaveStore.h"

#include <map>
#include <mutex>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace saveserver {

/// The store in one SQLite file (WAL). One connection behind a lock: SQLite writes one
/// transaction at a time anyway, and each call is a short transaction.
class SqliteSaveStore final : public SaveStore {
public:
    /// Opens or creates `path` and makes or checks the schema; throws StoreError.
    explicit SqliteSaveStore(const std::string& path);
    ~SqliteSaveStore() override;
    SqliteSaveStore(const SqliteSaveStore&) = delete;
    SqliteSaveStore& operator=(const SqliteSaveStore&) = delete;

    AccountLogin Login(const std::string& userId, const std::string& deviceId, const std::string& tokenDigest,
                       std::int64_t nowMs) override;
    TokenLookup FindToken(const std::string& tokenDigest) override;
    std::optional<std::string> UserIdOf(std::int64_t uid) override;
    std::optional<std::int64_t> UidOf(const std::string& userId) override;
    bool RenameAccount(std::int64_t uid, const std::string& userId) override;
    void IssueToken(std::int64_t uid, const std::string& tokenDigest) override;
    void SetUserExt(std::int64_t uid, const std::string& userExt) override;
    void MarkDataUploaded(std::int64_t uid) override;
    void AddAttachment(std::int64_t uid, const AccountAttachment& attachment) override;
    std::vector<AccountAttachment> Attachments(std::int64_t uid) override;
    UnregisterState SetUnregister(std::int64_t uid, std::int64_t timeUnReg) override;

    std::map<std::string, std::int64_t> Versions(std::int64_t uid, const std::vector<std::string>& keys) override;
    std::map<std::string, StoredValue> Get(std::int64_t uid, const std::vector<std::string>& keys) override;
    std::map<std::string, std::int64_t> Update(std::int64_t uid, const std::map<std::string, std::string>& datas) override;

private:
    class Statement;
    class Transaction;

    void Exec(const char* sql);
    sqlite3_stmt* Prepared(const char* sql);
    void MakeSchema();
    void IssueTokenLocked(std::int64_t uid, const std::string& tokenDigest);
    [[noreturn]] void Fail(const char* what);

    std::mutex m_lock;
    sqlite3* m_db = nullptr;
    std::map<const char*, sqlite3_stmt*> m_statements; ///< by the address of their literal text
};

} // namespace saveserver
