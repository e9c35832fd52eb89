/*
 * Answers the account and save-data requests: a route calls a handler, which checks what the
 * request carries and turns the store's result into an envelope. Handlers that reach the store run
 * inside Guarded, and all of those but Login also go through WithAccount, which checks the token
 * before it parses a body. Fields then reads the members and keeps the first problem; a handler
 * has to test Problem() before it uses the values or calls the store. Login and Bind issue new
 * tokens and hand the store only their digests.
 */
#include "server/api/SaveApi.h"

#include "server/api/ReplyCodes.h"
#include "server/api/Tokens.h"
#include "server/http/Router.h"
#include "server/store/SaveStore.h"

#include <chrono>
#include <optional>
#include <variant>

namespace saveserver {

using nlohmann::json;

namespace {

// 604,800,000 ms, which is seven days in the unit of the clock, so Unregister can add it to
// m_clock() directly.
constexpr std::int64_t kUnregisterDelayMs = 7LL * 24 * 3600 * 1000;

// Refusals go out with HTTP status 200 unless a caller passes another one, so the client has to
// read the envelope's code. data stays an empty object, and uid stays 0 until WithAccount fills it
// in.
ApiReply Refuse(int code, std::string msg, int status = 200) {
    ApiReply reply;
    reply.status = status;
    reply.code = code;
    reply.msg = std::move(msg);
    return reply;
}

/// A request body read as a JSON object, or the refusal.
std::variant<json, ApiReply> ReadObject(const std::string& body) {
    // With exceptions switched off, a parse error comes back as a discarded value, which has to be
    // tested before anything else. An empty body ends here too, as it is not valid JSON.
    json value = json::parse(body, nullptr, false);
    if (value.is_discarded()) return Refuse(ReplyCodes::BadRequest, "body is not JSON");
    if (!value.is_object()) return Refuse(ReplyCodes::BadRequest, "body is not a JSON object");
    return value;
}

/// Reads the fields of one request object; the first problem becomes the reply.
class Fields {
public:
    // Only references are kept, so the JSON object and the limits must outlive this reader.
    // WithAccount and Login hold the object in a local that lives through the call.
    Fields(const json& object, const Limits& limits) : m_object(object), m_limits(limits) {}

    // Readers return an empty text, 0, false or an empty container after a problem, so their
    // results mean nothing until this has been found empty.
    const std::optional<ApiReply>& Problem() const { return m_problem; }

    /// A text field; absent or null reads as empty.
    std::string Text(const char* name, bool required = false) {
        const json* value = Find(name);
        if (!value || value->is_null()) {
            if (required) Fail(ReplyCodes::BadRequest, std::string(name) + " is missing");
            return {};
        }
        if (!value->is_string()) {
            Fail(ReplyCodes::BadRequest, std::string(name) + " must be a text");
            return {};
        }
        const auto& text = value->get_ref<const std::string&>();
        if (text.size() > m_limits.maxTextBytes) {
            Fail(ReplyCodes::OverLimit, std::string(name) + " is longer than maxTextBytes (" +
                                            std::to_string(m_limits.maxTextBytes) + ")");
            return {};
        }
        if (required && text.empty()) Fail(ReplyCodes::BadRequest, std::string(name) + " is empty");
        return text;
    }

    // Zero stands for both a failed read and a real 0, and only Problem() tells them apart. A
    // number written as 1.0 is refused, since the parser stores it as floating point.
    std::int64_t Int(const char* name, bool required = true) {
        const json* value = Find(name);
        if (!value || value->is_null()) {
            if (required) Fail(ReplyCodes::BadRequest, std::string(name) + " is missing");
            return 0;
        }
        if (!value->is_number_integer()) {
            Fail(ReplyCodes::BadRequest, std::string(name) + " must be an integer");
            return 0;
        }
        // Non-negative literals are parsed as unsigned 64-bit, and is_number_integer() accepts
        // those as well. 9223372036854775808 is one above INT64_MAX and would turn negative in the
        // conversion below, so it is refused first.
        if (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
            Fail(ReplyCodes::BadRequest, std::string(name) + " is out of range");
            return 0;
        }
        return value->get<std::int64_t>();
    }

    bool Bool(const char* name) {
        const json* value = Find(name);
        if (!value || value->is_null()) return false;
        if (!value->is_boolean()) {
            Fail(ReplyCodes::BadRequest, std::string(name) + " must be true or false");
            return false;
        }
        return value->get<bool>();
    }

    /// The data keys of a "keys" array.
    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        const json* value = Find("keys");
        if (!value || value->is_null()) {
            Fail(ReplyCodes::BadRequest, "keys is missing");
            return keys;
        }
        if (!value->is_array()) {
            Fail(ReplyCodes::BadRequest, "keys must be an array of texts");
            return keys;
        }
        // Counted before the loop, so an oversized list is refused without copying its keys. An
        // empty array passes, and repeated keys are handed on as they are.
        if (!CheckCount(value->size())) return keys;
        for (const json& key : *value) {
            if (!key.is_string()) {
                Fail(ReplyCodes::BadRequest, "keys must be an array of texts");
                return {};
            }
            if (!CheckKey(key.get_ref<const std::string&>())) return {};
            keys.push_back(key.get<std::string>());
        }
        return keys;
    }

    /// The key → text map of "Datas".
    std::map<std::string, std::string> Datas() {
        std::map<std::string, std::string> datas;
        const json* value = Find("Datas");
        if (!value || value->is_null()) {
            Fail(ReplyCodes::BadRequest, "Datas is missing");
            return datas;
        }
        if (!value->is_object()) {
            Fail(ReplyCodes::BadRequest, "Datas must be an object of texts");
            return datas;
        }
        if (!CheckCount(value->size())) return datas;
        for (const auto& [key, text] : value->items()) {
            if (!CheckKey(key)) return {};
            if (!text.is_string()) {
                Fail(ReplyCodes::BadRequest, "Datas values must be texts");
                return {};
            }
            if (text.get_ref<const std::string&>().size() > m_limits.maxValueBytes) {
                Fail(ReplyCodes::OverLimit,
                     "a value is longer than maxValueBytes (" + std::to_string(m_limits.maxValueBytes) + ")");
                return {};
            }
            datas.emplace(key, text.get<std::string>());
        }
        return datas;
    }

private:
    // Once a problem is kept, every later lookup returns null. The reader may then report the
    // member as missing, but Fail ignores that, so handlers can read all their fields in a row and
    // still answer with the first problem.
    const json* Find(const char* name) {
        if (m_problem) return nullptr;
        auto found = m_object.find(name);
        return found == m_object.end() ? nullptr : &*found;
    }
    void Fail(int code, std::string msg) {
        if (!m_problem) m_problem = Refuse(code, std::move(msg));
    }
    bool CheckCount(std::size_t count) {
        if (count <= m_limits.maxKeys) return true;
        Fail(ReplyCodes::OverLimit,
             "too many keys: " + std::to_string(count) + " > maxKeys (" + std::to_string(m_limits.maxKeys) + ")");
        return false;
    }
    bool CheckKey(const std::string& key) {
        if (key.empty()) {
            Fail(ReplyCodes::BadRequest, "a key is empty");
            return false;
        }
        if (key.size() > m_limits.maxKeyBytes) {
            Fail(ReplyCodes::OverLimit, "a key is longer than maxKeyBytes (" + std::to_string(m_limits.maxKeyBytes) + ")");
            return false;
        }
        // The bytes are taken as unsigned: where char is signed, the UTF-8 bytes of é (0xC3 0xA9)
        // would be negative and fall under 0x20. As written they pass, while a tab (0x09) or DEL
        // (0x7f) is refused.
        for (unsigned char c : key) {
            if (c < 0x20 || c == 0x7f) {
                Fail(ReplyCodes::BadRequest, "a key holds a control character");
                return false;
            }
        }
        return true;
    }

    const json& m_object;
    const Limits& m_limits;
    std::optional<ApiReply> m_problem;
};

// Starts from an explicit object so that an empty map gives {} and not null, the value of a
// default json.
json VersionsJson(const std::map<std::string, std::int64_t>& versions) {
    json out = json::object();
    for (const auto& [key, version] : versions) out[key] = version;
    return out;
}

} // namespace

SaveApi::SaveApi(SaveStore& store, Limits limits, Clock clock)
    : m_store(store), m_limits(limits), m_clock(std::move(clock)) {
    // Tests the member, because the parameter has been moved from. The fallback is the wall clock,
    // as the values are times since the epoch and go out to clients.
    if (!m_clock) {
        m_clock = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    }
}

// Each route captures this, so the SaveApi must stay at its address for as long as the router is
// used. The two bind paths share one method and differ only in the forced flag.
void SaveApi::AddRoutes(Router& router) {
    router.Add("/sys/nowTime", [this](const ApiRequest& r) { return ServerTime(r); });
    router.Add("/auth/login", [this](const ApiRequest& r) { return Login(r); });
    router.Add("/data/private/version", [this](const ApiRequest& r) { return DataVersion(r); });
    router.Add("/data/private/get", [this](const ApiRequest& r) { return DataGet(r); });
    router.Add("/data/private/update", [this](const ApiRequest& r) { return DataUpdate(r); });
    router.Add("/data/visit/get", [this](const ApiRequest& r) { return VisitGet(r); });
    router.Add("/data/bind", [this](const ApiRequest& r) { return Bind(r, false); });
    router.Add("/auth/unsafe/bind", [this](const ApiRequest& r) { return Bind(r, true); });
    router.Add("/data/unreg", [this](const ApiRequest& r) { return Unregister(r); });
    router.Add("/data/user/ext", [this](const ApiRequest& r) { return UserExt(r); });
    router.Add("/data/user/uploaded", [this](const ApiRequest& r) { return DataUploaded(r); });
    router.Add("/data/attachment/get", [this](const ApiRequest& r) { return AttachmentGet(r); });
}

// StoreError is caught first, so it is answered with 503 even if it is itself a runtime_error;
// other runtime errors, such as NewToken's failed random source, give 500. Both carry code 1005.
ApiReply SaveApi::Guarded(const std::function<ApiReply()>& body) {
    try {
        return body();
    } catch (const StoreError&) {
        return Refuse(ReplyCodes::StoreFailed, "the store failed; nothing was stored", 503);
    } catch (const std::runtime_error&) {
        return Refuse(ReplyCodes::StoreFailed, "the server failed; nothing was stored", 500);
    }
}

namespace {
/// The caller's account, or the token refusal.
std::variant<std::int64_t, ApiReply> Authenticate(SaveStore& store, const ApiRequest& request) {
    if (!request.token || request.token->empty()) return Refuse(ReplyCodes::TokenMissing, "token missing");
    const TokenLookup found = store.FindToken(TokenDigest(*request.token));
    // A replaced token gets its own code, 1019, so the client can tell a later login from a token
    // the store does not know (1006).
    switch (found.state) {
    case TokenState::Current: return found.uid;
    case TokenState::Replaced: return Refuse(ReplyCodes::TokenReplaced, "token replaced by a later login");
    case TokenState::Unknown: break;
    }
    return Refuse(ReplyCodes::TokenInvalid, "token invalid");
}

/// Runs `body` with the caller's account and the request object, or returns the refusal.
template <class Body>
ApiReply WithAccount(SaveStore& store, const ApiRequest& request, bool needsObject, Body body) {
    // The token comes before the body: a request with a bad token and broken JSON is answered with
    // the token's code.
    auto who = Authenticate(store, request);
    if (auto* refused = std::get_if<ApiReply>(&who)) return *refused;
    const std::int64_t uid = std::get<std::int64_t>(who);
    json object = json::object();
    if (needsObject) {
        auto read = ReadObject(request.body);
        if (auto* refused = std::get_if<ApiReply>(&read)) {
            refused->uid = uid;
            return *refused;
        }
        object = std::move(std::get<json>(read));
    }
    ApiReply reply = body(uid, object);
    // Set after the callback, so refusals made inside it carry the uid as well. It is the caller's
    // account in each case: a visit logs the visitor, and a bind the guest, whichever account the
    // reply's data names.
    reply.uid = uid;
    return reply;
}
} // namespace

ApiReply SaveApi::ServerTime(const ApiRequest&) {
    ApiReply reply;
    reply.data = {{"nowTime", m_clock()}};
    return reply;
}

ApiReply SaveApi::Login(const ApiRequest& request) {
    return Guarded([&] {
        auto read = ReadObject(request.body);
        if (auto* refused = std::get_if<ApiReply>(&read)) return *refused;
        const json& object = std::get<json>(read);
        Fields fields(object, m_limits);
        const std::string userId = fields.Text("userId", true);
        const std::string deviceId = fields.Text("deviceID");
        // These are read only to check their type and length; the values are dropped. The userExt
        // in the reply comes from the store, not from this request.
        for (const char* name : {"userCategory", "userExt", "phone", "channel", "env", "packVersion", "packId", "os"})
            fields.Text(name);
        if (fields.Problem()) return *fields.Problem();

        // Made only once the input has passed. The store gets the digest, and the plain token goes
        // out just in this reply, so it cannot be read back from the store later.
        const std::string token = NewToken();
        const AccountLogin login = m_store.Login(userId, deviceId, TokenDigest(token), m_clock());
        ApiReply reply;
        reply.uid = login.uid;
        // uid is sent as a number and again as text in shortId, so account 42 gives 42 and "42".
        // attachment, openId, lobby, haroute, lobbyHost and param are the same constants in each
        // reply.
        reply.data = {{"uid", login.uid},
                      {"shortId", std::to_string(login.uid)},
                      {"isNewPlayer", login.isNewPlayer},
                      {"isDataUploaded", login.isDataUploaded},
                      {"isNewDevice", login.isNewDevice},
                      {"userId", userId},
                      {"attachment", ""},
                      {"token", token},
                      {"userExt", login.userExt},
                      {"openId", ""},
                      {"lobby", 0},
                      {"haroute", json::array()},
                      {"lobbyHost", ""},
                      {"param", ""}};
        return reply;
    });
}

ApiReply SaveApi::DataVersion(const ApiRequest& request) {
    return Guarded([&] {
        return WithAccount(m_store, request, true, [&](std::int64_t uid, const json& object) {
            Fields fields(object, m_limits);
            const std::vector<std::string> keys = fields.Keys();
            if (fields.Problem()) return *fields.Problem();
            ApiReply reply;
            reply.data = {{"version", VersionsJson(m_store.Versions(uid, keys))}};
            return reply;
        });
    });
}

ApiReply SaveApi::DataGet(const ApiRequest& request) {
    return Guarded([&] {
        return WithAccount(m_store, request, true, [&](std::int64_t uid, const json& object) {
            Fields fields(object, m_limits);
            const std::vector<std::string> keys = fields.Keys();
            if (fields.Problem()) return *fields.Problem();
            json data = json::object(), version = json::object();
            // Text and version come out of one store result, so the two objects have the same
            // keys. A key the store does not return is absent from both.
            for (const auto& [key, value] : m_store.Get(uid, keys)) {
                data[key] = value.text;
                version[key] = value.version;
            }
            ApiReply reply;
            reply.data = {{"data", std::move(data)}, {"version", std::move(version)}};
            return reply;
        });
    });
}

ApiReply SaveApi::DataUpdate(const ApiRequest& request) {
    return Guarded([&] {
        return WithAccount(m_store, request, true, [&](std::int64_t uid, const json& object) {
            Fields fields(object, m_limits);
            // The whole map is checked before the single Update call: if the last of ten values is
            // too long, none of the ten reaches the store.
            const std::map<std::string, std::string> datas = fields.Datas();
            if (fields.Problem()) return *fields.Problem();
            ApiReply reply;
            reply.data = {{"version", VersionsJson(m_store.Update(uid, datas))}};
            return reply;
        });
    });
}

ApiReply SaveApi::VisitGet(const ApiRequest& request) {
    return Guarded([&] {
        return WithAccount(m_store, request, true, [&](std::int64_t, const json& object) {
            Fields fields(object, m_limits);
            const std::int64_t other = fields.Int("uid");
            const std::vector<std::string> keys = fields.Keys();
            if (fields.Problem()) return *fields.Problem();
            // Without this check an unknown uid could look the same as a player who has none of
            // the asked keys, which gives an empty data object.
            if (!m_store.UserIdOf(other)) return Refuse(ReplyCodes::NotFound, "no such player");
            json data = json::object();
            for (const auto& [key, value] : m_store.Get(other, keys)) data[key] = value.text;
            ApiReply reply;
            reply.data = {{"uid", other}, {"data", std::move(data)}};
            return reply;
        });
    });
}

ApiReply SaveApi::Bind(const ApiRequest& request, bool forced) {
    return Guarded([&] {
        return WithAccount(m_store, request, true, [&](std::int64_t uid, const json& object) {
            Fields fields(object, m_limits);
            const std::string userId = fields.Text("userId", true);
            const std::string guestUserId = fields.Text("guestUserId", true);
            const std::int64_t guestUid = fields.Int("guestUid");
            const bool keepGuestUserId = fields.Bool("keepGuestUserId");
            const std::string attachment = fields.Text("attachment");
            if (fields.Problem()) return *fields.Problem();
            // Only the guest account itself may bind it.
            if (guestUid != uid || m_store.UserIdOf(uid) != guestUserId)
                return Refuse(ReplyCodes::NotPermitted, "guestUid and guestUserId are not the caller's account");

            std::int64_t bound = uid;
            if (userId != guestUserId) {
                if (auto existing = m_store.UidOf(userId)) {
                    bound = *existing;
                } else if (forced && keepGuestUserId) {
                    bound = uid;
                } else if (!m_store.RenameAccount(uid, userId)) {
                    bound = m_store.UidOf(userId).value_or(uid);
                }
            }
            // The guest's id is stored beside the attachment, on the account that ended up bound;
            // AttachmentGet lists these pairs. A plain bind drops the attachment.
            if (forced) m_store.AddAttachment(bound, {attachment, guestUserId});
            const std::string token = NewToken();
            m_store.IssueToken(bound, TokenDigest(token));
            ApiReply reply;
            // userId is read back from the store, because a forced bind with keepGuestUserId can
            // leave the account under its guest id.
            reply.data = {{"uid", bound}, {"userId", m_store.UserIdOf(bound).value_or(userId)}, {"token", token}};
            return reply;
        });
    });
}

ApiReply SaveApi::Unregister(const ApiRequest& request) {
    return Guarded([&] {
        return WithAccount(m_store, request, true, [&](std::int64_t uid, const json& object) {
            Fields fields(object, m_limits);
            // Required, so a missing mode is refused and not read as 0, which would call off a
            // pending removal.
            const std::int64_t mode = fields.Int("mode");
            const std::string userId = fields.Text("userId", true);
            if (fields.Problem()) return *fields.Problem();
            if (m_store.UserIdOf(uid) != userId)
                return Refuse(ReplyCodes::NotPermitted, "userId is not the caller's account");
            // Mode 1 asks for the account to go after a grace time; mode 0 takes that back.
            if (mode != 0 && mode != 1) return Refuse(ReplyCodes::BadRequest, "mode must be 0 or 1");
            // With the clock at 1,700,000,000,000, mode 1 passes 1,700,604,800,000, the moment the
            // delay ends; mode 0 passes 0.
            const UnregisterState state = m_store.SetUnregister(uid, mode == 1 ? m_clock() + kUnregisterDelayMs : 0);
            ApiReply reply;
            reply.data = {{"timeUnReg", state.timeUnReg}, {"uid", uid}, {"state", state.state}, {"userId", userId}};
            return reply;
        });
    });
}

ApiReply SaveApi::UserExt(const ApiRequest& request) {
    return Guarded([&] {
        return WithAccount(m_store, request, true, [&](std::int64_t uid, const json& object) {
            Fields fields(object, m_limits);
            // Optional here, so an absent or null userExt hands the store an empty text.
            const std::string userExt = fields.Text("userExt");
            if (fields.Problem()) return *fields.Problem();
            m_store.SetUserExt(uid, userExt);
            return ApiReply{};
        });
    });
}

ApiReply SaveApi::DataUploaded(const ApiRequest& request) {
    return Guarded([&] {
        return WithAccount(m_store, request, false, [&](std::int64_t uid, const json&) {
            m_store.MarkDataUploaded(uid);
            return ApiReply{};
        });
    });
}

ApiReply SaveApi::AttachmentGet(const ApiRequest& request) {
    return Guarded([&] {
        return WithAccount(m_store, request, false, [&](std::int64_t uid, const json&) {
            // An array from the start, so an account without attachments gets [] and not null.
            json list = json::array();
            for (const AccountAttachment& a : m_store.Attachments(uid))
                list.push_back({{"attachment", a.attachment}, {"userId", a.userId}});
            ApiReply reply;
            reply.data = {{"list", std::move(list)}};
            return reply;
        });
    });
}

} // namespace saveserver
