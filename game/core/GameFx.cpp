#include "game/core/GameFx.h"

#include "engine/assets/AudioClip.h"
#include "framework/effects_audio/AudioManager.h"
#include "framework/effects_audio/AudioResUtil.h"
#include "framework/effects_audio/EffectModule.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "game/support/AudioManager.h"

namespace Proj_ylm {

using GameFramework::CLog;

namespace {

constexpr std::size_t kJournalLength = 256;

void Remember(std::vector<int>& journal, int id) {
    journal.push_back(id);
    if (journal.size() > kJournalLength) journal.erase(journal.begin());
}

std::string Position(const engine::Vector3& p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")";
}

GameFramework::EffectModule* RunningEffects() {
    auto* module = GameFramework::GameFrameEntry::HaveModule<GameFramework::EffectModule>();
    return module && module->isInit ? module : nullptr;
}

/// Loads the row's clip, then hands it to the game's audio manager.
engine::Task<> PlayRow(std::shared_ptr<GameFramework::AudioData> row) {
    engine::AudioClip* loaded = co_await GameFramework::AudioResUtil::LoadAudioClip(row->ResPath);
    engine::Ref<engine::AudioClip> clip(loaded);
    if (!clip) {
        CLog::Error("音效加载失败: id=" + std::to_string(row->id) + " " + row->ResPath);
        co_return;
    }
    Audio::AudioManager* audio = Audio::AudioManager::Instance();
    if (!audio) co_return;
    const float volume = row->Vol > 0 ? row->Vol : 1.0f;
    if (row->VoiceType == GameFramework::VoiceType::Music) {
        audio->PlayBGM(clip.Get(), Audio::MusicTransition::Swift, 1.0f, volume);
        co_return;
    }
    audio->PlaySFX(clip.Get(), {}, clip->length, volume, false, 1.0f, {});
}

} // namespace

int GameFx::ShowEffect(int id, const engine::Vector3& position) {
    Remember(effects, id);
    GameFramework::EffectModule* module = RunningEffects();
    if (!module) {
        CLog::Log("特效 " + std::to_string(id) + " " + Position(position));
        const int uid = s_nextLoggedUid--;
        s_loggedUids.insert(uid);
        return uid;
    }
    return module->Show(id, position, nullptr, -1, GameFramework::EffectModule::KeepTemplateOrder);
}

void GameFx::CloseEffect(int uid) {
    if (uid == NoEffect) return;
    if (s_loggedUids.erase(uid)) {
        CLog::Log("关闭特效 " + std::to_string(uid));
        return;
    }
    if (GameFramework::EffectModule* module = RunningEffects()) module->Close(uid);
}

void GameFx::PlaySound(int id) {
    Remember(sounds, id);
    auto* table = GameFramework::AudioManager::Instance();
    if (!table->IsInitialised()) {
        CLog::Log("音效 " + std::to_string(id));
        return;
    }
    auto row = table->GetAudioData(id);
    if (!row) {
        CLog::Error("音效表没有对应id" + std::to_string(id));
        return;
    }
    PlayRow(std::move(row)).Forget();
}

} // namespace Proj_ylm
