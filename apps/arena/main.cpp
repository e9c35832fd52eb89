// The arena game: boots the framework from the boot scene on the headless player.
#include "apps/arena/ArenaGameStart.h"
#include "apps/arena/BootScene.h"
#include "apps/arena/RunSummary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFileSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/StartupFailure.h"

#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace {

constexpr int kStartFrameLimit = 600;

void PrintHelp() {
    std::puts(
        "usage: arena [--frames N] [--data-dir DIR] [--use-new-res] [--audio-out FILE] [--help]\n"
        "\n"
        "Boots the game headless, one fixed 1/60 s frame per 1/60 s of real time. The\n"
        "framework log goes to standard error; a short summary of the run ends standard\n"
        "output. Exits with 1 when the console showed an exception or the game's start\n"
        "was not reached (without --frames).\n"
        "\n"
        "  --frames N      run exactly N frames, then quit\n"
        "                  (default: run until the start-up chain has started the game,\n"
        "                  then send \"ExitGame\" and quit)\n"
        "  --data-dir DIR  folder for saved data (default: persistent/ beside the program)\n"
        "  --use-new-res   load resources through the asset-bundle package (host play mode,\n"
        "                  content from Data/StreamingAssets/Android/ResPackage/)\n"
        "  --audio-out FILE  write the mixed sound of the run to FILE as a stereo WAV file\n"
        "  --help          show this text");
}

bool ParseInt(std::string_view text, int& out) {
    try {
        size_t used = 0;
        int value = std::stoi(std::string(text), &used);
        if (used != text.size() || value < 0) return false;
        out = value;
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    int frames = -1;
    std::string dataDir;
    bool useNewRes = false;
    std::string audioOut;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        }
        if ((arg == "--frames" || arg == "--data-dir") && i + 1 >= argc) {
            std::fprintf(stderr, "arena: %s needs a value (see --help)\n", argv[i]);
            return 2;
        }
        if (arg == "--frames") {
            if (!ParseInt(argv[++i], frames)) {
                std::fprintf(stderr, "arena: --frames needs a whole number of frames, got '%s'\n", argv[i]);
                return 2;
            }
        } else if (arg == "--data-dir") {
            dataDir = argv[++i];
        } else if (arg == "--audio-out" && i + 1 < argc) {
            audioOut = argv[++i];
        } else if (arg == "--use-new-res") {
            useNewRes = true;
        } else {
            std::fprintf(stderr, "arena: unknown option '%s' (see --help)\n", argv[i]);
            return 2;
        }
    }

    std::filesystem::path exeDir = std::filesystem::absolute(argv[0]).parent_path();
    engine::PlayerSettings settings;
    settings.dataPath = (exeDir / "Data").string();
    settings.persistentDataPath = dataDir.empty() ? (exeDir / "persistent").string() : dataDir;
    std::error_code ec;
    std::filesystem::create_directories(settings.persistentDataPath, ec);

    Arena::RunSummary summary({frames, useNewRes, settings.persistentDataPath});
    Arena::RegisterBootScene({});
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
    engine::Player player(settings);
    engine::SceneManager::LoadScene(Arena::kBootSceneName);

    auto started = [] {
        auto* go = engine::GameObject::Find("GameStartEntry");
        auto* script = go ? go->GetComponent<Arena::ArenaGameStart>() : nullptr;
        return script && script->HasStarted();
    };

    // Frames advance the game clock by a fixed step; each one also takes its share of real time,
    // so work on worker threads (file and web reads) progresses as it would on a device.
    auto paced = [&](const std::function<bool()>& done, int maxFrames) {
        const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(player.Settings().frameSeconds));
        auto next = std::chrono::steady_clock::now();
        for (int i = 0; i < maxFrames; ++i) {
            if (done() || GameFramework::StartupFailure::HasFailed()) return done();
            player.Step();
            summary.RanFrames(i + 1);
            if (started()) summary.ReachedStart(i + 1);
            next += step;
            std::this_thread::sleep_until(next);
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
        GameFramework::MsgDispatcher::SendMessage(GameFramework::GlobalEventType::ExitGame);
        player.Step();
    }
    player.Quit();
    if (audioSink) audioSink->Close();
    return summary.Finish(stdout);
}
