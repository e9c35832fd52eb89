// The server client's save-data sync of 20 keys, from the login to "GF_LoginSynDataOver": once
// downloading every key, once uploading every key (with the three-frame batching). The server's
// replies come from memory at once, so the figures are the client's own work.
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "framework/data/AppSetting.h"
#include "framework/data/DataManagerBase.h"
#include "framework/data/DataManagerPool.h"
#include "framework/data/GlobalData.h"
#include "framework/data/ILoginProcedure.h"
#include "framework/data/ModelRegister.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/SdkServices.h"
#include "framework/net/server/GameDataVersionMgr.h"
#include "framework/net/server/HttpManager.h"
#include "tests/support/IdleLoginProcedure.h"
#include "framework/startup/RegisterTypes.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace GameFramework;
using nlohmann::json;

// Logs a user in against an in-memory server and times the client until its sync-over event
// arrives. SyncBench sets up the engine, the registered models and the client singletons, and its
// destructor takes them down again so that the next benchmark run starts afresh. Sync then
// alternates between answering queued requests and running one player frame. The two benchmarks
// differ in what they prepare with the timer paused: newer data on the server, or changed local
// data and an empty server.
constexpr const char* kGame = "SyncBenchGame";
constexpr int kKeys = 20;

// Keeps its save data as raw text, with no parsing of its own, so the model adds little to the
// measured time. Downloaded text arrives through UpdateDataCallBack, and OnSave hands the current
// text to SaveLocalData.
class TextModel : public DataManagerBase {
public:
    std::string data;
    void OnInit() override { UpdataData(false); }
    void OnSave() override { SaveLocalData(data); }
    void OnRelease() override {}
    void UpdateDataCallBack(const std::string& text) override { data = text; }
};
// Each key needs a class of its own, because models are registered by type; the number also goes
// into the type name, as in SyncBench.SyncModel0.
#define GF_SYNC_MODEL(N)                                                                                   \
    class SyncModel##N : public TextModel {                                                                \
        ENGINE_TYPE("SyncBench.SyncModel" #N)                                                              \
    };
// This list is expanded twice, to define the classes and to register them, so the two cannot drift
// apart. kKeys only feeds the counter and must be changed along with the list.
#define GF_SYNC_MODELS(X) X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19)
GF_SYNC_MODELS(GF_SYNC_MODEL)

class BenchSdk : public SdkServices {
public:
    testsupport::IdleLoginProcedure login;
    ILoginProcedure* LoginProcedure() override { return &login; }
    bool IsUseServer() override { return true; }
};

/// The server in memory: answers each request in the frame after it was added.
class MemoryServer : public IServerWebRequests {
public:
    // Text and version by key. A key that is not here is one the server has never been given.
    std::map<std::string, std::pair<std::string, int>> stored;

    // Only queues the request; the callback runs later, from AnswerAll, and never inside this
    // call. A missing body is stored as an empty string.
    void AddWebRequest(const std::string& url, const std::optional<std::string>& body, Callback callback,
                       int userData) override {
        queue.push_back({url, body.value_or(""), std::move(callback), userData});
    }
    void SetRequestHeader(const std::string&, const std::string&) override {}
    void RemoveRequestHeader(const std::string&) override {}
    // Answers in the order of arrival until the queue is empty. Each request is moved out and
    // popped before its callback runs, so a callback may add further requests, and these are
    // answered in the same call.
    void AnswerAll() {
        while (!queue.empty()) {
            Queued q = std::move(queue.front());
            queue.pop_front();
            const json request = json::parse(q.body, nullptr, false);
            json data = json::object(), versions = json::object();
            if (q.url.ends_with("/update")) {
                for (const auto& [key, text] : request["Datas"].items()) {
                    auto& slot = stored[key];
                    // A new slot starts at version 0, so a first upload gets version 1 and the
                    // next one 2.
                    slot = {text.get<std::string>(), slot.second + 1};
                    versions[key] = slot.second;
                }
            } else {
                for (const auto& key : request["keys"]) {
                    auto found = stored.find(key.get<std::string>());
                    // Unknown keys are left out of the reply altogether, both from the versions
                    // and from the data.
                    if (found == stored.end()) continue;
                    data[found->first] = found->second.first;
                    versions[found->first] = found->second.second;
                }
            }
            json reply = {{"code", 0}, {"msg", ""}, {"data", {{"version", versions}}}};
            // Only a /get reply carries the texts; the others return versions alone.
            if (q.url.ends_with("/get")) reply["data"]["data"] = data;
            q.callback(ServerWebResult{1, reply.dump(), "", q.url, q.userData});
        }
    }

private:
    struct Queued {
        std::string url, body;
        Callback callback;
        int userData;
    };
    std::deque<Queued> queue;
};

struct SyncBench {
    fs::path temp = fs::temp_directory_path() / ("gf-bench-sync-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Player> player;
    std::shared_ptr<MemoryServer> server = std::make_shared<MemoryServer>();
    bool over = false;

    SyncBench() {
        engine::Debug::SetEcho(false);
        engine::RegisterEngineTypes();
        RegisterFrameworkTypes();
        auto& r = engine::TypeRegistry::Instance();
// Models are tagged with the same kGame that is set as MineGameName below, and are registered
// before DataManagerPool is initialised.
#define GF_REGISTER_SYNC_MODEL(N) r.Register<SyncModel##N>().Base<DataManagerBase>().WithAttribute<ModelRegister>(kGame);
        GF_SYNC_MODELS(GF_REGISTER_SYNC_MODEL)
        fs::remove_all(temp);
        player = std::make_unique<engine::Player>(
            engine::PlayerSettings{.dataPath = (temp / "data").string(), .persistentDataPath = (temp / "save").string()});
        AppSetting::MineGameName = kGame;
        ILoginProcedure::accountType = AccountType::Account;
        SdkServices::Install(std::make_shared<BenchSdk>());
        // The in-memory server is put in place before HttpManager and the pool are initialised.
        // The fixture shares ownership, so it can still answer requests and edit the stored data.
        HttpManager::SetWebRequests(server);
        HttpManager::Instance()->Init("http://memory", nullptr);
        DataManagerPool::Instance()->OnInit();
        GlobalData::IsSynLocalData(1);
        MsgDispatcher::AddEventListener("GF_LoginSynDataOver", EventHandler{this, "over", [this](const ObjectArray*) { over = true; }});
    }
    // The singletons outlive this object, so they are reset here. The event listener captures this
    // and must be cleared before the object goes; the folder is deleted after the player that was
    // given its paths.
    ~SyncBench() {
        DataManagerPool::Instance()->Reset();
        GameDataVersionMgr::Instance()->Reset();
        HttpManager::Reset();
        MsgDispatcher::ClearEvent();
        SdkServices::Install(nullptr);
        player.reset();
        fs::remove_all(temp);
    }
    /// One login of uid 42 to the end of its sync; false when it did not end.
    bool Sync() {
        over = false;
        GameDataVersionMgr::Instance()->UserLogin(42, false, false);
        // Requests made during a player frame are answered at the start of the next turn. The
        // limit of 20 frames turns a sync that never ends into a false result instead of a hang.
        for (int frame = 0; frame < 20 && !over; ++frame) {
            server->AnswerAll();
            player->Run(1);
        }
        return over;
    }
    // Gives each model's key the same text and raises its version by one, so every call puts the
    // server one version further on, from 1 to 2 and so forth.
    void ServerAhead(const std::string& text) {
        for (DataManagerBase* model : DataManagerPool::Instance()->Models()) {
            auto& slot = server->stored[model->DataKey()];
            slot = {text, slot.second + 1};
        }
    }
};

void BM_SyncDownloads20Keys(benchmark::State& state) {
    SyncBench bench;
    const std::string text = json{{"gold", 12345}, {"skins", {"red", "blue", "green"}}}.dump();
    for (auto _ : state) {
        state.PauseTiming();
        bench.ServerAhead(text);
        state.ResumeTiming();
        if (!bench.Sync()) state.SkipWithError("the sync did not end");
    }
    state.counters["keys"] = kKeys;
}
BENCHMARK(BM_SyncDownloads20Keys)->Unit(benchmark::kMicrosecond);

void BM_SyncUploads20Keys(benchmark::State& state) {
    SyncBench bench;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every key changed here, and the server has none of them.
        for (DataManagerBase* model : DataManagerPool::Instance()->Models())
            static_cast<TextModel*>(model)->data = json{{"gold", ++round}}.dump();
        // Saves the new texts, which differ for each model and round: gold is 1 to 20 in the first
        // iteration and 21 to 40 in the second.
        DataManagerPool::Instance()->SaveData();
        // The previous iteration's uploads are still stored, so they are dropped to make the
        // server empty again.
        bench.server->stored.clear();
        state.ResumeTiming();
        if (!bench.Sync()) state.SkipWithError("the sync did not end");
    }
    state.counters["keys"] = kKeys;
}
BENCHMARK(BM_SyncUploads20Keys)->Unit(benchmark::kMicrosecond);

} // namespace
