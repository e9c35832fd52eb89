/*
 * Keeps a list of controller pointers that the game fills through RegisterLogicCtr, then
 * initialises, ticks and disposes them in that order of registration.
 */
#include "framework/startup/MineGameLogicModule.h"

#include "engine/log/Debug.h"
#include "framework/data/DataManagerPool.h"
#include "framework/kernel/CLog.h"

#include <algorithm>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace GameFramework {

namespace {
// Turns the runtime type into a readable name for the log: Game::ShopControl becomes ShopControl.
// The demangled buffer comes from malloc, hence std::free as deleter; if demangling fails, the raw
// type name is used.
std::string ShortClassName(const IControl& control) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(control).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(control).name();
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
} // namespace

void MineGameLogicModule::Init(const ObjectArray& /*args*/) {
    controls.clear();
    FinishInit();
}

void MineGameLogicModule::Update(float elapseSeconds, float realElapseSeconds) {
    for (IControl* c : controls) c->Updata(elapseSeconds, realElapseSeconds);
}

// Releases the data managers before the controllers, so OnDispose must not count on their data.
// Clearing the list drops the pointers without deleting the controllers.
void MineGameLogicModule::Shutdown() {
    DataManagerPool::Instance()->OnRelease();
    for (IControl* c : controls) c->OnDispose();
    controls.clear();
}

// Null is ignored. A duplicate keeps its first position and gets no second OnInit, even with
// initNow set.
void MineGameLogicModule::RegisterLogicCtr(IControl* control, bool initNow) {
    if (!control) return;
    if (std::find(controls.begin(), controls.end(), control) != controls.end()) {
        engine::Debug::LogWarning("逻辑控制类[" + ShortClassName(*control) + "]已经被注册");
        return;
    }
    controls.push_back(control);
    if (initNow) control->OnInit();
}

void MineGameLogicModule::InitCtrl(bool initControllers) {
    DataManagerPool* pool = DataManagerPool::Instance();
    // Set before OnInit so that the pool already has the value when it initialises.
    pool->AutoRegister = initControllers;
    pool->OnInit();
    if (initControllers) {
        for (IControl* c : controls) c->OnInit();
    } else {
        CLog::Log("框架急速模式启动");
    }
}

} // namespace GameFramework
