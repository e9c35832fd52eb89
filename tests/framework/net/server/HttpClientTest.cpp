// The server client with a recording web-request service: the manager's and the login
// transmitter's routes, the reply handling and its messages, events and log lines, the token
// header, the upload batching, and the reply handlers.
#include "framework/net/server/HttpNetAcion.h"
#include "framework/net/server/HttpProtocolType.h"
#include "framework/net/server/HttpRecords.h"
#include "framework/net/server/HttpUrl.h"
#include "tests/framework/net/server/ServerClientTestSupport.h"

#include <gtest/gtest.h>

namespace GameFramework::servertest {
namespace {

// Checks the HTTP client without a network: requests go out through HttpManager or its
// LoginTransmitter, the recording service keeps them, and the test answers with a reply text or a
// transport failure. The effects are then read from the fixture's recorders, which hold requests
// and headers, console lines, report events and dispatched messages. Answers are addressed by
// request index, so a request must be sent before it is answered. Queued uploads are different
// from direct requests, as they leave only after device frames have run.
constexpr const char* kBase = "http://save.test";

// Builds a fresh device on kBase for each test, so an expected URL is kBase plus the route. The
// message log keeps one sequence across all listed names, which lets tests check the order between
// different messages.
class HttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        device = std::make_unique<Device>(temp.Path(), web, kBase);
        ServerReport::SetSink([this](const std::string& event, const ServerReport::Properties& properties) {
            events.push_back({event, properties});
        });
    }
    // Ends the device before the recorders declared after it are destroyed.
    void TearDown() override { device.reset(); }

    HttpManager& Http() { return *HttpManager::Instance(); }
    LoginTransmitter& Transmitter() { return *Http().GetLoginTransmitter(); }
    // The id prefix found in the transmitter's log lines. Lines for requests sent directly by the
    // manager do not carry it.
    std::string Tx() { return "[" + std::to_string(Transmitter().Id()) + "]"; }
    const RecordingWebRequests::Request& Last() { return web->requests.back(); }
    // Takes the raw reply text without adding an envelope, so a test can also send broken replies.
    void ReplyLast(const std::string& text) { web->Reply(web->requests.size() - 1, text); }

    datatest::TempFolder temp;
    datatest::ConsoleCapture console;
    std::shared_ptr<RecordingWebRequests> web = std::make_shared<RecordingWebRequests>();
    std::unique_ptr<Device> device;
    std::vector<std::pair<std::string, ServerReport::Properties>> events;
    MessageLog messages{{"GF_HttpWebRequestError", "GF_HttpServerErrorCode", "GF_ReceiveLogin", "GF_ReceiveLoginOut",
                         "GF_ServerBindOver", "GF_ReceiveServerTime", "GF_ReceiveGetOtherGameData",
                         "GF_ReceiveUserAttachment", "GF_ReceiveDataUploaded", "GF_LoginSynDataOver"}};
};

// Two checks come before sending: the id needs a URL, then the record must pass the rule of that
// id.
TEST_F(HttpClientTest, TheManagerSendsOnlyWhatHasAUrlAndPassesItsRules) {
    RequestList list;
    list.keys = {"GoldModel"};
    struct Case {
        int id;
        const IRequesData* request;
        std::optional<std::string> url;  ///< none: refused
        std::optional<std::string> body;
        std::string refusal;
    };
    // Ids 1, 18 and 19 fail for want of a URL. Id 4 refuses a null record and 14 refuses the key
    // list that 12 accepts, so the rule depends on the id. Ids 2 and 13 accept null and go out
    // without a body.
    const std::vector<Case> cases = {
        {1, nullptr, std::nullopt, std::nullopt, "NetHtpp:协议号[1]对应的URL为空"},
        {18, nullptr, std::nullopt, std::nullopt, "NetHtpp:协议号[18]对应的URL为空"},
        {19, nullptr, std::nullopt, std::nullopt, "NetHtpp:协议号[19]对应的URL为空"},
        {4, nullptr, std::nullopt, std::nullopt, "NetHtpp:[null]请求数据不合法协议号[4]的规则"},
        {14, &list, std::nullopt, std::nullopt, "请求数据不合法协议号[14]的规则"},
        {2, nullptr, std::string(kBase) + "/sys/nowTime", std::nullopt, ""},
        {12, &list, std::string(kBase) + "/data/private/version", R"({"keys":["GoldModel"]})", ""},
        {13, nullptr, std::string(kBase) + "/data/private/exists", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Counted per case because the recorder keeps the requests of earlier cases.
        const std::size_t before = web->requests.size();
        Http().Send(c.id, c.request);
        if (!c.url) {
            EXPECT_EQ(web->requests.size(), before) << "refused";
            EXPECT_TRUE(console.Has(engine::LogType::Warning, c.refusal));
            continue;
        }
        ASSERT_EQ(web->requests.size(), before + 1);
        EXPECT_EQ(Last().url, *c.url);
        EXPECT_EQ(Last().body, c.body) << "no record: a GET without body";
        // The request carries its protocol id as user data, so a reply can be matched to its
        // handler.
        EXPECT_EQ(Last().userData, c.id);
        EXPECT_TRUE(console.Has("Send:[" + std::to_string(c.id) + "] URL[" + *c.url + "]"));
    }
}

TEST_F(HttpClientTest, AUrlAddedForAnIdWithoutHandlerIsSentAndItsReplyLoggedAsUnhandled) {
    HttpUrl::AddUrl(18, "/data/user/uploaded", true);
    // A duplicate id is logged as an error and ignored, so the route from the first call is the
    // one used below.
    HttpUrl::AddUrl(18, "/elsewhere", true);
    EXPECT_TRUE(console.HasError("重复定义的协议Url18"));
    // Having a URL is enough to send. A missing handler shows only when the reply arrives, and
    // then as a warning.
    Http().Send(18, nullptr);
    ASSERT_EQ(web->requests.size(), 1u);
    EXPECT_EQ(Last().url, std::string(kBase) + "/data/user/uploaded") << "the first entry stays";
    ReplyLast(R"({"code":0,"msg":""})");
    EXPECT_TRUE(console.Has(engine::LogType::Warning, "NetHtpp:协议号18 没有找到相应的处理函数了"));
}

TEST_F(HttpClientTest, ATransportFailureRaisesTheErrorMessageAndEventAndCallsNoHandler) {
    Transmitter().RequestServerTime();
    // Request 0 came from the transmitter and request 1 below comes from the manager. Both raise
    // the message, but only the first log line has an id prefix.
    web->Fail(0, "Timeout");
    ASSERT_EQ(messages.Count("GF_HttpWebRequestError"), 1);
    EXPECT_EQ(messages.seen[0].second, (std::vector<std::string>{"Timeout", std::string(kBase) + "/sys/nowTime"}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "login_nethttperror");
    // For a transport failure the event has -9999 as its code and puts the error text under
    // login_uid.
    EXPECT_EQ(events[0].second, (ServerReport::Properties{{"login_errorcode", "-9999"}, {"login_uid", "Timeout"}}));
    EXPECT_TRUE(console.Has(engine::LogType::Warning,
                            "NetHtpp:" + Tx() + "协议号ServerTime 请求错误:Timeout Url=" + std::string(kBase) + "/sys/nowTime"));
    EXPECT_EQ(messages.Count("GF_ReceiveServerTime"), 0);

    Http().Send(2, nullptr);
    web->Fail(1, "connection refused");
    EXPECT_TRUE(console.Has(engine::LogType::Warning, "NetHtpp:协议号ServerTime 请求错误:connection refused Url="));
    EXPECT_EQ(messages.Count("GF_HttpWebRequestError"), 2);
}

TEST_F(HttpClientTest, ARejectedTokenRaisesTheServerCodeBeforeTheHandlerLogsItsError) {
    bool handlerRanFirst = true;
    // Starts as true and is overwritten when the message is dispatched, with whether the handler's
    // error is already in the console. If the listener never ran, the value would stay true and
    // the check below would fail.
    MsgDispatcher::AddEventListener("GF_HttpServerErrorCode", EventHandler{this, "order", [&](const ObjectArray*) {
                                                                              handlerRanFirst = console.HasError("LoginNetAction错误");
                                                                          }});
    RequestLogin login;
    login.userId = "player-1";
    Transmitter().Send(3, &login);
    EXPECT_EQ(*Last().body, login.ToJson().dump());
    ReplyLast(R"({"code":1006,"msg":"token invalid","data":null})");

    ASSERT_EQ(messages.Count("GF_HttpServerErrorCode"), 1);
    EXPECT_EQ(messages.seen[0].second, (std::vector<std::string>{"1006", "token invalid"}));
    EXPECT_FALSE(handlerRanFirst);
    EXPECT_TRUE(console.HasError("LoginNetAction错误1006"));
    EXPECT_TRUE(console.Has(engine::LogType::Warning, "NetHtpp:" + Tx() + "错误的响应：协议ID[Login]Code:1006 Msg:token invalid"));
    ASSERT_EQ(events.size(), 1u);
    // For a server code, login_uid holds the protocol name, where a transport failure puts its
    // error text.
    EXPECT_EQ(events[0].second, (ServerReport::Properties{{"login_errorcode", "1006"}, {"login_uid", "Login"}}));
    EXPECT_EQ(messages.Count("GF_ReceiveLogin"), 0);
    EXPECT_FALSE(web->headers.count("token"));
}

TEST_F(HttpClientTest, AReplyThatIsNotAnEnvelopeIsDroppedWithItsLogLine) {
    // The text [1,2] is valid JSON but is dropped with the same line, so a reply must be a JSON
    // object and not merely parse.
    for (const std::string text : {"<html>502 Bad Gateway</html>", "", "[1,2]", "{\"code\":"}) {
        SCOPED_TRACE(text);
        Transmitter().RequestServerTime();
        ReplyLast(text);
        EXPECT_TRUE(console.HasError("NetHtpp:" + Tx() + "协议号ServerTime 的响应不是JSON，已丢弃"));
    }
    // A dropped reply is not treated as a transport failure either: it raises no message and no
    // event.
    EXPECT_TRUE(messages.seen.empty()) << "no handler ran and no code was raised";
    EXPECT_TRUE(events.empty());
}

TEST_F(HttpClientTest, TheTokenOfALoginIsSentWithLaterRequestsNeverLoggedAndClearedByALogOut) {
    RequestLogin login;
    Transmitter().Send(3, &login);
    // The token is stored as a header of the web service, so it goes with later requests without
    // the callers passing it.
    ReplyLast(R"({"code":0,"msg":"","data":{"uid":42,"userId":"player-1","token":"tok-secret-1","isNewPlayer":true}})");
    EXPECT_EQ(web->headers.at("token"), "tok-secret-1");
    ASSERT_EQ(messages.Count("GF_ReceiveLogin"), 1);
    EXPECT_TRUE(console.Has("收到服务器响应:")) << "the reply is logged";
    EXPECT_FALSE(console.Has("tok-secret-1")) << "without its token";

    Transmitter().RequestCutoverLoginData("player-2", "guest", 42);
    // The cut-over request itself still carries the old token, which is replaced only when its
    // reply arrives.
    EXPECT_EQ(Last().headers.at("token"), "tok-secret-1");
    ReplyLast(R"({"code":0,"msg":"","data":{"uid":43,"userId":"player-2","token":"tok-secret-2"}})");
    EXPECT_EQ(web->headers.at("token"), "tok-secret-2") << "a cut-over replaces the token";
    // The fourth argument makes this a forced bind. Its reply also carries a token, but the header
    // must keep tok-secret-2, while the bind message is raised as for a normal cut-over.
    Transmitter().RequestCutoverLoginData("player-3", "guest", 42, true, "att");
    ReplyLast(R"({"code":0,"msg":"","data":{"uid":44,"userId":"player-3","token":"tok-secret-3"}})");
    EXPECT_EQ(web->headers.at("token"), "tok-secret-2") << "a forced bind leaves the token";
    EXPECT_EQ(messages.Count("GF_ServerBindOver"), 2);
    EXPECT_FALSE(console.Has("tok-secret-2"));
    EXPECT_FALSE(console.Has("tok-secret-3"));

    Transmitter().RequestLoginOut(1, "player-2");
    ReplyLast(R"({"code":0,"msg":"","data":{"timeUnReg":0,"uid":43,"state":2,"userId":"player-2"}})");
    EXPECT_FALSE(web->headers.count("token")) << "a log-out clears the token";
    ASSERT_EQ(messages.Count("GF_ReceiveLoginOut"), 1);
    // The message passes on the state field of the reply, as text.
    EXPECT_EQ(messages.seen.back().second, std::vector<std::string>{"2"});
    Transmitter().RequestServerTime();
    EXPECT_FALSE(Last().headers.count("token"));
}

// Pairs each request with the error line of its handler, including the log level, since two of the
// handlers warn instead of logging an error.
TEST_F(HttpClientTest, EachReplyHandlerLogsItsOwnErrorText) {
    using LogType = engine::LogType;
    LoginTransmitter& t = Transmitter();
    const std::vector<std::pair<std::function<void()>, std::pair<std::string, engine::LogType>>> cases = {
        {[&] { t.RequestServerTime(); }, {"ServerTimeNetAction错误", LogType::Error}},
        {[&] { t.RequestPlayerData({"GoldModel"}); }, {"GetPlayerDataNetAction错误", LogType::Error}},
        {[&] { t.GetOtherPlayerData(7, {"GoldModel"}); }, {"GetOtherPlayerDataNetAction错误", LogType::Error}},
        {[&] { t.RequestVersion({"GoldModel"}); }, {"ReceiveGameDataVersion错误", LogType::Error}},
        {[&] { t.GetUserAttachment(); }, {"ReceiveUserAttachment错误", LogType::Error}},
        {[&] { t.RequestDataUploaded(); }, {"DataUploadedNetAction错误", LogType::Error}},
        {[&] { t.RequestCutoverLoginData("a", "b", 1); }, {"ReceiveCutoverLoginData错误", LogType::Warning}},
        {[&] { t.UploadPlayerData({{"GoldModel", "1"}}); }, {"UpLoadPlayerDataNetAction错误", LogType::Warning}},
    };
    // Holds the text of every case plus the login handler's, which has no case here and so must
    // never appear.
    const std::vector<std::string> texts = {"ServerTimeNetAction错误",     "GetPlayerDataNetAction错误",
                                            "GetOtherPlayerDataNetAction错误", "ReceiveGameDataVersion错误",
                                            "ReceiveUserAttachment错误",   "DataUploadedNetAction错误",
                                            "ReceiveCutoverLoginData错误", "UpLoadPlayerDataNetAction错误",
                                            "LoginNetAction错误"};
    for (const auto& [send, expected] : cases) {
        SCOPED_TRACE(expected.first);
        // A new capture per case, so the check for foreign texts sees only the lines of this
        // reply.
        datatest::ConsoleCapture lines;
        send();
        ReplyLast(R"({"code":1005,"msg":"no"})");
        EXPECT_TRUE(lines.Has(expected.second, expected.first + "1005"));
        for (const std::string& other : texts)
            if (other != expected.first) {
                EXPECT_FALSE(lines.Has(other)) << other;
            }
    }
    // Each refused reply raises the server code once, eight in all, and none of the success
    // messages counted below.
    EXPECT_EQ(messages.Count("GF_HttpServerErrorCode"), static_cast<int>(cases.size()));
    EXPECT_EQ(messages.Count("GF_ReceiveGetOtherGameData") + messages.Count("GF_ReceiveUserAttachment") +
                  messages.Count("GF_ReceiveDataUploaded") + messages.Count("GF_ServerBindOver"),
              0);
}

// Unlike the handlers above, log-out raises its own message even on failure, with -1 in place of a
// state. A caller waiting for that message is therefore always answered, after the general code
// message.
TEST_F(HttpClientTest, ALogOutRefusedWithACodeStillAnswersMinusOne) {
    Transmitter().RequestLoginOut(1, "player-1");
    ReplyLast(R"({"code":1006,"msg":"token invalid"})");
    ASSERT_EQ(messages.seen.size(), 2u);
    EXPECT_EQ(messages.seen[0].first, "GF_HttpServerErrorCode");
    EXPECT_EQ(messages.seen[1], (std::pair<std::string, std::vector<std::string>>{"GF_ReceiveLoginOut", {"-1"}}));
    EXPECT_TRUE(console.HasError("LoginOutNetActionc错误1006"));
}

TEST_F(HttpClientTest, UploadsLeaveInOneBatchOnTheFourthFrameWithTheLastTextOfEachKey) {
    LoginTransmitter& t = Transmitter();
    t.QueueUpload("GoldModel", "g1");
    t.QueueUpload("WinsModel", "w1");
    // Replaces g1 under the same key, so the batch holds one GoldModel entry with g2.
    t.QueueUpload("GoldModel", "g2");
    device->Frames(3);
    EXPECT_TRUE(web->requests.empty()) << "three frames count down";
    device->Frames(1);
    ASSERT_EQ(web->requests.size(), 1u);
    EXPECT_EQ(Last().url, std::string(kBase) + "/data/private/update");
    // An exact text match, so the keys are expected in sorted order.
    EXPECT_EQ(*Last().body, R"({"Datas":{"GoldModel":"g2","WinsModel":"w1"}})");
    EXPECT_TRUE(t.PendingUploads().empty());

    t.QueueUpload("SkinsModel", "s1");
    device->Frames(2);
    // Queued after two frames of the count begun by s1. The batch still leaves on the fourth
    // frame, now with s2. Had the count restarted, it would leave on the sixth.
    t.QueueUpload("SkinsModel", "s2");
    device->Frames(1);
    EXPECT_EQ(web->requests.size(), 1u) << "a later item does not restart the count";
    device->Frames(1);
    ASSERT_EQ(web->requests.size(), 2u);
    EXPECT_EQ(*Last().body, R"({"Datas":{"SkinsModel":"s2"}})");
    device->Frames(10);
    EXPECT_EQ(web->requests.size(), 2u) << "nothing pending, nothing sent";
}

TEST_F(HttpClientTest, DownloadedDataWithoutAServerVersionAreStillDelivered) {
    Transmitter().RequestPlayerData({"GoldModel", "WinsModel"});
    // The reply has two texts but a version for GoldModel only. Each text is itself JSON inside a
    // string, hence the escaped quotes.
    ReplyLast(R"({"code":0,"msg":"","data":{"data":{"GoldModel":"{\"gold\":5}","WinsModel":"{\"wins\":2}"},)"
              R"("version":{"GoldModel":3}}})");
    EXPECT_EQ(device->Model<GoldModel>().received.back(), "{\"gold\":5}");
    EXPECT_EQ(device->Model<WinsModel>().received.back(), "{\"wins\":2}");
    // The missing version is only logged. WinsModel has already received its text above.
    EXPECT_TRUE(console.Has("GameData:[WinsModel]数据的服务器版本未找到"));
    EXPECT_FALSE(console.Has("GameData:[GoldModel]数据的服务器版本未找到"));
}

TEST_F(HttpClientTest, TheReplyHandlersRaiseTheirMessagesWithTheirData) {
    LoginTransmitter& t = Transmitter();
    t.GetOtherPlayerData(7, {"GoldModel"});
    // The uid of the other player goes into the body, and the reply's uid comes back as the first
    // message argument.
    EXPECT_EQ(*Last().body, R"({"keys":["GoldModel"],"uid":7})");
    ReplyLast(R"({"code":0,"msg":"","data":{"uid":7,"data":{"GoldModel":"{}"}}})");
    t.RequestServerTime();
    ReplyLast(R"({"code":0,"msg":"","data":{"nowTime":1767000000}})");
    t.RequestDataUploaded();
    // This reply has no data field, and its handler still raises the message.
    ReplyLast(R"({"code":0,"msg":""})");
    ASSERT_EQ(messages.seen.size(), 3u);
    EXPECT_EQ(messages.seen[0].first, "GF_ReceiveGetOtherGameData");
    EXPECT_EQ(messages.seen[0].second.at(0), "7");
    EXPECT_EQ(messages.seen[1], (std::pair<std::string, std::vector<std::string>>{"GF_ReceiveServerTime", {"1767000000"}}));
    EXPECT_EQ(messages.seen[2].first, "GF_ReceiveDataUploaded");
}

TEST_F(HttpClientTest, UserExtIsCheckedBeforeItIsSent) {
    Http().UploadUserExtNet("");
    EXPECT_TRUE(console.Has("字段不能为空"));
    Http().UploadUserExtNet("{\"lv\":3}");
    // One request after two calls: the empty value was refused before sending.
    ASSERT_EQ(web->requests.size(), 1u);
    // The extension is sent as a string, so its own quotes are escaped within the body.
    EXPECT_EQ(*Last().body, R"({"userExt":"{\"lv\":3}"})");

    // The manager can still be called after Dispose, but it logs and sends nothing until it is
    // initialised again.
    Http().Dispose();
    Http().UploadUserExtNet("{\"lv\":4}");
    EXPECT_TRUE(console.Has("请先初始化HttpManager"));
    EXPECT_EQ(web->requests.size(), 1u);
}

TEST_F(HttpClientTest, ADisposedTransmitterIgnoresItsRepliesAndSendsNothing) {
    LoginTransmitter& t = Transmitter();
    t.RequestServerTime();
    // Disposed while its request is still open. The reply arrives afterwards and must end in a log
    // line, not in the time message.
    t.Dispose();
    ReplyLast(R"({"code":0,"msg":"","data":{"nowTime":5}})");
    EXPECT_TRUE(console.Has("http发射器" + Tx() + "已经摧毁"));
    EXPECT_EQ(messages.Count("GF_ReceiveServerTime"), 0);
    t.RequestServerTime();
    EXPECT_EQ(web->requests.size(), 1u);
}

TEST_F(HttpClientTest, InitRunsOnceUntilDisposeAndAnEmptyBaseKeepsTheEarlierOne) {
    LoginTransmitter* first = Http().GetLoginTransmitter();
    // Without a Dispose in between, Init returns with no effect: the transmitter and the base URL
    // both stay.
    Http().Init("http://other.test", nullptr);
    EXPECT_EQ(Http().GetLoginTransmitter(), first) << "a second Init changes nothing";
    EXPECT_EQ(HttpUrl::GetUrl(2), std::string(kBase) + "/sys/nowTime");

    Http().Dispose();
    // After Dispose, Init does run again. The empty base does not overwrite the one in HttpUrl,
    // but the new transmitter takes it as given, so its UrlOf returns the bare route.
    Http().Init("", nullptr);
    EXPECT_EQ(HttpUrl::GetUrl(2), std::string(kBase) + "/sys/nowTime") << "the base of the earlier Init";
    EXPECT_EQ(Http().GetLoginTransmitter()->UrlOf(2), "/sys/nowTime") << "the transmitter takes the empty base";
    // The new transmitter is also registered with the manager and can be found by its id.
    EXPECT_NE(Http().GetTransmotter(Http().GetLoginTransmitter()->Id()), nullptr);
}

} // namespace
} // namespace GameFramework::servertest
