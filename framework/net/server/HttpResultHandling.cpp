/*
 * Takes each result of a web request from its state to the protocol's handler. A failed request
 * ends in messages and reports, while a reply is logged, checked for a readable envelope and then
 * dispatched as raw text.
 */
#include "framework/net/server/HttpResultHandling.h"

#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/net/server/HttpProtocolType.h"
#include "framework/net/server/HttpRecords.h"
#include "framework/net/server/ServerReport.h"

namespace GameFramework {

namespace {
// Fills the error code of the report when the request itself failed and there is no server code to
// give.
constexpr int kInvalidValue = -9999;

std::string Prefix(std::optional<int> id) { return id ? "[" + std::to_string(*id) + "]" : std::string(); }
} // namespace

std::string LoggableReply(int protocolId, const std::string& text) {
    // These are Login, CutoverLogin and LoginForcedBind, whose replies can carry a token. An id
    // added here has its reply parsed and data.token removed before logging; other replies are
    // logged word for word.
    if (protocolId != 3 && protocolId != 14 && protocolId != 17) return text;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return "(a reply that is not JSON)";
    if (j.contains("data") && j["data"].is_object()) j["data"].erase("token");
    // With the replace handler, invalid UTF-8 is substituted where the default would throw, so
    // logging cannot stop the handling of the reply.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void HandleServerWebResult(const ServerWebResult& result, std::optional<int> transmitterId,
                           const std::function<void(int protocolId, const std::string& text)>& dispatch) {
    const int id = result.userData;
    const std::string name(HttpProtocolTable::Name(id));
    if (result.state == 2) {
        MsgDispatcher::SendMessage("GF_HttpWebRequestError", ObjectArray{result.errorText, result.url});
        ServerReport::Send("login_nethttperror",
                           {{"login_errorcode", std::to_string(kInvalidValue)}, {"login_uid", result.errorText}});
        CLog::Warning("NetHtpp:" + Prefix(transmitterId) + "协议号" + name + " 请求错误:" + result.errorText +
                      " Url=" + result.url);
        return;
    }
    // The start notice, state 0, ends here.
    if (result.state != 1) return;
    const std::string& text = result.bytes;
    if (transmitterId)
        CLog::NetLog("[" + std::to_string(*transmitterId) + "]：[" + name + "]收到服务器响应:[" + LoggableReply(id, text) + "]");
    else
        CLog::NetLog("[" + name + "]收到服务器响应:[" + LoggableReply(id, text) + "]");
    IResponseData envelope;
    if (!ParseReply(text, envelope)) {
        CLog::Error("NetHtpp:" + Prefix(transmitterId) + "协议号" + name + " 的响应不是JSON，已丢弃");
        return;
    }
    if (envelope.code != 0) {
        MsgDispatcher::SendMessage("GF_HttpServerErrorCode", ObjectArray{envelope.code, envelope.msg});
        CLog::Warning("NetHtpp:" + Prefix(transmitterId) + "错误的响应：协议ID[" + name + "]Code:" +
                      std::to_string(envelope.code) + " Msg:" + envelope.msg);
        ServerReport::Send("login_nethttperror", {{"login_errorcode", std::to_string(envelope.code)}, {"login_uid", name}});
    }
    // Replies with a nonzero code are dispatched too: handlers check the code themselves, and
    // LoginOutNetAction tells its listeners about the failure.
    dispatch(id, text);
}

} // namespace GameFramework
