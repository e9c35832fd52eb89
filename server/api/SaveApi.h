#pragma once

#include "server/api/Limits.h"
#include "server/http/ApiMessage.h"

#include <cstdint>
#include <functional>

namespace saveserver {

class Router;
class SaveStore;

/// The handlers of every path of the account and save-data service: each checks its input
/// against the limits and the caller's token before it touches the store.
class SaveApi {
public:
    using Clock = std::function<std::int64_t()>; ///< milliseconds since the epoch

    SaveApi(SaveStore& store, Limits limits, Clock clock = {});

    /// Adds every path to `router`.
    void AddRoutes(Router& router);

    ApiReply ServerTime(const ApiRequest& request);
    ApiReply Login(const ApiRequest& request);
    ApiReply DataVersion(const ApiRequest& request);
    ApiReply DataGet(const ApiRequest& request);
    ApiReply DataUpdate(const ApiRequest& request);
    ApiReply VisitGet(const ApiRequest& request);
    ApiReply Bind(const ApiRequest& request, bool forced);
    ApiReply Unregister(const ApiRequest& request);
    ApiReply UserExt(const ApiRequest& request);
    ApiReply DataUploaded(const ApiRequest& request);
    ApiReply AttachmentGet(const ApiRequest& request);

private:
    /// Runs `body` and turns a store failure into code 1005.
    ApiReply Guarded(const std::function<ApiReply()>& body);

    SaveStore& m_store;
    Limits m_limits;
    Clock m_clock;
};

} // namespace saveserver
