// The store-rating dialog beside the hall, with the shipped tables, the bundles the build writes
// (classic back end) and the built-in template "UI/EvaluateUI":
// - BM_HallOpenClose: the hall opened by class (template load, copy placed, outlets bound,
//   set-up) and the frames until it shows, then its close and the frames until its copy is gone.
// - BM_EvaluateFirstOpenClose/<layout>: the dialog's first showing in a layout (template
//   instantiated under the message node, scaled and stretched, outlets read, laid out, texts set,
//   the showing counted and the user data saved) and its close by the layout's own close
//   button (the root hidden, the close callback). The copy is destroyed and the instance
//   forgotten outside the timing, so each round builds the dialog again.
// - BM_EvaluateReopenClose/<layout>: a later showing of the built dialog (the root shown again,
//   counted, the user data saved) and the same close.
// Layouts: 0 question ("2.51"), 1 classic ("1"), 2 stars ("2.5"). Items are open-close rounds.
#include "bench/MatchBenchWorld.h"

#include "engine/ui/Button.h"
#include "framework/data/UserDataPrefs.h"
#include "sdk/tools/EvaluateUI.h"

namespace {

using namespace Proj_ylm;
using benchsupport::ScreensWorld;

struct Layout {
    const char* name;
    const char* version;
    const char* closeButton;  ///< the path of the button that only closes, under the root
};

const Layout kLayouts[] = {
    {"question", "2.51", "XunWenpingjia/btnXwNo"},
    {"classic", "1", "Old/btnWait"},
    {"stars", "2.5", "New/NewBtnNext"},
};

/// A world at the hall's start, the hall closed, with the user-data store read.
struct PromptWorld {
    ScreensWorld world{0};
    bool ok = false;
    PromptWorld() {
        if (!world.ok || !MVRModule::UI()) return;
        world.RunUntil([] { return RazudGameCtrl::I()->m_GameState == RazudGameState::Enter; });
        GameUI::CloseUI("HallUI");
        world.player->Run(5);
        GameFramework::UserDataPrefs::Reset();
        GameFramework::UserDataPrefs::OnInit();
        ok = true;
    }
    ~PromptWorld() { Forget(); }

    /// Shows the dialog; answers whether it shows.
    bool Open(const Layout& layout) {
        Sdk::EvaluateUI::Open(layout.version, nullptr, [] {});
        const Sdk::EvaluateUI* dialog = Sdk::EvaluateUI::Instance();
        return dialog && dialog->IsOpen();
    }
    /// Taps the layout's close button; answers whether the dialog closed.
    bool Close(const Layout& layout) {
        engine::GameObject* root = Sdk::EvaluateUI::Instance()->Root();
        engine::Transform* button = root ? root->GetTransform()->Find(layout.closeButton) : nullptr;
        auto* click = button ? button->GetGameObject()->GetComponent<engine::Button>() : nullptr;
        if (!click) return false;
        click->onClick.Invoke();
        return !Sdk::EvaluateUI::Instance()->IsOpen();
    }
    /// Destroys the dialog's copy and forgets the instance, so the next showing builds it again.
    void Forget() {
        if (const Sdk::EvaluateUI* dialog = Sdk::EvaluateUI::Instance())
            if (engine::GameObject* root = dialog->Root()) engine::Object::Destroy(root);
        Sdk::EvaluateUI::Reset();
        world.player->Step();
    }
};

void BM_HallOpenClose(benchmark::State& state) {
    PromptWorld prompt;
    GameFramework::UIModule* ui = MVRModule::UI();
    if (!prompt.ok) {
        state.SkipWithError("the UI module did not start");
        return;
    }
    GameFramework::CLog::SetIsShowLog(false);  // measured frames write no log
    int frames = 0;
    for (auto _ : state) {
        GameFramework::BaseUI* screen = ui->Open("Proj_ylm", "HallUI");
        while (screen && !screen->sceneObject && frames < 1000000) {
            prompt.world.player->Step();
            ++frames;
        }
        engine::Ref<engine::GameObject> object = screen ? screen->sceneObject : engine::Ref<engine::GameObject>();
        ui->CloseForName("HallUI");
        while (object && frames < 1000000) {
            prompt.world.player->Step();
            ++frames;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    GameFramework::CLog::SetIsShowLog(true);
}
BENCHMARK(BM_HallOpenClose)->Unit(benchmark::kMicrosecond);

void BM_EvaluateFirstOpenClose(benchmark::State& state) {
    const Layout& layout = kLayouts[state.range(0)];
    state.SetLabel(layout.name);
    PromptWorld prompt;
    if (!prompt.ok) {
        state.SkipWithError("the UI module did not start");
        return;
    }
    GameFramework::CLog::SetIsShowLog(false);
    for (auto _ : state) {
        if (!prompt.Open(layout) || !prompt.Close(layout)) {
            state.SkipWithError("the dialog did not open and close");
            break;
        }
        state.PauseTiming();
        prompt.Forget();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    GameFramework::CLog::SetIsShowLog(true);
}
BENCHMARK(BM_EvaluateFirstOpenClose)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_EvaluateReopenClose(benchmark::State& state) {
    const Layout& layout = kLayouts[state.range(0)];
    state.SetLabel(layout.name);
    PromptWorld prompt;
    if (!prompt.ok || !prompt.Open(layout) || !prompt.Close(layout)) {
        state.SkipWithError("the dialog did not open and close");
        return;
    }
    GameFramework::CLog::SetIsShowLog(false);
    for (auto _ : state) {
        if (!prompt.Open(layout) || !prompt.Close(layout)) {
            state.SkipWithError("the dialog did not open and close");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    GameFramework::CLog::SetIsShowLog(true);
}
BENCHMARK(BM_EvaluateReopenClose)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
