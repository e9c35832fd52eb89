// The chat-completion request model: the records' JSON, the manager and its chats, and the
// poll-and-parse of a reply fetched from a loopback server.

#include "engine/core/GameObject.h"
#include "engine/web/WebRequest.h"
#include "framework/net/shared/AIMgr.h"
#include "framework/net/shared/AIPostData.h"
#include "framework/net/shared/AIRespondData.h"
#include "tests/framework/net/NetTestServer.h"
#include "tests/framework/net/NetTestSupport.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace GameFramework;
using nettest::TestHttpServer;

// The created value does not fit in 32 bits and the content is not ASCII, so this reply also
// covers wide integers and UTF-8 text.
constexpr const char* kReply = R"({"id":"chat-1","object":"chat.completion","created":1700000000123,"model":"m-1",)"
                               R"("choices":[{"index":0,"finish_reason":"stop","message":{"role":"assistant","content":"你好"}}],)"
                               R"("usage":{"completion_tokens":3,"prompt_tokens":5,"total_tokens":8}})";

class AIChatTest : public nettest::NetTest {
protected:
    void SetUp() override {
        // The base comes first because the tests rely on its player and log capture. The routes
        // are in place before the server starts to answer.
        NetTest::SetUp();
        server.Route("/reply", [](const httplib::Request&, httplib::Response& r) { r.set_content(kReply, "application/json"); });
        server.Route("/empty", [](const httplib::Request&, httplib::Response& r) {
            // Valid JSON without a first choice: the request succeeds, and the lack of an answer
            // shows only when the reply is read.
            r.set_content(R"({"id":"x","choices":[]})", "application/json");
        });
        server.Route("/garbage", [](const httplib::Request&, httplib::Response& r) { r.set_content("<html>", "text/html"); });
        server.Route("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
        server.Start();
    }
    void TearDown() override {
        // Reverse of SetUp: the client side is taken down while the server is still running.
        NetTest::TearDown();
        server.Stop();
    }

    /// Polls `request` with Check, a frame at a time, until it answers other than 0.
    int Poll(AIChatRequest& request) {
        // The last answer is kept here for the caller. If stepping ends without one, the result is
        // still 0, which differs from the 1 or 2 that callers expect.
        int result = 0;
        StepUntil([&] { return (result = request.Check()) != 0; });
        return result;
    }

    TestHttpServer server;
    std::vector<std::string> answers;
};

TEST_F(AIChatTest, UsageCheckThenCallBackPassesTheFirstChoicesContent) {
    auto web = engine::WebRequest::Get(server.Url("/reply"));
    web->SendWebRequest();
    AIChatRequest request(1, web, [this](const std::string& text) { answers.push_back(text); });
    // No frame has passed since sending, so the reply cannot count as finished yet.
    EXPECT_EQ(request.Check(), 0) << "still running";
    EXPECT_EQ(Poll(request), 1);
    EXPECT_EQ(request.ResponseText(), kReply);
    EXPECT_TRUE(answers.empty()) << "Check only keeps the text";
    request.CallBack();
    EXPECT_EQ(answers, (std::vector<std::string>{"你好"}));
}

TEST_F(AIChatTest, ErrorsAndUnusableRepliesReachTheCallerAsThePartSays) {
    struct Case {
        const char* path;
        // 1 means that a text arrived, usable or not; 2 means that the request failed.
        int check;
        std::vector<std::string> answers;  ///< after Check and CallBack
        int warnings;                      ///< "解析服务器数据错误：" lines
    };
    const Case cases[] = {
        {"/missing", 2, {"<color=#FF0500>[AI:]错误[HTTP/1.1 404 Not Found]</color>"}, 0},
        {"/empty", 1, {}, 1},
        {"/garbage", 1, {}, 1},
    };
    for (const Case& c : cases) {
        answers.clear();
        auto web = engine::WebRequest::Get(server.Url(c.path));
        web->SendWebRequest();
        AIChatRequest request(2, web, [this](const std::string& text) { answers.push_back(text); });
        // The capture goes on collecting across the loop, so each case counts the difference from
        // here.
        const int before = capture->Count(engine::LogType::Warning, "解析服务器数据错误：");
        EXPECT_EQ(Poll(request), c.check) << c.path;
        // For the 404, Check has already handed the error text to the callback. For the other two
        // the parse happens in CallBack, which warns and passes nothing on.
        if (c.check == 1) request.CallBack();
        player->Run(1);
        EXPECT_EQ(answers, c.answers) << c.path;
        EXPECT_EQ(capture->Count(engine::LogType::Warning, "解析服务器数据错误：") - before, c.warnings) << c.path;
    }
}

TEST_F(AIChatTest, RepliesParseByTheFieldNames) {
    const AIRespondData reply = AIRespondData::Parse(kReply);
    EXPECT_EQ(reply.id, "chat-1");
    EXPECT_EQ(reply.object, "chat.completion");
    EXPECT_EQ(reply.created, 1700000000123);
    EXPECT_EQ(reply.model, "m-1");
    // An assertion that ends the test, because the lines below index the first choice.
    ASSERT_EQ(reply.choices.size(), 1u);
    EXPECT_EQ(reply.choices[0].finish_reason, "stop");
    EXPECT_EQ(reply.choices[0].message.role, "assistant");
    EXPECT_EQ(reply.usage.total_tokens, 8);

    AIPostData body;
    body.messages.resize(2);
    body.messages[0].role = "system";
    body.messages[0].content = "be brief";
    body.messages[1].role = "user";
    body.messages[1].content = "hi";
    // The exact text matters: role precedes content, and no other field of the body appears while
    // it is unset.
    EXPECT_EQ(body.ToJson(), R"({"messages":[{"role":"system","content":"be brief"},{"role":"user","content":"hi"}]})");
}

TEST_F(AIChatTest, AskSendsNothingAndNeverAnswers) {
    AIMgr* mgr = AIMgr::Instance();
    ASSERT_TRUE(mgr);
    EXPECT_EQ(mgr->GetGameObject()->GetName(), "AIMgr");
    auto chat = mgr->CreateAIChat();
    bool called = false;
    chat->Ask("anything at all", [&](const std::string&) { called = true; });
    // Thirty frames give a request time to show itself. The callback, the request list and the
    // server's own count must all stay untouched.
    player->Run(30);
    EXPECT_FALSE(called);
    EXPECT_TRUE(chat->Requests().empty());
    EXPECT_EQ(server.RequestCount(), 0);
    mgr->CloseChat(chat);
    EXPECT_EQ(mgr->Chats().size(), 1u) << "closing leaves the chat in the list";
    // Closing and disposing are separate steps: CloseChat leaves the chat listed, and the chat is
    // disposed on its own here.
    chat->Dispose();
    EXPECT_TRUE(chat->IsDisposed());
}

TEST_F(AIChatTest, ASecondManagerDestroysItsOwnObject) {
    AIMgr* first = AIMgr::Instance();
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->AddComponent<AIMgr>();
    // The warning comes while the component is being added, but the object is destroyed with the
    // next frame, hence the Run before looking for it.
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "场景里面有多个AIMgr，删除后创建的一个"), 1);
    player->Run(1);
    EXPECT_FALSE(engine::GameObject::Find("Other"));
    EXPECT_EQ(AIMgr::Instance(), first);
}

TEST_F(AIChatTest, DisposingARequestAbortsItAndDropsTheCallback) {
    auto web = engine::WebRequest::Get(server.Url("/reply"));
    web->SendWebRequest();
    bool called = false;
    AIChatRequest request(3, web, [&](const std::string&) { called = true; });
    request.Dispose();
    // A disposed request answers 2, so a polling loop ends. Unlike a failed request, it passes no
    // error text to the callback.
    EXPECT_EQ(request.Check(), 2);
    EXPECT_FALSE(called);
}

} // namespace
