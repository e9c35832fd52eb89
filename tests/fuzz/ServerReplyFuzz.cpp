// The server client's reply reading: the envelope, the logged form without the token, and each
// protocol's reply handler on what arrived (the save-data sync is closed, so nothing is written).
#include "framework/net/server/GameDataVersionMgr.h"
#include "framework/net/server/HttpManager.h"
#include "framework/net/server/HttpNetAcion.h"
#include "framework/net/server/HttpResultHandling.h"
#include "tests/fuzz/FuzzInput.h"

#include "engine/log/Debug.h"

#include <cstdint>
#include <string>

namespace {
/// Takes the token headers the login handlers set; sends nothing.
class NoRequests : public GameFramework::IServerWebRequests {
public:
    void AddWebRequest(const std::string&, const std::optional<std::string>&, Callback, int) override {}
    void SetRequestHeader(const std::string&, const std::string&) override {}
    void RemoveRequestHeader(const std::string&) override {}
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEcho(false);
    GameFramework::HttpManager::SetWebRequests(std::make_shared<NoRequests>());
    GameFramework::GameDataVersionMgr::Instance()->CloseSynData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    GameFramework::ServerWebResult result;
    result.state = 1;
    result.userData = static_cast<int>(input.Selector(19)) + 1;
    result.bytes = std::string(input.RestText());
    result.url = "http://fuzz.test";
    GameFramework::LoggableReply(result.userData, result.bytes);
    GameFramework::HandleServerWebResult(result, 1, [](int protocolId, const std::string& text) {
        if (GameFramework::HttpNetAcion::Handler handler = GameFramework::HttpNetAcion::DefaultHandler(protocolId))
            handler(text);
    });
    return 0;
}
