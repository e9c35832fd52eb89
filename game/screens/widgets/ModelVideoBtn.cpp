#include "game/screens/widgets/ModelVideoBtn.h"

#include "engine/time/Time.h"
#include "framework/kernel/CLog.h"
#include "sdk/ads/AdsManager.h"

namespace Proj_ylm {

void ModelVideoBtn::ClickVideoBtn() {
    const double now = engine::Time::RealtimeSinceStartup();
    if (now - lastPlayTime < 5.0) {
        GameFramework::CLog::Log("目前正处于视频播放CD中:" + std::to_string(5.0 - (now - lastPlayTime)));
        return;
    }
    lastPlayTime = now;
    Sdk::AdsManager* ads = Sdk::AdsManager::Instance();
    if (!ads) {
        auto callbacks = m_callbacks;
        for (auto& cb : callbacks) cb(videoResult);
        return;
    }
    engine::Ref<ModelVideoBtn> self(this);
    ads->ShowVide(videFlag, [self](const std::string&, bool success) {
        ModelVideoBtn* btn = self.Get();
        if (!btn) return;
        auto callbacks = btn->m_callbacks;
        for (auto& cb : callbacks) cb(success);
    });
}

} // namespace Proj_ylm
