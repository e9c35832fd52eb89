#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/kernel/UpdateData.h"
#include "framework/kernel/UpdateHandle.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

/// The update hub: a component on its own scene object ("UpdateManager", kept across scene
/// loads) that calls registered callbacks every frame and every fixed step, for code that is
/// not a component itself. Callers keep the id a registration returns and remove it later;
/// removals take effect at the next frame, so the lists never change under the running loops.
/// Other systems also host their routines on it (`Instance()->StartRoutine`). When its object
/// is destroyed the next `Instance()` builds a new, empty hub. Main thread only.
class UpdateManager : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.UpdateManager")

public:
    /// Name of the hub's scene object.
    static constexpr std::string_view ObjectName = "UpdateManager";

    /// The live hub; finds or creates its scene object and component on first use (needs a
    /// running player).
    static UpdateManager* Instance();

    // Registration (on the live hub)
    /// Adds a per-frame callback; answers its id.
    static int AddHandle(UpdateHandle handle);
    /// Adds a per-frame callback that runs before those of AddHandle; answers its id.
    static int AddForceHandle(UpdateHandle handle);
    /// Adds a fixed-step callback; answers its id.
    static int AddFixedHandle(UpdateHandle handle);
    /// At the next frame removes one registration equal to `handle`: its entry in one
    /// per-frame list, its fixed-step entry and the first id holding it.
    static void RemoveHandle(const UpdateHandle& handle);
    /// At the next frame removes the registration of exactly `id` and its description.
    static void RemoveHandleById(int id);
    /// Describes registration `id`; a second description of one id is refused with an error line.
    static void AddUpdateData(int id, std::string actionName, std::string handle);

    // State
    /// While set, neither callbacks nor pending removals run.
    bool isPause = false;
    const std::vector<UpdateHandle>& HandleList() const { return m_handleList; }
    void SetHandleList(std::vector<UpdateHandle> list) { m_handleList = std::move(list); }
    const std::vector<UpdateHandle>& ForceHandleList() const { return m_forceHandleList; }
    void SetForceHandleList(std::vector<UpdateHandle> list) { m_forceHandleList = std::move(list); }
    const std::vector<UpdateHandle>& FixedHandleList() const { return m_fixedHandleList; }
    void SetFixedHandleList(std::vector<UpdateHandle> list) { m_fixedHandleList = std::move(list); }
    /// Every registration by id.
    const std::map<int, UpdateHandle>& IndexDict() const { return m_indexDict; }
    void SetIndexDict(std::map<int, UpdateHandle> indexDict);
    /// Descriptions added by AddUpdateData.
    const std::map<int, UpdateData>& UpdateDataById() const { return updateDataById; }
    /// Milliseconds per frame offered to callers; the hub does not use it.
    int TimePreFrame() const { return m_timePreFrame; }
    void SetTimePreFrame(int milliseconds) { m_timePreFrame = milliseconds; }

protected:
    /// Pending removals, then the force callbacks, then the per-frame callbacks.
    void Update() override;
    /// The fixed-step callbacks.
    void FixedUpdate() override;

private:
    enum class ListKind { Frame, Force, Fixed };

    int Register(ListKind kind, UpdateHandle handle);
    int NextId();
    std::vector<UpdateHandle>& ListOf(ListKind kind);
    /// Removes registration `id`: one entry of its list, the id and its description.
    void RemoveRegistration(int id);
    void RemoveByHandle(const UpdateHandle& handle);
    void ForgetId(int id);
    /// The hub when one is alive and not being destroyed, else null.
    static UpdateManager* LiveInstance();
    /// Calls the first `list.size()` callbacks; those added meanwhile wait for the next call.
    static void RunList(const std::vector<UpdateHandle>& list);
    static bool EraseFirst(std::vector<UpdateHandle>& list, const UpdateHandle& handle);

    static inline engine::Ref<UpdateManager> m_instance;

    std::vector<UpdateHandle> m_handleList;
    std::vector<UpdateHandle> m_forceHandleList;
    std::vector<UpdateHandle> m_fixedHandleList;
    std::map<int, UpdateHandle> m_indexDict;
    /// The list each id was added to, so a removal by id takes that registration's entry.
    std::map<int, ListKind> m_listOfId;
    int lastId = 0;
    std::vector<int> pendingRemoveIds;
    std::vector<UpdateHandle> pendingRemoveHandles;
    std::map<int, UpdateData> updateDataById;
    int m_timePreFrame = 16;
};

} // namespace GameFramework
