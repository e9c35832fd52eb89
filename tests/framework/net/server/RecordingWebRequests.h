#pragma once

#include "framework/net/server/IServerWebRequests.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace GameFramework::servertest {

/// A web-request service that keeps every request; a test answers them by hand.
class RecordingWebRequests : public IServerWebRequests {
public:
    struct Request {
        std::string url;
        std::optional<std::string> body;
        std::map<std::string, std::string> headers; ///< as they stood when it was added
        Callback callback;
        int userData = 0;
    };

    void AddWebRequest(const std::string& url, const std::optional<std::string>& body, Callback callback,
                       int userData) override {
        requests.push_back({url, body, headers, std::move(callback), userData});
    }
    void SetRequestHeader(const std::string& name, const std::string& value) override { headers[name] = value; }
    void RemoveRequestHeader(const std::string& name) override { headers.erase(name); }

    /// Answers request `index` with state 1 and `text`.
    void Reply(std::size_t index, const std::string& text) {
        ServerWebResult result{1, text, "", requests.at(index).url, requests.at(index).userData};
        requests.at(index).callback(result);
    }
    /// Fails request `index` with state 2 and `error`.
    void Fail(std::size_t index, const std::string& error) {
        ServerWebResult result{2, "", error, requests.at(index).url, requests.at(index).userData};
        requests.at(index).callback(result);
    }

    std::vector<Request> requests;
    std::map<std::string, std::string> headers;
};

} // namespace GameFramework::servertest
