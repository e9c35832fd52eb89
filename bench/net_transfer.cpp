// The network layer's transfers on loopback, each beside the plain tool doing the same work:
//   - 1,000 small GETs through the web-request manager (20 agents) and through a libcurl multi
//     handle with 20 transfers at once (requests per second in items/s);
//   - a 100-MB download through the download manager and through the curl program (bytes/s);
//     the manager's run also reports how far the resident set grew while it ran.

#include "engine/player/Player.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/WebRequestFailureEventArgs.h"
#include "framework/net/transfer/DownloadEventArgs.h"
#include "framework/net/transfer/DownloadManager.h"
#include "framework/net/transfer/WebRequestManager.h"
#include "tests/engine/web/LoopbackHttpServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace GameFramework;
namespace fs = std::filesystem;

// Times the framework's request and download managers against libcurl and the curl program, with
// both sides fetching from the same in-process servers on loopback. Small requests go to a shared
// routed server, and big downloads to a raw socket server that runs on its own thread. The manager
// benchmarks queue work and step a player until callbacks report the end, so the stepping loop is
// what moves the transfers on. The curl benchmarks repeat the same counts and sizes without a
// player. Both servers are built on first use and last until the process exits.
constexpr int kRequests = 1000;
constexpr std::size_t kSmallBody = 256;
constexpr std::size_t kBigBody = 100u * 1024u * 1024u;

// The initializer of the static flag runs once, so the route is added a single time however often
// this is called. The body is static too, because the handler uses it long after the first call
// has returned.
enginetest::LoopbackHttpServer& Server() {
    static enginetest::LoopbackHttpServer server;
    static const bool routed = [] {
        static const std::string small(kSmallBody, 's');
        server.Route("/small", [](const enginetest::HttpExchange&) { return enginetest::HttpReply{200, small}; });
        return true;
    }();
    (void)routed;
    return server;
}

/// Serves one 100-MB body per connection straight from one buffer made at start, so the
/// server itself allocates nothing while a download runs.
class BigBodyServer {
public:
    BigBodyServer() : m_body(kBigBody, 'b') {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The port stays zero, which lets the system pick a free one; getsockname then writes the
        // chosen port back into the same structure.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_fd, 8) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("bench server: bind failed");
        m_port = ntohs(address.sin_port);
        // Started last, when the socket is listening and the body is filled. Clients are served
        // one after another; a second one waits in the listen queue.
        m_thread = std::thread([this] {
            // The loop ends when accept returns a negative value, which is how the destructor
            // stops the thread.
            for (int client; (client = ::accept(m_fd, nullptr, nullptr)) >= 0;) {
                char head[4096];
                std::string seen;
                // Searches all the text received so far, not just the newest piece, since the
                // blank line that ends the request head may be split between two reads.
                while (seen.find("\r\n\r\n") == std::string::npos) {
                    const ssize_t got = ::recv(client, head, sizeof head, 0);
                    if (got <= 0) break;
                    seen.append(head, static_cast<std::size_t>(got));
                }
                const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(m_body.size()) + "\r\nConnection: close\r\n\r\n";
                // The body is sent only if the whole head went out.
                Send(client, reply.data(), reply.size()) && Send(client, m_body.data(), m_body.size());
                ::close(client);
            }
        });
    }
    // Shutting the socket down wakes the thread blocked in accept. The descriptor is closed only
    // after the join, so the thread never calls accept on a closed or reused number.
    ~BigBodyServer() {
        ::shutdown(m_fd, SHUT_RDWR);
        m_thread.join();
        ::close(m_fd);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/big"; }

private:
    // One send may take only part of the data, so it repeats from the first unsent byte.
    // MSG_NOSIGNAL makes a client that hung up show as an error instead of a SIGPIPE that would
    // end the process.
    static bool Send(int fd, const char* data, std::size_t size) {
        for (std::size_t done = 0; done < size;) {
            const ssize_t sent = ::send(fd, data + done, size - done, MSG_NOSIGNAL);
            if (sent <= 0) return false;
            done += static_cast<std::size_t>(sent);
        }
        return true;
    }

    std::string m_body;
    int m_fd = -1;
    int m_port = 0;
    std::thread m_thread;
};

// Built on first call, so the 100-MB buffer and the thread exist only when a big download is run.
BigBodyServer& BigServer() {
    static BigBodyServer server;
    return server;
}

/// Resident set size in bytes, from /proc.
std::int64_t ResidentBytes() {
    // The first two fields are total and resident size, both in pages: 2,560 resident pages of
    // 4,096 bytes make 10 MiB.
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::int64_t>(::sysconf(_SC_PAGESIZE));
}

fs::path Scratch(const char* name) { return fs::temp_directory_path() / (std::string("gf-bench-") + std::to_string(::getpid()) + name); }

void BM_ManagerSmallRequests(benchmark::State& state) {
    const std::string url = Server().Url("/small");
    CLog::SetIsShowLog(false);
    engine::Player player;
    WebRequestManager* manager = WebRequestManager::Instance();
    // Headless frames run ahead of real time; the time-out is not what is measured.
    manager->SetTimeout(1.0e6f);
    for (auto _ : state) {
        // The callbacks write to these locals by reference, so the round must not end before every
        // request has reported.
        int done = 0;
        std::string error;
        for (int i = 0; i < kRequests; ++i)
            manager->AddWebRequest(url, [&](int code, GameFrameworkEventArgs& e) {
                if (code == 1) ++done;
                // A failure counts as done as well; otherwise one failed request would keep the
                // wait below running forever.
                if (code == 2) {
                    ++done;
                    error = static_cast<WebRequestFailureEventArgs&>(e).ErrorMessage();
                }
            });
        while (done < kRequests) player.Step();
        if (!error.empty()) {
            state.SkipWithError(("a request failed: " + error).c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}
BENCHMARK(BM_ManagerSmallRequests)->Unit(benchmark::kMillisecond)->UseRealTime();

// Returning the full size tells libcurl that every byte was taken; a smaller number would abort
// the transfer.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

void BM_CurlSmallRequests(benchmark::State& state) {
    const std::string url = Server().Url("/small");
    CURLM* multi = curl_multi_init();
    std::vector<CURL*> handles(20);
    for (CURL*& h : handles) {
        h = curl_easy_init();
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Discard);
    }
    for (auto _ : state) {
        // Each round starts 20 transfers at once and adds the other 980 one by one as earlier ones
        // finish.
        int started = 0, finished = 0;
        for (CURL* h : handles) {
            curl_multi_add_handle(multi, h);
            ++started;
        }
        while (finished < kRequests) {
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            bool added = false;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                // Copied out first, because the message is no longer valid once its handle is
                // removed from the multi handle.
                CURL* h = msg->easy_handle;
                // A finished handle has to be removed before it can be added again; adding it back
                // repeats the same request with its options kept.
                curl_multi_remove_handle(multi, h);
                ++finished;
                // Once 1,000 have started nothing more is added, and the last transfers run out.
                if (started < kRequests) {
                    curl_multi_add_handle(multi, h);
                    ++started;
                    added = true;
                }
            }
            // Handles just added start in the next perform; waiting first would stall them.
            if (!added) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
    }
    // Every handle has left the multi handle by now, since a round ends only when all its started
    // transfers were finished and removed.
    for (CURL* h : handles) curl_easy_cleanup(h);
    curl_multi_cleanup(multi);
    state.SetItemsProcessed(state.iterations() * kRequests);
}
BENCHMARK(BM_CurlSmallRequests)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ManagerDownload100MB(benchmark::State& state) {
    const std::string url = BigServer().Url();
    const fs::path target = Scratch("-manager.bin");
    CLog::SetIsShowLog(false);
    engine::Player player;
    DownloadManager* manager = DownloadManager::Instance();
    manager->SetTimeout(1.0e6f);
    bool ended = false, ok = false;
    std::string error;
    // Added once before the loop, so the same two handlers serve all the rounds through the shared
    // flags.
    manager->DownloadSuccess().Add([&](DownloadManager&, DownloadSuccessEventArgs&) { ended = ok = true; });
    manager->DownloadFailure().Add([&](DownloadManager&, DownloadFailureEventArgs& e) {
        ended = true;
        error = e.ErrorMessage();
    });
    std::int64_t growth = 0;
    for (auto _ : state) {
        // Cleared before the download is queued, or the wait would end at once on the last round's
        // result.
        ended = ok = false;
        const std::int64_t before = ResidentBytes();
        manager->AddDownload(target.string(), url);
        while (!ended) {
            player.Step();
            // Sampled after every frame and kept as the largest rise over all rounds, each
            // measured from its own start.
            growth = std::max(growth, ResidentBytes() - before);
        }
        // The flag is tested first, so the file's size is asked for only after a reported success;
        // a short file still counts as a failure.
        if (!ok || fs::file_size(target) != kBigBody) {
            state.SkipWithError(("the download failed: " + error).c_str());
            break;
        }
    }
    fs::remove(target);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBigBody));
    state.counters["rss_growth_MiB"] = static_cast<double>(growth) / (1024.0 * 1024.0);
    state.counters["flush_MiB"] = static_cast<double>(manager->FlushSize()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ManagerDownload100MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_CurlProgramDownload100MB(benchmark::State& state) {
    const fs::path target = Scratch("-curl.bin");
    const std::string command = "curl -s -o " + target.string() + " " + BigServer().Url();
    for (auto _ : state) {
        // The time includes starting a shell and the curl process. A non-zero exit status skips
        // the size check, which would throw if no file had been written.
        if (std::system(command.c_str()) != 0 || fs::file_size(target) != kBigBody) {
            state.SkipWithError("curl failed");
            break;
        }
    }
    fs::remove(target);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBigBody));
}
BENCHMARK(BM_CurlProgramDownload100MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
