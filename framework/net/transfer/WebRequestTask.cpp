/*
 * Fills a queued web request with what it needs to run and returns it to its blank state; Create
 * and Clear handle the same members, so a new member belongs in both.
 */
#include "framework/net/transfer/WebRequestTask.h"

#include <utility>

namespace GameFramework {

std::shared_ptr<WebRequestTask> WebRequestTask::Create(std::string webRequestUri, std::optional<std::vector<std::uint8_t>> postData,
                                                       int priority, WebRequestSettings settings, Any userData,
                                                       std::optional<WebRequestHeaders> httpHead,
                                                       ResultCallBackFunction resultCallBack) {
    auto task = std::make_shared<WebRequestTask>();
    task->Init(++s_serial, priority, std::move(resultCallBack));
    task->m_status = WebRequestTaskStatus::Todo;
    task->m_webRequestUri = std::move(webRequestUri);
    task->m_postData = std::move(postData);
    task->m_settings = std::move(settings);
    task->m_userData = std::move(userData);
    task->m_httpHead = std::move(httpHead);
    return task;
}

void WebRequestTask::Clear() {
    TaskBase::Clear();
    m_status = WebRequestTaskStatus::Todo;
    m_webRequestUri.clear();
    // Reset to absent rather than to an empty vector: GetPostData would return a non-null pointer
    // for an empty body, and the request would count as having one.
    m_postData.reset();
    m_settings = WebRequestSettings{};
    m_userData = Any();
    m_httpHead.reset();
}

} // namespace GameFramework
