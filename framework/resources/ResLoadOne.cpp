/*
 * Starts one asset load on the back end AppSetting::UseNewRes selects and turns its completion
 * into a progress report on the owning group. The completion callbacks pass on neither the handle
 * nor the outcome, so a failed load and a successful one reach ReportProgress alike.
 */
#include "framework/resources/ResLoadOne.h"

#include "framework/data/AppSetting.h"
#include "framework/resources/NewResLoadHelper.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResLoader.h"
#include "framework/resources/ResourcesInfo.h"

namespace GameFramework {

ResLoadGroup::ResLoadOne::ResLoadOne(ResLoadGroup& owner, std::string name)
    : group(&owner), assetName(std::move(name)), m_groupState(owner.m_state) {
    // The handlers reach the entry only while its group lives.
    std::weak_ptr<State> state = m_groupState;
    // Just one of the two pointers is ever filled. It is still null while LoadAsset runs, so a
    // callback fired inside that call finds the entry counted as finished.
    if (AppSetting::UseNewRes) {
        packageLoader = NewResLoadHelper::LoadAsset(
            assetName,
            [this, state](std::shared_ptr<platform::bundlepkg::AssetHandle> handle) {
                auto s = state.lock();
                if (s && s->alive) OnLoadComplete_YO(handle);
            },
            ObjectArray{});
    } else {
        loader = ResLoadHelper::LoadAsset(
            assetName,
            [this, state](std::shared_ptr<ResourcesInfo> info) {
                auto s = state.lock();
                if (s && s->alive) OnLoadComplete(info);
            },
            ObjectArray{});
    }
}

bool ResLoadGroup::ResLoadOne::IsFinished() const {
    // The switch is read again here, so it has to keep the value it had at construction.
    if (AppSetting::UseNewRes) return !packageLoader || packageLoader->IsDone();
    return !loader || loader->isComplete();
}

void ResLoadGroup::ResLoadOne::OnLoadComplete(const std::shared_ptr<ResourcesInfo>& /*info*/) { group->ReportProgress(); }

void ResLoadGroup::ResLoadOne::OnLoadComplete_YO(const std::shared_ptr<platform::bundlepkg::AssetHandle>& /*handle*/) {
    group->ReportProgress();
}

} // namespace GameFramework
