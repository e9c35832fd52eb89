#include "apps/arena/ArenaMatchRunner.h"

#include "apps/arena/ArenaBot.h"
#include "engine/math/Random.h"
#include "engine/web/WebRequest.h"
#include "framework/data/RandomHelper.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/core/CHero.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RazudGameState.h"
#include "game/core/RoleCtrl.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/screens/results/GameOverUI.h"
#include "game/screens/store/DevilAngelUI.h"
#include "game/screens/store/InsertPackUI.h"
#include "game/screens/store/WinPackUI.h"
#include "game/core/GameUI.h"
#include "game/screens/match/GuideSoloUI.h"
#include "game/screens/hall/HallUI.h"
#include "game/screens/match/ReviveUI.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace Arena {

using namespace Proj_ylm;

namespace {

constexpr int kMatchFrameLimit = 60 * 60 * 10;  ///< ten minutes of 1/60 s frames
constexpr int kScreenFrameLimit = 600;

std::string ReportJson(const LevelStruct& r) {
    std::ostringstream o;
    const std::pair<const char*, int> fields[] = {
        {"LevelId", r.LevelId},         {"skillUseNum", r.skillUseNum},
        {"reviveNum", r.reviveNum},     {"invincibleNum", r.invincibleNum},
        {"skinID", r.skinID},           {"aiGroup", r.aiGroup},
        {"batNum", r.batNum},           {"ballSpeed", r.ballSpeed},
        {"skillId", r.skillId},         {"killNum", r.killNum},
        {"playerRank", r.playerRank},   {"weaponId", r.weaponId},
        {"killEffId", r.killEffId},     {"mapId", r.mapId},
        {"pickUpGold", r.pickUpGold},   {"clickDanceNum", r.clickDanceNum},
        {"triggerInvincibleProgNum", r.triggerInvincibleProgNum},
        {"clickInvincibleBtnNum", r.clickInvincibleBtnNum}};
    o << '{';
    bool first = true;
    for (auto [name, value] : fields) {
        o << (first ? "" : ",") << '"' << name << "\":" << value;
        first = false;
    }
    o << '}';
    return o.str();
}

/// The saved record's progress after a match.
std::string MetaJson() {
    const MVRLoaclDataManager* saved = MVRLoaclDataManager::I;
    auto slot = [saved](IntSaved id) { return saved ? saved->GetIntSaved(id) : 0; };
    return "{\"gold\":" + std::to_string(slot(IntSaved::Gold)) + ",\"diamonds\":" + std::to_string(slot(IntSaved::Diamond)) +
           ",\"level\":" + std::to_string(slot(IntSaved::LevelID)) + ",\"wins\":" + std::to_string(slot(IntSaved::WinGameNum)) +
           ",\"finished\":" + std::to_string(slot(IntSaved::FinishGameNum)) + "}";
}

/// Records the "RazudGameState" broadcasts while armed.
struct StateLog {
    std::vector<RazudGameState> states;
    bool armed = false;
    void Listen() {
        GameFramework::MsgDispatcher::AddEventListener(
            "RazudGameState", GameFramework::EventHandler::From(this, "arena-run", [this](const GameFramework::ObjectArray* a) {
                if (!armed || !a || a->empty()) return;
                if (const auto* s = (*a)[0].As<RazudGameState>()) states.push_back(*s);
            }));
    }
    void Unlisten() {
        GameFramework::MsgDispatcher::RemoveEventListener("RazudGameState", GameFramework::EventHandler::From(this, "arena-run", [](const GameFramework::ObjectArray*) {}));
    }
};

/// The open screen once its template is shown, or null.
template <class T>
T* Shown() {
    T* screen = GameUI::Get<T>();
    return screen && !screen->m_isDispose && screen->sceneObject && screen->IsVisible() ? screen : nullptr;
}

int g_frames = 0;
int g_played = 0;
std::string g_stopCause;

/// Prints the cause of a stop and keeps it for the summary.
void Stop(const std::string& cause) {
    g_stopCause = cause;
    std::fprintf(stderr, "arena: %s\n", cause.c_str());
}

bool StepUntil(engine::Player& player, const std::function<bool()>& done, int limit, const std::function<void()>& each = {}) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        if (each) each();
        ArenaMatchRunner::StepFrame(player);
        ++g_frames;
    }
    return done();
}

} // namespace

void ArenaMatchRunner::StepFrame(engine::Player& player) {
    player.Step();
    engine::WebRequest::AwaitTransfers();
}

void ArenaMatchRunner::Seed(std::uint32_t seed) {
    GameFramework::RandomHelper::SetSeed(static_cast<std::int32_t>(seed & 0x7fffffff));
    engine::Random::InitState(seed);
}

const char* ArenaMatchRunner::StateName(RazudGameState s) {
    switch (s) {
    case RazudGameState::None: return "None";
    case RazudGameState::Init: return "Init";
    case RazudGameState::Enter: return "Enter";
    case RazudGameState::WaitStart: return "WaitStart";
    case RazudGameState::Start: return "Start";
    case RazudGameState::Pause: return "Pause";
    case RazudGameState::Continue: return "Continue";
    case RazudGameState::Lose: return "Lose";
    case RazudGameState::Win: return "Win";
    case RazudGameState::End: return "End";
    }
    return "None";
}

int ArenaMatchRunner::MatchesPlayed() { return g_played; }
int ArenaMatchRunner::FramesRun() { return g_frames; }
const std::string& ArenaMatchRunner::StopCause() { return g_stopCause; }

int ArenaMatchRunner::Run(engine::Player& player, const MatchRunOptions& options) {
    g_frames = 0;
    g_played = 0;
    g_stopCause.clear();
    ArenaBot bot(options.seed.value_or(0) ^ 0x9e3779b9u);
    std::ofstream summary;
    if (!options.summaryPath.empty()) {
        summary.open(options.summaryPath, std::ios::trunc);
        if (!summary) {
            std::fprintf(stderr, "arena: --summary: cannot write '%s'\n", options.summaryPath.c_str());
            return 2;
        }
    }
    StateLog log;
    log.Listen();
    auto* ctrl = RazudGameCtrl::I();
    int wins = 0;
    double totalTime = 0;
    int status = 0;
    for (int match = 1; match <= options.matches; ++match) {
        log.states.clear();
        log.armed = true;
        // The hall (or the first launch's guide screen) starts the match: a finger on its button.
        const bool atHall = StepUntil(player, [] { return Shown<GuideSoloUI>() || Shown<HallUI>(); }, kScreenFrameLimit);
        if (!atHall) {
            Stop("match " + std::to_string(match) + ": neither the hall nor the guide screen is open");
            status = 1;
            break;
        }
        auto leftHall = [ctrl] { return ctrl->m_GameState != RazudGameState::Enter || !ctrl->m_setupFailure.empty(); };
        auto pressStart = [&bot] {
            // The offers the last match brought up are declined first.
            if (auto* offer = Shown<DevilAngelUI>()) offer->ClickClose();
            else if (auto* pack = Shown<WinPackUI>()) pack->ClickClose();
            else if (auto* guide = Shown<GuideSoloUI>()) bot.Tap(guide, "close_Btn");
            else if (auto* hall = Shown<HallUI>()) bot.Tap(hall, "Bottom/scrimmage_Btn");
        };
        if (!StepUntil(player, leftHall, kScreenFrameLimit, pressStart)) {
            Stop("match " + std::to_string(match) + ": the start button did not start the match");
            status = 1;
            break;
        }
        const int firstFrame = g_frames;
        // A set-up that failed ends the wait at once: the game is back at the hall.
        auto over = [ctrl] {
            return ctrl->m_GameState == RazudGameState::Win || ctrl->m_GameState == RazudGameState::Lose || !ctrl->m_setupFailure.empty();
        };
        // The revive offer is answered with a finger too: the revive button (a video after the
        // free first time), or give up.
        GameFramework::BaseUI* answered = nullptr;
        auto play = [&bot, &options, &answered] {
            if (auto* revive = Shown<ReviveUI>(); revive && revive != answered) {
                const bool tapped = options.acceptRevive ? bot.Tap(revive, "reviveBtn") || bot.Tap(revive, "quitbtn") : bot.Tap(revive, "quitbtn");
                if (tapped) answered = revive;
            }
            bot.Tick();
        };
        if (!StepUntil(player, over, kMatchFrameLimit, play)) {
            Stop("match " + std::to_string(match) + " did not end within " + std::to_string(kMatchFrameLimit) + " frames");
            status = 1;
            break;
        }
        if (!ctrl->m_setupFailure.empty()) {
            Stop("match " + std::to_string(match) + " could not be set up: " + ctrl->m_setupFailure);
            status = 1;
            break;
        }
        const bool won = ctrl->m_GameState == RazudGameState::Win;
        const float gameTime = ctrl->GameTime;
        const int frames = g_frames - firstFrame;
        // Game over, then back to the hall: the close button is pressed until the game-over
        // screen takes it (a screen still showing itself ignores its buttons).
        auto backAtHall = [ctrl] {
            return ctrl->m_GameState == RazudGameState::Enter && !GameUI::IsOpen<GameOverUI>() && GameUI::IsOpen<HallUI>();
        };
        auto pressClose = [] {
            // The interstitial's cover stops game time until it is answered: the bot watches.
            if (auto* cover = GameUI::Get<InsertPackUI>(); cover && cover->sceneObject) cover->ClickNormal();
            if (auto* over = GameUI::Get<GameOverUI>()) over->ClickClose();
        };
        if (!StepUntil(player, backAtHall, kScreenFrameLimit, pressClose)) {
            Stop("match " + std::to_string(match) + " did not return to the hall");
            status = 1;
            break;
        }
        log.armed = false;
        const LevelStruct report = MVRADHelper::lastEndRecord.value_or(LevelStruct{});
        ++g_played;
        wins += won ? 1 : 0;
        totalTime += gameTime;
        std::printf("match %d: %s kills=%d rank=%d time=%.2fs\n", match, won ? "win" : "lose", report.killNum,
                    report.playerRank, gameTime);
        std::fflush(stdout);  // one line per match as it ends, also through a pipe
        if (summary.is_open()) {
            summary << "{\"match\":" << match << ",\"result\":\"" << (won ? "Win" : "Lose") << "\",\"frames\":" << frames
                    << ",\"gameTime\":" << gameTime << ",\"states\":[";
            for (size_t i = 0; i < log.states.size(); ++i) summary << (i ? "," : "") << '"' << StateName(log.states[i]) << '"';
            summary << "],\"report\":" << ReportJson(report) << ",\"meta\":" << MetaJson() << "}\n";
            summary.flush();
            if (!summary) {
                std::fprintf(stderr, "arena: --summary: writing '%s' failed after match %d\n", options.summaryPath.c_str(), match);
                status = 2;
                break;
            }
        }
    }
    log.Unlisten();
    if (options.matches >= 100 && status == 0)
        std::printf("win rate %.1f%%, mean match time %.2fs\n", 100.0 * wins / options.matches, totalTime / options.matches);
    std::fflush(stdout);
    return status;
}

} // namespace Arena
