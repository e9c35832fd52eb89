#include "framework/kernel/FsmManager.h"

#include <algorithm>

namespace GameFramework {

void FsmManager::Init(const ObjectArray& /*args*/) { FinishInit(); }

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
    // A machine's hook may create or destroy machines; the copy keeps this pass stable and
    // every machine in it alive until its tick returns.
    const std::vector<std::shared_ptr<FsmBase>> pass = m_fsmList;
    for (const auto& fsm : pass)
        if (!fsm->IsDestroyed()) fsm->Update(elapseSeconds, realElapseSeconds);
}

void FsmManager::Shutdown() {
    const std::vector<std::shared_ptr<FsmBase>> all = m_fsmList;
    for (const auto& fsm : all) fsm->Shutdown();
    m_fsms.clear();
    m_fsmList.clear();
    isInit = false;
}

std::vector<FsmBase*> FsmManager::GetAllFsms() const {
    std::vector<FsmBase*> all;
    all.reserve(m_fsmList.size());
    for (const auto& fsm : m_fsmList) all.push_back(fsm.get());
    return all;
}

bool FsmManager::DestroyFsm(FsmBase* fsm) {
    if (!fsm) throw GameFrameworkException("FSM is invalid.");
    return InternalDestroyFsm(fsm->FullName());
}

FsmBase* FsmManager::Find(const std::string& fullName) const {
    auto it = m_fsms.find(fullName);
    return it == m_fsms.end() ? nullptr : it->second.get();
}

void FsmManager::Add(std::string fullName, std::shared_ptr<FsmBase> fsm) {
    m_fsmList.push_back(fsm);
    m_fsms.emplace(std::move(fullName), std::move(fsm));
}

bool FsmManager::InternalDestroyFsm(const std::string& fullName) {
    auto it = m_fsms.find(fullName);
    if (it == m_fsms.end()) return false;
    // Held here: the machine's Shutdown may destroy machines, this one included.
    std::shared_ptr<FsmBase> fsm = it->second;
    fsm->Shutdown();
    if (auto again = m_fsms.find(fullName); again != m_fsms.end() && again->second == fsm) m_fsms.erase(again);
    std::erase(m_fsmList, fsm);
    return true;
}

} // namespace GameFramework
