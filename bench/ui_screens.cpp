// The UI module: 100 screen classes opened and closed, each with its own template in its own
// bundle (a stretched image with an outlet and a text child) on the classic back end.
// One round: the 100 opens (registry, template load, copy placed on the window node, window
// order, binding hooks, "OpenUI") and the frames until every screen has sent "OpenUI", then the
// 100 closes (close routine, copy destroyed, bundle released, "CloseUI") and the frames until
// every screen has sent "CloseUI" ("frames" counts both waits). No open or close animation.
// A closed screen gives its bundle reference up, but the bundle manager unloads a bundle only
// 60 s of game time later, so after the first round the loads come from bundles still open
// (new load handles, no file reads). Items are screens (one open and one close each).
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/StreamingBundleServices.h"
#include "framework/startup/RegisterTypes.h"
#include "tests/framework/resources/BundleSetWriter.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "tests/framework/ui/UIRootTemplate.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace GameFramework;

constexpr int kScreens = 100;
constexpr int kMaxFrames = 600;

const std::array<std::string, kScreens>& ScreenTypeNames() {
    static const std::array<std::string, kScreens> names = [] {
        std::array<std::string, kScreens> out;
        for (int i = 0; i < kScreens; ++i) out[static_cast<std::size_t>(i)] = "Bench.UI.Screens.Screen" + std::to_string(i);
        return out;
    }();
    return names;
}

/// Screen number N: template "UI/Screens/Screen<N>" on the window node.
template <int N>
class BenchScreen : public BaseUI {
public:
    static std::string_view StaticTypeName() { return ScreenTypeNames()[N]; }
    std::string_view GetTypeName() const override { return StaticTypeName(); }
};

/// A player over a temporary install folder holding the UI root and the 100 screen bundles,
/// with the classic back end, the UI canvas and the UI module started on it.
class UIWorld {
public:
    UIWorld() {
        engine::Debug::SetEcho(false);
        CLog::SetIsShowLog(false);
        RegisterFrameworkTypes();
        m_folder = std::filesystem::temp_directory_path() / ("gf_bench_screens_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        engine::PlayerSettings settings;
        settings.platform = engine::RuntimePlatform::LinuxPlayer;
        settings.dataPath = m_folder.string();
        settings.persistentDataPath = (m_folder / "persistent").string();
        m_player.emplace(settings);
        AppSetting::MineGameName = "benchgame";
        AppSetting::UseNewRes = false;
        WriteBundles();
        MakeCanvas();
        StartModules();
        MsgDispatcher::AddEventListener(GlobalEventType::OpenUI, EventHandler::From(this, "open", [this](const ObjectArray*) { ++opened; }));
        MsgDispatcher::AddEventListener(GlobalEventType::CloseUI, EventHandler::From(this, "close", [this](const ObjectArray*) { ++closed; }));
    }
    ~UIWorld() {
        MsgDispatcher::ClearEvent();
        GameFrameEntry::Shutdown();
        ResourcesModule::SetBundleServices(nullptr);
        m_player.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    UIWorld(const UIWorld&) = delete;
    UIWorld& operator=(const UIWorld&) = delete;

    /// Opens the 100 screens and steps frames until each has sent "OpenUI"; answers whether all did.
    bool OpenAll() {
        opened = 0;
        ShowAll(std::make_integer_sequence<int, kScreens>{});
        for (int frame = 0; frame < kMaxFrames && opened < kScreens; ++frame) Step();
        return opened == kScreens;
    }
    /// Closes the 100 screens and steps frames until each has sent "CloseUI"; answers whether
    /// all did and the registry is empty.
    bool CloseAll() {
        closed = 0;
        CloseEach(std::make_integer_sequence<int, kScreens>{});
        for (int frame = 0; frame < kMaxFrames && closed < kScreens; ++frame) Step();
        return closed == kScreens && m_ui->UIList().empty();
    }

    int opened = 0;
    int closed = 0;
    long frames = 0;  ///< frames stepped by OpenAll and CloseAll

private:
    template <int... N>
    void ShowAll(std::integer_sequence<int, N...>) {
        (m_ui->Show<BenchScreen<N>>(), ...);
    }
    template <int... N>
    void CloseEach(std::integer_sequence<int, N...>) {
        (m_ui->Close<BenchScreen<N>>(), ...);
    }

    void Step() {
        ++frames;
        GameFrameEntry::GetModule<ResourcesModule>()->Update(1.0f / 60.0f, 1.0f / 60.0f);
        m_player->Step();
    }

    static std::unique_ptr<engine::GameObjectTemplate> ScreenTemplate(const std::string& name) {
        return engine::GameObjectTemplate::FromJson(name, R"({"name": ")" + name + R"(", "components": [
            {"type": "engine.RectTransform"}, {"type": "engine.Image"},
            {"type": "GameFramework.UIOutlet", "fields": {"entries": [{"Name": "Title", "Path": "Title"}]}}],
            "children": [{"name": "Title", "components": [{"type": "engine.RectTransform"}, {"type": "engine.Text"}]}]})");
    }

    void WriteBundles() {
        resourcestest::BundleSetWriter bundles(AppSetting::ABStreamingAssetsPath(), AppSetting::MineGameName);
        bundles.AddBundle("ui/uiroot.prefab.pakx", {uitest::MakeUIRootTemplate().get()});
        for (int i = 0; i < kScreens; ++i) {
            const std::string name = "Screen" + std::to_string(i);
            bundles.AddBundle("ui/screens/screen" + std::to_string(i) + ".prefab.pakx", {ScreenTemplate(name).get()});
        }
        bundles.Publish();
        auto services = std::make_shared<StreamingBundleServices>();
        services->ReadStreamingPatchManifest(bundles.Index());
        ResourcesModule::SetBundleServices(services);
    }

    static void MakeCanvas() {
        engine::GameObject* canvas = engine::GameObject::Create("UICanvas");
        canvas->SetTag("GFUICanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->SetReferenceResolution({720, 1280});
        scaler->SetMatchWidthOrHeight(1.0f);
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* camera = engine::GameObject::Create("UICamera");
        camera->GetTransform()->SetParent(canvas->GetTransform(), false);
        camera->AddComponent<engine::Camera>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    void StartModules() {
        bool ab = false, res = false, ui = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<AssetbundleModule>(), [&ab] { ab = true; });
        for (int i = 0; i < kMaxFrames && !ab; ++i) m_player->Step();
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<ResourcesModule>(), [&res] { res = true; });
        for (int i = 0; i < kMaxFrames && !res; ++i) m_player->Step();
        if (!ab || !res) throw std::runtime_error("the classic back end did not start");
        m_ui = GameFrameEntry::GetModule<UIModule>();
        GameFrameEntry::Initialize(m_ui, [&ui] { ui = true; });
        for (int i = 0; i < kMaxFrames && !ui; ++i) Step();
        if (!ui) throw std::runtime_error("the UI root did not load");
    }

    std::filesystem::path m_folder;
    std::optional<engine::Player> m_player;
    UIModule* m_ui = nullptr;
};

void BM_OpenAndCloseAHundredScreens(benchmark::State& state) {
    UIWorld world;
    world.frames = 0;
    for (auto _ : state) {
        if (!world.OpenAll()) state.SkipWithError("not every screen opened");
        if (!world.CloseAll()) state.SkipWithError("not every screen closed");
    }
    state.SetItemsProcessed(state.iterations() * kScreens);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(world.frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenAndCloseAHundredScreens)->Unit(benchmark::kMillisecond);

} // namespace
