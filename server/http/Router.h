#pragma once

#include "server/http/ApiMessage.h"

#include <functional>
#include <map>
#include <string>

namespace saveserver {

/// The route table: one handler per path, whatever the method (a request without a record
/// comes as a GET, one with a record as a POST).
class Router {
public:
    using Handler = std::function<ApiReply(const ApiRequest&)>;

    void Add(std::string path, Handler handler);
    /// The reply of the handler of `request.path`; an unknown path gets 404 with code 1003.
    ApiReply Handle(const ApiRequest& request) const;

private:
    std::map<std::string, Handler, std::less<>> m_routes;
};

} // namespace saveserver
