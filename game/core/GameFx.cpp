/*
 * Journals each requested effect or sound id, then either passes the request to the real module or
 * writes a log line in its place. Effects fall back to the log when the effects module is absent
 * or not initialised, sounds when the audio table is empty. A logged effect still gets a UID,
 * which CloseEffect recognises, so callers handle both cases alike.
 */
#include "game/core/GameFx.h"

#include "framework/effects_audio/EffectModule.h"
#include "framework/kernel/RunServices.h"
#include "framework/kernel/CLog.h"
#include "engine/core/GameObject.h"
#include "framework/kernel/GameFrameEntry.h"
#include "game/data/config/ConfigMgr.h"
#include "game/support/AudioDefine.h"

namespace Proj_ylm {

using GameFramework::CLog;

namespace {

// Upper bound of each journal, applied separately to effects, sounds and attached.
constexpr std::size_t kJournalLength = 256;

// Appends first and trims after: the 257th entry pushes out the oldest, leaving 256 in order of
// request.
void Remember(std::vector<int>& journal, int id) {
    GameFramework::RunServices::ResetAtEnd<GameFx>(&GameFx::Clear);
    journal.push_back(id);
    if (journal.size() > kJournalLength) journal.erase(journal.begin());
}

std::string Position(const engine::Vector3& p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")";
}

// Null also while the module exists but is not yet initialised, so callers need just one null test
// to choose the log.
GameFramework::EffectModule* RunningEffects() {
    auto* module = GameFramework::GameFrameEntry::HaveModule<GameFramework::EffectModule>();
    return module && module->isInit ? module : nullptr;
}

} // namespace

int GameFx::LoggedEffect(int id, const std::string& where) {
    CLog::Log("特效 " + std::to_string(id) + " " + where);
    // Counts downward from -2, so the first logged effects get -2, -3, -4 and none equals NoEffect
    // (-1).
    const int uid = s_nextLoggedUid--;
    s_loggedUids.insert(uid);
    return uid;
}

int GameFx::ShowEffect(int id, const engine::Vector3& position) {
    // Journaled before the module is looked up, so the id is recorded even if nothing ends up
    // being shown.
    Remember(effects, id);
    GameFramework::EffectModule* module = RunningEffects();
    if (!module) return LoggedEffect(id, Position(position));
    return module->Show(id, position, nullptr, -1, GameFramework::EffectModule::KeepTemplateOrder);
}

int GameFx::ShowEffect(int id, const engine::Vector3& position, const engine::Vector3& rotation) {
    Remember(effects, id);
    GameFramework::EffectModule* module = RunningEffects();
    if (!module) return LoggedEffect(id, Position(position));
    return module->Show(id, position, rotation, nullptr, -1, GameFramework::EffectModule::KeepTemplateOrder);
}

int GameFx::ShowEffect(int id, engine::Transform* owner) {
    // A missing owner returns before the journal is touched, so such a request leaves no trace in
    // it.
    if (!owner) return NoEffect;
    Remember(effects, id);
    GameFramework::EffectModule* module = RunningEffects();
    const int uid = module ? module->Show(id, owner) : LoggedEffect(id, "@" + owner->GetGameObject()->GetName());
    // Here the journal takes the UID, not the table id. A logged UID such as -2 passes this test
    // too; just -1 is kept out.
    if (uid != NoEffect) Remember(attached, uid);
    return uid;
}

int GameFx::ShowEffect(int id, engine::Transform* owner, const engine::Vector3& localRotation) {
    if (!owner) return NoEffect;
    Remember(effects, id);
    GameFramework::EffectModule* module = RunningEffects();
    const int uid = module ? module->Show(id, engine::Vector3::Zero(), localRotation, owner, GameFramework::EffectModule::KeepTemplateOrder,
                                          GameFramework::EffectModule::KeepTemplateOrder)
                           : LoggedEffect(id, "@" + owner->GetGameObject()->GetName());
    if (uid != NoEffect) Remember(attached, uid);
    return uid;
}

void GameFx::CloseEffect(int uid) {
    if (uid == NoEffect) return;
    // erase gives 1 for a logged UID that is still open, and the call ends there; other UIDs go on
    // to the module. Clear does not empty this set, so a logged effect can still be closed after
    // the journals are cleared.
    if (s_loggedUids.erase(uid)) {
        CLog::Log("关闭特效 " + std::to_string(uid));
        return;
    }
    if (GameFramework::EffectModule* module = RunningEffects()) module->Close(uid);
}

// Read again on each call, so sounds move from the log to AudioDefine as soon as the table has
// rows.
bool GameFx::HasSoundTable() { return !ConfigMgr::Instance()->dicAudio.empty(); }

void GameFx::PlaySound(int id) {
    Remember(sounds, id);
    if (!HasSoundTable()) {
        CLog::Log("音效 " + std::to_string(id));
        return;
    }
    AudioDefine::I()->PlaySound(id);
}

void GameFx::PlayMusic() {
    Remember(sounds, MusicId);
    if (!HasSoundTable()) {
        CLog::Log("音乐 " + std::to_string(MusicId));
        return;
    }
    AudioDefine::I()->PlayBGM();
}

} // namespace Proj_ylm
