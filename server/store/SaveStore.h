#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace saveserver {

/// A failure of the store itself (connection lost, disk full, schema too new); the request
/// that met it stores nothing.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a login finds or makes.
struct AccountLogin {
    std::int64_t uid = 0;        ///< the account's number
    bool isNewPlayer = false;    ///< made by this login
    bool isDataUploaded = false; ///< the account has reported its first upload
    bool isNewDevice = false;    ///< the device id differs from the last login's
    std::string userExt;         ///< the account's extension text
};

/// A stored data text with its version.
struct StoredValue {
    std::string text;
    std::int64_t version = 0;
};

/// How a presented token stands.
enum class TokenState { Current, Replaced, Unknown };

struct TokenLookup {
    TokenState state = TokenState::Unknown;
    std::int64_t uid = 0;
};

/// One attachment left on an account by a forced bind.
struct AccountAttachment {
    std::string attachment;
    std::string userId;
};

/// An account's unregistering state.
struct UnregisterState {
    std::int64_t timeUnReg = 0; ///< when the account goes, milliseconds since the epoch; 0 for never
    int state = 0;              ///< 1 while an unregistering is pending, else 0
};

/// Storage of accounts, login tokens (as digests only) and per-account data texts. Every
/// operation is one transaction; implementations are safe to call from several threads.
class SaveStore {
public:
    virtual ~SaveStore() = default;

    // Accounts and tokens
    /// Finds or makes the account of `userId`, remembers `deviceId`, and makes `tokenDigest` its
    /// only current token; the previous current token becomes the replaced one.
    virtual AccountLogin Login(const std::string& userId, const std::string& deviceId,
                               const std::string& tokenDigest, std::int64_t nowMs) = 0;
    virtual TokenLookup FindToken(const std::string& tokenDigest) = 0;
    /// The user id of account `uid`, or none.
    virtual std::optional<std::string> UserIdOf(std::int64_t uid) = 0;
    /// The account of `userId`, or none.
    virtual std::optional<std::int64_t> UidOf(const std::string& userId) = 0;
    /// Gives account `uid` the user id `userId` (which no account holds).
    /// False when another account took it meanwhile.
    virtual bool RenameAccount(std::int64_t uid, const std::string& userId) = 0;
    /// Makes `tokenDigest` the only current token of `uid`, as a login does.
    virtual void IssueToken(std::int64_t uid, const std::string& tokenDigest) = 0;
    virtual void SetUserExt(std::int64_t uid, const std::string& userExt) = 0;
    virtual void MarkDataUploaded(std::int64_t uid) = 0;
    virtual void AddAttachment(std::int64_t uid, const AccountAttachment& attachment) = 0;
    virtual std::vector<AccountAttachment> Attachments(std::int64_t uid) = 0;
    virtual UnregisterState SetUnregister(std::int64_t uid, std::int64_t timeUnReg) = 0;

    // Data
    /// Versions of those `keys` the account holds.
    virtual std::map<std::string, std::int64_t> Versions(std::int64_t uid, const std::vector<std::string>& keys) = 0;
    /// Texts and versions of those `keys` the account holds.
    virtual std::map<std::string, StoredValue> Get(std::int64_t uid, const std::vector<std::string>& keys) = 0;
    /// Stores every text and raises each key's version by one (1 for a new key), all in one
    /// transaction; returns the new versions.
    virtual std::map<std::string, std::int64_t> Update(std::int64_t uid, const std::map<std::string, std::string>& datas) = 0;
};

} // namespace saveserver
