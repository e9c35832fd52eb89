#pragma once
// The framework audio tests run the real chain: "AudioConfig" from a configuration bundle, clips
// as WAV and Ogg files inside real bundles read by the asset-bundle module, the time module
// driven every frame on a wall clock that follows the player's virtual time, and the mixed
// stream captured so tests measure what is heard.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/SoundFile.h"
#include "engine/log/AsciiText.h"
#include "engine/core/Behaviour.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "framework/effects_audio/AudioManager.h"
#include "framework/effects_audio/AudioResUtil.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/effects_audio/SceneAudioManager.h"
#include "framework/effects_audio/UIAudioManager.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/TimeModule.h"
#include "framework/resources/ResourcesInfo.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/framework/resources/AssetbundleModuleTestSupport.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace audiomoduletest {

/// Peak of every generated tone; a source at volume v is heard at RMS v * ToneRms.
inline constexpr float kTone = 0.5f;
inline const float ToneRms = kTone / std::sqrt(2.0f);

/// Runs the framework's modules every frame, as the boot component does.
class FrameworkDriver : public engine::Behaviour {
    ENGINE_TYPE("audiomoduletest.FrameworkDriver")
protected:
    void Update() override { GameFramework::GameFrameEntry::Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime()); }
};

/// The SDK layer with a native sound pool that records its calls and answers ids when asked to.
class PoolSdk : public frameworktest::RecordingSdk {
public:
    using RecordingSdk::RecordingSdk;
    std::vector<std::string> preloads;
    std::vector<std::string> plays;  ///< paths
    std::vector<int> stops;
    std::vector<float> volumes;
    int ends = 0;
    int answerId = 0;  ///< 0: nothing plays in the pool

    void PreloadEffect(const std::string& paths) override { preloads.push_back(paths); }
    int PlayEffect(const std::string& path, bool, float, float, float) override {
        plays.push_back(path);
        return answerId;
    }
    void StopEffect(int id) override { stops.push_back(id); }
    void SetEffectsVolume(float v) override { volumes.push_back(v); }
    void End() override { ++ends; }
};

struct Row {
    int id;
    int voiceType;  ///< 1 music, 2 sound
    int atype;
    int ptype;
    int startTime;
    int endTime;
    float vol;
    std::string resPath;
};

class AudioModuleTest : public abmtest::AssetbundleModuleTest {
protected:
    void SetUp() override {
        AssetbundleModuleTest::SetUp();
        engine::TypeRegistry::Instance().Register<FrameworkDriver>().Base<engine::Behaviour>();
        pool = std::make_shared<PoolSdk>(&journal);
        GameFramework::SdkServices::Install(pool);
        engine::WallClock::SetSource([] {
            const double t = engine::Time::RealtimeSinceStartup();
            return engine::WallClock::TimePoint(std::chrono::hours(24 * 365 * 50)) +
                   std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(t));
        });
        output.emplace();
    }
    void TearDown() override {
        GameFramework::AudioManager::Instance()->Destroy();
        GameFramework::SceneAudioManager::Instance()->StopAll();
        if (tableBundle) tableBundle->Unload(true);
        GameFramework::ConfigRead::Reset();
        output.reset();
        AssetbundleModuleTest::TearDown();
        engine::WallClock::SetSource({});
    }

    /// A constant tone of `seconds` as a sound file (".ogg" paths as Ogg Vorbis, else WAV).
    static std::vector<std::uint8_t> ToneFile(const std::string& path, float seconds) {
        const int rate = 24000;
        std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = kTone * std::sin(2.0f * std::numbers::pi_v<float> * 300.0f * static_cast<float>(i) / rate);
        std::string error;
        const auto format = path.ends_with(".ogg") ? engine::SoundFile::Format::OggVorbis : engine::SoundFile::Format::Wav;
        auto bytes = engine::SoundFile::Encode(samples, 1, rate, format, error);
        EXPECT_FALSE(bytes.empty()) << error;
        return bytes;
    }
    /// The bundle of a clip path, as the audio layer names it.
    void AddClip(const std::string& path, float seconds) {
        engine::AssetBundleWriter writer;
        ASSERT_TRUE(writer.AddRaw(GameFramework::AudioResUtil::AssetNameOf(path), engine::AssetKind::AudioClip, ToneFile(path, seconds)));
        AddFile(engine::AsciiText::Lower(path) + ".pakx", writer.ToBytes());
    }
    /// The table as the configuration bundle's "AudioConfig".
    void UseTable(const std::vector<Row>& rows) {
        nlohmann::json table = nlohmann::json::array();
        for (const Row& r : rows)
            table.push_back({{"id", r.id}, {"VoiceType", r.voiceType}, {"Atype", r.atype}, {"Ptype", r.ptype},
                             {"StartTime", r.startTime}, {"EndTime", r.endTime}, {"Vol", r.vol}, {"ResPath", r.resPath}});
        engine::AssetBundleWriter writer;
        ASSERT_TRUE(writer.AddAsset(engine::TextAsset("AudioConfig", table.dump())));
        if (tableBundle) tableBundle->Unload(true);
        tableBundle = engine::AssetBundle::LoadFromMemory(writer.ToBytes());
        auto handle = std::make_shared<GameFramework::ResourcesInfo>("data/config.pakx");
        handle->SetAssetBundle(tableBundle);
        GameFramework::ConfigRead::configRes = handle;
    }

    /// The standard rows and clips, the bundle module and the time module running.
    void StartAudio(const std::vector<Row>& extraRows = {}) {
        std::vector<Row> rows = {
            {1, 2, 1, 1, 0, 0, 0.5f, "Audio/Once/Tone1.wav"},     // once, half a second, half volume
            {2, 1, 1, 2, 0, 0, 1.0f, "Audio/Music/Loop.wav"},     // loop, music
            {3, 2, 1, 3, 0, 0, 1.0f, "Audio/Fade/Long.wav"},      // fade, four seconds
            {4, 2, 1, 4, 0, 0, 1.0f, "Audio/Fade/Pass.wav"},      // loop fade, three-second passes
            {5, 2, 1, 1, 0, 1, 1.0f, "Audio/Sfx/Long.ogg"},       // once, ends at one second
            {6, 2, 1, 1, 0, 0, 1.0f, "Audio/Sfx/Missing.wav"},    // no such clip
            {7, 2, 2, 1, 0, 0, 1.0f, "Audio/Sfx/Tone.wav"},       // spatial once, two seconds
            {8, 1, 1, 1, 0, 0, 1.0f, "Audio/Sfx/Tone.wav"},       // music once
        };
        rows.insert(rows.end(), extraRows.begin(), extraRows.end());
        AddClip("Audio/Once/Tone1.wav", 0.5f);
        AddClip("Audio/Music/Loop.wav", 0.5f);
        AddClip("Audio/Fade/Long.wav", 4.0f);
        AddClip("Audio/Fade/Pass.wav", 3.0f);
        AddClip("Audio/Sfx/Long.ogg", 3.0f);
        AddClip("Audio/Sfx/Tone.wav", 2.0f);
        InstallServices();
        bool ready = false;
        GameFramework::GameFrameEntry::Initialize(GameFramework::GameFrameEntry::GetModule<GameFramework::AssetbundleModule>(),
                                                  [&ready] { ready = true; });
        ASSERT_TRUE(player->RunUntil([&] { return ready; }, 100));
        GameFramework::GameFrameEntry::Initialize(GameFramework::GameFrameEntry::GetModule<GameFramework::TimeModule>(), nullptr);
        GameFramework::GameFrameEntry::Start();
        engine::GameObject::Create("driver")->AddComponent<FrameworkDriver>();
        UseTable(rows);
        GameFramework::UserDataPrefs::OnInit();
        output->Sink().Clear();
    }

    void Run(double seconds) { player->Run(static_cast<int>(std::lround(seconds * 60.0))); }
    /// RMS heard between two times measured from `mark` (seconds of the stream).
    float Level(double from, double to) const { return output->Sink().Rms(mark + from, mark + to); }
    /// Starts measuring from now.
    void Mark() { mark = output->Sink().Seconds(); }

    /// Counts "AudioPlayStart" and "AudioPlayEnd" by guid.
    void Listen() {
        using namespace GameFramework;
        MsgDispatcher::AddEventListener(GlobalEventType::AudioPlayStart, EventHandler::From(this, "start", [this](const ObjectArray* a) {
            if (a && !a->empty()) starts.push_back((*a)[0].Get<int>());
        }));
        MsgDispatcher::AddEventListener(GlobalEventType::AudioPlayEnd, EventHandler::From(this, "end", [this](const ObjectArray* a) {
            if (a && !a->empty()) ends.push_back((*a)[0].Get<int>());
        }));
    }

    std::shared_ptr<PoolSdk> pool;
    std::optional<audiotest::CapturedOutput> output;
    std::shared_ptr<engine::AssetBundle> tableBundle;
    double mark = 0.0;
    std::vector<int> starts;
    std::vector<int> ends;
};

} // namespace audiomoduletest
