#pragma once

#include "server/store/SaveStore.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct pg_conn;

namespace saveserver {

/// The store in a PostgreSQL database, reached through libpq with a small pool of
/// connections; every statement takes its values as bound parameters.
class PostgresSaveStore final : public SaveStore {
public:
    /// Connects `connections` times to `url` (a libpq connection URI) and makes or checks the
    /// schema; throws StoreError.
    PostgresSaveStore(const std::string& url, int connections);
    ~PostgresSaveStore() override;
    PostgresSaveStore(const PostgresSaveStore&) = delete;
    PostgresSaveStore& operator=(const PostgresSaveStore&) = delete;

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
    class Connection;
    class Lease;

    void MakeSchema(Connection& connection);

    std::string m_url;
    std::mutex m_lock;
    std::condition_variable m_freed;
    std::vector<Connection*> m_free;
    std::vector<std::unique_ptr<Connection>> m_all;
};

} // namespace saveserver
