#include "game/core/GameFx.h"

#include "framework/kernel/CLog.h"

namespace Proj_ylm {

int GameFx::ShowEffect(int id, const engine::Vector3& position) {
    effects.push_back(id);
    if (effects.size() > 256) effects.erase(effects.begin());
    GameFramework::CLog::Log("特效 " + std::to_string(id) + " (" + std::to_string(position.x) + "," +
                             std::to_string(position.y) + "," + std::to_string(position.z) + ")");
    return s_nextUid++;
}

void GameFx::CloseEffect(int uid) { GameFramework::CLog::Log("关闭特效 " + std::to_string(uid)); }

void GameFx::PlaySound(int id) {
    sounds.push_back(id);
    if (sounds.size() > 256) sounds.erase(sounds.begin());
    GameFramework::CLog::Log("音效 " + std::to_string(id));
}

} // namespace Proj_ylm
