#include "game/screens/widgets/ModelVideoBtn.h"

#include "engine/time/Time.h"
#include "framework/kernel/CLog.h"

namespace Proj_ylm {

void ModelVideoBtn::ClickVideoBtn() {
    const double now = engine::Time::RealtimeSinceStartup();
    if (now - lastPlayTime < 5.0) {
        GameFramework::CLog::Log("目前正处于视频播放CD中:" + std::to_string(5.0 - (now - lastPlayTime)));
        return;
    }
    lastPlayTime = now;
    auto callbacks = m_callbacks;
    for (auto& cb : callbacks) cb(videoResult);
}

} // namespace Proj_ylm
