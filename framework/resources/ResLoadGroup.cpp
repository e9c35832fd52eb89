#include "framework/resources/ResLoadGroup.h"

#include "engine/routine/Waits.h"

#include <algorithm>
#include <cctype>

namespace GameFramework {

ResLoadGroup::ResLoadGroup(ProgressHandler onProgress) : onProgress(std::move(onProgress)) {}

ResLoadGroup::~ResLoadGroup() { m_state->alive = false; }

bool ResLoadGroup::Contains(const std::string& assetName) const { return m_loadDict.count(assetName) != 0; }

void ResLoadGroup::AddResLoad(const std::string& assetName) {
    std::string name = assetName;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (Contains(name)) return;
    // Added only once constructed: a load that ends during construction counts the earlier entries.
    auto entry = std::make_unique<ResLoadOne>(*this, name);
    m_loadDict.emplace(std::move(name), std::move(entry));
}

float ResLoadGroup::GetProgress() {
    const int count = static_cast<int>(m_loadDict.size());
    m_state->isAllComplete = true;
    int done = 0;
    for (const auto& [name, entry] : m_loadDict) {
        if (entry->IsFinished()) ++done;
        else m_state->isAllComplete = false;
    }
    if (count == 0) return 1.0f;
    return static_cast<float>(done) / static_cast<float>(count);
}

void ResLoadGroup::ReportProgress() {
    const float progress = GetProgress();
    if (onProgress) onProgress(progress);
}

void ResLoadGroup::OnLoadComplete(const std::string& /*assetName*/, const std::shared_ptr<ResourcesInfo>& /*info*/) {
    ReportProgress();
}

void ResLoadGroup::OnLoadComplete_YO(const std::string& /*assetName*/,
                                     const std::shared_ptr<platform::bundlepkg::AssetHandle>& /*handle*/) {
    ReportProgress();
}

engine::Task<> ResLoadGroup::WaiteComplete() {
    GetProgress();
    return WaitAllComplete(m_state);
}

engine::Task<> ResLoadGroup::WaitAllComplete(std::shared_ptr<State> state) {
    while (state->alive && !state->isAllComplete) co_await engine::NextFrame();
}

} // namespace GameFramework
