// The game's own screens on the UI module over the bundles the build writes (classic back end),
// with the shipped tables:
// - BM_ScreenOpenClose/<screen>: one open of the screen by class (template load, copy placed,
//   outlets bound, set-up) and the frames until it is shown, then its close and the frames
//   until its copy is gone. Items are open-close rounds.
// - BM_BattleFrame/<mode>: one frame of a 10-role brawl in Start: 0 the match alone (the battle
//   screen closed), 1 with the battle screen open, 2 with the battle screen open and a finger
//   held on its joystick area, moving each frame (event-system raycasts, joystick drag, the
//   hero's move message). Items are frames; the HUD's share of a frame is mode 2 minus mode 0.
#include "bench/MatchBenchWorld.h"

namespace {

using namespace Proj_ylm;
using benchsupport::ScreensWorld;

const char* const kScreens[] = {"HallUI", "GuideSoloUI", "DifficultySelectUI", "LoadingUI", "TipsUI", "JpyStickUI", "MatchUI", "ReviveUI"};

void BM_ScreenOpenClose(benchmark::State& state) {
    const std::string name = kScreens[state.range(0)];
    state.SetLabel(name);
    {
        ScreensWorld world(0);
        GameFramework::UIModule* ui = MVRModule::UI();
        if (!world.ok || !ui) {
            state.SkipWithError("the UI module did not start");
            return;
        }
        world.RunUntil([] { return RazudGameCtrl::I()->m_GameState == RazudGameState::Enter; });
        GameUI::CloseUI("HallUI");
        world.player->Run(5);
        GameFramework::CLog::SetIsShowLog(false);  // measured frames write no log
        int frames = 0;
        for (auto _ : state) {
            GameFramework::BaseUI* screen = ui->Open("Proj_ylm", name);
            while (screen && !screen->sceneObject && frames < 1000000) {
                world.player->Step();
                ++frames;
            }
            engine::Ref<engine::GameObject> object = screen ? screen->sceneObject : engine::Ref<engine::GameObject>();
            ui->CloseForName(name);
            while (object && frames < 1000000) {
                world.player->Step();
                ++frames;
            }
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
        GameFramework::CLog::SetIsShowLog(true);
    }
}
BENCHMARK(BM_ScreenOpenClose)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

void BM_BattleFrame(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    state.SetLabel(mode == 0 ? "match alone" : mode == 1 ? "battle screen" : "battle screen, joystick held");
    ScreensWorld world(14);  // nine enemies
    if (!world.ok) {
        state.SkipWithError("the UI module did not start");
        return;
    }
    world.RunUntil([] { return RazudGameCtrl::I()->m_GameState == RazudGameState::Enter; });
    auto input = std::make_shared<engine::ScriptedInput>();
    world.player->SetInputSource(input);
    int matches = 0;
    engine::Vector2 press;
    engine::Vector2 last;
    bool held = false;
    const auto begin = [&]() -> bool {
        if (!world.StartBrawl()) return false;
        ++matches;
        held = false;
        if (mode == 0) {
            GameUI::CloseUI("JpyStickUI");
            world.player->Run(3);
            return true;
        }
        GameFramework::MsgDispatcher::SendMessage("OnCompleteCamearBlendig");
        auto* stick = GameUI::Get<JpyStickUI>();
        if (!stick || !stick->Get("jpyBG")) return false;
        const auto corners = stick->Get("jpyBG")->GetComponent<engine::RectTransform>()->GetWorldCorners();
        press = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        return true;
    };
    if (!begin()) {
        state.SkipWithError("the match did not start");
        return;
    }
    GameFramework::CLog::SetIsShowLog(false);
    int frame = 0;
    for (auto _ : state) {
        if (RazudGameCtrl::I()->m_GameState != RazudGameState::Start) {
            state.PauseTiming();
            const bool started = begin();
            state.ResumeTiming();
            if (!started) {
                state.SkipWithError("the next match did not start");
                break;
            }
        }
        if (mode == 2) {
            // The finger goes down once, then circles 60 pixels around where it went down.
            const float a = static_cast<float>(frame) * 0.05f;
            const engine::Vector2 at = held ? engine::Vector2{press.x + std::cos(a) * 60.0f, press.y + std::sin(a) * 60.0f} : press;
            engine::InputFrame f;
            f.touches.push_back(engine::Touch{0, at, at - last, held ? engine::TouchPhase::Moved : engine::TouchPhase::Began});
            input->At(engine::Time::FrameCount() + 1, std::move(f));
            last = at;
            held = true;
        } else {
            const float a = static_cast<float>(frame) * 0.05f;
            GameFramework::MsgDispatcher::SendMessage("PlayerState", GameFramework::ObjectArray{StateId::Move, engine::Vector2{std::cos(a), std::sin(a)}});
        }
        ++frame;
        world.player->Step();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["matches"] = matches;
    GameFramework::CLog::SetIsShowLog(true);
}
BENCHMARK(BM_BattleFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
