#pragma once

#include "engine/routine/Routine.h"
#include "framework/kernel/GPAssetPackType.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/ModulePriority.h"
#include "framework/resources/IBundleServices.h"
#include "framework/resources/PatchManifest.h"
#include "framework/resources/StreamingBundleServices.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace GameFramework {

/// First module of the start-up chain: loads the keyword map, the project settings and the
/// platform's game information, then reads the running game's bundle index "ABFiles.txt" and
/// installs bundle services over it. An index that cannot be read, or lists no bundle, is
/// reported through StartupFailure and the module stays uninitialised: the chain stops there.
class VersionMondule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.VersionMondule")

public:
    /// Name of the bundle index in every location.
    static constexpr std::string_view IndexFileName = "ABFiles.txt";

    VersionMondule() = default;
    ~VersionMondule() override;

    int Priority() const override { return ModulePriority::VersionMondule; }
    /// Arguments ignored; completes at once when initialised or with UseNewRes, else reads the index over frames.
    void Init(const ObjectArray& args) override;
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    /// Clears isInit; the services and the per-game cache stay.
    void Shutdown() override { isInit = false; }

    /// The services this module built from the streaming index, or null.
    const std::shared_ptr<StreamingBundleServices>& Services() const { return m_services; }
    /// The bundle services the resource modules use (ResourcesModule::bundleServices), or null
    /// before any were installed.
    static const std::shared_ptr<IBundleServices>& InstalledBundleServices();
    /// The streaming services cached for `gameName`, or null.
    static std::shared_ptr<StreamingBundleServices> CachedServices(std::string_view gameName);
    /// Forgets the installed services and the per-game cache.
    static void ResetServices();

private:
    engine::Routine LoadVersionRoutine(std::shared_ptr<bool> alive);
    engine::Routine LoadAssetPackIndexRoutine(std::shared_ptr<bool> alive, GPAssetPackType packType);
    engine::Routine LoadStreamingIndexRoutine(std::shared_ptr<bool> alive);
    /// Installs the streaming services and completes.
    void CompleteVersion();
    /// Why the boot cannot use `index`; empty when it can.
    static std::string UnusableIndex(const PatchManifest& index);

    std::shared_ptr<StreamingBundleServices> m_services;
    /// Cleared on destruction, so a routine still waiting on the update hub never touches a dead module.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    // Process-wide: survives the module so a later Init for the same game skips the read.
    static inline std::map<std::string, std::shared_ptr<StreamingBundleServices>, std::less<>> m_servicesCache;
};

} // namespace GameFramework
