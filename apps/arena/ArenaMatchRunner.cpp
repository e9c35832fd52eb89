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
#include "game/screens/results/KillRankOverUI.h"
#include "game/screens/results/KillRankUI.h"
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
constexpr int kChainFrameLimit = 60 * 60;  ///< a minute for the result screen and what follows it
constexpr int kTapFrames = 10;             ///< frames a tap is given before the next one

/// The screens that can come over the result screen, topmost first, and what a player taps to
/// leave each without buying anything (the contest's screens, which also come over
/// a match and the hall, are answered by `KillRankAnswers`).
constexpr std::pair<const char*, const char*> kChainExits[] = {
    {"InsertPackUI", "Panel/NormalBtn"},  // the cover stops game time until the interstitial is watched
    {"GetPropUI", "Mask"},
    {"CommonTipUI", "Panel/cancelBtn"},
    {"CommonPropUI", "Panel/GiveUp_Btn"},
    {"RemoveADTipUI", "Panel/closeBtn"},
    {"TimelimitPackUI", "Panel/closeBtn"},
    {"WinPackUI", "Panel/closeBtn"},
    {"DevilAngelUI", "AnimRoot/closeBtn"},  // back to both sides, then closed
};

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


int g_frames = 0;
int g_played = 0;
std::string g_stopCause;

/// Prints the cause of a stop and keeps it for the summary.
/// The kill-ranking screens of one match's round, answered with a finger: the end screen's
/// reward taken plainly (its gold counted once), the board closed.
struct KillRankAnswers {
    const KillRankOverUI* taken = nullptr;
    int gold = 0;

    static bool AnyOpen() { return GameUI::IsOpen<KillRankUI>() || GameUI::IsOpen<KillRankOverUI>(); }
    /// Answers whether a screen was tapped.
    bool Dismiss(ArenaBot& bot) {
        // Only what no other screen covers is tapped; a covering screen is left first.
        if (auto* end = Shown<KillRankOverUI>(); end && ArenaBot::Reaches(end, "Panel/GiveUp_Btn")) {
            if (end == taken || !bot.Tap(end, "Panel/GiveUp_Btn")) return false;
            taken = end;
            gold += end->PlainGold();
            return true;
        }
        if (auto* board = Shown<KillRankUI>(); board && ArenaBot::Reaches(board, "AnimRoot/Panel/closeBtn"))
            return bot.Tap(board, "AnimRoot/Panel/closeBtn");
        return false;
    }
};

/// Taps the way out of the topmost screen of the after-match chain, one tap at a time, each
/// given the frames to land, so that no tap meant for a dialog falls through to the screen below
/// once the dialog has closed. False when no such screen is open.
bool DismissCover(ArenaBot& bot, int& tapAgainAt, KillRankAnswers& contest) {
    const bool contestOpen = KillRankAnswers::AnyOpen();
    if (contestOpen) {
        if (g_frames < tapAgainAt) return true;
        if (contest.Dismiss(bot)) {
            tapAgainAt = g_frames + kTapFrames;
            return true;
        }
    }
    for (auto [screen, exit] : kChainExits) {
        if (!GameUI::IsOpen(screen)) continue;
        if (g_frames >= tapAgainAt)
            if (auto* shown = Shown(screen); shown && (!contestOpen || ArenaBot::Reaches(shown, exit)) && bot.Tap(shown, exit))
                tapAgainAt = g_frames + kTapFrames;
        return true;
    }
    return contestOpen;
}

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

std::string ArenaMatchRunner::WinRateLine(int matches, int wins, double totalTime) {
    if (matches < 100) return {};
    char line[96];
    std::snprintf(line, sizeof line, "win rate %.1f%%, mean match time %.2fs\n", 100.0 * wins / matches, totalTime / matches);
    return line;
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
        KillRankAnswers contest;
        auto leftHall = [ctrl] { return ctrl->m_GameState != RazudGameState::Enter || !ctrl->m_setupFailure.empty(); };
        int tapAgainAt = 0;
        auto pressStart = [&bot, &tapAgainAt, &contest] {
            // An offer the chain left over the hall is dismissed first.
            if (DismissCover(bot, tapAgainAt, contest)) return;
            if (auto* guide = Shown<GuideSoloUI>()) bot.Tap(guide, "close_Btn");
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
        // free first time), or give up; a contest board over the paused match is closed.
        GameFramework::BaseUI* answered = nullptr;
        tapAgainAt = 0;
        auto play = [&bot, &options, &answered, &tapAgainAt, &contest] {
            DismissCover(bot, tapAgainAt, contest);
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
        // Game over, then back to the hall as a player leaves it: each screen the after-match
        // chain brings is dismissed, then the result screen's close button is tapped until it
        // takes the tap (a screen still showing itself ignores its buttons).
        auto backAtHall = [ctrl] {
            return ctrl->m_GameState == RazudGameState::Enter && !GameUI::IsOpen<GameOverUI>() && GameUI::IsOpen<HallUI>() &&
                   !KillRankAnswers::AnyOpen();
        };
        tapAgainAt = 0;
        auto pressClose = [&bot, &tapAgainAt, &contest] {
            bot.Tick();
            if (g_frames < tapAgainAt || DismissCover(bot, tapAgainAt, contest)) return;
            if (auto* over = Shown<GameOverUI>(); over && bot.Tap(over, "AnimRoot/close_Btn")) tapAgainAt = g_frames + kTapFrames;
        };
        if (!StepUntil(player, backAtHall, kChainFrameLimit, pressClose)) {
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
            summary << "],\"report\":" << ReportJson(report) << ",\"killRankGold\":" << contest.gold << ",\"meta\":" << MetaJson()
                    << "}\n";
            summary.flush();
            if (!summary) {
                std::fprintf(stderr, "arena: --summary: writing '%s' failed after match %d\n", options.summaryPath.c_str(), match);
                status = 2;
                break;
            }
        }
    }
    log.Unlisten();
    if (status == 0) std::fputs(WinRateLine(options.matches, wins, totalTime).c_str(), stdout);
    std::fflush(stdout);
    return status;
}

} // namespace Arena
