/*
 * Keeps a map from exact path to handler and answers 404 where no entry matches.
 */
#include "server/http/Router.h"

#include "server/api/ReplyCodes.h"

namespace saveserver {

// A second Add for the same path replaces the earlier handler.
void Router::Add(std::string path, Handler handler) { m_routes[std::move(path)] = std::move(handler); }

ApiReply Router::Handle(const ApiRequest& request) const {
    auto found = m_routes.find(request.path);
    if (found == m_routes.end()) {
        ApiReply reply;
        reply.status = 404;
        reply.code = ReplyCodes::NotFound;
        reply.msg = "no such path";
        return reply;
    }
    return found->second(request);
}

} // namespace saveserver
