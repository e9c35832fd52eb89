#include "game/core/GameAssets.h"

#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"

namespace Proj_ylm {

void GameAssets::LoadTemplate(const std::string& path, Callback done) {
    if (s_loader) {
        s_loader(path, std::move(done));
        return;
    }
    GameFramework::ResLoadHelper::LoadPrefab(path, [done = std::move(done)](std::shared_ptr<GameFramework::ResourcesInfo> res) {
        if (!res || !res->mainObject()) {
            done(nullptr);
            return;
        }
        done(res);
    });
}

void GameAssets::SetLoader(Loader loader) { s_loader = std::move(loader); }

} // namespace Proj_ylm
