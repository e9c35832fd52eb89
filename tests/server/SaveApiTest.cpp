// The service's handlers on each store, without sockets: accounts, tokens, versions, own data
// only, and every kind of bad input refused with its code while nothing is stored.
#include "server/api/ReplyCodes.h"
#include "server/api/SaveApi.h"
#include "server/http/Router.h"
#include "tests/server/ServerTestSupport.h"

#include <nlohmann/json.hpp>

namespace saveserver::test {
namespace {

using nlohmann::json;

// Fixture that sends requests straight to the Router, so a test sees the ApiReply itself. Each
// TEST_P runs once per store listed at INSTANTIATE_TEST_SUITE_P, with a SaveApi and limits small
// enough to overstep with short inputs.
class SaveApiTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // A skip or a fatal failure in the base SetUp only leaves that function, so it is checked
        // here before m_store is used.
        if (IsSkipped() || HasFailure()) return;
        m_limits.maxKeys = 50;
        m_limits.maxKeyBytes = 64;
        m_limits.maxValueBytes = 1000;
        // The clock stands still at this millisecond count, so times in replies can be compared
        // with a known number.
        m_api = std::make_unique<SaveApi>(*m_store, m_limits, [] { return std::int64_t{1700000000000}; });
        m_api->AddRoutes(m_router);
    }

    // Takes the body as raw text, so tests can send broken JSON. No token and an empty token are
    // different inputs here.
    ApiReply Call(const std::string& path, const std::string& body, std::optional<std::string> token = std::nullopt) {
        return m_router.Handle({"POST", path, std::move(token), body});
    }
    // With both overloads a bare string literal would be ambiguous, which is why tests wrap
    // literal bodies in std::string.
    ApiReply Call(const std::string& path, const json& body, std::optional<std::string> token = std::nullopt) {
        return Call(path, body.dump(), std::move(token));
    }
    /// Logs `userId` in and returns its token.
    std::string LoginToken(const std::string& userId, ApiReply* out = nullptr) {
        // The device is the same on every login, so a second login of an account comes from a
        // known device.
        ApiReply reply = Call("/auth/login", json{{"userId", userId}, {"deviceID", "dev-1"}});
        EXPECT_EQ(reply.code, 0) << reply.msg;
        if (out) *out = reply;
        return reply.data.value("token", "");
    }
    // Returns the reply's data, with the texts under "data" and the versions under "version". A
    // key that was never stored is absent from both.
    json Stored(const std::string& token, const std::vector<std::string>& keys) {
        return Call("/data/private/get", json{{"keys", keys}}, token).data;
    }

    Limits m_limits;
    std::unique_ptr<SaveApi> m_api;
    Router m_router;
};

TEST_P(SaveApiTest, LoginMakesTheAccountOnceAndAFreshTokenEachTime) {
    ApiReply first, second;
    const std::string t1 = LoginToken("player-a", &first);
    const std::string t2 = LoginToken("player-a", &second);
    EXPECT_TRUE(first.data["isNewPlayer"].get<bool>());
    EXPECT_FALSE(second.data["isNewPlayer"].get<bool>());
    // Same account, same uid: only the token and the isNewPlayer flag differ between the two
    // logins.
    EXPECT_EQ(first.data["uid"], second.data["uid"]);
    EXPECT_EQ(second.data["userId"], "player-a");
    ASSERT_EQ(t1.size(), 64u);
    EXPECT_NE(t1, t2);
    EXPECT_NE(LoginToken("player-b"), t2);
}

TEST_P(SaveApiTest, TokensAreCheckedOnEveryDataPath) {
    // The second login replaces the first token, which must then be told apart from a token that
    // was never issued.
    const std::string old = LoginToken("p");
    const std::string current = LoginToken("p");
    const json body = {{"keys", {"k"}}};
    // Six tokens go to each path, and only the last is good. Six updates of "k" are therefore sent
    // and one accepted, so the final version is 1; a second one stored for this account would make
    // it 2.
    struct Case {
        std::optional<std::string> token;
        int code;
    } cases[] = {
        {std::nullopt, ReplyCodes::TokenMissing},
        {std::string(), ReplyCodes::TokenMissing},
        {std::string(64, 'a'), ReplyCodes::TokenInvalid},
        {std::string("' OR 1=1 --"), ReplyCodes::TokenInvalid},
        {old, ReplyCodes::TokenReplaced},
        {current, ReplyCodes::Ok},
    };
    for (const char* path : {"/data/private/version", "/data/private/get", "/data/private/update", "/data/user/uploaded",
                             "/data/attachment/get"}) {
        for (const Case& c : cases) {
            // The update path needs a body of its own, or the good token would meet a bad request
            // instead of Ok.
            const json sent = std::string(path) == "/data/private/update" ? json{{"Datas", {{"k", "v"}}}} : body;
            EXPECT_EQ(Call(path, sent, c.token).code, c.code) << path << " token " << c.token.value_or("(none)");
        }
    }
    // Only the accepted update stored anything.
    EXPECT_EQ(Stored(current, {"k"})["version"]["k"], 1);
}

TEST_P(SaveApiTest, EachStoreRaisesTheVersionByOneAndGetReturnsTheLastText) {
    const std::string token = LoginToken("p");
    for (int i = 1; i <= 5; ++i) {
        // The value is a text that happens to hold JSON, and it must come back as that same text.
        ApiReply reply = Call("/data/private/update", json{{"Datas", {{"gold", "{\"n\":" + std::to_string(i) + "}"}}}}, token);
        ASSERT_EQ(reply.code, 0) << reply.msg;
        EXPECT_EQ(reply.data["version"]["gold"], i);
    }
    // Versions count per key: after five updates of "gold" and one of "wins" they are 5 and 1.
    Call("/data/private/update", json{{"Datas", {{"wins", "3"}}}}, token);
    const json got = Stored(token, {"gold", "wins", "never"});
    EXPECT_EQ(got["data"], (json{{"gold", "{\"n\":5}"}, {"wins", "3"}}));
    EXPECT_EQ(got["version"], (json{{"gold", 5}, {"wins", 1}}));
    EXPECT_EQ(Call("/data/private/version", json{{"keys", {"gold", "never"}}}, token).data["version"], (json{{"gold", 5}}));
}

TEST_P(SaveApiTest, AccountsSeeOnlyTheirOwnData) {
    const std::string a = LoginToken("a");
    const std::string b = LoginToken("b");
    Call("/data/private/update", json{{"Datas", {{"gold", "A"}}}}, a);
    // Nothing stored reads as an empty object, not as null or an error.
    EXPECT_EQ(Stored(b, {"gold"})["data"], json::object());
    Call("/data/private/update", json{{"Datas", {{"gold", "B"}}}}, b);
    EXPECT_EQ(Stored(a, {"gold"})["data"]["gold"], "A");
    // Both accounts use the same key. Had they shared a row, it would hold "B" at version 2.
    EXPECT_EQ(Stored(a, {"gold"})["version"]["gold"], 1);
}

TEST_P(SaveApiTest, VisitReadsTheAskedKeysOfAnotherPlayerAndNothingElse) {
    ApiReply aLogin;
    const std::string a = LoginToken("a", &aLogin);
    const std::string b = LoginToken("b");
    Call("/data/private/update", json{{"Datas", {{"hall", "H"}, {"secret", "S"}}}}, a);
    ApiReply visit = Call("/data/visit/get", json{{"uid", aLogin.data["uid"]}, {"keys", {"hall"}}}, b);
    ASSERT_EQ(visit.code, 0);
    // The whole object is compared, so a leaked "secret" or an extra member would fail the test.
    EXPECT_EQ(visit.data, (json{{"uid", aLogin.data["uid"]}, {"data", {{"hall", "H"}}}}));
    EXPECT_EQ(Call("/data/visit/get", json{{"uid", 987654}, {"keys", {"hall"}}}, b).code, ReplyCodes::NotFound);
    // A uid sent as text is refused as malformed, whatever number it spells.
    EXPECT_EQ(Call("/data/visit/get", json{{"uid", "1"}, {"keys", {"hall"}}}, b).code, ReplyCodes::BadRequest);
}

TEST_P(SaveApiTest, BadUpdatesAreRefusedWithTheirCodeAndStoreNothing) {
    const std::string token = LoginToken("p");
    // Several bad updates below also carry a new value for "keep". It must stay "1" at version 1,
    // which shows that an update is refused whole and not stored up to its bad key.
    Call("/data/private/update", json{{"Datas", {{"keep", "1"}}}}, token);
    json manyKeys = json::object();
    for (int i = 0; i < 10000; ++i) manyKeys["k" + std::to_string(i)] = "v";
    // The long key and the long value are one byte over their limits, 65 against 64 and 1001
    // against 1000. The escaped NUL is valid JSON, so the key check has to catch it, while the
    // broken UTF-8 already fails in the parser.
    struct Case {
        const char* name;
        std::string body;
        int code;
        const char* names; ///< a piece of the message
    } cases[] = {
        {"not JSON", "{\"Datas\":", ReplyCodes::BadRequest, "not JSON"},
        {"not an object", "[1,2]", ReplyCodes::BadRequest, "object"},
        {"Datas missing", "{}", ReplyCodes::BadRequest, "Datas"},
        {"Datas a text", R"({"Datas":"x"})", ReplyCodes::BadRequest, "Datas"},
        {"value a number", R"({"Datas":{"keep":"2","a":5}})", ReplyCodes::BadRequest, "texts"},
        {"10,000 keys", json{{"Datas", manyKeys}}.dump(), ReplyCodes::OverLimit, "maxKeys"},
        {"long key", json{{"Datas", {{std::string(65, 'k'), "v"}}}}.dump(), ReplyCodes::OverLimit, "maxKeyBytes"},
        {"long value", json{{"Datas", {{"keep", std::string(1001, 'v')}}}}.dump(), ReplyCodes::OverLimit, "maxValueBytes"},
        {"NUL in key", R"({"Datas":{"keep":"3","a\u0000b":"v"}})", ReplyCodes::BadRequest, "control"},
        {"empty key", R"({"Datas":{"keep":"3","":"v"}})", ReplyCodes::BadRequest, "empty"},
        {"bad UTF-8", std::string("{\"Datas\":{\"k\xff\":\"v\"}}"), ReplyCodes::BadRequest, "not JSON"},
    };
    for (const Case& c : cases) {
        ApiReply reply = Call("/data/private/update", c.body, token);
        EXPECT_EQ(reply.code, c.code) << c.name;
        // Many cases share BadRequest, so the message shows that the intended rule refused the
        // input and not an earlier one.
        EXPECT_NE(reply.msg.find(c.names), std::string::npos) << c.name << ": " << reply.msg;
    }
    // Asks for keys the refused updates would have left: "a" from the number case, "k0" from the
    // 10,000 keys, and 64 k's in case the long key had been cut to the limit.
    const json stored = Stored(token, {"keep", "a", "k0", std::string(64, 'k')});
    EXPECT_EQ(stored["data"], (json{{"keep", "1"}}));
    EXPECT_EQ(stored["version"], (json{{"keep", 1}}));
}

TEST_P(SaveApiTest, KeysWithQuotesAndSqlAreDataNotStatements) {
    const std::string token = LoginToken("p");
    const std::vector<std::string> keys = {"it's", "\"quoted\"", "x'); DROP TABLE data; --", "1 OR 1=1", "\\"};
    json datas = json::object();
    // Each value repeats its key, so a text stored under the wrong key would show.
    for (const std::string& key : keys) datas[key] = "v:" + key;
    ASSERT_EQ(Call("/data/private/update", json{{"Datas", datas}}, token).code, 0);
    const json stored = Stored(token, keys);
    EXPECT_EQ(stored["data"], datas);
    // The store still works and holds no one else's rows.
    EXPECT_EQ(Stored(LoginToken("q"), keys)["data"], json::object());
}

TEST_P(SaveApiTest, BadLoginsAndReadsAreRefused) {
    // "os" may be left out, as LoginToken does, but is refused when present with the wrong type.
    struct Case {
        const char* path;
        std::string body;
        int code;
    } cases[] = {
        {"/auth/login", "nope", ReplyCodes::BadRequest},
        {"/auth/login", "{}", ReplyCodes::BadRequest},
        {"/auth/login", R"({"userId":7})", ReplyCodes::BadRequest},
        {"/auth/login", R"({"userId":"u","os":[1]})", ReplyCodes::BadRequest},
        {"/auth/login", json{{"userId", std::string(5000, 'u')}}.dump(), ReplyCodes::OverLimit},
    };
    // The failure message shows just the start of the body, since one of them is over 5000 bytes
    // long.
    for (const Case& c : cases) EXPECT_EQ(Call(c.path, c.body).code, c.code) << c.body.substr(0, 40);
    const std::string token = LoginToken("p");
    EXPECT_EQ(Call("/data/private/get", std::string(R"({"keys":"k"})"), token).code, ReplyCodes::BadRequest);
    EXPECT_EQ(Call("/data/private/get", std::string(R"({"keys":["a",1]})"), token).code, ReplyCodes::BadRequest);
    EXPECT_EQ(Call("/data/private/version", std::string("{}"), token).code, ReplyCodes::BadRequest);
    // Only "p" exists.
    EXPECT_FALSE(m_store->UidOf(std::string(5000, 'u')).has_value());
    // "u" came with the bad "os", so the login must be refused before the account is made.
    EXPECT_FALSE(m_store->UidOf("u").has_value());
}

TEST_P(SaveApiTest, BindingNeedsTheCallersOwnGuestAccount) {
    ApiReply guestLogin, otherLogin;
    const std::string guest = LoginToken("guest-1", &guestLogin);
    LoginToken("guest-2", &otherLogin);
    Call("/data/private/update", json{{"Datas", {{"gold", "G"}}}}, guest);
    // The caller holds the token of guest-1 but names guest-2 with its real uid. The pair is
    // consistent, so it can be refused only for not being the caller's own.
    const json forged = {{"userId", "google-9"}, {"guestUserId", "guest-2"}, {"guestUid", otherLogin.data["uid"]}};
    EXPECT_EQ(Call("/data/bind", forged, guest).code, ReplyCodes::NotPermitted);
    EXPECT_FALSE(m_store->UidOf("google-9").has_value());

    ApiReply bound = Call("/data/bind", json{{"userId", "google-9"}, {"guestUserId", "guest-1"}, {"guestUid", guestLogin.data["uid"]}}, guest);
    ASSERT_EQ(bound.code, 0) << bound.msg;
    // Binding keeps the uid and gives it a new userId, so the saves made as a guest are still
    // there under the new token.
    EXPECT_EQ(bound.data["uid"], guestLogin.data["uid"]);
    EXPECT_EQ(bound.data["userId"], "google-9");
    const std::string boundToken = bound.data["token"];
    EXPECT_EQ(Stored(boundToken, {"gold"})["data"]["gold"], "G");
    // The guest's token counts as replaced, not as unknown, just as after a second login.
    EXPECT_EQ(Call("/data/private/get", json{{"keys", {"gold"}}}, guest).code, ReplyCodes::TokenReplaced);
}

TEST_P(SaveApiTest, ForcedBindLeavesAnAttachmentAndUnregisterCanBeTakenBack) {
    ApiReply login;
    const std::string token = LoginToken("g", &login);
    ApiReply bound = Call("/auth/unsafe/bind",
                          json{{"userId", "acc"}, {"guestUserId", "g"}, {"guestUid", login.data["uid"]},
                               {"keepGuestUserId", false}, {"attachment", "gift"}},
                          token);
    ASSERT_EQ(bound.code, 0) << bound.msg;
    const std::string t = bound.data["token"];
    // Call sends only POST, so a GET goes to the router directly.
    ApiReply list = m_router.Handle({"GET", "/data/attachment/get", t, ""});
    // The attachment carries the userId of the guest it came from, "g", though the account is now
    // "acc".
    EXPECT_EQ(list.data["list"], (json::array({{{"attachment", "gift"}, {"userId", "g"}}})));

    ApiReply unreg = Call("/data/unreg", json{{"mode", 1}, {"userId", "acc"}}, t);
    ASSERT_EQ(unreg.code, 0) << unreg.msg;
    EXPECT_EQ(unreg.data["state"], 1);
    // The time lies after the fixture's fixed clock, so it is a moment still to come and leaves
    // room for mode 0 to take the request back.
    EXPECT_GT(unreg.data["timeUnReg"].get<std::int64_t>(), 1700000000000);
    EXPECT_EQ(Call("/data/unreg", json{{"mode", 0}, {"userId", "acc"}}, t).data["state"], 0);
    // The token belongs to "acc" since the bind, so naming another userId is not permitted. An
    // unknown mode is a bad request even for the right account.
    EXPECT_EQ(Call("/data/unreg", json{{"mode", 1}, {"userId", "someone"}}, t).code, ReplyCodes::NotPermitted);
    EXPECT_EQ(Call("/data/unreg", json{{"mode", 9}, {"userId", "acc"}}, t).code, ReplyCodes::BadRequest);
}

TEST_P(SaveApiTest, TheExtensionTextAndUploadedFlagComeBackOnTheNextLogin) {
    const std::string token = LoginToken("p");
    EXPECT_EQ(Call("/data/user/ext", json{{"userExt", "lvl=3"}}, token).code, 0);
    EXPECT_EQ(m_router.Handle({"GET", "/data/user/uploaded", token, ""}).code, 0);
    ApiReply again;
    LoginToken("p", &again);
    EXPECT_EQ(again.data["userExt"], "lvl=3");
    EXPECT_TRUE(again.data["isDataUploaded"].get<bool>());
    EXPECT_FALSE(again.data["isNewDevice"].get<bool>());
}

TEST_P(SaveApiTest, DataSurvivesReopeningTheStore) {
    const std::string token = LoginToken("p");
    Call("/data/private/update", json{{"Datas", {{"gold", "9"}}}}, token);
    // The order matters: the API works on the store, so it goes first, then the routes made from
    // it, then the store. Resetting m_store before Reopen closes the old store before the new one
    // opens; a plain assignment would do it after.
    m_api.reset();
    m_router = Router();
    m_store.reset();
    m_store = Reopen();
    SaveApi api(*m_store, m_limits);
    api.AddRoutes(m_router);
    ApiReply reply = Call("/data/private/update", json{{"Datas", {{"gold", "10"}}}}, token);
    // The token from before the reopening is still accepted, and the version goes from 1 to 2, so
    // both were read back from the store. An empty store would give 1.
    EXPECT_EQ(reply.data["version"]["gold"], 2);
}

// A further store gets all the TEST_P cases by being added to these values.
INSTANTIATE_TEST_SUITE_P(Stores, SaveApiTest, testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

TEST(SaveApi, UnknownPathsAnd404) {
    // The router has no routes at all, so the reply comes from its own fallback, with both the
    // HTTP status and the code set.
    Router router;
    ApiReply reply = router.Handle({"GET", "/data/private/getall", std::nullopt, ""});
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.code, ReplyCodes::NotFound);
}

// The envelope's text is that of the JSON object {code, msg, data}: members by name, bytes a
// text cannot carry replaced.
TEST(SaveApi, TheEnvelopeIsTheJsonObjectOfCodeMsgAndData) {
    // Covers null data, member names that need escaping, control characters, text outside ASCII
    // and bytes that are not UTF-8. In "\xc3\x28" the first byte opens a two-byte character that
    // the second does not finish.
    const struct {
        int code;
        std::string msg;
        json data;
    } cases[] = {
        {0, "ok", json::object()},
        {ReplyCodes::TokenInvalid, "token invalid", json::object()},
        {-7, "", nullptr},
        {0, "ok", json{{"version", {{"k\"ey", 3}, {"a", 1}}}, {"nowTime", 1700000000000}}},
        {ReplyCodes::BadRequest, "\"quoted\" \\ \n\t\x01 名字", json{{"data", {{"名", "值\u0000"}}}}},
        {0, std::string("bad \xff\xfe bytes"), json{{"v", std::string("\xc3\x28")}, {"list", {1, 2.5, true}}}},
    };
    for (const auto& c : cases) {
        ApiReply reply;
        reply.code = c.code;
        reply.msg = c.msg;
        reply.data = c.data;
        const json envelope = {{"code", c.code}, {"msg", c.msg}, {"data", c.data}};
        // json sorts members by name, so "a" comes before "k\"ey" in the expected text. The
        // arguments ask for one line without spaces, leave text outside ASCII unescaped, and put
        // the replacement character for bad bytes where the default would throw.
        EXPECT_EQ(reply.Body(), envelope.dump(-1, ' ', false, json::error_handler_t::replace)) << c.msg;
    }
}

} // namespace
} // namespace saveserver::test
