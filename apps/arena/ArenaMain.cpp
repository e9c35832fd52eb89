// The arena program: boots the framework from the boot scene on the headless player.
#include "apps/arena/ArenaMain.h"
#include "apps/arena/ArenaMatchRunner.h"
#include "apps/arena/ArenaOptions.h"
#include "apps/arena/JourneyDevice.h"
#include "apps/arena/JourneyRunner.h"
#include "apps/arena/JourneyScript.h"
#include "apps/arena/JourneySlots.h"
#include "apps/arena/BootScene.h"
#include "apps/arena/RunSummary.h"
#include "engine/player/Player.h"
#include "game/screens/boot/APPInfo.h"
#include "game/screens/boot/AppBuildVersion.h"
#include "game/core/RazudGameCtrl.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFileSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/startup/MineGameLogicModule.h"
#include "game/screens/boot/NotifyControl.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/StartupFailure.h"
#include "platform/android/AndroidApp.h"
#include "platform/android/DeviceProfile.h"
#include "sdk/hub/ROZOVAZadezev.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr int kStartFrameLimit = 600;
constexpr std::size_t kMatchRunKeptRecords = 256;
/// Carries the saved record across a journey's restart, from the program that exits to the one it starts.
constexpr const char* kSavedRecordVariable = "GF_JOURNEY_SAVED_RECORD";

/// The phone's build schedules the local notifications: their controller joins the game's.
void RegisterNotifications() {
    GameFramework::GameFrameEntry::GetModule<GameFramework::MineGameLogicModule>()->RegisterLogicCtr(GMModule::NotifyControl::I(), true);
}

} // namespace

namespace Arena {

int ArenaMain(int argc, char** argv) {
    Arena::ArenaArgs args;
    std::string optionError;
    if (!Arena::ParseArenaArgs(argc, argv, args, optionError)) {
        std::fprintf(stderr, "arena: %s\n", optionError.c_str());
        return 2;
    }
    if (args.help) {
        std::fputs(Arena::ArenaHelpText().c_str(), stdout);
        return 0;
    }
    const int frames = args.frames;
    const std::string& dataDir = args.dataDir;
    const bool useNewRes = args.useNewRes;
    const bool release = args.release;
    const std::string& audioOut = args.audioOut;
    const std::string& devicePath = args.devicePath;
    const std::string& scriptPath = args.scriptPath;
    const int resumeStep = args.resumeStep;
    const long long resumeClockMs = args.resumeClockMs;
    const std::string& resumeOnline = args.resumeOnline;
    const std::string& resumeFacts = args.resumeFacts;
    const std::string& resumePhone = args.resumePhone;
    const bool gameBoot = args.gameBoot;
    const Arena::MatchRunOptions& matchOptions = args.matchOptions;

    std::filesystem::path exeDir = std::filesystem::absolute(argv[0]).parent_path();
    // A profile that was asked for, or one that ships but is broken, must be read; without the
    // shipped one the phone answers empty values.
    const std::filesystem::path shippedProfile = exeDir / "Data" / "DeviceProfile.json";
    std::string deviceError;
    if (!devicePath.empty() || std::filesystem::exists(shippedProfile)) {
        if (!platform::android::AndroidApp::Instance().LoadProfile(devicePath.empty() ? shippedProfile.string() : devicePath,
                                                                   deviceError)) {
            std::fprintf(stderr, "arena: --device: %s\n", deviceError.c_str());
            return 2;
        }
    } else {
        std::fprintf(stderr, "arena: no device profile at %s; the phone answers empty values\n", shippedProfile.string().c_str());
    }
    if (!resumeOnline.empty()) {
        const nlohmann::json params = nlohmann::json::parse(resumeOnline, nullptr, false);
        if (!params.is_object()) {
            std::fprintf(stderr, "arena: --journey-online needs a JSON object, got '%s'\n", resumeOnline.c_str());
            return 2;
        }
        for (const auto& [key, value] : params.items())
            if (value.is_string()) platform::android::AndroidApp::Instance().Profile().SetOnlineParam(key, value.get<std::string>());
    }
    if (!resumePhone.empty()) {
        std::string why;
        if (!platform::android::AndroidApp::Instance().Purchases().LoadOrders(resumePhone, why)) {
            std::fprintf(stderr, "arena: --journey-phone: %s\n", why.c_str());
            return 2;
        }
    }
    if (!resumeFacts.empty() && !Arena::JourneyDevice::RestoreFacts(resumeFacts)) {
        std::fprintf(stderr, "arena: --journey-facts needs a JSON object, got '%s'\n", resumeFacts.c_str());
        return 2;
    }
    engine::PlayerSettings settings;
    // The phone's screen, when the profile gives one.
    if (const auto& profile = platform::android::AndroidApp::Instance().Profile().Json(); profile.contains("screen")) {
        settings.screen.width = profile["screen"]["width"].get<int>();
        settings.screen.height = profile["screen"]["height"].get<int>();
    }
    settings.dataPath = (exeDir / "Data").string();
    settings.persistentDataPath = dataDir.empty() ? (exeDir / "persistent").string() : dataDir;
    std::error_code ec;
    std::filesystem::create_directories(settings.persistentDataPath, ec);

    Arena::RunSummary summary({frames, useNewRes, settings.persistentDataPath});
    Arena::RegisterBootScene({});
    Arena::RegisterMineBootScene({});
    GameFramework::AppSetting::UseNewRes = useNewRes;
    std::shared_ptr<engine::WavFileSink> audioSink;
    if (!audioOut.empty()) {
        audioSink = std::make_shared<engine::WavFileSink>(audioOut, engine::AudioSystem::OutputRate);
        if (!audioSink->IsOpen()) {
            std::fprintf(stderr, "arena: --audio-out: %s\n", audioSink->Error().c_str());
            return 2;
        }
        engine::AudioSystem::SetSink(audioSink);
    }
    // A journey script is read whole before any frame runs: a broken line stops the run at once.
    Arena::JourneyParse journey;
    if (!scriptPath.empty()) {
        std::ifstream file(scriptPath, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "arena: --script: cannot read '%s'\n", scriptPath.c_str());
            return 1;
        }
        std::ostringstream text;
        text << file.rdbuf();
        journey = Arena::ParseJourney(text.str(), Arena::JourneyRunner::IsScreenClass, Arena::JourneySlots::Exists);
        if (!journey.Ok()) {
            std::fprintf(stderr, "arena: %s:%d: %s\n", scriptPath.c_str(), journey.errorLine, journey.error.c_str());
            return 1;
        }
        if (resumeClockMs > 0) Arena::JourneyDevice::MoveClock(engine::WallClock::TimePoint(std::chrono::milliseconds(resumeClockMs)));
    }
    if (matchOptions.seed) Arena::ArenaMatchRunner::Seed(*matchOptions.seed);
    engine::Player player(settings);
    // The app's load, before the first scene: a release package starts as the phone's does.
    Proj_ylm::AppBuildVersion::Start();
    if (release) Proj_ylm::APPInfo::InitializeApp();
    else Sdk::ROZOVAZadezev::InitSDK();
    auto scriptedInput = std::make_shared<engine::ScriptedInput>();
    if (!scriptPath.empty()) player.SetInputSource(scriptedInput);
    engine::SceneManager::LoadScene(gameBoot ? Arena::kMineBootSceneName : Arena::kBootSceneName);

    if (!scriptPath.empty()) {
        Arena::JourneyRunner runner(player, scriptedInput, matchOptions.seed.value_or(0));
        runner.WhenStarted([] { return Proj_ylm::RazudGameCtrl::I()->m_GameState == Proj_ylm::RazudGameState::Enter; }, RegisterNotifications);
        // A run that goes on after a restart gets the record as the program before it saved it.
        const char* saved = std::getenv(kSavedRecordVariable);
        const std::string savedRecord = resumeStep > 0 && saved ? saved : "";
        ::unsetenv(kSavedRecordVariable);
        const Arena::JourneyOutcome outcome = runner.Run(journey, resumeStep, savedRecord);
        if (outcome.kind == Arena::JourneyOutcome::Kind::Failed && GameFramework::StartupFailure::HasFailed())
            std::fprintf(stderr, "arena: start-up stopped: %s\n", GameFramework::StartupFailure::Line().c_str());
        // The phone leaves the game: it loses the focus (the game saves), then closes; a game
        // that closed itself has already gone.
        if (!outcome.quit) {
            player.SetFocus(false);
            GameFramework::MsgDispatcher::SendMessage(GameFramework::GlobalEventType::ExitGame);
            player.Step();
        }
        // "restart fresh": the same phone on an emptied data folder, so there is no record to compare.
        const bool fresh = outcome.kind == Arena::JourneyOutcome::Kind::Restart &&
                           journey.steps[static_cast<size_t>(outcome.nextStep) - 1].value == "fresh";
        if (outcome.kind == Arena::JourneyOutcome::Kind::Restart && !fresh)
            ::setenv(kSavedRecordVariable, Arena::JourneyRunner::RecordText().c_str(), 1);
        player.Quit();
        if (audioSink) audioSink->Close();
        if (outcome.kind != Arena::JourneyOutcome::Kind::Restart)
            return outcome.kind == Arena::JourneyOutcome::Kind::Passed ? 0 : 1;
        if (fresh) {
            std::error_code ignored;
            for (const auto& entry : std::filesystem::directory_iterator(settings.persistentDataPath, ignored))
                std::filesystem::remove_all(entry.path(), ignored);
        }
        // Started again on the same data folder, going on after the restart step.
        std::vector<std::string> args(argv, argv + argc);
        for (size_t i = 0; i + 1 < args.size();) {
            if (args[i] == "--journey-resume" || args[i] == "--journey-online" || args[i] == "--journey-facts" ||
                args[i] == "--journey-phone")
                args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            else ++i;
        }
        if (dataDir.empty()) {
            args.push_back("--data-dir");
            args.push_back(settings.persistentDataPath);
        }
        args.push_back("--journey-resume");
        args.push_back(std::to_string(outcome.nextStep) + ":" + std::to_string(engine::WallClock::NowUnixMilliseconds()));
        args.push_back("--journey-online");
        args.push_back(platform::android::AndroidApp::Instance().Profile().AllOnlineParams());
        args.push_back("--journey-facts");
        args.push_back(Arena::JourneyDevice::SetFacts());
        args.push_back("--journey-phone");
        args.push_back(platform::android::AndroidApp::Instance().Purchases().OrdersJson());
        std::vector<char*> raw;
        for (auto& a : args) raw.push_back(a.data());
        raw.push_back(nullptr);
        std::fflush(nullptr);
        ::execv("/proc/self/exe", raw.data());
        std::fprintf(stderr, "arena: restart: cannot start the program again\n");
        return 1;
    }

    // Started: the match controller waits in Enter behind the hall (or the guide screen).
    auto started = [] { return Proj_ylm::RazudGameCtrl::I()->m_GameState == Proj_ylm::RazudGameState::Enter; };

    // Frames advance the game clock by a fixed step and follow each other as fast as they run.
    int bootFrames = 0;
    auto paced = [&](const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done() || GameFramework::StartupFailure::HasFailed()) return done();
            Arena::ArenaMatchRunner::StepFrame(player);
            bootFrames = i + 1;
            summary.RanFrames(i + 1);
            if (started()) summary.ReachedStart(i + 1);
        }
        return done();
    };

    // Content the boot needs could not be read: the chain has stopped and said why.
    const auto failedBoot = [&player] {
        if (!GameFramework::StartupFailure::HasFailed()) return false;
        std::fprintf(stderr, "arena: start-up stopped: %s\n", GameFramework::StartupFailure::Line().c_str());
        player.Quit();
        return true;
    };
    if (frames >= 0) {
        paced([] { return false; }, frames);
        if (failedBoot()) {
            summary.Finish(stdout);
            return 1;
        }
    } else {
        if (!paced(started, kStartFrameLimit)) {
            if (failedBoot()) {
                summary.Finish(stdout);
                return 1;
            }
            std::fprintf(stderr, "arena: the start-up chain did not reach the game's start within %d frames\n", kStartFrameLimit);
            player.Quit();
            return summary.Finish(stdout);
        }
        RegisterNotifications();
        // Nothing reads the phone's records of calls, answers and events while the bot plays:
        // a long run keeps only the latest few of each.
        platform::android::AndroidApp::Instance().SetKeptRecords(kMatchRunKeptRecords);
        const int status = Arena::ArenaMatchRunner::Run(player, matchOptions);
        summary.PlayedMatches(Arena::ArenaMatchRunner::MatchesPlayed());
        summary.RanFrames(bootFrames + Arena::ArenaMatchRunner::FramesRun());
        if (status != 0 && !Arena::ArenaMatchRunner::StopCause().empty()) summary.Stopped(Arena::ArenaMatchRunner::StopCause());
        if (status != 0) {
            player.Quit();
            if (audioSink) audioSink->Close();
            summary.Finish(stdout);
            return status;
        }
        // The player leaves the game as on a phone: it loses the focus (the game saves), then closes.
        player.SetFocus(false);
        GameFramework::MsgDispatcher::SendMessage(GameFramework::GlobalEventType::ExitGame);
        player.Step();
    }
    player.Quit();
    if (audioSink) audioSink->Close();
    return summary.Finish(stdout);
}

} // namespace Arena
