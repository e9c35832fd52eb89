// The save-data server's request reading: raw bytes through the HTTP parser with the server's
// limits, and any request it yields through the route table onto a store in memory. A token
// header "x" stands for a logged-in account's token, so the data paths are reached too.
#include "server/api/SaveApi.h"
#include "server/http/Router.h"
#include "server/main/ServerSettings.h"
#include "server/store/SqliteSaveStore.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

namespace http = boost::beast::http;

struct Service {
    Service() : store(":memory:"), api(store, settings.limits) {
        api.AddRoutes(router);
        const saveserver::ApiReply login = router.Handle({"POST", "/auth/login", std::nullopt, R"({"userId":"fuzz"})"});
        token = login.data.value("token", "");
        if (token.empty()) std::abort();
    }
    saveserver::ServerSettings settings;
    saveserver::SqliteSaveStore store;
    saveserver::SaveApi api;
    saveserver::Router router;
    std::string token;
};

Service& TheService() {
    static Service service;
    return service;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Service& service = TheService();
    http::request_parser<http::string_body> parser;
    parser.header_limit(static_cast<std::uint32_t>(service.settings.maxHeaderBytes));
    parser.body_limit(service.settings.limits.maxBodyBytes);
    boost::beast::error_code ec;
    parser.eager(true);
    const std::size_t used = parser.put(boost::asio::buffer(data, size), ec);
    if (ec || used > size) return 0;
    if (!parser.is_done()) {
        parser.put_eof(ec);
        if (ec || !parser.is_done()) return 0;
    }
    auto& request = parser.get();
    saveserver::ApiRequest api;
    api.method = std::string(request.method_string());
    const std::string target(request.target().data(), request.target().size());
    api.path = target.substr(0, target.find('?'));
    if (auto token = request.find("token"); token != request.end())
        api.token = token->value() == "x" ? service.token : std::string(token->value());
    api.body = request.body();
    const saveserver::ApiReply reply = service.router.Handle(api);
    // Every reply is an envelope that reads back as JSON.
    if (nlohmann::json::parse(reply.Body(), nullptr, false).is_discarded()) std::abort();
    if (reply.code == 0 && reply.status != 200) std::abort();
    return 0;
}
