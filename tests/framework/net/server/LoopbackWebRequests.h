/*
 * Queues each request as it is added and sends it with blocking httplib calls from a hook in the
 * player's Input phase, so replies arrive only while frames run. Header changes go to a shared map
 * that is copied into each request on adding. The callback is called twice for a request: with
 * state 0 before sending, then with state 1 and the body, or state 2 and the error text.
 */
#pragma once

#include "engine/player/Player.h"
#include "framework/net/server/IServerWebRequests.h"

#include <httplib.h>

#include <deque>
#include <map>
#include <optional>
#include <string>

namespace GameFramework::servertest {

/// A web-request service over real sockets for loopback tests: each request added is run in the
/// next frame (start, then its reply or error), with the headers as they stood when it was added.
class LoopbackWebRequests : public IServerWebRequests {
public:
    explicit LoopbackWebRequests(engine::Player& player)
        : m_player(player), m_hook(player.AddFrameHook(engine::FramePhase::Input, [this] { RunQueued(); })) {}
    // The hook's lambda holds this object, so it is removed here; the player has to outlive the
    // service.
    ~LoopbackWebRequests() override { m_player.RemoveFrameHook(m_hook); }

    void AddWebRequest(const std::string& url, const std::optional<std::string>& body, Callback callback,
                       int userData) override {
        m_queue.push_back({url, body, m_headers, std::move(callback), userData});
        ++sent;
    }
    void SetRequestHeader(const std::string& name, const std::string& value) override { m_headers[name] = value; }
    void RemoveRequestHeader(const std::string& name) override { m_headers.erase(name); }

    int sent = 0;           ///< requests added so far
    std::vector<std::string> urls; ///< the URLs run, in order

private:
    struct Queued {
        std::string url;
        std::optional<std::string> body;
        std::map<std::string, std::string> headers;
        Callback callback;
        int userData;
    };

    void RunQueued() {
        std::deque<Queued> now;
        // Taking the queue out first sends a request added by a callback to the emptied m_queue,
        // where it waits for the next frame instead of growing the deque being looped over.
        now.swap(m_queue);
        for (Queued& q : now) Run(q);
    }
    void Run(Queued& q) {
        ServerWebResult result{0, "", "", q.url, q.userData};
        q.callback(result);
        urls.push_back(q.url);
        const auto pathAt = q.url.find('/', q.url.find("//") + 2);
        httplib::Client client(q.url.substr(0, pathAt));
        client.set_connection_timeout(5);
        client.set_read_timeout(30);
        httplib::Headers headers;
        for (const auto& [name, value] : q.headers) headers.emplace(name, value);
        const std::string path = pathAt == std::string::npos ? "/" : q.url.substr(pathAt);
        httplib::Result reply = q.body ? client.Post(path, headers, *q.body, "application/json;charset=UTF-8")
                                       : client.Get(path, headers);
        // Only a request without any response ends in state 2; an HTTP status such as 404 is still
        // a reply and gives state 1.
        if (!reply) {
            result.state = 2;
            result.errorText = httplib::to_string(reply.error());
        } else {
            result.state = 1;
            result.bytes = reply->body;
        }
        q.callback(result);
    }

    engine::Player& m_player;
    int m_hook;
    std::deque<Queued> m_queue;
    std::map<std::string, std::string> m_headers;
};

} // namespace GameFramework::servertest
