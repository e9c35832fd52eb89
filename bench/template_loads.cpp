// 1,000 object-template loads through the classic loading facade from 50 bundles (20 requests a
// bundle, joined by the classic module), each handler taking the template from its handle.
// Cold: the bundles are closed before every round, so each round opens and reads 50 bundle
// files. Warm: the bundles stay open, so the requests are answered from the loaded handles.
// The time is that of the frames until every handler has run (items are template loads).
#include "engine/assets/GameObjectTemplate.h"
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/StreamingBundleServices.h"
#include "framework/startup/RegisterTypes.h"
#include "tests/framework/resources/BundleSetWriter.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace GameFramework;

constexpr int kBundles = 50;
constexpr int kLoads = 1000;

/// A player over a temporary install folder holding 50 template bundles, with the classic back
/// end started on it.
class ClassicBackEnd {
public:
    ClassicBackEnd() {
        engine::Debug::SetEcho(false);
        CLog::SetIsShowLog(false);
        RegisterFrameworkTypes();
        m_folder = std::filesystem::temp_directory_path() / ("gf_bench_templates_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        engine::PlayerSettings settings;
        settings.platform = engine::RuntimePlatform::LinuxPlayer;
        settings.dataPath = m_folder.string();
        m_player.emplace(settings);
        AppSetting::MineGameName = "benchgame";
        AppSetting::UseNewRes = false;
        WriteBundles();
        StartModules();
    }
    ~ClassicBackEnd() {
        GameFrameEntry::Shutdown();
        ResourcesModule::SetBundleServices(nullptr);
        m_player.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    /// Name a caller gives for template i.
    static std::string TemplateName(int i) { return "Roles/Role" + std::to_string(i); }

    /// Issues the 1,000 loads and steps frames until every handler has run; answers the number
    /// of templates received.
    int LoadAll() {
        int received = 0;
        for (int i = 0; i < kLoads; ++i) {
            ResLoadHelper::LoadPrefab(TemplateName(i % kBundles), [&received](std::shared_ptr<ResourcesInfo> info) {
                if (info && info->mainObject()) ++received;
            });
        }
        for (int frame = 0; frame < 600 && received < kLoads; ++frame) Step();
        return received;
    }

    /// Releases every loaded bundle and unloads them at once; answers whether only the manifest
    /// bundle stays open.
    bool CloseBundles() {
        std::vector<std::string> keep;
        GameFrameEntry::GetModule<ResourcesModule>()->UnloadAllAssetBundle(keep);
        return AssetBundleManager::LoadedAssetBundles().size() == 1;
    }

private:
    void Step() {
        GameFrameEntry::GetModule<ResourcesModule>()->Update(1.0f / 60.0f, 1.0f / 60.0f);
        m_player->Step();
    }

    void WriteBundles() {
        resourcestest::BundleSetWriter bundles(AppSetting::ABStreamingAssetsPath(), AppSetting::MineGameName);
        for (int i = 0; i < kBundles; ++i) {
            engine::TemplateNode node;
            node.name = "Role" + std::to_string(i);
            for (int c = 0; c < 8; ++c) node.children.emplace_back().name = "Part" + std::to_string(c);
            const engine::GameObjectTemplate tmpl("Role" + std::to_string(i), std::move(node));
            bundles.AddBundle("prefabs/roles/role" + std::to_string(i) + ".prefab.pakx", {&tmpl});
        }
        bundles.Publish();
        auto services = std::make_shared<StreamingBundleServices>();
        services->ReadStreamingPatchManifest(bundles.Index());
        ResourcesModule::SetBundleServices(services);
    }
    void StartModules() {
        bool ab = false, res = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<AssetbundleModule>(), [&ab] { ab = true; });
        for (int i = 0; i < 600 && !ab; ++i) m_player->Step();
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<ResourcesModule>(), [&res] { res = true; });
        for (int i = 0; i < 600 && !res; ++i) m_player->Step();
        if (!ab || !res) throw std::runtime_error("the classic back end did not start");
    }

    std::filesystem::path m_folder;
    std::optional<engine::Player> m_player;
};

void BM_TemplateLoadsCold(benchmark::State& state) {
    ClassicBackEnd backEnd;
    for (auto _ : state) {
        state.PauseTiming();
        if (!backEnd.CloseBundles()) state.SkipWithError("bundles stayed open");
        state.ResumeTiming();
        if (backEnd.LoadAll() != kLoads) state.SkipWithError("not every template arrived");
    }
    state.SetItemsProcessed(state.iterations() * kLoads);
}

void BM_TemplateLoadsWarm(benchmark::State& state) {
    ClassicBackEnd backEnd;
    if (backEnd.LoadAll() != kLoads) state.SkipWithError("not every template arrived");
    for (auto _ : state)
        if (backEnd.LoadAll() != kLoads) state.SkipWithError("not every template arrived");
    state.SetItemsProcessed(state.iterations() * kLoads);
}

BENCHMARK(BM_TemplateLoadsCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateLoadsWarm)->Unit(benchmark::kMillisecond);

} // namespace
