#pragma once

#include "engine/routine/Task.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform::bundlepkg {
class AssetHandle;
}

namespace GameFramework {

class ResourcesInfo;

/// Loads a set of bundles together on whichever back end is active (AppSetting::UseNewRes),
/// reports the fraction finished after each load ends and can be awaited until all have ended.
/// The owner keeps the group, adds names, awaits WaiteComplete and reads the entries in LoadDict.
/// Entries and their loads stay for the group's lifetime; the group releases nothing. A failed
/// load counts as finished. Main thread only.
class ResLoadGroup {
public:
    class ResLoadOne;
    /// Fraction of entries finished, 0..1.
    using ProgressHandler = std::function<void(float)>;

    /// An empty group; `onProgress` may be empty.
    explicit ResLoadGroup(ProgressHandler onProgress = {});
    ~ResLoadGroup();
    ResLoadGroup(const ResLoadGroup&) = delete;
    ResLoadGroup& operator=(const ResLoadGroup&) = delete;

    /// Adds lower(assetName) and starts its load, unless the group already holds the name.
    void AddResLoad(const std::string& assetName);
    /// The entries by lower-cased name.
    const std::map<std::string, std::unique_ptr<ResLoadOne>>& LoadDict() const { return m_loadDict; }
    /// Ends when every entry's load has ended. The flag it waits for is recomputed when loads
    /// end, so entries added after the last running load has ended are not waited for. Also ends
    /// when the group is destroyed.
    engine::Task<> WaiteComplete();
    /// Every entry was finished at the last progress computation.
    bool isAllComplete() const { return m_state->isAllComplete; }

    /// A classic load ended: computes the progress and reports it. Both arguments are ignored.
    void OnLoadComplete(const std::string& assetName, const std::shared_ptr<ResourcesInfo>& info);
    /// A package load ended: the same.
    void OnLoadComplete_YO(const std::string& assetName, const std::shared_ptr<platform::bundlepkg::AssetHandle>& handle);

private:
    friend class ResLoadOne;
    /// What the loads in flight and the awaiting task see of the group.
    struct State {
        bool isAllComplete = false;
        bool alive = true;  ///< cleared when the group is destroyed
    };

    bool Contains(const std::string& assetName) const;
    /// Done entries divided by all entries; a group without entries counts as complete (1).
    float GetProgress();
    void ReportProgress();
    static engine::Task<> WaitAllComplete(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state = std::make_shared<State>();
    ProgressHandler onProgress;
    std::map<std::string, std::unique_ptr<ResLoadOne>> m_loadDict;
};

} // namespace GameFramework

#include "framework/resources/ResLoadOne.h"
